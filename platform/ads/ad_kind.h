#pragma once
// The three kinds of ad the networks serve. The name is what the ad
// servers see: the last part of the endpoint's path and the "kind" of the
// query and of the answer.

#include <string_view>

namespace wardlux::platform {

enum class AdKind { kBanner, kInterstitial, kRewarded };

// "banner", "interstitial", "rewarded".
std::string_view AdKindName(AdKind kind);

}  // namespace wardlux::platform
