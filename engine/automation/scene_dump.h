#pragma once
// The automation dump: a JSON picture of the running app at one moment,
// for scripts and tests to check from outside the process. It holds every
// object of the open scenes and of the survivors in tree order, with what
// its widgets show, and the app's state around them: the clipboard, the
// preference values, the log so far, the toasts and haptic impacts, the
// ads (consent, what the banner slot and the full-screen overlay show, the
// ad requests sent), and the frame clock. Screen rectangles are in screenshot coordinates (pixels
// from the top-left corner) and are given for objects that are active in the hierarchy and have a
// layout rectangle.
//
// The records below are the file's format; a test reads a dump back with
// FromJson<DumpRecord>.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/json/json.h"

namespace wardlux::engine {

class CaptureLogSink;
class Clipboard;
class Runtime;

struct DumpRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  WARDLUX_JSON(DumpRect, x, y, width, height)
};

struct DumpPoint {
  float x = 0;
  float y = 0;
  WARDLUX_JSON(DumpPoint, x, y)
};

struct DumpObject {
  std::string path;
  std::string scene;
  std::string name;
  bool activeSelf = false;
  bool activeInHierarchy = false;
  std::optional<DumpRect> rect;
  // A Text widget's string.
  std::optional<std::string> text;
  // A Toggle's state.
  std::optional<bool> isOn;
  // An Image's sprite name, or a RawImage's texture name.
  std::optional<std::string> sprite;
  std::optional<std::string> texture;
  // A filled Image's fill amount.
  std::optional<float> fillAmount;
  // A ScrollRect's normalised position.
  std::optional<DumpPoint> scroll;
  WARDLUX_JSON(DumpObject, path, scene, name, activeSelf, activeInHierarchy, rect, text, isOn,
               sprite, texture, fillAmount, scroll)
};

struct DumpPreference {
  std::string key;
  // "int", "float" or "string", and the value in the member of that type.
  std::string type;
  std::optional<std::int32_t> intValue;
  std::optional<float> floatValue;
  std::optional<std::string> stringValue;
  WARDLUX_JSON(DumpPreference, key, type, intValue, floatValue, stringValue)
};

struct DumpLogLine {
  std::string level;
  std::string text;
  WARDLUX_JSON(DumpLogLine, level, text)
};

struct DumpToast {
  std::string text;
  // Frame-clock seconds; left out while the toast waits its turn.
  std::optional<double> shownAt;
  std::optional<double> hiddenAt;
  WARDLUX_JSON(DumpToast, text, shownAt, hiddenAt)
};

struct DumpHaptic {
  // "heavy" or "medium".
  std::string kind;
  double at = 0;
  WARDLUX_JSON(DumpHaptic, kind, at)
};

struct DumpConsent {
  // "unknown", "notRequired", "required" or "obtained".
  std::string status;
  // The answer on the consent form, "consent" or "doNotConsent"; left out
  // before one was given.
  std::optional<std::string> choice;
  WARDLUX_JSON(DumpConsent, status, choice)
};

struct DumpBannerAd {
  // "primary" or "secondary".
  std::string network;
  std::string unitId;
  std::string clickUrl;
  // False while the banner is hidden but kept in the slot.
  bool shown = false;
  WARDLUX_JSON(DumpBannerAd, network, unitId, clickUrl, shown)
};

struct DumpFullScreenAd {
  std::string network;
  // "interstitial" or "rewarded".
  std::string kind;
  std::string unitId;
  // Frame-clock seconds left of the countdown; 0 once it has ended.
  double secondsLeft = 0;
  // Whether the close control is offered.
  bool canClose = false;
  WARDLUX_JSON(DumpFullScreenAd, network, kind, unitId, secondsLeft, canClose)
};

struct DumpAdExtra {
  std::string key;
  std::string value;
  WARDLUX_JSON(DumpAdExtra, key, value)
};

struct DumpAdRequest {
  std::string network;
  // "banner", "interstitial" or "rewarded".
  std::string kind;
  std::string unitId;
  // The request's extras in the order of their keys, e.g. "npa" = "1" or
  // "age_restricted" = "0".
  std::vector<DumpAdExtra> extras;
  WARDLUX_JSON(DumpAdRequest, network, kind, unitId, extras)
};

struct DumpAds {
  // Left out when the run has no consent step.
  std::optional<DumpConsent> consent;
  // What the banner slot holds; left out while it is empty.
  std::optional<DumpBannerAd> banner;
  // What the full-screen overlay shows; left out while nothing is up.
  std::optional<DumpFullScreenAd> overlay;
  // Every ad request sent so far, oldest first (the last 100).
  std::vector<DumpAdRequest> requests;
  WARDLUX_JSON(DumpAds, consent, banner, overlay, requests)
};

// An analytics event: its parameters in the order logged, as name and
// value pairs, and its UTC wall-clock time (ISO 8601).
struct DumpEventParameter {
  std::string name;
  std::string value;
  WARDLUX_JSON(DumpEventParameter, name, value)
};

struct DumpAnalyticsEvent {
  std::string name;
  std::vector<DumpEventParameter> parameters;
  std::string time;
  WARDLUX_JSON(DumpAnalyticsEvent, name, parameters, time)
};

struct DumpFrame {
  std::int64_t index = 0;
  double seconds = 0;
  // How long the last frame was on the frame clock.
  double deltaMilliseconds = 0;
  WARDLUX_JSON(DumpFrame, index, seconds, deltaMilliseconds)
};

struct DumpScreen {
  std::int32_t width = 0;
  std::int32_t height = 0;
  WARDLUX_JSON(DumpScreen, width, height)
};

struct DumpRecord {
  DumpFrame frame;
  DumpScreen screen;
  // "headless" or "window".
  std::string frontEnd;
  // The open scenes, the active one last.
  std::vector<std::string> scenes;
  std::vector<DumpObject> objects;
  std::string clipboard;
  std::vector<DumpPreference> preferences;
  std::vector<DumpLogLine> log;
  std::vector<DumpToast> toasts;
  std::vector<DumpHaptic> haptics;
  // Left out for a run without ads.
  std::optional<DumpAds> ads;
  std::vector<DumpAnalyticsEvent> analytics;
  WARDLUX_JSON(DumpRecord, frame, screen, frontEnd, scenes, objects, clipboard, preferences, log,
               toasts, haptics, ads, analytics)
};

// What a dump reads besides the runtime (which gives the scenes, the frame
// clock and the preferences); any of them may be missing. The toasts, the
// haptic impacts and the ads come from the phone's service stand-ins,
// which the program wires in.
struct DumpSources {
  const Clipboard* clipboard = nullptr;
  const CaptureLogSink* log = nullptr;
  std::function<std::vector<DumpToast>()> toasts;
  std::function<std::vector<DumpHaptic>()> haptics;
  std::function<DumpAds()> ads;
  // The analytics events logged so far, from the analytics stand-in.
  std::function<std::vector<DumpAnalyticsEvent>()> analytics;
  std::string frontEnd = "headless";
};

DumpRecord BuildDump(Runtime& runtime, const DumpSources& sources);
// Writes the dump atomically, creating the folder when missing.
Status WriteDump(const DumpRecord& dump, const std::filesystem::path& path);

}  // namespace wardlux::engine
