// Shader lookup by name.

#include "engine/render/shader_registry.h"

namespace wardlux::engine {

// Keeps one shader per name in a list searched from the front, and builds materials by setting
// every property a shader declares to its default.
const Shader& ShaderRegistry::Register(Shader shader) {
  for (auto& existing : shaders_) {
    // Assigned in place, so pointers and references already handed out for this name now see the
    // new shader.
    if (existing->Name() == shader.Name()) {
      *existing = std::move(shader);
      return *existing;
    }
  }
  // A separate allocation per shader keeps its address fixed when the vector grows.
  shaders_.push_back(std::make_unique<Shader>(std::move(shader)));
  return *shaders_.back();
}

const Shader* ShaderRegistry::Find(std::string_view name) const {
  for (const auto& shader : shaders_) {
    if (shader->Name() == name)
      return shader.get();
  }
  return nullptr;
}

MaterialPtr ShaderRegistry::CreateMaterial(std::string_view shaderName) const {
  const Shader* shader = Find(shaderName);
  // Qualified because the member function of the same name hides the free one here.
  return shader ? wardlux::engine::CreateMaterial(*shader) : nullptr;
}

MaterialPtr CreateMaterial(const Shader& shader) {
  auto material = std::make_shared<Material>(shader.Name());
  for (const MaterialProperty& property : shader.Declared()) {
    material->Set(property.name, property.value);
  }
  return material;
}

}  // namespace wardlux::engine
