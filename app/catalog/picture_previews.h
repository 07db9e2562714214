#pragma once
// A tap on a picture of the grid shows it large over the whole screen, in
// a preview taken from an object pool: the preview's child 0 carries the
// image widget that shows the picture, and its own controls give it back
// to the pool (PooledObject), which hides it until the next tap brings the
// same preview back.

#include "app/shell/object_pool.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/media/sprite.h"

namespace wardlux::app {

class PicturePreviews : public engine::ComponentOf<PicturePreviews> {
 public:
  engine::Ref<ObjectPool> pool;

  // The preview shown, or none without a pool.
  engine::SceneObject* Show(const engine::SpritePtr& picture);
};

}  // namespace wardlux::app
