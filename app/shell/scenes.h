#pragma once
// Opens any scene by its name; buttons call it with a name configured on
// the button.

#include <string>

#include "engine/core/component.h"

namespace wardlux::app {

class Scenes : public engine::ComponentOf<Scenes> {
 public:
  void LoadSceneByName(const std::string& sceneName);
};

}  // namespace wardlux::app
