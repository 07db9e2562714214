#include "platform/analytics/analytics_event.h"

#include <algorithm>

#include "engine/json/json_writer.h"

namespace wardlux::platform {

std::vector<EventParameter> MergedParameters(std::vector<EventParameter> parameters) {
  std::vector<EventParameter> merged;
  merged.reserve(parameters.size());
  for (EventParameter& parameter : parameters) {
    auto same = std::find_if(merged.begin(), merged.end(), [&](const EventParameter& kept) {
      return kept.first == parameter.first;
    });
    if (same == merged.end())
      merged.push_back(std::move(parameter));
    else
      same->second = std::move(parameter.second);
  }
  return merged;
}

std::string EventLine(const AnalyticsEvent& event) {
  // The parameters are an object with the event's own member names, which
  // the record mapper has no field list for; the writer does the escaping.
  std::string line;
  engine::json_detail::JsonWriter writer(line);
  writer.BeginObject();
  writer.Key("name");
  writer.String(event.name);
  writer.Key("parameters");
  writer.BeginObject();
  for (const auto& [name, value] : event.parameters) {
    writer.Key(name);
    writer.String(value);
  }
  writer.EndObject();
  writer.Key("time");
  writer.String(event.time);
  writer.EndObject();
  line.push_back('\n');
  return line;
}

}  // namespace wardlux::platform
