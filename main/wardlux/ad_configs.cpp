// From the settings to the SDKs' own configurations.

#include "main/wardlux/ad_configs.h"

namespace wardlux::program {

namespace {

// The members both networks' configurations have, under the same names.
template <typename Config>
Config NetworkConfig(const app::AdNetworkSetting& network) {
  // A member that only one network has, such as the density, keeps its default here until the
  // caller sets it. A Config that lacks one of these four names does not compile.
  Config config;
  config.serverUrl = network.serverUrl;
  config.neverFill = network.neverFill;
  config.failToShow = network.failToShow;
  config.loadDelaySeconds = network.loadDelaySeconds;
  return config;
}

}  // namespace

platform::primary::MobileAdsConfig PrimaryAdsConfig(const app::AdNetworkSetting& network,
                                                    const engine::DeviceProfile& profile) {
  auto config = NetworkConfig<platform::primary::MobileAdsConfig>(network);
  // The two SDKs name the density differently, so it is set outside the template.
  // personalisedAdsRefused stays as constructed: AppHost::StartAds assigns it before the
  // configuration is moved into MobileAds.
  config.pixelsPerDp = profile.density;
  return config;
}

platform::secondary::SecondaryAdsConfig SecondaryAdsConfig(const app::AdNetworkSetting& network,
                                                           const engine::DeviceProfile& profile) {
  auto config = NetworkConfig<platform::secondary::SecondaryAdsConfig>(network);
  config.density = profile.density;
  return config;
}

platform::ConsentSettings ConsentSettingsOf(const app::AdSettings& ads,
                                            const std::filesystem::path& dataDir) {
  platform::ConsentSettings settings;
  settings.serverUrl = ads.consentServerUrl;
  settings.consentRequired = ads.consentRequired;
  // The directory itself is passed, not a file name, so AppHost::Configure must have resolved it
  // by now.
  settings.dataDirectory = dataDir;
  return settings;
}

}  // namespace wardlux::program
