#pragma once
// The pictures the PNG encoding bench writes: 585 x 559 shirt templates as
// a bake leaves them, from flat colour panels to a grainy scan, drawn the
// same on every run so file sizes compare between runs and machines. The
// first three are real bakes: the editor's own template and mask, its
// regions given the editor's fills.

#include <span>
#include <string_view>

#include "engine/media/texture.h"

namespace wardlux::bench {

enum class BakePicture {
  // The editor's template baked with a palette colour on every part.
  kEditorColour,
  // Stripes on the torso, checks and dots on the arms.
  kEditorPatterns,
  // Camouflage on the torso, denim on the arms: the busiest fills.
  kEditorCamoDenim,
  // Panels in one colour with seams, hems and an emblem, anti-aliased onto a
  // transparent ground: the common case.
  kFlat,
  // Panels filled with a two-colour stripe fabric.
  kStripes,
  // Panels filled with camouflage, irregular blobs in three colours.
  kCamo,
  // Panels filled with a photo-like denim: a diagonal weave plus grain.
  kDenim,
  // The denim template on an opaque, grainy ground, as a scanned or
  // hand-shaded template comes: noise everywhere, the worst case.
  kGrainy,
};

std::span<const BakePicture> AllBakePictures();
std::string_view BakePictureName(BakePicture picture);

// Drawn once per picture and kept for the program's life. The editor's
// bakes read assets/ under WARDLUX_SOURCE_DIR (else the current folder)
// and end the program when it is not there.
const engine::Texture& BakePictureTexture(BakePicture picture);

}  // namespace wardlux::bench
