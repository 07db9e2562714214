#pragma once
// The ad networks' SDKs and their consent step as the settings and the
// device profile set them up: each network's server and scripted
// misbehaviour (ads.primary, ads.secondary), the screen's density, and
// the consent server with the consent file in the data directory.

#include <filesystem>

#include "app/shell/settings.h"
#include "engine/device/device_profile.h"
#include "platform/ads/primary/mobile_ads_config.h"
#include "platform/ads/secondary/secondary_ads_config.h"
#include "platform/consent/consent_settings.h"

namespace wardlux::program {

// Everything but whether the user refused personalised ads, which the
// consent service answers at each request.
platform::primary::MobileAdsConfig PrimaryAdsConfig(const app::AdNetworkSetting& network,
                                                    const engine::DeviceProfile& profile);
platform::secondary::SecondaryAdsConfig SecondaryAdsConfig(const app::AdNetworkSetting& network,
                                                           const engine::DeviceProfile& profile);
platform::ConsentSettings ConsentSettingsOf(const app::AdSettings& ads,
                                            const std::filesystem::path& dataDir);

}  // namespace wardlux::program
