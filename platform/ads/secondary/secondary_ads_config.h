#pragma once
// How the program sets up the secondary ad network's SDK: its ad server
// (the settings' ads.secondary.serverUrl) and the screen density. The SDK
// reads no settings file itself.
//
// The remaining members make the network misbehave on purpose, for tests
// and for trying the app's fallbacks by hand: an ad server that never has
// an ad, ads that refuse to be shown, and loads that take longer.

#include <optional>
#include <string>

namespace wardlux::platform::secondary {

// The network's name where both networks' ads are told apart (the slot's
// owner, the record of requests sent).
inline constexpr const char* kNetworkName = "secondary";

struct SecondaryAdsConfig {
  // E.g. "https://content.wardlux.com/ads/secondary"; each ad kind is asked
  // for under it.
  std::string serverUrl;
  // Screen pixels per density-independent pixel; zero or less: from the
  // device profile's screen width, as a phone 360 density-independent
  // pixels wide.
  float density = 0;
  // Bounds the answer and the picture download each; none: the HTTP
  // client's stall limit alone.
  std::optional<double> timeoutSeconds;

  // Every load fails with no fill, and the ad server is never asked.
  bool neverFill = false;
  // Every show of an interstitial or rewarded ad fails to show.
  bool failToShow = false;
  // A finished load is reported this many seconds on the frame clock after
  // it was asked for, at the earliest.
  double loadDelaySeconds = 0;
};

}  // namespace wardlux::platform::secondary
