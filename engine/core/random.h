#pragma once
// Uniform random integers for the app (banner picks, picture picks).
// Seedable so tests get the same sequence every run.

#include <cstdint>
#include <random>

namespace wardlux::engine {

class Random {
 public:
  Random() : engine_(std::random_device{}()) {}
  explicit Random(std::uint32_t seed) : engine_(seed) {}

  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  // An integer from `min` up to, but not including, `maxExclusive`; `min`
  // when the range is empty.
  int Range(int min, int maxExclusive) {
    if (maxExclusive <= min)
      return min;
    std::uniform_int_distribution<int> distribution(min, maxExclusive - 1);
    return distribution(engine_);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace wardlux::engine
