/*
 * Builds the masked part shader and the flat part shader and hands both to the given registry.
 */
#include "app/editor/editor_shaders.h"

#include "app/editor/flat_shirt_part_shader.h"
#include "app/editor/masked_color_or_texture_shader.h"

namespace wardlux::app {

void RegisterEditorShaders(engine::ShaderRegistry& registry) {
  registry.Register(MaskedColorOrTextureShader());
  registry.Register(FlatShirtPartShader());
}

}  // namespace wardlux::app
