#include "app/catalog/picture_previews.h"

#include "app/shell/child_widget.h"
#include "engine/ui/image.h"

namespace wardlux::app {

engine::SceneObject* PicturePreviews::Show(const engine::SpritePtr& picture) {
  engine::SceneObject* preview = pool ? pool->GetObject() : nullptr;
  if (!preview)
    return nullptr;
  // A copy made just now still has the template's active state.
  preview->SetActive(true);
  if (engine::Image* image = ChildWidget<engine::Image>(*preview, 0))
    image->SetSprite(picture);
  return preview;
}

}  // namespace wardlux::app
