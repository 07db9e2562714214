#pragma once
// How the program sets up the primary network's SDK. The SDK reads no
// settings file itself: the program fills this from its settings
// ("ads.primary": serverUrl, neverFill, failToShow, loadDelaySeconds) and
// the device profile, and tests fill it to make the network misbehave on
// purpose.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wardlux::platform::primary {

// The network's name where both networks' ads are told apart (the slot's
// owner, the record of requests sent).
inline constexpr const char* kNetworkName = "primary";

struct MobileAdsConfig {
  // The primary network's ad server, e.g.
  // "https://content.wardlux.com/ads/primary".
  std::string serverUrl;
  // Screen pixels per density-independent pixel: ad sizes are in the
  // latter, the screen in the former (the device profile's density).
  double pixelsPerDp = 1.0;
  // The mediation adapters start-up reports, in this order, each with
  // whether it is ready.
  std::vector<std::pair<std::string, bool>> adapters{{"WardluxAdServer", true}};
  // Whether the user answered the consent form with no (the consent SDK's
  // record of the answer): then every request asks for non-personalised
  // ads ("npa" = "1"), whatever its extras say. None: never.
  std::function<bool()> personalisedAdsRefused;
  // Every load fails with no fill, and nothing is asked of the server.
  bool neverFill = false;
  // Every show of an interstitial or rewarded ad fails.
  bool failToShow = false;
  // Frame-clock seconds between asking for a load and the request going
  // out.
  double loadDelaySeconds = 0;
  // Bounds the ad server's answer and the creative's download each.
  std::optional<double> loadTimeoutSeconds = 10.0;
};

}  // namespace wardlux::platform::primary
