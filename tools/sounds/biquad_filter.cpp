/*
 * Filters a stream one sample at a time. The constructor fixes the coefficients, and Process
 * carries the last two inputs and outputs between calls, so each stream needs its own instance.
 */
#include "tools/sounds/biquad_filter.h"

#include <cmath>
#include <numbers>

namespace wardlux::tools {

BiquadFilter::BiquadFilter(Response response, double sampleRate, double frequency, double q) {
  double w0 = 2.0 * std::numbers::pi * frequency / sampleRate;
  double alpha = std::sin(w0) / (2.0 * q);
  double cosW0 = std::cos(w0);
  double a0 = 1.0 + alpha;
  double b0 = 0, b1 = 0, b2 = 0;
  switch (response) {
    case Response::kLowPass:
      b0 = (1.0 - cosW0) / 2.0;
      b1 = 1.0 - cosW0;
      b2 = b0;
      break;
    case Response::kHighPass:
      b0 = (1.0 + cosW0) / 2.0;
      b1 = -(1.0 + cosW0);
      b2 = b0;
      break;
    case Response::kBandPass:
      // Unit gain at the centre frequency.
      b0 = alpha;
      b1 = 0.0;
      b2 = -alpha;
      break;
  }
  // Dividing by a0 lets Process use the output without a coefficient of its own.
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = -2.0 * cosW0 / a0;
  a2_ = (1.0 - alpha) / a0;
}

float BiquadFilter::Process(float input) {
  double y = b0_ * input + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // Older values move first, or the previous sample would be lost.
  x2_ = x1_;
  x1_ = input;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

}  // namespace wardlux::tools
