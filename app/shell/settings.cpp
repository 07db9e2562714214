/*
 * Reads settings from JSON text into a Settings object and judges the result. The text is parsed
 * into records first, and then each optional field that is present overwrites its setting, so
 * several texts can be applied over one another. Strings are copied unchecked at that stage, while
 * the size limits and the analytics status are checked on the way. ValidateSettings looks at the
 * finished object and returns the first problem it meets, so it belongs after the last text has
 * been applied. The checks name the field at fault by its path in the JSON.
 */
#include "app/shell/settings.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/files.h"
#include "engine/json/json.h"

namespace wardlux::app {

namespace {

// One entry of a category list. Its fields are plain strings, since a list is taken over whole and
// an entry has no earlier value to keep.
struct CategoryRecord {
  std::string title;
  std::string url;
  WARDLUX_JSON(CategoryRecord, title, url)
};

// The fields are optional so that an absent one can be told from an explicit empty string or
// false: neverFill given as false overwrites an earlier true, while leaving it out keeps that
// true.
struct AdNetworkRecord {
  std::optional<std::string> serverUrl;
  std::optional<std::string> bannerUnitId;
  std::optional<std::string> interstitialUnitId;
  std::optional<std::string> rewardedUnitId;
  std::optional<bool> neverFill;
  std::optional<bool> failToShow;
  std::optional<double> loadDelaySeconds;
  WARDLUX_JSON(AdNetworkRecord, serverUrl, bannerUnitId, interstitialUnitId, rewardedUnitId,
               neverFill, failToShow, loadDelaySeconds)
};

// The optional members nest, so a text that gives only the secondary network's bannerUnitId
// changes that one field and leaves the primary network and the rest of the secondary one as they
// were.
struct AdsRecord {
  std::optional<AdNetworkRecord> primary;
  std::optional<AdNetworkRecord> secondary;
  std::optional<std::string> consentServerUrl;
  std::optional<bool> consentRequired;
  WARDLUX_JSON(AdsRecord, primary, secondary, consentServerUrl, consentRequired)
};

struct AnalyticsRecord {
  std::optional<std::string> forceDependencyStatus;
  WARDLUX_JSON(AnalyticsRecord, forceDependencyStatus)
};

struct ClassicListsRecord {
  std::optional<std::vector<CategoryRecord>> loadItemsOld;
  std::optional<std::vector<CategoryRecord>> displaySavedItems;
  std::optional<std::string> pictureGridFeed;
  WARDLUX_JSON(ClassicListsRecord, loadItemsOld, displaySavedItems, pictureGridFeed)
};

struct PromotedAppRecord {
  std::string applicationId;
  std::string clickEvent;
  WARDLUX_JSON(PromotedAppRecord, applicationId, clickEvent)
};

struct PromotionRecord {
  std::optional<std::string> bannerFolderUrl;
  std::optional<std::string> mainApplicationId;
  std::optional<std::vector<PromotedAppRecord>> siblingApps;
  std::optional<std::string> linkUrl;
  WARDLUX_JSON(PromotionRecord, bannerFolderUrl, mainApplicationId, siblingApps, linkUrl)
};

// The two limits are signed here though the settings hold them unsigned, so that a negative number
// can be seen and refused before it is converted. A new setting needs a member here, its name in
// the WARDLUX_JSON list and a step in ApplySettingsText that copies it.
struct SettingsRecord {
  std::optional<std::string> primaryHost;
  std::optional<std::string> fallbackHost;
  std::optional<std::vector<CategoryRecord>> categories;
  std::optional<std::string> rewardCatalogUrl;
  std::optional<std::string> randomPictureListUrl;
  std::optional<std::string> galleryBannerUrl;
  std::optional<std::string> caFile;
  std::optional<std::vector<std::string>> hostMappings;
  std::optional<std::int64_t> maxBodyBytes;
  std::optional<std::int64_t> maxPicturePixels;
  std::optional<AdsRecord> ads;
  std::optional<std::string> applicationId;
  std::optional<AnalyticsRecord> analytics;
  std::optional<ClassicListsRecord> classicLists;
  std::optional<std::string> noticeUrl;
  std::optional<std::string> storePageUrl;
  std::optional<PromotionRecord> promotion;
  WARDLUX_JSON(SettingsRecord, primaryHost, fallbackHost, categories, rewardCatalogUrl,
               randomPictureListUrl, galleryBannerUrl, caFile, hostMappings, maxBodyBytes,
               maxPicturePixels, ads, applicationId, analytics, classicLists, noticeUrl,
               storePageUrl, promotion)
};

// Builds a whole new list, which the callers assign over the old one, so an empty list in the text
// empties the setting.
std::vector<CategorySetting> CategoriesOf(const std::vector<CategoryRecord>& records) {
  std::vector<CategorySetting> categories;
  for (const CategoryRecord& category : records)
    categories.push_back({category.title, category.url});
  return categories;
}

void ApplyClassicLists(const ClassicListsRecord& record, ClassicListsSettings& lists) {
  if (record.loadItemsOld)
    lists.loadItemsOld = CategoriesOf(*record.loadItemsOld);
  if (record.displaySavedItems)
    lists.displaySavedItems = CategoriesOf(*record.displaySavedItems);
  if (record.pictureGridFeed)
    lists.pictureGridFeed = *record.pictureGridFeed;
}

void ApplyPromotion(const PromotionRecord& record, PromotionSettings& promotion) {
  if (record.bannerFolderUrl)
    promotion.bannerFolderUrl = *record.bannerFolderUrl;
  if (record.mainApplicationId)
    promotion.mainApplicationId = *record.mainApplicationId;
  if (record.siblingApps) {
    // The given list replaces the earlier one. Without the clear, apps from earlier settings would
    // stay in front of the new ones and count towards kMaxSiblingApps.
    promotion.siblingApps.clear();
    for (const PromotedAppRecord& app : *record.siblingApps)
      promotion.siblingApps.push_back({app.applicationId, app.clickEvent});
  }
  if (record.linkUrl)
    promotion.linkUrl = *record.linkUrl;
}

bool IsHostName(std::string_view host) {
  if (host.empty() || host.size() > 253)
    return false;
  for (char c : host) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '.';
    if (!ok)
      return false;
  }
  return host.front() != '.' && host.front() != '-';
}

// Five characters at most keep the number at 99999 or below, so the int cannot overflow, and the
// range test then drops 0 and 65536 upwards. Leading zeros are allowed: "00443" passes as 443.
bool IsPort(std::string_view text) {
  if (text.empty() || text.size() > 5)
    return false;
  int port = 0;
  for (char c : text) {
    if (c < '0' || c > '9')
      return false;
    port = port * 10 + (c - '0');
  }
  return port >= 1 && port <= 65535;
}

// Checks for a lower-case scheme and for the absence of blanks and control characters; the rest of
// the URL is not parsed.
bool IsHttpUrl(std::string_view url) {
  if (!url.starts_with("https://") && !url.starts_with("http://"))
    return false;
  for (char c : url) {
    // Without the cast, a byte above 0x7f would be negative where char is signed and be refused
    // like a control character; with it, such bytes pass.
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f)
      return false;
  }
  return true;
}

// "HOST:PORT:ADDRESS:PORT", where ADDRESS is a host name or an IPv4 address.
bool IsMapping(std::string_view mapping) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t colon = mapping.find(':', start);
    // For the last part colon is npos, and substr cuts the oversized length down to the end of the
    // text.
    parts.push_back(mapping.substr(start, colon - start));
    if (colon == std::string_view::npos)
      break;
    start = colon + 1;
  }
  return parts.size() == 4 && IsHostName(parts[0]) && IsPort(parts[1]) && IsHostName(parts[2]) &&
         IsPort(parts[3]);
}

// Values are copied as they come; ValidateAdNetwork judges them once the settings are complete.
void ApplyAdNetwork(const AdNetworkRecord& record, AdNetworkSetting& network) {
  if (record.serverUrl)
    network.serverUrl = *record.serverUrl;
  if (record.bannerUnitId)
    network.bannerUnitId = *record.bannerUnitId;
  if (record.interstitialUnitId)
    network.interstitialUnitId = *record.interstitialUnitId;
  if (record.rewardedUnitId)
    network.rewardedUnitId = *record.rewardedUnitId;
  if (record.neverFill)
    network.neverFill = *record.neverFill;
  if (record.failToShow)
    network.failToShow = *record.failToShow;
  if (record.loadDelaySeconds)
    network.loadDelaySeconds = *record.loadDelaySeconds;
}

void ApplyAds(const AdsRecord& record, AdSettings& ads) {
  if (record.primary)
    ApplyAdNetwork(*record.primary, ads.primary);
  if (record.secondary)
    ApplyAdNetwork(*record.secondary, ads.secondary);
  if (record.consentServerUrl)
    ads.consentServerUrl = *record.consentServerUrl;
  if (record.consentRequired)
    ads.consentRequired = *record.consentRequired;
}

// A unit id goes into the ad request's query as it is, so it is kept to
// visible ASCII without blanks; the ad networks' own ids are of that kind
// ("ca-app-pub-1234/5678", "R-M-123456-1").
bool IsUnitId(std::string_view id) {
  if (id.empty() || id.size() > 200)
    return false;
  for (char c : id) {
    // The upper bound covers DEL and all non-ASCII bytes in one test, given the cast to unsigned.
    if (static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 0x7f)
      return false;
  }
  return true;
}

// `name` is the network's key under "ads" and serves only the error text, as in
// "ads.primary.serverUrl: ...". Empty strings pass, so a network may be left partly or wholly
// unset.
engine::Status ValidateAdNetwork(const AdNetworkSetting& network, const std::string& name) {
  if (!network.serverUrl.empty() && !IsHttpUrl(network.serverUrl)) {
    return engine::Error{"ads." + name + ".serverUrl: not an http or https URL"};
  }
  // Pairs each field's name with a pointer to its value, so that one loop can check the ids and
  // name the one at fault without copying them.
  const std::pair<const char*, const std::string*> units[] = {
      {"bannerUnitId", &network.bannerUnitId},
      {"interstitialUnitId", &network.interstitialUnitId},
      {"rewardedUnitId", &network.rewardedUnitId},
  };
  for (const auto& [field, id] : units) {
    if (!id->empty() && !IsUnitId(*id)) {
      return engine::Error{"ads." + name + "." + field + ": \"" + *id +
                           "\" is not an ad unit identifier"};
    }
  }
  // Not negative, and not NaN either, which no comparison lets through.
  if (!(network.loadDelaySeconds >= 0) || !std::isfinite(network.loadDelaySeconds)) {
    return engine::Error{"ads." + name +
                         ".loadDelaySeconds: must be a number of seconds, 0 or more"};
  }
  return engine::Status::Success();
}

// The name is checked here and not in ValidateSettings because the setting holds only the
// converted status. An unknown name leaves the earlier status in place, and the error lists the
// names that are accepted.
engine::Status ApplyAnalytics(const AnalyticsRecord& record, AnalyticsSettings& analytics) {
  if (!record.forceDependencyStatus)
    return engine::Status::Success();
  std::optional<platform::DependencyStatus> status =
      platform::DependencyStatusNamed(*record.forceDependencyStatus);
  if (!status) {
    std::string known;
    for (platform::DependencyStatus each : platform::AllDependencyStatuses())
      known += (known.empty() ? "" : ", ") + std::string(platform::DependencyStatusName(each));
    return engine::Error{"analytics.forceDependencyStatus: \"" + *record.forceDependencyStatus +
                         "\" is not a dependency status (one of " + known + ")"};
  }
  analytics.forceDependencyStatus = status;
  return engine::Status::Success();
}

// An Android package name: two or more dot-separated parts, each a letter
// followed by letters, digits or underscores.
bool IsApplicationId(std::string_view id) {
  if (id.empty() || id.size() > 255)
    return false;
  int parts = 0;
  std::size_t start = 0;
  // The bound is <= so that a trailing dot is noticed: in "com.example." the last start equals the
  // size, 12, and yields an empty part, which is refused. When no dot is left, std::min puts dot
  // at the size, and the next start lies past it and ends the loop.
  while (start <= id.size()) {
    const std::size_t dot = std::min(id.find('.', start), id.size());
    const std::string_view part = id.substr(start, dot - start);
    if (part.empty() || !((part[0] >= 'a' && part[0] <= 'z') || (part[0] >= 'A' && part[0] <= 'Z')))
      return false;
    for (char c : part) {
      const bool ok =
          (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
      if (!ok)
        return false;
    }
    ++parts;
    start = dot + 1;
  }
  // A single word such as "app" is well formed as a part but is only one, so it is refused here.
  return parts >= 2;
}

// `name` is the list's path in the JSON, so the third entry of the main list is reported as
// "categories[2].url: ...". Titles are not looked at. An empty list passes, but an entry with an
// empty URL does not.
engine::Status ValidateCategories(const std::vector<CategorySetting>& categories,
                                  const std::string& name) {
  for (std::size_t i = 0; i < categories.size(); ++i) {
    if (!IsHttpUrl(categories[i].url)) {
      return engine::Error{name + "[" + std::to_string(i) + "].url: not an http or https URL"};
    }
  }
  return engine::Status::Success();
}

// The store page names the app by its id in the query of the store's
// details page: https://HOST/store/apps/details?id=ID.
bool IsStorePageUrl(std::string_view url) {
  if (!IsHttpUrl(url) || !url.starts_with("https://"))
    return false;
  constexpr std::string_view kPage = "/store/apps/details?";
  const std::size_t page = url.find(kPage);
  if (page == std::string_view::npos || url.find('/', 8) != page)
    return false;
  const std::string_view query = url.substr(page + kPage.size());
  std::size_t start = 0;
  // Takes the query pair by pair, so the id need not come first: "hl=en&id=com.example.app" passes
  // at its second pair. Matching at the start of a pair keeps "appid=x" from counting, and the
  // size test asks for a value after "id=".
  while (start <= query.size()) {
    const std::size_t amp = std::min(query.find('&', start), query.size());
    const std::string_view pair = query.substr(start, amp - start);
    if (pair.starts_with("id=") && pair.size() > 3)
      return true;
    start = amp + 1;
  }
  return false;
}

// An analytics event name: a letter, then letters, digits and underscores,
// at most 40 in all, as the analytics SDK accepts them.
bool IsEventName(std::string_view name) {
  if (name.empty() || name.size() > 40)
    return false;
  // The first character has a test of its own because the loop below would let a digit or an
  // underscore lead.
  if (!((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z')))
    return false;
  for (char c : name) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok)
      return false;
  }
  return true;
}

// The single texts may be empty, meaning unset, but an entry of siblingApps has no such exemption:
// it needs both a valid application id and a valid event name.
engine::Status ValidatePromotion(const PromotionSettings& promotion) {
  if (!promotion.bannerFolderUrl.empty() && !IsHttpUrl(promotion.bannerFolderUrl))
    return engine::Error{"promotion.bannerFolderUrl: not an http or https URL"};
  if (!promotion.linkUrl.empty() && !IsHttpUrl(promotion.linkUrl))
    return engine::Error{"promotion.linkUrl: not an http or https URL"};
  if (!promotion.mainApplicationId.empty() && !IsApplicationId(promotion.mainApplicationId)) {
    return engine::Error{"promotion.mainApplicationId: \"" + promotion.mainApplicationId +
                         "\" is not an application id such as com.example.app"};
  }
  if (promotion.siblingApps.size() > kMaxSiblingApps) {
    return engine::Error{"promotion.siblingApps: at most " + std::to_string(kMaxSiblingApps) +
                         " apps"};
  }
  for (std::size_t i = 0; i < promotion.siblingApps.size(); ++i) {
    const PromotedApp& app = promotion.siblingApps[i];
    const std::string where = "promotion.siblingApps[" + std::to_string(i) + "]";
    if (!IsApplicationId(app.applicationId)) {
      return engine::Error{where + ".applicationId: \"" + app.applicationId +
                           "\" is not an application id such as com.example.app"};
    }
    if (!IsEventName(app.clickEvent)) {
      return engine::Error{where + ".clickEvent: \"" + app.clickEvent +
                           "\" is not an event name (a letter, then letters, digits and "
                           "underscores, at most 40)"};
    }
  }
  return engine::Status::Success();
}

}  // namespace

// Fields are written one after another as they are reached. A text that does not parse changes
// nothing, but an error in a limit or in the analytics status comes after earlier fields have been
// written, so after a failure the settings may be partly updated.
engine::Status ApplySettingsText(std::string_view json, const std::filesystem::path& baseDir,
                                 Settings& settings) {
  engine::Result<SettingsRecord> parsed = engine::FromJson<SettingsRecord>(json);
  if (!parsed.Ok())
    return engine::Error{parsed.ErrorMessage()};
  const SettingsRecord& record = *parsed;
  if (record.primaryHost)
    settings.primaryHost = *record.primaryHost;
  if (record.fallbackHost)
    settings.fallbackHost = *record.fallbackHost;
  if (record.categories)
    settings.categories = CategoriesOf(*record.categories);
  if (record.rewardCatalogUrl)
    settings.rewardCatalogUrl = *record.rewardCatalogUrl;
  if (record.randomPictureListUrl)
    settings.randomPictureListUrl = *record.randomPictureListUrl;
  if (record.galleryBannerUrl)
    settings.galleryBannerUrl = *record.galleryBannerUrl;
  if (record.caFile) {
    std::filesystem::path ca = *record.caFile;
    // A relative path is resolved against baseDir: "certs/ca.pem" with /etc/app becomes
    // /etc/app/certs/ca.pem. The empty path is kept apart because joining it would name the folder
    // itself instead of leaving the setting empty.
    settings.caFile = (ca.empty() || ca.is_absolute()) ? ca.string() : (baseDir / ca).string();
  }
  if (record.hostMappings)
    settings.hostMappings = *record.hostMappings;
  if (record.maxBodyBytes) {
    // Tested while still signed: converted first, -1 would become 18446744073709551615 and pass as
    // an enormous limit.
    if (*record.maxBodyBytes <= 0)
      return engine::Error{"maxBodyBytes: must be above 0"};
    settings.maxBodyBytes = static_cast<std::uint64_t>(*record.maxBodyBytes);
  }
  if (record.maxPicturePixels) {
    if (*record.maxPicturePixels <= 0)
      return engine::Error{"maxPicturePixels: must be above 0"};
    settings.maxPicturePixels = static_cast<std::uint64_t>(*record.maxPicturePixels);
  }
  if (record.ads)
    ApplyAds(*record.ads, settings.ads);
  if (record.applicationId)
    settings.applicationId = *record.applicationId;
  if (record.analytics) {
    if (engine::Status applied = ApplyAnalytics(*record.analytics, settings.analytics); !applied)
      return applied;
  }
  if (record.classicLists)
    ApplyClassicLists(*record.classicLists, settings.classicLists);
  if (record.noticeUrl)
    settings.noticeUrl = *record.noticeUrl;
  if (record.storePageUrl)
    settings.storePageUrl = *record.storePageUrl;
  if (record.promotion)
    ApplyPromotion(*record.promotion, settings.promotion);
  return engine::Status::Success();
}

// The file's own folder becomes the base for a relative caFile, so the two can be moved together.
// A read failure and a bad text both come back with a prefix that says the settings file is meant.
engine::Status ApplySettingsFile(const std::filesystem::path& path, Settings& settings) {
  engine::Result<std::string> text = engine::ReadTextFile(path);
  if (!text.Ok())
    return engine::Error{"the settings file " + text.ErrorMessage()};
  engine::Status applied = ApplySettingsText(*text, path.parent_path(), settings);
  if (!applied.Ok()) {
    return engine::Error{"the settings file " + path.string() +
                         " is not valid: " + applied.ErrorMessage()};
  }
  return engine::Status::Success();
}

// Changes nothing and stops at the first problem, so a second one shows only after the first is
// corrected. The two hosts are required, while a text tested with empty() first is optional. The
// limits and the analytics status are not looked at again, as ApplySettingsText checks them when
// it reads them.
engine::Status ValidateSettings(const Settings& settings) {
  if (!IsHostName(settings.primaryHost)) {
    return engine::Error{"primaryHost: \"" + settings.primaryHost + "\" is not a host name"};
  }
  if (!IsHostName(settings.fallbackHost)) {
    return engine::Error{"fallbackHost: \"" + settings.fallbackHost + "\" is not a host name"};
  }
  if (engine::Status status = ValidateCategories(settings.categories, "categories"); !status)
    return status;
  // The classic lists follow the same rule as the main categories and differ only in the path put
  // into the error.
  if (engine::Status status =
          ValidateCategories(settings.classicLists.loadItemsOld, "classicLists.loadItemsOld");
      !status) {
    return status;
  }
  if (engine::Status status = ValidateCategories(settings.classicLists.displaySavedItems,
                                                 "classicLists.displaySavedItems");
      !status) {
    return status;
  }
  if (!settings.classicLists.pictureGridFeed.empty() &&
      !IsHttpUrl(settings.classicLists.pictureGridFeed)) {
    return engine::Error{"classicLists.pictureGridFeed: not an http or https URL"};
  }
  if (!settings.noticeUrl.empty() && !IsHttpUrl(settings.noticeUrl))
    return engine::Error{"noticeUrl: not an http or https URL"};
  // Held to more than the other URLs: it must be https and lead to a details page with an id, so a
  // plain site address is refused.
  if (!settings.storePageUrl.empty() && !IsStorePageUrl(settings.storePageUrl)) {
    return engine::Error{"storePageUrl: \"" + settings.storePageUrl +
                         "\" is not a store page such as "
                         "https://play.google.com/store/apps/details?id=com.example.app"};
  }
  if (engine::Status status = ValidatePromotion(settings.promotion); !status)
    return status;
  if (!settings.rewardCatalogUrl.empty() && !IsHttpUrl(settings.rewardCatalogUrl)) {
    return engine::Error{"rewardCatalogUrl: not an http or https URL"};
  }
  if (!settings.randomPictureListUrl.empty() && !IsHttpUrl(settings.randomPictureListUrl)) {
    return engine::Error{"randomPictureListUrl: not an http or https URL"};
  }
  if (!settings.galleryBannerUrl.empty() && !IsHttpUrl(settings.galleryBannerUrl)) {
    return engine::Error{"galleryBannerUrl: not an http or https URL"};
  }
  // No mappings at all is fine, but a single malformed one fails the whole settings, reported with
  // its index and text.
  for (std::size_t i = 0; i < settings.hostMappings.size(); ++i) {
    if (!IsMapping(settings.hostMappings[i])) {
      return engine::Error{"hostMappings[" + std::to_string(i) + "]: \"" +
                           settings.hostMappings[i] +
                           "\" is not of the form HOST:PORT:ADDRESS:PORT"};
    }
  }
  // Both networks are checked in full, the primary first, so a mistake in the secondary one is
  // reported even if the primary is complete.
  if (engine::Status status = ValidateAdNetwork(settings.ads.primary, "primary"); !status)
    return status;
  if (engine::Status status = ValidateAdNetwork(settings.ads.secondary, "secondary"); !status)
    return status;
  if (!settings.ads.consentServerUrl.empty() && !IsHttpUrl(settings.ads.consentServerUrl)) {
    return engine::Error{"ads.consentServerUrl: not an http or https URL"};
  }
  if (!settings.applicationId.empty() && !IsApplicationId(settings.applicationId)) {
    return engine::Error{"applicationId: \"" + settings.applicationId +
                         "\" is not an application id such as com.example.app"};
  }
  return engine::Status::Success();
}

}  // namespace wardlux::app
