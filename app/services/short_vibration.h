#pragma once
// The short vibration shared by the audio manager and the vibration
// controller: heavy impact on Android, medium impact on iPhone. They differ
// only in what happens on any other platform.

namespace wardlux::engine {
class Runtime;
}  // namespace wardlux::engine

namespace wardlux::app {

enum class UnsupportedPlatform { kSilent, kWarn };

void TriggerShortVibrationOn(engine::Runtime& runtime, UnsupportedPlatform otherwise);

}  // namespace wardlux::app
