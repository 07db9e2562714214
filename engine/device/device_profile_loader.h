#pragma once
// Reading the device profile: the default phone, with its system language
// taken from the locale environment, and profile files given with --device.
//
// A profile file is a JSON object; every member is optional and falls back
// to the default phone:
//   {"platform": "Android" | "iPhone" | "Other", "systemLanguage": "Russian",
//    "screenWidth": 1080, "screenHeight": 2400,
//    "safeArea": {"x": 0, "y": 0, "width": 1080, "height": 2300},
//    "density": 3, "hasGyroscope": false, "galleryWritePermission": true}
// A safe area that is left out covers the whole screen. The density is
// screen pixels per density-independent pixel (above 0, at most
// kMaxDensity); left out, it makes the screen 360 density-independent
// pixels wide, as most phones are, so a file that gives only the width
// keeps that shape.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/device/device_profile.h"

namespace wardlux::engine {

// Well above any phone's (4 on the densest screens).
inline constexpr float kMaxDensity = 16;

// The language name for a locale such as "ru_RU.UTF-8"; "Unknown" for a
// language the app has no name for, "English" for the C locale.
std::string LanguageFromLocale(std::string_view locale);

// The default phone. `locale` is the first of LC_ALL, LC_MESSAGES and LANG
// that is set, or empty.
DeviceProfile DefaultDeviceProfile(std::string_view locale);

Result<DeviceProfile> ParseDeviceProfile(std::string_view json, const DeviceProfile& defaults);
Result<DeviceProfile> LoadDeviceProfile(const std::filesystem::path& path,
                                        const DeviceProfile& defaults);

}  // namespace wardlux::engine
