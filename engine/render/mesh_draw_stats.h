#pragma once
// What one mesh draw did: triangles drawn and culled, fragments shaded.

#include <cstddef>

namespace wardlux::engine {

struct MeshDrawStats {
  std::size_t trianglesDrawn = 0;
  std::size_t trianglesCulled = 0;
  std::size_t fragments = 0;
};

}  // namespace wardlux::engine
