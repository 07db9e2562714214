#pragma once
// One analytics event as the SDK keeps it: its name, its string parameters
// in the order first given (a later value of the same name replaces the
// earlier one, as the SDK's parameter bundle does), and the UTC wall-clock
// time it was logged at, ISO 8601 ("2026-12-29T23:10:05.042Z").

#include <string>
#include <utility>
#include <vector>

namespace wardlux::platform {

using EventParameter = std::pair<std::string, std::string>;

struct AnalyticsEvent {
  std::string name;
  std::vector<EventParameter> parameters;
  std::string time;
};

// `parameters` with each name once, at its first place, holding its last
// value.
std::vector<EventParameter> MergedParameters(std::vector<EventParameter> parameters);

// The event as one line of the event file: a compact JSON object
// {"name":...,"parameters":{...},"time":...} and a line break. Any text is
// escaped, so a line always parses and never spans two.
std::string EventLine(const AnalyticsEvent& event);

}  // namespace wardlux::platform
