/*
 * Owns the core that the network's ad objects share, and passes settings and conversions on to it;
 * ad objects reach it through CoreOf.
 */
#include "platform/ads/secondary/secondary_ads.h"

#include <cmath>
#include <utility>

#include "platform/ads/secondary/sdk_core.h"

namespace wardlux::platform::secondary {

SecondaryAds::SecondaryAds(engine::Runtime& runtime, AdServerClient& client, BannerSlot& slot,
                           AdOverlay& overlay, SecondaryAdsConfig config)
    : core_(std::make_shared<SdkCore>(runtime, client, slot, overlay, std::move(config))) {}

SecondaryAds::~SecondaryAds() = default;

std::shared_ptr<SdkCore> CoreOf(const SecondaryAds& sdk) {
  return sdk.core_;
}

void SecondaryAds::SetAgeRestrictedUser(bool ageRestricted) {
  // Read as each request is built, so loads already sent keep the earlier value.
  core_->ageRestrictedUser = ageRestricted;
}

int SecondaryAds::ConvertPixelsToDp(int pixels) const {
  // Rounded to the nearest: 500 pixels at density 3 give 167.
  return static_cast<int>(std::lround(static_cast<double>(pixels) / core_->Density()));
}

}  // namespace wardlux::platform::secondary
