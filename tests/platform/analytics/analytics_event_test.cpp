// Event lines: one compact JSON object and a line break per event, every
// string escaped so that any name, value or time keeps the line one line
// and parseable; parameters keep the order they were first given, a later
// value of the same name replacing the earlier one.

#include "platform/analytics/analytics_event.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/json/json.h"

namespace wardlux::testing {
namespace {

using platform::AnalyticsEvent;
using platform::EventParameter;

// The expected line is written without its closing line break, which the test adds when it
// compares.
struct LineCase {
  const char* name;
  AnalyticsEvent event;
  std::string line;
};

TEST(AnalyticsEventTest, ALineIsOneEscapedJsonObject) {
  const LineCase cases[] = {
      {"no parameters",
       {"click_roblox_banner", {}, "2026-12-29T23:10:05.042Z"},
       R"({"name":"click_roblox_banner","parameters":{},"time":"2026-12-29T23:10:05.042Z"})"},
      {"a parameter",
       {"downloadGFX", {{"image_id", "shirt_07"}}, "t"},
       R"({"name":"downloadGFX","parameters":{"image_id":"shirt_07"},"time":"t"})"},
      {"quotes and backslashes",
       {"say \"hi\"", {{"pa\"th", "C:\\dir\\"}}, "t"},
       R"({"name":"say \"hi\"","parameters":{"pa\"th":"C:\\dir\\"},"time":"t"})"},
      {"line breaks and control characters",
       {"two\nlines", {{"tab", "a\tb\r\n\x01"}}, "t"},
       R"({"name":"two\nlines","parameters":{"tab":"a\tb\r\n\u0001"},"time":"t"})"},
      {"non-ASCII stays UTF-8",
       {"скачать", {{"emoji", "saved 📸"}, {"名前", "ünïcode"}}, "t"},
       R"({"name":"скачать","parameters":{"emoji":"saved 📸","名前":"ünïcode"},"time":"t"})"},
      {"bytes that are not UTF-8 become U+FFFD",
       {"bad\xff", {}, "t"},
       "{\"name\":\"bad\xEF\xBF\xBD\",\"parameters\":{},\"time\":\"t\"}"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string line = platform::EventLine(c.event);
    EXPECT_EQ(line, c.line + "\n");
    // The first line break found has to be the last character, so a break inside a name or value,
    // as in the "two\nlines" case, can't have been written raw.
    EXPECT_EQ(line.find('\n'), line.size() - 1);
  }
}

// Members carry the parameter names used in the test below, since they are matched to the JSON
// object's keys.
struct ReadBackParameters {
  std::optional<std::string> image_id;
  std::optional<std::string> note;
  WARDLUX_JSON(ReadBackParameters, image_id, note)
};

struct ReadBack {
  std::string name;
  ReadBackParameters parameters;
  std::string time;
  WARDLUX_JSON(ReadBack, name, parameters, time)
};

TEST(AnalyticsEventTest, ALineReadsBackAsTheEvent) {
  const AnalyticsEvent event{"down\"load\"\n",
                             {{"image_id", "a\\b"}, {"note", "«📸»\n\"x\""}},
                             "2026-01-02T03:04:05.006Z"};
  std::string line = platform::EventLine(event);
  // Takes off the line break that ends every event line, leaving the JSON object alone.
  line.pop_back();
  // Unknown members are refused, so a key that the event line should not have fails the read
  // instead of being passed over.
  auto read = engine::FromJson<ReadBack>(line, engine::JsonUnknownMembers::kRefused);
  ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
  EXPECT_EQ(read->name, event.name);
  EXPECT_EQ(read->parameters.image_id, "a\\b");
  EXPECT_EQ(read->parameters.note, "«📸»\n\"x\"");
  EXPECT_EQ(read->time, event.time);
}

TEST(AnalyticsEventTest, ALaterValueOfTheSameNameReplacesTheEarlierInItsPlace) {
  // Traced through: "a" takes 1 and then 3 but stays first, "b" takes 2 and then 5 and stays
  // second, and "c" comes third although it was given before the last "b".
  const std::vector<EventParameter> given = {
      {"a", "1"}, {"b", "2"}, {"a", "3"}, {"c", "4"}, {"b", "5"}};
  const std::vector<EventParameter> merged = {{"a", "3"}, {"b", "5"}, {"c", "4"}};
  EXPECT_EQ(platform::MergedParameters(given), merged);
  EXPECT_TRUE(platform::MergedParameters({}).empty());
}

}  // namespace
}  // namespace wardlux::testing
