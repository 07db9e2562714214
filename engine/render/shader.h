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
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vector4.h"
#include "engine/render/fragment_input.h"
#include "engine/render/material.h"
#include "engine/render/shader_properties.h"
#include "engine/render/vertex_data.h"

namespace wardlux::engine {

using FragmentFunction = std::function<Color(const FragmentInput&, const ShaderProperties&)>;
// The fragment function over the visible fragments of one row at once,
// `colours[i]` for `inputs[i]`: the rasterizer calls it once a row rather
// than once a pixel, so the function's body runs inside the loop. The
// fragments of a call are those of one row of one triangle, left to right;
// a triangle is flat, so they lie on a straight line across its surface and
// their texture coordinates between those of the first and the last.
using FragmentRowFunction = std::function<void(const FragmentInput* inputs, int count,
                                               const ShaderProperties& properties, Color* colours)>;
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

  // Also makes the row function from the same function.
  template <typename F>
  requires std::is_invocable_r_v<Color, F&, const FragmentInput&, const ShaderProperties&>
  void SetFragment(F fragment) {
    fragmentRow_ = [fragment](const FragmentInput* inputs, int count,
                              const ShaderProperties& properties, Color* colours) mutable {
      for (int i = 0; i < count; ++i)
        colours[i] = fragment(inputs[i], properties);
    };
    fragment_ = std::move(fragment);
  }
  // Replaces the row function SetFragment made with one written for rows:
  // one that reads its properties, and works out what stays the same
  // across a row (a flat face's lighting, a one-colour fill), once a row
  // rather than once a pixel. It must give the colours the per-pixel
  // function gives, so set it after SetFragment.
  void SetFragmentRow(FragmentRowFunction row) { fragmentRow_ = std::move(row); }
  const FragmentFunction& Fragment() const { return fragment_; }
  const FragmentRowFunction& FragmentRow() const { return fragmentRow_; }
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
  FragmentRowFunction fragmentRow_;
  VertexFunction vertex_;
};

}  // namespace wardlux::engine
