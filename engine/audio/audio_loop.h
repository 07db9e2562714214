#pragma once
// Whether a voice starts again from the beginning when its clip ends.

namespace wardlux::engine {

enum class AudioLoop { kOnce, kRepeat };

}  // namespace wardlux::engine
