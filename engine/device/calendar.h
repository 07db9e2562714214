#pragma once
// The calendar date and time of day, as a runtime service, for the few
// things that carry a date in a name (a file kept aside, for instance).
// Nothing times itself by it: frames, waits and delays follow the frame
// clock. The running app provides the system backend; tests and scripted
// runs provide a fixed one, so that dated names are known in advance.

#include <cstdint>
#include <string>
#include <utility>

namespace wardlux::engine {

class Calendar {
 public:
  virtual ~Calendar() = default;
  // The current UTC date and time as "YYYYMMDD-HHMMSS", e.g.
  // "20261229-231005": sortable, and safe in a file name.
  virtual std::string UtcDateTimeText() const = 0;
};

// The text of a moment given as whole seconds since 1970-01-01 00:00:00 UTC.
std::string FormatUtcDateTime(std::int64_t secondsSinceEpoch);
// A moment in milliseconds since then as a log line's time, ISO 8601 in
// UTC: "2026-12-29T23:10:05.042Z".
std::string FormatUtcTimestamp(std::int64_t millisecondsSinceEpoch);

// Reads the system's real-time clock.
class SystemCalendar final : public Calendar {
 public:
  std::string UtcDateTimeText() const override;
  // The current moment as FormatUtcTimestamp writes it.
  std::string UtcTimestampText() const;
};

// Always answers the text it was given.
class FixedCalendar final : public Calendar {
 public:
  explicit FixedCalendar(std::string text = "20261229-231005") : text_(std::move(text)) {}
  void Set(std::string text) { text_ = std::move(text); }
  std::string UtcDateTimeText() const override { return text_; }

 private:
  std::string text_;
};

}  // namespace wardlux::engine
