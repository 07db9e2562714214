/*
 * Builds a DeviceProfile from a locale name and, when there is one, a JSON profile.
 * LoadDeviceProfile reads the file and passes its text to ParseDeviceProfile, which lays the given
 * members over a copy of the defaults and returns an error at the first check that fails. The
 * screen size is settled before the safe area and the density, because both can be derived from
 * it.
 */
#include "engine/device/device_profile_loader.h"

#include <optional>
#include <utility>

#include "engine/core/files.h"
#include "engine/json/json.h"

namespace wardlux::engine {

namespace {

// A width or height left at 0 is turned down by the positive-size check in ParseDeviceProfile.
struct SafeAreaRecord {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  WARDLUX_JSON(SafeAreaRecord, x, y, width, height)
};

// Optional members tell "left out" from a given 0 or false, so only what the file states replaces
// a default.
struct ProfileRecord {
  std::optional<std::string> platform;
  std::optional<std::string> systemLanguage;
  std::optional<std::int32_t> screenWidth;
  std::optional<std::int32_t> screenHeight;
  std::optional<SafeAreaRecord> safeArea;
  std::optional<double> density;
  std::optional<bool> hasGyroscope;
  std::optional<bool> galleryWritePermission;
  WARDLUX_JSON(ProfileRecord, platform, systemLanguage, screenWidth, screenHeight, safeArea,
               density, hasGyroscope, galleryWritePermission)
};

}  // namespace

std::string LanguageFromLocale(std::string_view locale) {
  // Several codes may share a name, as "no" and "nb" do. The first exact match wins, and case
  // matters.
  static constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
      {"ar", "Arabic"},     {"cs", "Czech"},         {"da", "Danish"},        {"de", "German"},
      {"el", "Greek"},      {"en", "English"},       {"es", "Spanish"},       {"fi", "Finnish"},
      {"fr", "French"},     {"he", "Hebrew"},        {"hu", "Hungarian"},     {"id", "Indonesian"},
      {"it", "Italian"},    {"ja", "Japanese"},      {"ko", "Korean"},        {"nl", "Dutch"},
      {"no", "Norwegian"},  {"nb", "Norwegian"},     {"pl", "Polish"},        {"pt", "Portuguese"},
      {"ro", "Romanian"},   {"ru", "Russian"},       {"sv", "Swedish"},       {"th", "Thai"},
      {"tr", "Turkish"},    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},    {"zh", "Chinese"},
      {"be", "Belarusian"}, {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"et", "Estonian"},
      {"is", "Icelandic"},  {"lt", "Lithuanian"},    {"lv", "Latvian"},       {"sk", "Slovak"},
      {"sl", "Slovenian"},  {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"af", "Afrikaans"},
      {"eu", "Basque"},     {"fo", "Faroese"},
  };
  if (locale.empty() || locale == "C" || locale.starts_with("C.") || locale == "POSIX") {
    return "English";
  }
  // Keeps what precedes the territory, encoding or modifier: "ru_RU.UTF-8" and "ru" both give
  // "ru", since without a separator the whole text is taken. Comparing the whole code keeps
  // "fil_PH" from matching "fi"; it ends as "Unknown".
  std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
  for (const auto& [prefix, name] : kLanguages) {
    if (code == prefix)
      return std::string(name);
  }
  return "Unknown";
}

DeviceProfile DefaultDeviceProfile(std::string_view locale) {
  DeviceProfile profile;
  profile.systemLanguage = LanguageFromLocale(locale);
  return profile;
}

Result<DeviceProfile> ParseDeviceProfile(std::string_view json, const DeviceProfile& defaults) {
  Result<ProfileRecord> parsed = FromJson<ProfileRecord>(json);
  if (!parsed.Ok())
    return Error{parsed.ErrorMessage()};
  const ProfileRecord& record = *parsed;
  DeviceProfile profile = defaults;
  // The names must match exactly: "android" is an error rather than a silent fall back to the
  // default.
  if (record.platform) {
    if (*record.platform == "Android") {
      profile.platform = RuntimePlatform::kAndroid;
    } else if (*record.platform == "iPhone") {
      profile.platform = RuntimePlatform::kIPhone;
    } else if (*record.platform == "Other") {
      profile.platform = RuntimePlatform::kOther;
    } else {
      return Error{"platform: \"" + *record.platform +
                   "\" is not one of \"Android\", \"iPhone\", \"Other\""};
    }
  }
  if (record.systemLanguage) {
    if (record.systemLanguage->empty())
      return Error{"systemLanguage: must not be empty"};
    profile.systemLanguage = *record.systemLanguage;
  }
  // Remembered because the merged profile no longer shows whether its size came from the file or
  // the defaults.
  bool sizeGiven = record.screenWidth || record.screenHeight;
  if (record.screenWidth)
    profile.screenWidth = *record.screenWidth;
  if (record.screenHeight)
    profile.screenHeight = *record.screenHeight;
  // Checks the merged size, so one given side is tested together with the inherited other. Both
  // bounds are allowed values.
  if (profile.screenWidth < 16 || profile.screenHeight < 16 || profile.screenWidth > 8192 ||
      profile.screenHeight > 8192) {
    return Error{"screenWidth and screenHeight must be between 16 and 8192 pixels"};
  }
  if (record.safeArea) {
    const SafeAreaRecord& area = *record.safeArea;
    profile.safeArea = Rect(area.x, area.y, area.width, area.height);
  } else if (sizeGiven) {
    // The default safe area belongs to the default screen. For a file that gives only 720 x 1280,
    // keeping 1080 x 2400 would fail the check below, so the area becomes the whole new screen.
    // With no size given either, the default area stays.
    profile.safeArea = Rect(0, 0, static_cast<float>(profile.screenWidth),
                            static_cast<float>(profile.screenHeight));
  }
  const Rect& area = profile.safeArea;
  // Also covers an inherited area. Touching the edge is allowed: y 100 with height 2300 ends at
  // exactly 2400 on a screen of that height.
  if (area.x < 0 || area.y < 0 || area.width <= 0 || area.height <= 0 ||
      area.XMax() > static_cast<float>(profile.screenWidth) ||
      area.YMax() > static_cast<float>(profile.screenHeight)) {
    return Error{"safeArea must lie inside the screen and have a positive size"};
  }
  if (record.density) {
    // NaN fails both comparisons.
    if (!(*record.density > 0 && *record.density <= kMaxDensity)) {
      return Error{"density: must be above 0 and at most " +
                   std::to_string(static_cast<int>(kMaxDensity)) +
                   " screen pixels per density-independent pixel"};
    }
    profile.density = static_cast<float>(*record.density);
  } else if (record.screenWidth) {
    // A width of 720 gives 720 / 360 = 2. A file that gives only the height keeps the default
    // density, as the height plays no part in it.
    profile.density = static_cast<float>(profile.screenWidth) / kPhoneWidthDp;
  }
  if (record.hasGyroscope)
    profile.hasGyroscope = *record.hasGyroscope;
  if (record.galleryWritePermission)
    profile.galleryWritePermission = *record.galleryWritePermission;
  return profile;
}

Result<DeviceProfile> LoadDeviceProfile(const std::filesystem::path& path,
                                        const DeviceProfile& defaults) {
  Result<std::string> text = ReadTextFile(path);
  if (!text.Ok())
    return Error{"the device profile " + text.ErrorMessage()};
  Result<DeviceProfile> profile = ParseDeviceProfile(*text, defaults);
  if (!profile.Ok()) {
    // Puts the path before the member's message, as in "the device profile phone.json is not
    // valid: systemLanguage: must not be empty".
    return Error{"the device profile " + path.string() +
                 " is not valid: " + profile.ErrorMessage()};
  }
  return profile;
}

}  // namespace wardlux::engine
