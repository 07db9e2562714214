#pragma once
// The analytics events as the automation dump lists them.

#include <vector>

#include "engine/automation/scene_dump.h"
#include "platform/analytics/analytics_event.h"

namespace wardlux::platform {

std::vector<engine::DumpAnalyticsEvent> AnalyticsDump(const std::vector<AnalyticsEvent>& events);

}  // namespace wardlux::platform
