#pragma once
// What the secondary SDK's events carry besides their sender, and the
// values its loads are asked with.

#include <memory>
#include <string>

namespace wardlux::platform::secondary {

class Interstitial;
class RewardedAd;

// Events that carry nothing more than their sender.
struct AdEventArgs {};

struct AdFailedToLoadEventArgs {
  // One line for the log: why the ad did not load.
  std::string message;
};

struct AdFailureEventArgs {
  // Why the ad could not be shown.
  std::string message;
};

struct InterstitialAdLoadedEventArgs {
  std::shared_ptr<Interstitial> interstitial;
};

struct RewardedAdLoadedEventArgs {
  std::shared_ptr<RewardedAd> rewardedAd;
};

// A banner's ad request; the network takes no parameters for one.
struct AdRequest {};

// What an interstitial or rewarded load asks for.
struct AdRequestConfiguration {
  std::string adUnitId;
};

}  // namespace wardlux::platform::secondary
