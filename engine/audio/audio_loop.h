#pragma once
// Whether a voice starts again from the beginning when its clip ends.

namespace wardlux {

enum class AudioLoop { kOnce, kRepeat };

}  // namespace wardlux
