#pragma once
// Carried by the central overlay template when its scene wants the
// template's own controls to reach the editor: the editor and the overlay's
// image, and no behaviour of its own.

#include "app/editor/roblox_texture_saver.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace wardlux::app {

class CentralOverlayController : public engine::ComponentOf<CentralOverlayController> {
 public:
  engine::Ref<RobloxTextureSaver> textureSaver;
  engine::Ref<engine::Image> overlayImage;
};

}  // namespace wardlux::app
