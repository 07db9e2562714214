#pragma once
// Loads one ad at a time per call from an ad server over the engine's HTTP
// client: a GET of the ad request (see ad_request.h), the answer checked
// (ad_answer.h), then a GET of the creative's picture, decoded reduced to
// the size it is shown at. The outcome is a value, an AdCreative or an
// AdLoadError; nothing throws.
//
// The client is polled on the main thread, after the HTTP client's poll in
// the same frame (InstallAdServerClient does so for a runtime); a load moves
// on and finishes only there. Two ways to wait, one for tasks and one for
// the SDK stand-ins' callbacks:
//
//   AdLoadPtr load = ads.Load(request);
//   co_await load;
//   if (const AdCreative* creative = load->Creative()) Show(*creative);
//
//   ads.Load(request, [](AdLoadResult result) { ... });
//
// A callback runs once, from Poll, unless the load is cancelled first.
//
// The client remembers the last kSentKept requests it sent, for the
// automation dump: which network asked for which kind of ad of which unit,
// with what extras.

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/net/http_client.h"
#include "platform/ads/ad_creative.h"
#include "platform/ads/ad_load_error.h"
#include "platform/ads/ad_request.h"

namespace wardlux::platform {

using AdLoadResult = std::variant<AdCreative, AdLoadError>;
using AdLoadCallback = std::function<void(AdLoadResult)>;

class AdLoad {
 public:
  bool IsDone() const { return done_; }
  // The creative once it has loaded; null before and after a failure.
  const AdCreative* Creative() const { return done_ ? std::get_if<AdCreative>(&result_) : nullptr; }
  // The error once the load has failed; null before and after a success.
  const AdLoadError* Error() const { return done_ ? std::get_if<AdLoadError>(&result_) : nullptr; }
  // Meaningful once IsDone().
  const AdLoadResult& Result() const { return result_; }
  // The ad request's URL as sent ("" when it could not be built).
  const std::string& RequestUrl() const { return requestUrl_; }

  // Stops the downloads; the load is done with a kCancelled error and its
  // callback never runs. Harmless on a finished load.
  void Cancel();

 private:
  friend class AdServerClient;
  enum class Stage { kAnswer, kPicture, kDone };

  AdLoad() = default;

  void Advance(engine::HttpClient& http);
  void Fail(AdLoadError error);

  AdRequest request_;
  std::string requestUrl_;
  AdLoadCallback callback_;
  Stage stage_ = Stage::kAnswer;
  engine::HttpRequestPtr http_;
  AdCreative creative_;
  bool done_ = false;
  AdLoadResult result_{AdLoadError{AdLoadErrorKind::kCancelled, "not finished", 0}};
};

using AdLoadPtr = std::shared_ptr<AdLoad>;

// One ad request as it went to its ad server.
struct SentAdRequest {
  std::string network;
  AdKind kind = AdKind::kBanner;
  std::string unitId;
  std::map<std::string, std::string> extras;
};

class AdServerClient {
 public:
  static constexpr std::size_t kSentKept = 100;

  // `http` must outlive the client.
  explicit AdServerClient(engine::HttpClient& http) : http_(http) {}
  // Loads still in flight are cancelled.
  ~AdServerClient();
  AdServerClient(const AdServerClient&) = delete;
  AdServerClient& operator=(const AdServerClient&) = delete;

  // Sends the ad request at once. A request that cannot be sent still
  // finishes in the next poll, as a kBadRequest error, so callers see one
  // behaviour.
  AdLoadPtr Load(AdRequest request, AdLoadCallback callback = {});

  // Moves every load on after the HTTP client's poll and runs the callbacks
  // of those that finished. Does nothing while no load is in flight.
  void Poll();

  int InFlightCount() const { return static_cast<int>(loads_.size()); }
  // The requests sent, oldest first; one that could not be sent is not
  // among them.
  const std::deque<SentAdRequest>& Sent() const { return sent_; }

 private:
  engine::HttpClient& http_;
  std::vector<AdLoadPtr> loads_;
  std::deque<SentAdRequest> sent_;
};

}  // namespace wardlux::platform
