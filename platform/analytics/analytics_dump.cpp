// Analytics events in the dump's format.

#include "platform/analytics/analytics_dump.h"

namespace wardlux::platform {

// Copies every event in the order given, parameters included, so the list stays valid after the
// caller's events change.
std::vector<engine::DumpAnalyticsEvent> AnalyticsDump(const std::vector<AnalyticsEvent>& events) {
  std::vector<engine::DumpAnalyticsEvent> listed;
  listed.reserve(events.size());
  for (const AnalyticsEvent& event : events) {
    // The reference is good only until the next emplace_back, so the entry is filled at once.
    engine::DumpAnalyticsEvent& entry = listed.emplace_back();
    entry.name = event.name;
    for (const auto& [name, value] : event.parameters)
      entry.parameters.push_back({name, value});
    entry.time = event.time;
  }
  return listed;
}

}  // namespace wardlux::platform
