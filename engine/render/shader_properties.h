#pragma once
// A material's values for a shader's declared properties, resolved once per
// draw so that a fragment function reads them by slot, not by name. Slots
// are the numbers the shader's Declare calls returned.

#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vector4.h"
#include "engine/media/texture.h"
#include "engine/render/material.h"

namespace wardlux::engine {

class Shader;

class ShaderProperties {
 public:
  float FloatAt(int slot) const { return slots_[slot].number; }
  Vector4 VectorAt(int slot) const { return slots_[slot].vector; }
  Color ColorAt(int slot) const {
    const Vector4& v = slots_[slot].vector;
    return {v.x, v.y, v.z, v.w};
  }
  // None when the property holds no texture.
  const Texture* TextureAt(int slot) const { return slots_[slot].texture; }
  const Material& GetMaterial() const { return *material_; }

 private:
  friend class Shader;
  struct Slot {
    float number = 0;
    Vector4 vector;
    const Texture* texture = nullptr;
  };
  const Material* material_ = nullptr;
  std::vector<Slot> slots_;
};

}  // namespace wardlux::engine
