#pragma once
// The pictures the PNG encoding bench writes: 585 x 559 shirt templates as
// a bake leaves them, from flat colour panels to a grainy scan, drawn the
// same on every run so file sizes compare between runs and machines.

#include <span>
#include <string_view>

#include "engine/media/texture.h"

namespace wardlux::bench {

enum class BakePicture {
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

// Drawn once per picture and kept for the program's life.
const engine::Texture& BakePictureTexture(BakePicture picture);

}  // namespace wardlux::bench
