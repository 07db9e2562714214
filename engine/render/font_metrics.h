#pragma once
// The vertical measures of a font at one pixel size, in pixels.

namespace wardlux::engine {

struct FontMetrics {
  // From the baseline up to the top of the tallest glyphs.
  float ascent = 0;
  // From the baseline down to the bottom of the lowest glyphs, positive.
  float descent = 0;
  // From one baseline to the next at a line spacing of 1.
  float lineHeight = 0;
};

}  // namespace wardlux::engine
