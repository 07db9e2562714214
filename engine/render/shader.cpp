// Property declarations and per-draw binding of a shader.

#include "engine/render/shader.h"

namespace wardlux::engine {

int Shader::Declare(std::string name, MaterialValue defaultValue) {
  if (int slot = SlotOf(name); slot >= 0) {
    declared_[slot].value = std::move(defaultValue);
    return slot;
  }
  declared_.push_back({std::move(name), std::move(defaultValue)});
  return static_cast<int>(declared_.size()) - 1;
}

int Shader::SlotOf(std::string_view name) const {
  for (std::size_t i = 0; i < declared_.size(); ++i) {
    if (declared_[i].name == name)
      return static_cast<int>(i);
  }
  return -1;
}

void Shader::Bind(const Material& material, ShaderProperties& properties) const {
  properties.material_ = &material;
  properties.slots_.resize(declared_.size());
  for (std::size_t i = 0; i < declared_.size(); ++i) {
    const MaterialValue* value = material.Find(declared_[i].name);
    // A value of another kind than declared falls back to the default, as
    // if it were missing, except that colours and vectors stand for each
    // other.
    if (!value || (value->index() != declared_[i].value.index() &&
                   !(std::holds_alternative<Vector4>(*value) &&
                     std::holds_alternative<Color>(declared_[i].value)) &&
                   !(std::holds_alternative<Color>(*value) &&
                     std::holds_alternative<Vector4>(declared_[i].value)))) {
      value = &declared_[i].value;
    }
    ShaderProperties::Slot& slot = properties.slots_[i];
    slot = {};
    if (const float* number = std::get_if<float>(value)) {
      slot.number = *number;
    } else if (const Vector4* vector = std::get_if<Vector4>(value)) {
      slot.vector = *vector;
    } else if (const Color* color = std::get_if<Color>(value)) {
      slot.vector = {color->r, color->g, color->b, color->a};
    } else if (const TexturePtr* texture = std::get_if<TexturePtr>(value)) {
      slot.texture = texture->get();
    }
  }
}

}  // namespace wardlux::engine
