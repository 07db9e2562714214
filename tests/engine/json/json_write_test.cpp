// Writing records as compact JSON: the exact text, escaping, invalid UTF-8,
// numbers and optional fields.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "tests/engine/json/json_test_records.h"
#include "tests/support/test_case_name.h"

namespace wardlux::testing::json_test {
namespace {

TEST(JsonWriteTest, FavouritesFileInItsExactCompactForm) {
  // The names run B then A, so a writer that sorted the entries would fail.
  SaveData saved;
  saved.savedGames = {{"B", "u"}, {"A", "https://h/a.png"}};
  EXPECT_EQ(
      engine::ToJson(saved),
      R"({"savedGames":[{"Name":"B","IconUrl":"u"},{"Name":"A","IconUrl":"https://h/a.png"}]})");
  // An empty list is still written as [], unlike an unset optional, whose key is left out.
  EXPECT_EQ(engine::ToJson(SaveData{}), R"({"savedGames":[]})");
}

TEST(JsonWriteTest, UnmappedFieldsAreLeftOutAndTheListOrderIsKept) {
  Game game;
  game.Name = "n";
  // A handle other than zero would show up in the text if the icon were mapped.
  game.Icon.handle = 99;
  game.IconUrl = "u";
  EXPECT_EQ(engine::ToJson(game), R"({"Name":"n","IconUrl":"u"})");
  // The braces fill the members in declaration order, first = "1" and second = "2", while the text
  // follows the mapped list and starts with second.
  EXPECT_EQ(engine::ToJson(Reordered{"1", "2"}), R"({"second":"2","first":"1"})");
  EXPECT_EQ(engine::ToJson(Empty{}), "{}");
}

TEST(JsonWriteTest, EveryFieldType) {
  Everything value;
  value.text = "t";
  value.flag = true;
  value.small = -5;
  // 6000000000 is above the 32-bit maximum of 2147483647, so narrowing on the way to the text
  // would change it.
  value.large = 6000000000;
  value.single = 1.5f;
  value.precise = 0.1;
  value.tags = {"a", "b"};
  value.grid = {{1, 2}, {}};
  value.switches = {true, false};
  value.inner = {"in", 3};
  value.inners = {{"x", 0}};
  // maybeCount and maybeInner stay unset and their keys vanish. In sparse the unset element
  // becomes null instead, because leaving it out would shorten the list.
  value.maybeName = "m";
  value.sparse = {1, std::nullopt};
  EXPECT_EQ(engine::ToJson(value),
            R"({"text":"t","flag":true,"small":-5,"large":6000000000,"single":1.5,)"
            R"("precise":0.1,"tags":["a","b"],"grid":[[1,2],[]],"switches":[true,false],)"
            R"("inner":{"label":"in","count":3},"inners":[{"label":"x","count":0}],)"
            R"("maybeName":"m","sparse":[1,null]})");
}

TEST(JsonWriteTest, TopLevelVectorsAndScalars) {
  EXPECT_EQ(engine::ToJson(std::vector<std::int32_t>{}), "[]");
  EXPECT_EQ(engine::ToJson(std::vector<std::string>{"a", ""}), R"(["a",""])");
  EXPECT_EQ(engine::ToJson(std::string("x")), R"("x")");
}

struct WrittenText {
  const char* what;
  std::string text;
  std::string json;
};

// GoogleTest finds this by argument-dependent lookup and prints the short name in place of the
// text, which may hold control characters or invalid UTF-8.
void PrintTo(const WrittenText& c, std::ostream* out) {
  *out << c.what;
}

class JsonStringWriteTest : public ::testing::TestWithParam<WrittenText> {};

TEST_P(JsonStringWriteTest, Escapes) {
  EXPECT_EQ(engine::ToJson(GetParam().text), GetParam().json);
}

// Bad input becomes U+FFFD, the bytes EF BF BD, once for each longest piece that could begin a
// valid sequence. E2 82 before z is one such piece and gives one mark. C0 can begin nothing, so C0
// AF gives two, and ED cannot be followed by A0, so ED A0 80 gives three. The control character
// case passes its length, 3, because its last byte is NUL.
INSTANTIATE_TEST_SUITE_P(
    Strings, JsonStringWriteTest,
    ::testing::Values(
        WrittenText{"plain", "abc", R"("abc")"},
        WrittenText{"quote and backslash", "a\"b\\c", R"("a\"b\\c")"},
        WrittenText{"short escapes", "\b\f\n\r\t", R"("\b\f\n\r\t")"},
        WrittenText{"other controls", std::string("\x01\x1F\0", 3), R"("\u0001\u001F\u0000")"},
        WrittenText{"slash and delete pass", "/\x7F", "\"/\x7F\""},
        WrittenText{"cyrillic passes", "Привет", "\"Привет\""},
        WrittenText{"four-byte character passes", "\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
        WrittenText{"stray continuation byte", "a\x80z", "\"a\xEF\xBF\xBDz\""},
        WrittenText{"invalid lead byte", "\xFF", "\"\xEF\xBF\xBD\""},
        WrittenText{"sequence cut short", "a\xC3", "\"a\xEF\xBF\xBD\""},
        WrittenText{"three-byte sequence cut short", "\xE2\x82z", "\"\xEF\xBF\xBDz\""},
        WrittenText{"overlong slash", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        WrittenText{"overlong three bytes", "\xE0\x80\x80",
                    "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        WrittenText{"encoded surrogate", "\xED\xA0\x80",
                    "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        WrittenText{"beyond U+10FFFF", "\xF4\x90\x80\x80",
                    "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        WrittenText{"invalid between escapes", "\n\xFE\"", "\"\\n\xEF\xBF\xBD\\\"\""}),
    [](const ::testing::TestParamInfo<WrittenText>& info) {
      // GoogleTest accepts only letters, digits and underscores in these names and needs them
      // unique within the suite, while the descriptions contain blanks and hyphens.
      return TestCaseName(info.param.what);
    });

TEST(JsonWriteTest, InvalidUtf8StillReadsBack) {
  // C3 is cut short by 28, which is an ordinary "(" and survives. E2 82 is cut short by FF, FF is
  // invalid alone, and F0 9F 98 runs into the end. That makes one mark, the bracket, then three
  // marks.
  const std::string broken = "ok\xC3\x28\xE2\x82\xFF\xF0\x9F\x98";
  engine::Result<std::vector<std::string>> back =
      engine::FromJson<std::vector<std::string>>("[" + engine::ToJson(broken) + "]");
  ASSERT_TRUE(back.Ok()) << back.ErrorMessage();
  EXPECT_EQ((*back)[0], "ok\xEF\xBF\xBD(\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(JsonWriteTest, Numbers) {
  Numbers numbers;
  numbers.i32 = std::numeric_limits<std::int32_t>::min();
  numbers.i64 = std::numeric_limits<std::int64_t>::max();
  // The float must be written with the digits a float needs: widened to double first, it would
  // come out as 0.10000000149011612.
  numbers.f = 0.1f;
  numbers.d = 1e20;
  EXPECT_EQ(engine::ToJson(numbers),
            R"({"i32":-2147483648,"i64":9223372036854775807,"f":0.1,"d":1e+20,"b":false})");

  numbers = Numbers{};
  // JSON has no way to write infinity or NaN, so both become null and the text stays valid.
  numbers.f = std::numeric_limits<float>::infinity();
  numbers.d = std::nan("");
  EXPECT_EQ(engine::ToJson(numbers), R"({"i32":0,"i64":0,"f":null,"d":null,"b":false})");

  // Negative zero keeps its sign, and 5e-324 is the smallest positive double.
  numbers.f = -0.0f;
  numbers.d = 5e-324;
  EXPECT_EQ(engine::ToJson(numbers), R"({"i32":0,"i64":0,"f":-0,"d":5e-324,"b":false})");
}

TEST(JsonWriteTest, OptionalFieldsAreWrittenOnlyWhenSet) {
  Everything value;
  // All three optional fields start with "maybe" and no other key contains it, so one search
  // covers them.
  EXPECT_EQ(engine::ToJson(value).find("maybe"), std::string::npos);
  value.maybeCount = 0;
  value.maybeInner = Inner{"i", 1};
  const std::string json = engine::ToJson(value);
  // maybeName lies between these two in the mapped list. Finding them side by side shows that the
  // unset field left neither a key nor a stray comma.
  EXPECT_NE(json.find(R"("maybeCount":0,"maybeInner":{"label":"i","count":1})"), std::string::npos)
      << json;
}

TEST(JsonWriteTest, NoByteOrderMarkAndNoBlanks) {
  const std::string json = engine::ToJson(SaveData{{{"a b", "c"}}});
  // The first byte must be the brace, which rules out a leading EF BB BF. The blank inside "a b"
  // belongs to the value and stays.
  EXPECT_EQ(json.rfind("{", 0), 0u);
  EXPECT_EQ(json, R"({"savedGames":[{"Name":"a b","IconUrl":"c"}]})");
}

}  // namespace
}  // namespace wardlux::testing::json_test
