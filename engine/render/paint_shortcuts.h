#pragma once
// Whether the painter takes its shortcuts, which give the same pixels as
// sampling every pixel, only faster: spans whose texels are alike along the
// rows they read are filled with their one colour, and spans that keep to
// one texel row fetch each texel once for all the pixels that read it.
// Turned off, the painter runs its plain loops, against which tests check
// that the shortcuts change nothing.

namespace wardlux::engine {

enum class PaintShortcuts { kOn, kOff };

}  // namespace wardlux::engine
