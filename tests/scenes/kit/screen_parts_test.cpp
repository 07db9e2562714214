#include "scenes/kit/screen_parts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wardlux::testing {
namespace {

using scenes::TabSpan;
using scenes::TitleTabSpans;

struct SpanCase {
  const char* name;
  std::vector<std::string> titles;
  int iconTabs;
};

class TitleTabSpansTest : public ::testing::TestWithParam<SpanCase> {};

// Whatever the titles, the tabs fill the row from its left margin to the
// first icon tab, one gap apart, none of them overlapping.
TEST_P(TitleTabSpansTest, FillTheRowLeftOfTheIconTabsWithoutOverlapping) {
  const SpanCase& c = GetParam();
  const std::vector<TabSpan> spans = TitleTabSpans(c.titles, c.iconTabs);
  ASSERT_EQ(spans.size(), c.titles.size());
  EXPECT_FLOAT_EQ(spans.front().left, 24);
  for (std::size_t i = 1; i < spans.size(); ++i)
    EXPECT_NEAR(spans[i].left, spans[i - 1].left + spans[i - 1].width + scenes::kTabGap, 0.01f);
  const float iconTabsLeft = 1080.0f - 24 - static_cast<float>(c.iconTabs) * scenes::kIconTabWidth -
                             static_cast<float>(c.iconTabs - 1) * scenes::kTabGap;
  EXPECT_NEAR(spans.back().left + spans.back().width + scenes::kTabGap, iconTabsLeft, 0.05f);
  for (const TabSpan& span : spans)
    EXPECT_GT(span.width, 40);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TitleTabSpansTest,
    ::testing::Values(SpanCase{"Catalog", {"Shirts", "Pants", "Accessories", "Faces"}, 2},
                      SpanCase{"Classic", {"Shirts", "Pants", "Accessories", "Faces"}, 1},
                      SpanCase{"One", {"Everything"}, 2},
                      SpanCase{"Russian", {"Рубашки", "Брюки", "Аксессуары", "Лица"}, 2},
                      SpanCase{"Tiny", {"A", "", "Bb"}, 1}),
    [](const ::testing::TestParamInfo<SpanCase>& info) { return info.param.name; });

// The longest title gets the widest tab: on the catalog's row of four,
// "Accessories" has room for its eleven bold letters (about 200 units at
// the tab's size) where an even share of the row (183) cut it short.
TEST(TitleTabSpans, GiveALongTitleMoreRoomThanShortOnes) {
  const std::vector<TabSpan> spans = TitleTabSpans({"Shirts", "Pants", "Accessories", "Faces"}, 2);
  EXPECT_GT(spans[2].width, 240);
  EXPECT_GT(spans[2].width, spans[0].width);
  EXPECT_GT(spans[0].width, spans[1].width);
  EXPECT_FLOAT_EQ(spans[1].width, spans[3].width);
}

// Multi-byte letters count once each, so a Cyrillic title is not taken for
// one twice its length.
TEST(TitleTabSpans, CountLettersNotBytes) {
  const std::vector<TabSpan> latin = TitleTabSpans({"Shirts", "Pants"}, 1);
  const std::vector<TabSpan> cyrillic = TitleTabSpans({"Шорты1", "Брюки"}, 1);
  EXPECT_FLOAT_EQ(latin[0].width, cyrillic[0].width);
  EXPECT_FLOAT_EQ(latin[1].width, cyrillic[1].width);
}

TEST(TitleTabSpans, NoTitlesNoTabs) {
  EXPECT_TRUE(TitleTabSpans({}, 2).empty());
}

}  // namespace
}  // namespace wardlux::testing
