// PNG's row filters and the choice among them: every filter undoes as the
// format says, the choice is libpng's (the first filter of the least
// cost), and the 16- and 32-bytes-at-a-time paths give the same bytes as
// the plain loops on rows of every length, wherever their blocks end.

#include "engine/media/png_row_filters.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace wardlux::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

int Magnitude(int value) {
  return value < 0 ? -value : value;
}

// The decoder's side, written from the format's definition.
Bytes Unfilter(engine::PngFilter filter, const Bytes& filtered, const Bytes& above) {
  Bytes row(filtered.size());
  for (std::size_t i = 0; i < row.size(); ++i) {
    const int a = i >= 4 ? row[i - 4] : 0;
    const int b = above[i];
    const int c = i >= 4 ? above[i - 4] : 0;
    int predicted = 0;
    switch (filter) {
      case engine::PngFilter::kNone:
        break;
      case engine::PngFilter::kSub:
        predicted = a;
        break;
      case engine::PngFilter::kUp:
        predicted = b;
        break;
      case engine::PngFilter::kAverage:
        predicted = (a + b) / 2;
        break;
      case engine::PngFilter::kPaeth: {
        const int p = a + b - c;
        const int pa = Magnitude(p - a);
        const int pb = Magnitude(p - b);
        const int pc = Magnitude(p - c);
        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
        break;
      }
    }
    row[i] = static_cast<std::uint8_t>(filtered[i] + predicted);
  }
  return row;
}

// Rows of every kind a picture has: noise, flat runs, gradients, values
// near 0 and 255 (where the predictors' sums overflow a byte).
Bytes MakeRow(std::size_t size, int kind, unsigned seed) {
  Bytes row(size);
  std::srand(seed);
  for (std::size_t i = 0; i < size; ++i) {
    switch (kind) {
      case 0:
        row[i] = static_cast<std::uint8_t>(std::rand());
        break;
      case 1:
        row[i] = static_cast<std::uint8_t>(i / 24 % 2 ? 255 : 0);
        break;
      case 2:
        row[i] = static_cast<std::uint8_t>(i * 3 + seed);
        break;
      default:
        row[i] =
            static_cast<std::uint8_t>(std::rand() % 2 ? 250 + std::rand() % 6 : std::rand() % 6);
        break;
    }
  }
  return row;
}

constexpr engine::PngFilter kFilters[] = {engine::PngFilter::kNone, engine::PngFilter::kSub,
                                          engine::PngFilter::kUp, engine::PngFilter::kAverage,
                                          engine::PngFilter::kPaeth};

TEST(PngRowFiltersTest, EveryFilterUndoesToTheRow) {
  for (std::size_t size : {4u, 8u, 60u, 2340u}) {
    for (int kind = 0; kind < 4; ++kind) {
      const Bytes above = MakeRow(size, (kind + 1) % 4, 7);
      const Bytes row = MakeRow(size, kind, 11);
      for (engine::PngFilter filter : kFilters) {
        Bytes filtered(size);
        engine::FilterPngRow(filter, row, above.data(), filtered.data());
        EXPECT_EQ(Unfilter(filter, filtered, above), row)
            << "filter " << static_cast<int>(filter) << ", " << size << " bytes, kind " << kind;
      }
    }
  }
}

// The lengths the tests use: around the 16-byte blocks, and a bake's row.
constexpr std::size_t kRowPixels[] = {1, 3, 4, 5, 7, 8, 9, 12, 13, 31, 585};

TEST(PngRowFiltersTest, EveryWayAtOnceGivesTheBytesAndCostsOfEachFilter) {
  for (std::size_t pixels : kRowPixels) {
    const std::size_t size = pixels * 4;
    for (int kind = 0; kind < 4; ++kind) {
      for (unsigned seed = 0; seed < 4; ++seed) {
        const Bytes above = seed == 0 ? Bytes(size, 0) : MakeRow(size, (kind + seed) % 4, seed);
        const Bytes row = MakeRow(size, kind, seed + 100);
        for (engine::PngFilterPath path :
             {engine::PngFilterPath::kWidest, engine::PngFilterPath::kSse2,
              engine::PngFilterPath::kPlain}) {
          Bytes outs(size * engine::kPngFilterCount);
          std::array<std::uint64_t, engine::kPngFilterCount> costs{};
          engine::FilterPngRowEveryWay(row, above.data(), outs.data(), costs, path);
          for (engine::PngFilter filter : kFilters) {
            const auto f = static_cast<std::size_t>(filter);
            Bytes expected(size);
            engine::FilterPngRow(filter, row, above.data(), expected.data());
            EXPECT_EQ(Bytes(outs.begin() + static_cast<std::ptrdiff_t>(f * size),
                            outs.begin() + static_cast<std::ptrdiff_t>((f + 1) * size)),
                      expected)
                << "path " << static_cast<int>(path) << ", filter " << f << ", " << pixels
                << " pixels, kind " << kind << ", seed " << seed;
            EXPECT_EQ(costs[f], engine::PngFilterCost(expected)) << "filter " << f;
          }
        }
      }
    }
  }
}

TEST(PngRowFiltersTest, TheChoiceIsTheFirstCheapestFilterAndMatchesThePlainLoops) {
  engine::PngRowFilter chooser;
  int chosen[engine::kPngFilterCount] = {};
  for (std::size_t pixels : kRowPixels) {
    const std::size_t size = pixels * 4;
    for (int kind = 0; kind < 4; ++kind) {
      for (unsigned seed = 0; seed < 8; ++seed) {
        // Seeds 6 and 7: a row the same as the one above, of its kind and
        // of zeros, which the choice takes a short way for.
        const Bytes row = seed == 7 ? Bytes(size, 0) : MakeRow(size, kind, seed + 100);
        const Bytes above = seed >= 6   ? row
                            : seed == 0 ? Bytes(size, 0)
                                        : MakeRow(size, (kind + seed) % 4, seed);
        engine::PngFilter cheapest = engine::PngFilter::kNone;
        std::uint64_t least = UINT64_MAX;
        Bytes expected;
        for (engine::PngFilter filter : kFilters) {
          Bytes filtered(size);
          engine::FilterPngRow(filter, row, above.data(), filtered.data());
          const std::uint64_t cost = engine::PngFilterCost(filtered);
          if (cost < least) {
            least = cost;
            cheapest = filter;
            expected = filtered;
          }
        }
        expected.insert(expected.begin(), static_cast<std::uint8_t>(cheapest));

        Bytes out(size + 1);
        const engine::PngRowChoice choice = chooser.FilterRow(row, above.data(), out.data());
        EXPECT_EQ(choice.filter, cheapest)
            << pixels << " pixels, kind " << kind << ", seed " << seed;
        EXPECT_EQ(choice.cost, least);
        EXPECT_EQ(out, expected);
        ++chosen[static_cast<int>(choice.filter)];
      }
    }
  }
  // The rows above reach every filter, so each path has been compared.
  for (int filter = 0; filter < engine::kPngFilterCount; ++filter)
    EXPECT_GT(chosen[filter], 0) << "filter " << filter << " was never chosen";
}

}  // namespace
}  // namespace wardlux::testing
