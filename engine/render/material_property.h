#pragma once
// One named property of a material or of a shader's declarations: a float,
// a four-float vector, a colour or a texture.

#include <string>
#include <variant>

#include "engine/core/math/color.h"
#include "engine/core/math/vector4.h"
#include "engine/media/texture.h"

namespace wardlux::engine {

using MaterialValue = std::variant<float, Vector4, Color, TexturePtr>;

struct MaterialProperty {
  std::string name;
  MaterialValue value;
};

}  // namespace wardlux::engine
