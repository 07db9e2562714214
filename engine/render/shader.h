#pragma once
// A shader: C++ functions that colour a mesh's pixels from a material. It
// declares the properties it reads, each with a default, and gets back a
// slot number per property; its stages read the material's values through
// those slots, resolved once per draw, so a fragment function never looks a
// name up per pixel.
//
//   Shader shader("Unlit/Texture");
//   const int mainTex = shader.DeclareTexture("_MainTex");
//   const int tint = shader.DeclareColor("_Color", Color::White());
//   shader.SetFragment([=](const FragmentInput& in, const ShaderProperties& p) {
//     return SampleTexture(p.TextureAt(mainTex), in.uv) * p.ColorAt(tint);
//   });
//
// A material made from a shader starts with the declared defaults; a
// property the material lacks reads as its default while drawing.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/math/vector4.h"
#include "engine/media/texture.h"
#include "engine/render/material.h"

namespace wardlux {

// What a fragment function gets for one pixel, interpolated with
// perspective correction.
struct FragmentInput {
  Vector2 uv;
  // In world space, of unit length.
  Vector3 normal;
  Vector3 worldPosition;
};

// One vertex in world space, which a vertex stage may change before it is
// projected.
struct VertexData {
  Vector3 worldPosition;
  Vector3 normal;
  Vector2 uv;
};

// A material's values for a shader's declared properties, resolved for one
// draw. Slots are the numbers the Declare calls returned.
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

using FragmentFunction = std::function<Color(const FragmentInput&, const ShaderProperties&)>;
using VertexFunction = std::function<void(VertexData&, const ShaderProperties&)>;

class Shader {
 public:
  explicit Shader(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }

  int DeclareFloat(std::string name, float defaultValue) {
    return Declare(std::move(name), defaultValue);
  }
  int DeclareVector(std::string name, Vector4 defaultValue) {
    return Declare(std::move(name), defaultValue);
  }
  int DeclareColor(std::string name, Color defaultValue) {
    return Declare(std::move(name), defaultValue);
  }
  int DeclareTexture(std::string name) { return Declare(std::move(name), TexturePtr{}); }
  const std::vector<MaterialProperty>& Declared() const { return declared_; }
  // The slot of a declared property, or -1.
  int SlotOf(std::string_view name) const;

  void SetFragment(FragmentFunction fragment) { fragment_ = std::move(fragment); }
  const FragmentFunction& Fragment() const { return fragment_; }
  // Optional; without one, vertices go to projection unchanged.
  void SetVertex(VertexFunction vertex) { vertex_ = std::move(vertex); }
  const VertexFunction& Vertex() const { return vertex_; }

  // Fills `properties` from `material` for one draw. `properties` keeps its
  // storage between draws, so binding allocates nothing once it has grown.
  void Bind(const Material& material, ShaderProperties& properties) const;

 private:
  int Declare(std::string name, MaterialValue defaultValue);

  std::string name_;
  std::vector<MaterialProperty> declared_;
  FragmentFunction fragment_;
  VertexFunction vertex_;
};

}  // namespace wardlux
