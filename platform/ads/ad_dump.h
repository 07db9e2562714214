#pragma once
// The ads on the screen and the ad requests sent, as the automation dump
// lists them. The consent step adds its own part (consent_dump.h).

#include "engine/automation/scene_dump.h"

namespace wardlux::platform {

class AdOverlay;
class AdServerClient;
class BannerSlot;

engine::DumpAds AdsDump(const BannerSlot& slot, const AdOverlay& overlay,
                        const AdServerClient& client);

}  // namespace wardlux::platform
