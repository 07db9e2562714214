#include "app/editor/masked_color_or_texture_shader.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/editor/overlay_placement.h"
#include "app/editor/part_shader_properties.h"
#include "app/editor/surface_colour.h"
#include "engine/render/directional_light.h"
#include "engine/render/texture_sampling.h"

namespace wardlux::app {
namespace {

struct Slots {
  int mask, useTexture, fill, tileX, tileY, overlay, position, scale, rotation, base, light,
      ambient;
};

// What one draw's properties make of a surface point, read from them once
// for a row of pixels. The per-pixel function and the row function both
// colour through it, so they cannot drift apart.
struct PartSurface {
  PartSurface(const Slots& slots, const engine::ShaderProperties& p, OverlayFrameCache& frames,
              engine::DirectionalLight& lighting)
      : baseColor(p.ColorAt(slots.base)),
        fillOn(p.FloatAt(slots.useTexture) >= 0.5f),
        mask(p.TextureAt(slots.mask)),
        maskBits(mask),
        fill(p.TextureAt(slots.fill)),
        tileX(p.FloatAt(slots.tileX)),
        tileY(p.FloatAt(slots.tileY)),
        picture(p.TextureAt(slots.overlay)),
        light(lighting.For(p.VectorAt(slots.light), p.FloatAt(slots.ambient))) {
    // A colour fill reads the same wherever it is read, so what it lays
    // over the base is worked out here, not at each pixel.
    oneColourFill = !fill || (fill->Width() == 1 && fill->Height() == 1);
    if (oneColourFill)
      filled = Over(baseColor, engine::SampleTexture(fill, {0, 0}));
    if (picture)
      frame = &frames.For(p.VectorAt(slots.position), p.VectorAt(slots.scale),
                          p.FloatAt(slots.rotation), mask, picture);
  }

  // The colour at one point, with what the mask says there known for a
  // whole row (kEverywhere, kNowhere) or asked here (kMixed).
  template <MaskAlong kMask = MaskAlong::kMixed>
  [[gnu::always_inline]] engine::Color At(const engine::FragmentInput& in, float lit) const {
    engine::Color colour = baseColor;
    const bool masked =
        kMask == MaskAlong::kMixed ? maskBits.Allows(in.uv) : kMask == MaskAlong::kEverywhere;
    if (fillOn && masked) {
      if (oneColourFill) {
        colour = filled;
      } else {
        const engine::Vector2 tiled{in.uv.x * tileX, in.uv.y * tileY};
        colour = Over(baseColor, engine::SampleTexture(fill, tiled));
      }
    }
    if (frame) {
      if (std::optional<engine::Vector2> pictureUv = frame->PictureUv(in.uv))
        colour = Over(colour, engine::SampleTexture(picture, *pictureUv));
    }
    return engine::Color{colour.r * lit, colour.g * lit, colour.b * lit, 1};
  }

  engine::Color baseColor;
  bool fillOn;
  const engine::Texture* mask;
  MaskReader maskBits;
  const engine::Texture* fill;
  float tileX;
  float tileY;
  bool oneColourFill = false;
  engine::Color filled;
  const engine::Texture* picture;
  const OverlayFrame* frame = nullptr;
  engine::LightReach light;
};

}  // namespace

engine::Shader MaskedColorOrTextureShader() {
  using namespace part_shader;
  engine::Shader shader{std::string(kMaskedColorOrTextureShader)};
  Slots slots{};
  slots.mask = shader.DeclareTexture(std::string(kMaskTex));
  slots.useTexture = shader.DeclareFloat(std::string(kUseTexture), 1);
  slots.fill = shader.DeclareTexture(std::string(kOverlayTex));
  slots.tileX = shader.DeclareFloat(std::string(kTileX), 1);
  slots.tileY = shader.DeclareFloat(std::string(kTileY), 1);
  slots.overlay = shader.DeclareTexture(std::string(kAdditionalOverlayTex));
  slots.position = shader.DeclareVector(std::string(kOverlayPosition), {0.5f, 0.5f, 0, 0});
  slots.scale = shader.DeclareVector(std::string(kOverlayScale), {0, 0, 0, 0});
  slots.rotation = shader.DeclareFloat(std::string(kOverlayRotation), 0);
  slots.base = shader.DeclareColor(std::string(kBaseColor), engine::Color::White());
  slots.light = shader.DeclareVector(std::string(kLightDirection), {0.3f, -0.5f, 0.8f, 0});
  slots.ambient = shader.DeclareFloat(std::string(kAmbient), 0.35f);
  auto frames = std::make_shared<OverlayFrameCache>();
  auto lighting = std::make_shared<engine::DirectionalLight>();
  shader.SetFragment([=](const engine::FragmentInput& in, const engine::ShaderProperties& p) {
    const PartSurface surface(slots, p, *frames, *lighting);
    return surface.At(in, surface.light.At(in.normal));
  });
  shader.SetFragmentRow([=](const engine::FragmentInput* inputs, int count,
                            const engine::ShaderProperties& p, engine::Color* colours) {
    if (count <= 0)
      return;
    PartSurface surface(slots, p, *frames, *lighting);
    // A row that passes beside the overlay need not ask for it at each
    // pixel.
    if (surface.frame && surface.frame->MissesAlong(inputs[0].uv, inputs[count - 1].uv))
      surface.frame = nullptr;
    // Rows mostly lie inside one of the template's panels, or wholly
    // outside them, and then the mask need not be read at each pixel.
    auto shade = [&]<MaskAlong kMask>() {
      for (int i = 0; i < count; ++i)
        colours[i] = surface.At<kMask>(inputs[i], surface.light.AtRemembered(inputs[i].normal));
    };
    switch (surface.fillOn ? surface.maskBits.Along(inputs[0].uv, inputs[count - 1].uv)
                           : MaskAlong::kNowhere) {
      case MaskAlong::kEverywhere:
        shade.template operator()<MaskAlong::kEverywhere>();
        break;
      case MaskAlong::kNowhere:
        shade.template operator()<MaskAlong::kNowhere>();
        break;
      case MaskAlong::kMixed:
        shade.template operator()<MaskAlong::kMixed>();
        break;
    }
  });
  return shader;
}

}  // namespace wardlux::app
