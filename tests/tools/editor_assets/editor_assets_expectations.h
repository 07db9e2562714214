#pragma once
// What the committed editor assets are checked against, written out here
// rather than taken from the generator, so that a slip in the generator
// cannot agree with itself, and where the tests find the committed files:
//
// - the seven regions the bake copies, in template pixels with x from the
//   left and y from the BOTTOM row, and beside each the picture rows it
//   covers counted from the TOP row, as a PNG viewer shows them;
// - the usual place of each of the eighteen faces on a shirt template, in
//   picture coordinates (y from the top row), as shirt makers draw them.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/math/rect.h"
#include "engine/media/picture_file.h"

namespace wardlux::testing {

inline constexpr int kTemplateWidth = 585;
inline constexpr int kTemplateHeight = 559;

struct RegionRow {
  const char* part;
  engine::Rect pixels;  // y from the bottom row
  int firstRowFromTop;
  int lastRowFromTop;
};

inline constexpr RegionRow kRegions[] = {
    {"Torso", {166, 358, 387, 126}, 75, 200},    {"Torso", {232, 487, 127, 64}, 8, 71},
    {"Torso", {232, 291, 126, 63}, 205, 267},    {"Left_Arm", {308, 10, 63, 259}, 290, 548},
    {"Left_Arm", {371, 76, 199, 128}, 355, 482}, {"Right_Arm", {217, 10, 64, 260}, 289, 548},
    {"Right_Arm", {19, 76, 198, 128}, 355, 482},
};

// A face of a box by the way it faces, in the model's axes (the avatar
// looks towards -z, so +x is the character's left).
enum class Facing { kFront, kBack, kMinusX, kPlusX, kTop, kBottom };

struct FacePanel {
  const char* part;
  Facing facing;
  const char* name;
  engine::Rect panelFromTop;  // y from the top row
};

inline constexpr FacePanel kFacePanels[] = {
    {"Torso", Facing::kTop, "torso top", {231, 8, 128, 64}},
    {"Torso", Facing::kMinusX, "torso right side", {165, 74, 64, 128}},
    {"Torso", Facing::kFront, "torso front", {231, 74, 128, 128}},
    {"Torso", Facing::kPlusX, "torso left side", {361, 74, 64, 128}},
    {"Torso", Facing::kBack, "torso back", {427, 74, 128, 128}},
    {"Torso", Facing::kBottom, "torso bottom", {231, 204, 128, 64}},
    {"Right_Arm", Facing::kTop, "right arm top", {217, 289, 64, 64}},
    {"Right_Arm", Facing::kPlusX, "right arm left side", {19, 355, 64, 128}},
    {"Right_Arm", Facing::kBack, "right arm back", {85, 355, 64, 128}},
    {"Right_Arm", Facing::kMinusX, "right arm right side", {151, 355, 64, 128}},
    {"Right_Arm", Facing::kFront, "right arm front", {217, 355, 64, 128}},
    {"Right_Arm", Facing::kBottom, "right arm bottom", {217, 485, 64, 64}},
    {"Left_Arm", Facing::kTop, "left arm top", {308, 289, 64, 64}},
    {"Left_Arm", Facing::kFront, "left arm front", {308, 355, 64, 128}},
    {"Left_Arm", Facing::kPlusX, "left arm left side", {374, 355, 64, 128}},
    {"Left_Arm", Facing::kBack, "left arm back", {440, 355, 64, 128}},
    {"Left_Arm", Facing::kMinusX, "left arm right side", {506, 355, 64, 128}},
    {"Left_Arm", Facing::kBottom, "left arm bottom", {308, 485, 64, 64}},
};

// A picture rectangle with y from the top row, turned to y from the bottom.
constexpr engine::Rect FromTop(const engine::Rect& r) {
  return {r.x, static_cast<float>(kTemplateHeight) - r.y - r.height, r.width, r.height};
}

constexpr engine::Rect Overlap(const engine::Rect& a, const engine::Rect& b) {
  const float x = a.x > b.x ? a.x : b.x;
  const float y = a.y > b.y ? a.y : b.y;
  const float right = a.XMax() < b.XMax() ? a.XMax() : b.XMax();
  const float top = a.YMax() < b.YMax() ? a.YMax() : b.YMax();
  return {x, y, right > x ? right - x : 0, top > y ? top - y : 0};
}

// Where a face's texture must lie: its panel, cut to the region of its
// part that holds most of it (y from the bottom).
inline engine::Rect ExpectedFacePixels(const FacePanel& face) {
  engine::Rect best;
  for (const RegionRow& region : kRegions) {
    if (std::string(region.part) != face.part)
      continue;
    const engine::Rect cut = Overlap(FromTop(face.panelFromTop), region.pixels);
    if (cut.width * cut.height > best.width * best.height)
      best = cut;
  }
  return best;
}

// $WARDLUX_SOURCE_DIR/assets/editor (ctest sets the variable), else
// ./assets/editor.
inline std::filesystem::path EditorAssetsDir() {
  const char* root = std::getenv("WARDLUX_SOURCE_DIR");
  return std::filesystem::path(root && *root ? root : ".") / "assets" / "editor";
}

// A committed picture, such as "textures/denim.png", read as the editor's
// scene reads it.
inline engine::Result<engine::TexturePtr> LoadCommittedPicture(const std::string& path) {
  engine::Result<engine::TexturePtr> picture = engine::LoadPictureFile(EditorAssetsDir() / path);
  if (!picture)
    return engine::Error{picture.ErrorMessage() + " (run wardlux-make-editor-assets)"};
  return picture;
}

}  // namespace wardlux::testing
