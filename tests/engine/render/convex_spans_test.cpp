// The span bounds of a convex polygon's rows: the quick rounding gives what
// std::ceil clamped to the clip gives wherever a span can come of it, and
// no span where none could, over values on, near and far from whole
// numbers, either side of the clip, infinite and not a number.

#include "engine/render/convex_spans.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace wardlux::testing {
namespace {

TEST(ConvexSpans, QuickBoundsLeaveTheSpansStdCeilLeaves) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<float> values = {-inf, inf, nan, -1e30f, 1e30f, -0.0f, 0.0f};
  for (float base = -12; base <= 1100; base += 0.25f) {
    values.push_back(base);
    values.push_back(std::nextafter(base, -inf));
    values.push_back(std::nextafter(base, inf));
  }
  const float clips[][2] = {{0, 1080}, {-5, 5}, {3, 4}, {100, 101}};
  for (const auto& clip : clips) {
    const float left = clip[0];
    const float right = clip[1];
    for (float low : values) {
      for (float high : {-inf, 0.5f, 2.5f, 3.7f, 100.5f, 700.25f, inf, nan}) {
        const float oldBegin = std::max(std::ceil(low), left);
        const float oldEnd = std::min(std::ceil(high), right);
        const float begin = engine::SpanBegin(low, left, right);
        const float end = engine::SpanEnd(high, left, right);
        const bool oldSpan = oldBegin < oldEnd;
        ASSERT_EQ(begin < end, oldSpan) << low << " " << high << " in " << left << ".." << right;
        if (oldSpan) {
          ASSERT_EQ(begin, oldBegin) << low;
          ASSERT_EQ(end, oldEnd) << high;
        }
      }
    }
  }
}

}  // namespace
}  // namespace wardlux::testing
