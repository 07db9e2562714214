#pragma once
// Registers the editor's shaders, the part shader of the 3D model and the
// flat part shader of the 2D model, so that the editor finds them by name
// when it builds materials and the renderer when it draws them.

#include "engine/render/shader_registry.h"

namespace wardlux::app {

void RegisterEditorShaders(engine::ShaderRegistry& registry);

}  // namespace wardlux::app
