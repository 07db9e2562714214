#pragma once
// What the app knows of the phone it runs on: the running platform, the
// system language, the screen and its safe area in pixels, the screen's
// density, and whether a gyroscope exists. The desktop build reads it from a JSON file given with
// --device; the default is an Android phone of 1080 x 2400.

#include <string>

#include "engine/core/math/rect.h"

namespace wardlux::engine {

enum class RuntimePlatform { kAndroid, kIPhone, kOther };

// The width, in density-independent pixels, of a phone whose density
// nobody gave.
inline constexpr float kPhoneWidthDp = 360;

struct DeviceProfile {
  RuntimePlatform platform = RuntimePlatform::kAndroid;
  // The system language as an English name, e.g. "English" or "Russian".
  std::string systemLanguage = "English";
  int screenWidth = 1080;
  int screenHeight = 2400;
  // x and y from the lower-left corner of the screen, in pixels.
  Rect safeArea{0, 0, 1080, 2400};
  // Screen pixels per density-independent pixel, which the ad networks
  // size their ads in; the default phone is 360 of them wide.
  float density = 1080 / kPhoneWidthDp;
  bool hasGyroscope = false;
  // Whether the user let the app save pictures to the phone's gallery.
  bool galleryWritePermission = true;
};

}  // namespace wardlux::engine
