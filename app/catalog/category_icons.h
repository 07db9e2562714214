#pragma once
// One category's entries with their icons loaded, for a screen that shows
// pictures without downloading them (the picture grid): when the component
// first becomes active it downloads the feed from `feedUrl`, then every
// entry's icon at once, at `iconSize` (the grid's cell). An icon that
// cannot be downloaded is `defaultIcon`. Once all are there the loading
// animation goes and `whenLoaded` is shown, whose components then start
// and read Entries(). A feed that cannot be loaded or parsed shows
// `loadFailedNotice` instead, and the warning
//
//   The pictures could not be loaded from URL: REASON

#include <string>
#include <vector>

#include "app/catalog/game.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/task.h"
#include "engine/media/picture_fit.h"
#include "engine/media/sprite.h"

namespace wardlux::app {

class CategoryIcons : public engine::ComponentOf<CategoryIcons> {
 public:
  std::string feedUrl;
  engine::SpritePtr defaultIcon;
  engine::PictureFit iconSize;
  engine::Ref<engine::SceneObject> loadingAnimationObject;
  engine::Ref<engine::SceneObject> whenLoaded;
  engine::Ref<engine::SceneObject> loadFailedNotice;

  // Every entry in feed order, each with its icon; empty until loaded.
  const std::vector<Game>& Entries() const { return entries_; }
  bool Loaded() const { return loaded_; }

 protected:
  void OnStart() override;

 private:
  engine::Task Load();
  void Finish(bool loaded);

  std::vector<Game> entries_;
  bool loaded_ = false;
};

}  // namespace wardlux::app
