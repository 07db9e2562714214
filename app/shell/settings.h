#pragma once
// The app's settings: where its content comes from and how much it accepts
// from there. They are read at start from the bundled settings file
// (config/settings.json), then from each file given with --settings, a
// later file overriding the members it names. No host name or identifier
// lives in the code; the bundled file points at the sample content.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/services/promoted_app.h"
#include "engine/core/result.h"
#include "platform/analytics/dependency_status.h"

namespace wardlux::app {

struct CategorySetting {
  // The tab's label.
  std::string title;
  // The feed on the primary content host.
  std::string url;
};

// One ad network's server and the ad units the app asks it for, and how
// the network may be made to misbehave on purpose, for trying the app's
// fallbacks by hand and in scripted runs.
struct AdNetworkSetting {
  // The ad server; each ad kind is requested under it (see
  // platform/ads/ad_server_client.h).
  std::string serverUrl;
  std::string bannerUnitId;
  std::string interstitialUnitId;
  std::string rewardedUnitId;
  // Every load fails with no fill, and the ad server is never asked.
  bool neverFill = false;
  // Every show of an interstitial or rewarded ad fails.
  bool failToShow = false;
  // Frame-clock seconds every load takes at the least; 0 or more.
  double loadDelaySeconds = 0;
};

struct AdSettings {
  AdNetworkSetting primary;
  AdNetworkSetting secondary;
  // Answers whether the user is where consent to personalised ads must be
  // asked for.
  std::string consentServerUrl;
  // Assumed while the consent server has not answered: true, as for a user
  // in the EEA, so that no ad is personalised without consent.
  bool consentRequired = true;
};

struct AnalyticsSettings {
  // When set, the analytics SDK's dependency check finds this status
  // whatever is there, so that a run can show start-up failing.
  std::optional<platform::DependencyStatus> forceDependencyStatus;
};

// The two earlier list screens, each with categories of its own, and the
// feed whose icons the picture grid shows.
struct ClassicListsSettings {
  std::vector<CategorySetting> loadItemsOld;
  std::vector<CategorySetting> displaySavedItems;
  std::string pictureGridFeed;
};

// The cross-promotion banners: where their pictures are, the maker's main
// app (every numbered banner promotes it), up to four sibling apps, and the
// page the link banner opens.
struct PromotionSettings {
  // Banner pictures are <bannerFolderUrl>/<banner>.png.
  std::string bannerFolderUrl;
  std::string mainApplicationId;
  std::vector<PromotedApp> siblingApps;
  std::string linkUrl;
};

inline constexpr std::size_t kMaxSiblingApps = 4;

struct Settings {
  std::string primaryHost;
  std::string fallbackHost;
  std::vector<CategorySetting> categories;
  std::string rewardCatalogUrl;
  std::string randomPictureListUrl;
  // The picture behind the reward gallery's header.
  std::string galleryBannerUrl;
  // Extra CA certificates to trust (PEM), e.g. the local content server's.
  std::string caFile;
  // curl connect-to entries "HOST:PORT:ADDRESS:PORT".
  std::vector<std::string> hostMappings;
  std::uint64_t maxBodyBytes = 16777216;
  std::uint64_t maxPicturePixels = 16777216;
  AdSettings ads;
  // The app's package name on the phone ("com.example.app"), which the
  // phone's own pages for the app (its settings page) are reached by.
  std::string applicationId;
  AnalyticsSettings analytics;
  ClassicListsSettings classicLists;
  // A short plain-text notice the content server publishes, cached for a
  // day and shown on the intro.
  std::string noticeUrl;
  // The app's page in the store's web site, which the rating prompt opens:
  // https://HOST/store/apps/details?id=<application id>.
  std::string storePageUrl;
  PromotionSettings promotion;
};

// Applies the members present in `json` over `settings`; relative file
// paths in it are taken from `baseDir`.
engine::Status ApplySettingsText(std::string_view json, const std::filesystem::path& baseDir,
                                 Settings& settings);
// Reads `path` over `settings`. Errors name the file and the problem.
engine::Status ApplySettingsFile(const std::filesystem::path& path, Settings& settings);
// Checks that the settings can be used: host names, URLs, mappings, ad
// unit identifiers and the application id.
engine::Status ValidateSettings(const Settings& settings);

}  // namespace wardlux::app
