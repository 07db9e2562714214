#pragma once
// White noise from a fixed seed (xorshift32), so every run of the sound
// generator writes the same bytes. The standard library's distributions
// are not the same on every platform; this is.

#include <cstdint>

namespace wardlux::tools {

class NoiseSource {
 public:
  explicit NoiseSource(std::uint32_t seed) : state_(seed != 0 ? seed : 1) {}

  // Uniform in -1..1.
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

}  // namespace wardlux::tools
