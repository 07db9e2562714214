/*
 * Draws one index into the configured sprites at start and hands that sprite to the widget.
 */
#include "app/rewards/random_image_display.h"

#include "engine/core/random.h"
#include "engine/core/runtime.h"

namespace wardlux::app {

void RandomImageDisplay::OnStart() {
  // An empty set has no valid index to draw.
  if (imageSprites.empty() || !imageComponent)
    return;
  const int index = GetRuntime().GetRandom().Range(0, static_cast<int>(imageSprites.size()));
  imageComponent->SetSprite(imageSprites[static_cast<std::size_t>(index)]);
}

}  // namespace wardlux::app
