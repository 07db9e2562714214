// From the settings to the SDKs' own configurations.

#include "main/wardlux/ad_configs.h"

namespace wardlux::program {

platform::primary::MobileAdsConfig PrimaryAdsConfig(const app::AdNetworkSetting& network,
                                                    const engine::DeviceProfile& profile) {
  platform::primary::MobileAdsConfig config;
  config.serverUrl = network.serverUrl;
  config.pixelsPerDp = profile.density;
  config.neverFill = network.neverFill;
  config.failToShow = network.failToShow;
  config.loadDelaySeconds = network.loadDelaySeconds;
  return config;
}

platform::secondary::SecondaryAdsConfig SecondaryAdsConfig(const app::AdNetworkSetting& network,
                                                           const engine::DeviceProfile& profile) {
  platform::secondary::SecondaryAdsConfig config;
  config.serverUrl = network.serverUrl;
  config.density = profile.density;
  config.neverFill = network.neverFill;
  config.failToShow = network.failToShow;
  config.loadDelaySeconds = network.loadDelaySeconds;
  return config;
}

platform::ConsentSettings ConsentSettingsOf(const app::AdSettings& ads,
                                            const std::filesystem::path& dataDir) {
  platform::ConsentSettings settings;
  settings.serverUrl = ads.consentServerUrl;
  settings.consentRequired = ads.consentRequired;
  settings.dataDirectory = dataDir;
  return settings;
}

}  // namespace wardlux::program
