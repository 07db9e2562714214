#pragma once
// The consent step as the automation dump lists it: the status and the
// answer on the form, if one was given.

#include "engine/automation/scene_dump.h"

namespace wardlux::platform {

class ConsentService;

engine::DumpConsent ConsentDump(const ConsentService& consent);

}  // namespace wardlux::platform
