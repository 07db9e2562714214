#pragma once
// The app's colours and type sizes, in one place so the screens agree.
// Sizes are in interface units: the canvas is 1080 units wide.

#include "engine/core/math/color.h"

namespace wardlux::scenes::theme {

inline constexpr engine::Color kBackgroundTop{0.12f, 0.08f, 0.30f, 1};
inline constexpr engine::Color kBackgroundBottom{0.33f, 0.18f, 0.58f, 1};
inline constexpr engine::Color kCard{1, 1, 1, 1};
inline constexpr engine::Color kCardPressed{0.90f, 0.90f, 0.95f, 1};
inline constexpr engine::Color kInk{0.11f, 0.11f, 0.18f, 1};
inline constexpr engine::Color kInkSoft{0.42f, 0.42f, 0.52f, 1};
inline constexpr engine::Color kOnDark{1, 1, 1, 1};
inline constexpr engine::Color kOnDarkSoft{0.82f, 0.80f, 0.95f, 1};
inline constexpr engine::Color kAccent{1.0f, 0.36f, 0.48f, 1};
inline constexpr engine::Color kAccentSoft{1.0f, 0.80f, 0.85f, 1};
inline constexpr engine::Color kPrimary{0.42f, 0.36f, 1.0f, 1};
inline constexpr engine::Color kTrack{1, 1, 1, 0.25f};
inline constexpr engine::Color kTabSelected{1, 1, 1, 1};
inline constexpr engine::Color kTabIdle{1, 1, 1, 0.16f};
inline constexpr engine::Color kIconSlot{0.94f, 0.93f, 0.98f, 1};

inline constexpr int kTitleSize = 120;
inline constexpr int kHeadingSize = 64;
inline constexpr int kBodySize = 46;
inline constexpr int kSmallSize = 36;

}  // namespace wardlux::scenes::theme
