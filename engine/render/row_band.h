#pragma once
// A band of whole screen rows, begin to end - 1, counted from the bottom.

#include <algorithm>

namespace wardlux::engine {

struct RowBand {
  int begin = 0;
  int end = 0;

  constexpr bool operator==(const RowBand&) const = default;
  constexpr bool Empty() const { return end <= begin; }
  constexpr int Size() const { return Empty() ? 0 : end - begin; }
  constexpr bool Overlaps(const RowBand& o) const {
    return !Empty() && !o.Empty() && begin < o.end && o.begin < end;
  }
  constexpr RowBand Intersect(const RowBand& o) const {
    const RowBand r{std::max(begin, o.begin), std::min(end, o.end)};
    return r.Empty() ? RowBand{} : r;
  }
  // The smallest band that holds both.
  constexpr RowBand Hull(const RowBand& o) const {
    if (Empty())
      return o;
    if (o.Empty())
      return *this;
    return {std::min(begin, o.begin), std::max(end, o.end)};
  }
};

}  // namespace wardlux::engine
