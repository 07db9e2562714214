#pragma once
// Opens any scene by its name; buttons call it with a name configured on
// the button.

#include <string>

#include "engine/core/component.h"

namespace wardlux {

class Scenes : public ComponentOf<Scenes> {
 public:
  void LoadSceneByName(const std::string& sceneName);
};

}  // namespace wardlux
