// SplitMix64 as published by Steele, Lea and Flood.

#include "tools/sample_content/split_mix.h"

namespace wardlux::tools {

SplitMix SplitMix::ForName(std::string_view name) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  return SplitMix(hash);
}

std::uint64_t SplitMix::Next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::int64_t SplitMix::Between(std::int64_t low, std::int64_t high) {
  const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
  // Rejection keeps the draw uniform; the loop almost never repeats.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t value;
  do {
    value = Next();
  } while (value >= limit);
  return low + static_cast<std::int64_t>(value % span);
}

float SplitMix::Unit() {
  return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24);
}

}  // namespace wardlux::tools
