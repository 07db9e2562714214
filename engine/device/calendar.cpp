// The system calendar and the date-time text both backends share.

#include "engine/device/calendar.h"

#include <chrono>
#include <cstdio>

namespace wardlux::engine {

// Splits the moment into a day and the time since that day's midnight: 86461 gives day 1 and 61
// seconds, so "19700102-000101".
std::string FormatUtcDateTime(std::int64_t secondsSinceEpoch) {
  using namespace std::chrono;
  sys_seconds moment{seconds{secondsSinceEpoch}};
  // Rounds down rather than toward zero, so moments before 1970 work too: -1 falls on 1969-12-31
  // with 23:59:59 left over, not on day 0 with a negative time.
  sys_days day = floor<days>(moment);
  year_month_day date{day};
  hh_mm_ss<seconds> time{moment - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02u%02u-%02d%02d%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

std::string FormatUtcTimestamp(std::int64_t millisecondsSinceEpoch) {
  using namespace std::chrono;
  sys_time<milliseconds> moment{milliseconds{millisecondsSinceEpoch}};
  sys_days day = floor<days>(moment);
  year_month_day date{day};
  // The millisecond precision is what makes subseconds() a count from 0 to 999, which fills the
  // three digits: 1500 ends in "00:00:01.500Z".
  hh_mm_ss<milliseconds> time{moment - day};
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ",
                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()),
                static_cast<int>(time.subseconds().count()));
  return text;
}

std::string SystemCalendar::UtcTimestampText() const {
  using namespace std::chrono;
  // Drops the clock's finer ticks, so that count() is in the milliseconds FormatUtcTimestamp
  // takes.
  auto now = floor<milliseconds>(system_clock::now());
  return FormatUtcTimestamp(now.time_since_epoch().count());
}

std::string SystemCalendar::UtcDateTimeText() const {
  using namespace std::chrono;
  auto now = floor<seconds>(system_clock::now());
  return FormatUtcDateTime(now.time_since_epoch().count());
}

}  // namespace wardlux::engine
