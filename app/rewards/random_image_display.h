#pragma once
// Shows one picture of a configured set, picked at random, in an image
// widget when the component first becomes active; nothing is downloaded.
// With no picture or no widget the widget keeps what the scene gave it.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/media/sprite.h"
#include "engine/ui/image.h"

namespace wardlux::app {

class RandomImageDisplay : public engine::ComponentOf<RandomImageDisplay> {
 public:
  engine::Ref<engine::Image> imageComponent;
  std::vector<engine::SpritePtr> imageSprites;

 protected:
  void OnStart() override;
};

}  // namespace wardlux::app
