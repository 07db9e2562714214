#pragma once
// How a scene is made: its name, the slow preparation it needs (decoding
// pictures, fonts and sounds), and the function in scenes/ that builds its
// objects. Preparation and building may run on a background thread, so
// they must touch nothing but what they create and thread-safe caches.

#include <functional>
#include <string>
#include <vector>

namespace wardlux::engine {

class Scene;

struct SceneDefinition {
  std::string name;
  std::vector<std::function<void()>> preload;
  std::function<void(Scene&)> build;
};

}  // namespace wardlux::engine
