// The template is drawn on the sample art's canvas (y from the top row),
// so every region is turned round once with FromTopRow; the mask is set
// pixel by pixel in the texture's own order (y from the bottom row), the
// order the region table is written in, so it needs no conversion at all.

#include "tools/editor_assets/blank_template.h"

#include <string_view>

#include "tools/editor_assets/template_regions.h"
#include "tools/sample_content/art_color.h"
#include "tools/sample_content/block_font.h"
#include "tools/sample_content/canvas.h"

namespace wardlux::tools {
namespace {

constexpr engine::Color kTorsoGround = Rgb(0xd5dee8);
constexpr engine::Color kTorsoFace = Rgb(0xe4eaf1);
constexpr engine::Color kArmGround = Rgb(0xe0d8cc);
constexpr engine::Color kArmFace = Rgb(0xece6dd);
constexpr engine::Color kFaceLine = Rgb(0xa6b0bd);
constexpr engine::Color kLabel = Rgb(0x7d8897);
constexpr engine::Color kOutline = Rgb(0x4a5463);

std::string_view LabelOf(TemplatePart part, TemplateSide side) {
  const bool torso = part == TemplatePart::kTorso;
  switch (side) {
    case TemplateSide::kTop:
      return torso ? "UP" : "U";
    case TemplateSide::kBottom:
      return torso ? "DOWN" : "D";
    case TemplateSide::kFront:
      return torso ? "FRONT" : "F";
    case TemplateSide::kBack:
      return torso ? "BACK" : "B";
    case TemplateSide::kLeft:
      return "L";
    case TemplateSide::kRight:
      return "R";
  }
  return "";
}

// The closed outline of a rectangle drawn inward: a stroke of `width`
// centred on a path `width` / 2 inside the edge covers exactly the
// outermost `width` pixels.
Shape InnerBorder(const engine::Rect& box, float width) {
  const float inset = width / 2;
  return Shape::Outline({{box.x + inset, box.y + inset},
                         {box.XMax() - inset, box.y + inset},
                         {box.XMax() - inset, box.YMax() - inset},
                         {box.x + inset, box.YMax() - inset}},
                        width);
}

}  // namespace

engine::Result<engine::TexturePtr> DrawBlankTemplate() {
  Canvas canvas(kTemplateWidth, kTemplateHeight, engine::Color::Clear());
  for (const TemplateRegion& region : kTemplateRegions) {
    const engine::Rect box = FromTopRow(region.pixels);
    canvas.Fill(Shape::Rectangle(box.x, box.y, box.width, box.height),
                region.part == TemplatePart::kTorso ? kTorsoGround : kArmGround);
  }
  constexpr float kCell = 3;
  for (const TemplateFace& face : TemplateFaces()) {
    const engine::Rect box = FromTopRow(face.pixels);
    canvas.Fill(Shape::Rectangle(box.x, box.y, box.width, box.height),
                face.part == TemplatePart::kTorso ? kTorsoFace : kArmFace);
    canvas.Fill(InnerBorder(box, 1), kFaceLine);
    DrawCentredBlockText(canvas, LabelOf(face.part, face.side), box.Center().x,
                         box.Center().y - 3.5f * kCell, kCell, kLabel);
  }
  for (const TemplateRegion& region : kTemplateRegions) {
    canvas.Fill(InnerBorder(FromTopRow(region.pixels), static_cast<float>(kMaskSeam)), kOutline);
  }
  // Each part's name in the free space beside its regions.
  DrawCentredBlockText(canvas, "TORSO", 83, 128, 3, kOutline);
  DrawCentredBlockText(canvas, "RIGHT ARM", 118, 334, 2, kOutline);
  DrawCentredBlockText(canvas, "LEFT ARM", 470, 334, 2, kOutline);
  return canvas.ToTexture();
}

engine::Result<engine::TexturePtr> DrawTemplateMask() {
  engine::Result<engine::TexturePtr> mask =
      engine::Texture::Create(kTemplateWidth, kTemplateHeight, {0, 0, 0, 255});
  if (!mask)
    return mask;
  const engine::Color32 paintable{255, 255, 255, 255};
  for (const TemplateRegion& region : kTemplateRegions) {
    const auto x0 = static_cast<int>(region.pixels.x) + kMaskSeam;
    const auto y0 = static_cast<int>(region.pixels.y) + kMaskSeam;
    const auto x1 = static_cast<int>(region.pixels.XMax()) - kMaskSeam;
    const auto y1 = static_cast<int>(region.pixels.YMax()) - kMaskSeam;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x)
        (*mask)->SetPixel(x, y, paintable);
    }
  }
  return mask;
}

}  // namespace wardlux::tools
