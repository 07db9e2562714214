// The calendar's date-time text: the format both backends share, the
// system backend's shape, the fixed backend tests use, and the time a log
// line carries.

#include "engine/device/calendar.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>

namespace wardlux::testing {
namespace {

// Checks the calendar's text forms, first for chosen instants and then for the running clock. The
// formatting functions turn a number into text, so their results are compared exactly. The system
// calendar's answer changes, so only its length, its characters and a lower bound are checked. The
// bounds compare strings, which works because fixed-width fields from year down to second sort in
// time order.
TEST(Calendar, FormatsSecondsSinceTheEpochAsUtcDateAndTime) {
  struct Case {
    std::int64_t seconds;
    const char* text;
  };
  for (const Case& c : {Case{0, "19700101-000000"}, Case{1798585805, "20261229-231005"},
                        Case{1709210096, "20240229-123456"}, Case{-1, "19691231-235959"},
                        Case{951782400, "20000229-000000"}}) {
    EXPECT_EQ(engine::FormatUtcDateTime(c.seconds), c.text) << c.seconds;
  }
}

TEST(Calendar, FormatsMillisecondsSinceTheEpochAsALogLinesTime) {
  struct Case {
    std::int64_t milliseconds;
    const char* text;
  };
  // A negative count must round down: -1 is second -1 plus 999 milliseconds, not second 0. The 042
  // case needs its leading zero.
  for (const Case& c :
       {Case{0, "1970-01-01T00:00:00.000Z"}, Case{1798585805042, "2026-12-29T23:10:05.042Z"},
        Case{1709210096999, "2024-02-29T12:34:56.999Z"}, Case{-1, "1969-12-31T23:59:59.999Z"}}) {
    EXPECT_EQ(engine::FormatUtcTimestamp(c.milliseconds), c.text) << c.milliseconds;
  }
  const std::string now = engine::SystemCalendar().UtcTimestampText();
  // Ten characters of date, the T, twelve of time with milliseconds, and the Z make 24.
  EXPECT_EQ(now.size(), 24u) << now;
  EXPECT_GE(now, "2024-01-01T00:00:00.000Z");
}

TEST(Calendar, TheSystemCalendarAnswersInTheSameForm) {
  std::string text = engine::SystemCalendar().UtcDateTimeText();
  ASSERT_EQ(text.size(), 15u) << text;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Eight date digits fill indexes 0 to 7, the dash stands at 8, and six time digits end at 14.
    if (i == 8) {
      EXPECT_EQ(text[i], '-') << text;
    } else {
      // The cast matters because std::isdigit is undefined for a negative char other than EOF.
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(text[i]))) << text;
    }
  }
  EXPECT_GE(text, "20240101-000000");
}

TEST(Calendar, AFixedCalendarAnswersWhatItWasGiven) {
  engine::FixedCalendar calendar;
  EXPECT_EQ(calendar.UtcDateTimeText(), "20261229-231005");
  calendar.Set("20270101-000001");
  EXPECT_EQ(calendar.UtcDateTimeText(), "20270101-000001");
}

}  // namespace
}  // namespace wardlux::testing
