// Reading an ad answer with the JSON mapper, then checking each member.

#include "platform/ads/ad_answer.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/json/json.h"
#include "engine/net/request_url_check.h"

namespace wardlux::platform {
namespace {

// Every member is optional so that an absent one can be told from a zero or an empty string and be
// named in the error.
struct AnswerRecord {
  std::optional<std::string> status;
  std::optional<std::string> kind;
  std::optional<std::string> pictureUrl;
  std::optional<std::string> clickUrl;
  std::optional<std::int32_t> width;
  std::optional<std::int32_t> height;
  std::optional<double> watchSeconds;
  WARDLUX_JSON(AnswerRecord, status, kind, pictureUrl, clickUrl, width, height, watchSeconds)
};

// The parser sees only the answer's text, not the response that carried it, so the status stays 0.
AdLoadError Malformed(std::string message) {
  return AdLoadError{AdLoadErrorKind::kMalformedAnswer, "malformed ad answer: " + message, 0};
}

// An empty result means the URL passed; an absent and an empty URL are reported alike.
std::optional<AdLoadError> CheckUrl(const std::optional<std::string>& url, const char* name) {
  if (!url || url->empty())
    return Malformed(std::string(name) + " is missing");
  if (engine::Status checked = engine::CheckRequestUrl(*url); !checked)
    return Malformed(std::string(name) + ": " + checked.ErrorMessage());
  return std::nullopt;
}

// An empty result means the side passed. Both bounds are inclusive: 1 and 4096 pass, 0 and 4097 do
// not.
std::optional<AdLoadError> CheckSide(const std::optional<std::int32_t>& side, const char* name) {
  if (!side)
    return Malformed(std::string(name) + " is missing");
  if (*side <= 0 || *side > kMaxAdSideDp) {
    return Malformed(std::string(name) + " " + std::to_string(*side) + " is not between 1 and " +
                     std::to_string(kMaxAdSideDp));
  }
  return std::nullopt;
}

}  // namespace

// Checks run from the outside in and the first failure is returned, so an answer with several
// faults reports just one.
std::variant<AdAnswer, AdLoadError> ParseAdAnswer(std::string_view text, AdKind kind) {
  // Comes before the JSON mapper, so an oversized text is never parsed.
  if (text.size() > kMaxAdAnswerBytes) {
    return Malformed("the answer is over " + std::to_string(kMaxAdAnswerBytes) + " bytes");
  }
  engine::Result<AnswerRecord> parsed = engine::FromJson<AnswerRecord>(text);
  if (!parsed)
    return Malformed(parsed.ErrorMessage());
  const AnswerRecord& record = *parsed;
  if (!record.status)
    return Malformed("status is missing");
  // Decided before any other member is looked at, because a no-fill answer needs nothing but its
  // status.
  if (*record.status == "no_fill") {
    return AdLoadError{AdLoadErrorKind::kNoFill,
                       "no " + std::string(AdKindName(kind)) + " ad to show (no fill)", 0};
  }
  if (*record.status != "fill")
    return Malformed("status \"" + *record.status + "\" is neither \"fill\" nor \"no_fill\"");
  if (!record.kind)
    return Malformed("kind is missing");
  if (*record.kind != AdKindName(kind)) {
    return Malformed("a " + *record.kind + " ad answers a " + std::string(AdKindName(kind)) +
                     " request");
  }
  if (auto error = CheckUrl(record.pictureUrl, "pictureUrl"))
    return *error;
  if (auto error = CheckUrl(record.clickUrl, "clickUrl"))
    return *error;
  if (auto error = CheckSide(record.width, "width"))
    return *error;
  if (auto error = CheckSide(record.height, "height"))
    return *error;
  if (kind == AdKind::kRewarded && !record.watchSeconds)
    return Malformed("watchSeconds is missing from a rewarded ad");
  // An absent watch time becomes 0, which is fine for a banner or an interstitial; a rewarded ad
  // without one has already been refused above.
  const double watch = record.watchSeconds.value_or(0.0);
  // A rewarded ad that asks for no time at all would hand out rewards for
  // nothing; one that asks for more than a few minutes is no ad.
  const bool watchOk = std::isfinite(watch) && watch >= 0 && watch <= kMaxWatchSeconds &&
                       (kind != AdKind::kRewarded || watch > 0);
  // For a rewarded ad 0 fails and 300 passes; for the other kinds 0 passes too.
  if (!watchOk) {
    return Malformed("watchSeconds " + std::to_string(watch) + " is not within (0, " +
                     std::to_string(static_cast<int>(kMaxWatchSeconds)) + "]");
  }
  // The optionals can be dereferenced without a test because the checks above returned early for
  // each one that was absent.
  AdAnswer answer;
  answer.pictureUrl = *record.pictureUrl;
  answer.clickUrl = *record.clickUrl;
  answer.width = *record.width;
  answer.height = *record.height;
  answer.watchSeconds = watch;
  return answer;
}

}  // namespace wardlux::platform
