#pragma once
// Shows one picture, picked at random from a plain-text list of picture
// URLs (one a line; CR, LF or both between lines; empty lines skipped), in
// an image widget when the component first becomes active. A list that
// cannot be loaded or has no line, and a picture that cannot be loaded,
// show the backup picture instead; nothing is logged.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/media/sprite.h"
#include "engine/ui/image.h"

namespace wardlux::app {

class RandomImageLoader : public engine::ComponentOf<RandomImageLoader> {
 public:
  // The real list is set on the component when the scene is authored.
  std::string txtUrl = "http://example.com/images.txt";
  engine::Ref<engine::Image> uiImage;
  engine::SpritePtr backupSprite;

 protected:
  void OnStart() override;

 private:
  engine::Task LoadImageList();
  engine::Task LoadImage(std::string imageUrl);
  void ShowBackup();
};

}  // namespace wardlux::app
