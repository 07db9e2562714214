// A frame of the scenes: layout, draw list, drawing.

#include "engine/ui/scene_renderer.h"

#include "engine/core/runtime.h"
#include "engine/ui/layout_engine.h"

namespace wardlux::engine {

void SceneRenderer::Render(Runtime& runtime, Framebuffer& target) {
  LayoutEngine::UpdateAll(runtime);
  Draw(runtime, target);
}

void SceneRenderer::Draw(Runtime& runtime, Framebuffer& target) {
  builder_.Build(runtime, list_);
  renderer_.Draw(list_, target, &runtime.GetLog());
}

}  // namespace wardlux::engine
