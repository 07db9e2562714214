// The calendar's date-time text: the format both backends share, the
// system backend's shape, and the fixed backend tests use.

#include "engine/device/calendar.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>

namespace wardlux::testing {
namespace {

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

TEST(Calendar, TheSystemCalendarAnswersInTheSameForm) {
  std::string text = engine::SystemCalendar().UtcDateTimeText();
  ASSERT_EQ(text.size(), 15u) << text;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == 8) {
      EXPECT_EQ(text[i], '-') << text;
    } else {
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
