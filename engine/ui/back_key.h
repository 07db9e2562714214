#pragma once
// The phone's back key as a scene can wire it: each frame in which the key
// went down, OnBack is raised while the component is active, and the scene
// decides what going back means there (listeners authored in the scene stay
// when code removes the ones it added).

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace wardlux::engine {

class BackKey final : public ComponentOf<BackKey> {
 public:
  Event<>& OnBack() { return onBack_; }

 protected:
  void OnFrame() override;

 private:
  Event<> onBack_;
};

}  // namespace wardlux::engine
