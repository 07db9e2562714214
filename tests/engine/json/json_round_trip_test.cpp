// Records written by ToJson read back equal with FromJson, including the
// awkward values: every control character, raw and escaped Unicode, the
// extremes of each number type.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "tests/engine/json/json_test_records.h"

namespace wardlux::testing::json_test {
namespace {

// Writes the value, reads the text back and returns the result for the caller to compare. A failed
// read is reported here with the reader's message and the JSON itself. EXPECT_TRUE lets the
// function go on, so a failure returns a value-initialised T and the caller's comparison still
// runs.
template <typename T>
T RoundTrip(const T& value) {
  const std::string json = engine::ToJson(value);
  engine::Result<T> back = engine::FromJson<T>(json);
  EXPECT_TRUE(back.Ok()) << back.ErrorMessage() << "\n" << json;
  return back.Ok() ? std::move(back).Value() : T{};
}

TEST(JsonRoundTripTest, EverythingComesBackEqual) {
  Everything value;
  value.text = "Привет \"мир\" \\ / \t\n 😀";
  value.flag = true;
  value.small = std::numeric_limits<std::int32_t>::min();
  value.large = std::numeric_limits<std::int64_t>::min();
  value.single = 1.0f / 3.0f;
  value.precise = 1.0 / 3.0;
  value.tags = {"", "a", "Ж"};
  value.grid = {{}, {std::numeric_limits<std::int32_t>::max()}};
  value.switches = {false, true};
  value.inner = {"in", -1};
  value.inners = {{"x", 1}, {"y", 2}};
  // Zero and the empty string are set optionals and must come back set, while maybeInner stays
  // unset and must come back unset. A writer that took an empty value for an absent one would fail
  // here.
  value.maybeCount = 0;
  value.maybeName = "";
  // The empty elements have to hold their places: if they were dropped, 4 would move from index 1
  // to index 0.
  value.sparse = {std::nullopt, 4, std::nullopt};
  EXPECT_EQ(RoundTrip(value), value);

  EXPECT_EQ(RoundTrip(Everything{}), Everything{});
}

TEST(JsonRoundTripTest, ATypeThatMapsItselfWritesEachOfItsShapes) {
  // Equal sides take the bare number form, so Size{7, 7} becomes 7 and Size{1, 1} becomes 1, while
  // Size{2, 3} needs the object form. The list mixes both forms.
  Sized value{"shirt", Size{7, 7}, {Size{2, 3}, Size{1, 1}}};
  EXPECT_EQ(engine::ToJson(value),
            R"({"name":"shirt","size":7,"more":[{"width":2,"height":3},1]})");
  EXPECT_EQ(RoundTrip(value), value);
}

TEST(JsonRoundTripTest, EveryByteBelowDelete) {
  std::string text;
  // Starting at 0 puts a NUL byte inside the string, and the exclusive bound 0x80 makes 0x7F the
  // last byte.
  for (int c = 0; c < 0x80; ++c) {
    text.push_back(static_cast<char>(c));
  }
  // The second string holds a two-byte, a three-byte and a four-byte UTF-8 sequence, in that
  // order.
  const std::vector<std::string> texts = {text, "\xD0\x96\xE4\xB8\xAD\xF0\x9F\x98\x80"};
  EXPECT_EQ(RoundTrip(texts), texts);
}

TEST(JsonRoundTripTest, NumberExtremes) {
  // Vector equality uses ==, under which -0.0f equals 0.0f, so the sign itself is checked by the
  // exact text in the write tests. Infinity and NaN are absent because they are written as null.
  const std::vector<float> floats = {0.0f,
                                     -0.0f,
                                     0.1f,
                                     1.0f / 3.0f,
                                     std::nextafter(1.0f, 2.0f),
                                     std::numeric_limits<float>::min(),
                                     std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::max(),
                                     -std::numeric_limits<float>::max()};
  EXPECT_EQ(RoundTrip(floats), floats);

  const std::vector<double> doubles = {0.1,
                                       1.0 / 3.0,
                                       1e300,
                                       std::numeric_limits<double>::min(),
                                       std::numeric_limits<double>::denorm_min(),
                                       std::numeric_limits<double>::max(),
                                       -std::numeric_limits<double>::max()};
  EXPECT_EQ(RoundTrip(doubles), doubles);

  // A double holds whole numbers exactly only up to 2^53, so a read that went through one would
  // turn the maximum, 9223372036854775807, into 9223372036854775808, which no longer fits.
  const std::vector<std::int64_t> integers = {0, -1, std::numeric_limits<std::int64_t>::min(),
                                              std::numeric_limits<std::int64_t>::max()};
  EXPECT_EQ(RoundTrip(integers), integers);
}

TEST(JsonRoundTripTest, CatalogFeedThroughTheWrapper) {
  Wrapper<Game> feed;
  // The middle member is not mapped, so it is left at its default; any other value would be lost
  // on the way and break the comparison below.
  feed.data = {{"1", {}, "https://h/1.png"}, {"Имя", {}, "https://h/2.png?a=1&b=\"2\""}};
  const std::string json = engine::ToJson(feed);
  EXPECT_EQ(json.rfind(R"({"data":[{"Name":"1","IconUrl":"https://h/1.png"},)", 0), 0u) << json;
  EXPECT_EQ(RoundTrip(feed).data, feed.data);
}

}  // namespace
}  // namespace wardlux::testing::json_test
