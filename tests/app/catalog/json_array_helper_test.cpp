// Feed text into catalog entries through the array helper.

#include <gtest/gtest.h>

#include "app/catalog/game.h"
#include "app/catalog/json_array_helper.h"

namespace wardlux::testing {
namespace {

// Parses short texts into vectors of entries, where the result's Ok state has to be checked before
// its entries are read. Known members are copied, absent ones stay empty, and a text that is not
// exactly one array of objects gives a failure instead of a partial list.
TEST(JsonArrayHelper, OneEntryGetsExactlyItsTwoTextsAndNoIcon) {
  auto entries = app::JsonArrayHelper::FromJsonArray<app::Game>(
      R"([{"Name":"4391684512","IconUrl":"https://content.wardlux.com/i/1.png"}])");
  ASSERT_TRUE(entries.Ok());
  ASSERT_EQ(entries->size(), 1u);
  EXPECT_EQ((*entries)[0].Name, "4391684512");
  EXPECT_EQ((*entries)[0].IconUrl, "https://content.wardlux.com/i/1.png");
  EXPECT_EQ((*entries)[0].Icon, nullptr);
}

// A difference in case is enough to miss: "IconURL" leaves IconUrl empty. "Icon" does match a
// field's name, yet text from the feed must not reach it.
TEST(JsonArrayHelper, MembersMatchByExactNameOnly) {
  auto entries = app::JsonArrayHelper::FromJsonArray<app::Game>(
      R"([{"name":"lower","Name":"A","IconURL":"x","Icon":"y","Extra":{"deep":[1,2]}},
          {"IconUrl":"only"}])");
  ASSERT_TRUE(entries.Ok());
  ASSERT_EQ(entries->size(), 2u);
  EXPECT_EQ((*entries)[0].Name, "A");
  EXPECT_EQ((*entries)[0].IconUrl, "");
  EXPECT_EQ((*entries)[0].Icon, nullptr);
  EXPECT_EQ((*entries)[1].Name, "");
  EXPECT_EQ((*entries)[1].IconUrl, "only");
}

TEST(JsonArrayHelper, WhitespaceAnywhereAndAnEmptyArray) {
  auto spaced = app::JsonArrayHelper::FromJsonArray<app::Game>(
      "\n [ \r\n\t{ \"Name\" : \"A\" ,\n \"IconUrl\":\"u\" } \n ] \n");
  ASSERT_TRUE(spaced.Ok());
  EXPECT_EQ(spaced->size(), 1u);
  auto empty = app::JsonArrayHelper::FromJsonArray<app::Game>("[]");
  ASSERT_TRUE(empty.Ok());
  EXPECT_TRUE(empty->empty());
}

TEST(JsonArrayHelper, TextThatIsNotAnArrayOfObjectsFails) {
  // The third text breaks off after a complete object, and the last goes on after its array has
  // closed. A parser that kept what it had read so far, or stopped at the first complete value,
  // would wrongly accept them.
  const char* bad[] = {"",
                       "<html><body>404 Not Found</body></html>",
                       R"([{"Name":"A","IconUrl":"u"},{"Name":"B")",
                       R"({"Name":"A"})",
                       R"(["A","B"])",
                       R"([{"Name":"A"}]} , {"data":[])"};
  for (const char* text : bad) {
    EXPECT_FALSE(app::JsonArrayHelper::FromJsonArray<app::Game>(text).Ok()) << text;
  }
}

}  // namespace
}  // namespace wardlux::testing
