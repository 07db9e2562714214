#pragma once
// The shaders a program can draw with, by name. The program registers its
// shaders at start (the built-in ones and any of its own) and provides the
// registry as a runtime service, so components look shaders up by name when
// they build materials, and the renderer finds the shader of each material
// it draws.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace wardlux::engine {

class ShaderRegistry {
 public:
  // Registering a name again replaces the earlier shader.
  const Shader& Register(Shader shader);
  // None when no shader has that name.
  const Shader* Find(std::string_view name) const;

  // A material of the named shader holding the shader's declared defaults,
  // or none when no shader has that name.
  MaterialPtr CreateMaterial(std::string_view shaderName) const;

 private:
  std::vector<std::unique_ptr<Shader>> shaders_;
};

// A material of `shader` holding its declared defaults.
MaterialPtr CreateMaterial(const Shader& shader);

}  // namespace wardlux::engine
