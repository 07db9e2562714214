#pragma once
// How a source names itself to the audio output. The identity tells the
// voices of one source from another's even when two objects share a name;
// the name (its object's) is what logs and the silent output's records show.

#include <string_view>

namespace wardlux::engine {

struct AudioSourceKey {
  const void* identity = nullptr;
  std::string_view name;
};

}  // namespace wardlux::engine
