#pragma once
// A second-order filter with the usual low-pass, high-pass and band-pass
// responses (the audio-EQ cookbook forms), used to shape noise into clicks
// and shutter bursts.

namespace wardlux::tools {

class BiquadFilter {
 public:
  enum class Response { kLowPass, kHighPass, kBandPass };

  BiquadFilter(Response response, double sampleRate, double frequency, double q);

  float Process(float input);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace wardlux::tools
