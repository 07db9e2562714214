#pragma once
// A material: the name of the shader that draws it and a bag of named
// properties (float, four-float vector, colour, texture) that the shader
// reads. Materials are shared by pointer between renderers and the code
// that edits them, and copying one gives an independent material with the
// same values (the textures themselves stay shared).
//
// Reading a property that is not there gives zero (0, a zero vector,
// transparent black) or no texture. Colours and vectors are both four
// floats, so either getter reads either kind; a float never reads as one.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vector4.h"
#include "engine/media/texture.h"
#include "engine/render/cull_mode.h"
#include "engine/render/material_property.h"

namespace wardlux::engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
 public:
  // The usual names of the main texture and colour.
  static constexpr std::string_view kMainTexture = "_MainTex";
  static constexpr std::string_view kMainColor = "_Color";

  explicit Material(std::string shaderName) : shaderName_(std::move(shaderName)) {}

  const std::string& ShaderName() const { return shaderName_; }
  void SetShaderName(std::string name) { shaderName_ = std::move(name); }

  bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
  // Setting a property of another kind replaces it with the new kind.
  void SetFloat(std::string_view name, float value) { Set(name, value); }
  void SetVector(std::string_view name, Vector4 value) { Set(name, value); }
  void SetColor(std::string_view name, Color value) { Set(name, value); }
  void SetTexture(std::string_view name, TexturePtr texture) { Set(name, std::move(texture)); }
  float GetFloat(std::string_view name) const;
  Vector4 GetVector(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  TexturePtr GetTexture(std::string_view name) const;

  TexturePtr MainTexture() const { return GetTexture(kMainTexture); }
  void SetMainTexture(TexturePtr texture) { SetTexture(kMainTexture, std::move(texture)); }

  CullMode Culling() const { return culling_; }
  void SetCulling(CullMode mode) { culling_ = mode; }

  const std::vector<MaterialProperty>& Properties() const { return properties_; }
  const MaterialValue* Find(std::string_view name) const;
  void Set(std::string_view name, MaterialValue value);

 private:
  std::string shaderName_;
  std::vector<MaterialProperty> properties_;
  CullMode culling_ = CullMode::kBack;
};

}  // namespace wardlux::engine
