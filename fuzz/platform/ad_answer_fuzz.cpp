// Feeds arbitrary bytes to the ad answer parser as an answer to each kind
// of request. Whatever it accepts must hold up to what the client then
// does with it: URLs it may fetch and open, a size and a watch time within
// bounds.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/net/request_url_check.h"
#include "platform/ads/ad_answer.h"

namespace wardlux::fuzz {
namespace {

void Check(bool holds) {
  if (!holds)
    std::abort();
}

}  // namespace
}  // namespace wardlux::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace wardlux;
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  for (platform::AdKind kind :
       {platform::AdKind::kBanner, platform::AdKind::kInterstitial, platform::AdKind::kRewarded}) {
    auto parsed = platform::ParseAdAnswer(text, kind);
    if (const auto* error = std::get_if<platform::AdLoadError>(&parsed)) {
      fuzz::Check(!error->message.empty());
      fuzz::Check(error->kind == platform::AdLoadErrorKind::kNoFill ||
                  error->kind == platform::AdLoadErrorKind::kMalformedAnswer);
      continue;
    }
    const platform::AdAnswer& answer = std::get<platform::AdAnswer>(parsed);
    fuzz::Check(size <= platform::kMaxAdAnswerBytes);
    fuzz::Check(engine::CheckRequestUrl(answer.pictureUrl).Ok());
    fuzz::Check(engine::CheckRequestUrl(answer.clickUrl).Ok());
    fuzz::Check(answer.width > 0 && answer.width <= platform::kMaxAdSideDp);
    fuzz::Check(answer.height > 0 && answer.height <= platform::kMaxAdSideDp);
    fuzz::Check(std::isfinite(answer.watchSeconds) && answer.watchSeconds >= 0 &&
                answer.watchSeconds <= platform::kMaxWatchSeconds);
    fuzz::Check(kind != platform::AdKind::kRewarded || answer.watchSeconds > 0);
  }
  return 0;
}
