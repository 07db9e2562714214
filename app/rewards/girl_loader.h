#pragma once
// Downloads one picture from `imageUrl` into the raw-image widget of its own
// object when the component first becomes active, or shows
// `defaultTexture` when the download fails; "Image Loaded" or "No Image"
// at information level says which.

#include <string>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/media/texture.h"

namespace wardlux::app {

class GirlLoader : public engine::ComponentOf<GirlLoader> {
 public:
  std::string imageUrl;
  engine::TexturePtr defaultTexture;

 protected:
  void OnStart() override;

 private:
  engine::Task LoadTexture(std::string url);
};

}  // namespace wardlux::app
