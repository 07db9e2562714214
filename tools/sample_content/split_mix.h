#pragma once
// The generator's random numbers: SplitMix64, chosen because its output is
// fixed by its definition on every platform and library, unlike the
// standard library's distributions, so a seed always yields the same
// content.

#include <cstdint>
#include <string_view>

namespace wardlux::tools {

class SplitMix {
 public:
  explicit SplitMix(std::uint64_t seed) : state_(seed) {}
  // A seed derived from a name (FNV-1a), so each part of the content has a
  // stream of its own that does not shift when another part changes.
  static SplitMix ForName(std::string_view name);

  std::uint64_t Next();
  // Uniform in [low, high], inclusive.
  std::int64_t Between(std::int64_t low, std::int64_t high);
  // Uniform in [0, 1).
  float Unit();

 private:
  std::uint64_t state_;
};

}  // namespace wardlux::tools
