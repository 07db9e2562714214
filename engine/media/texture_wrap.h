#pragma once
// How a texture answers a read outside its pixels: the bake samples fills
// past their edges, and a 1 x 1 colour fill must give its colour everywhere.

namespace wardlux::engine {

enum class TextureWrap {
  // Coordinates are taken modulo the width and height, negatives included.
  kRepeat,
  // Coordinates are moved to the nearest edge pixel.
  kClamp,
};

}  // namespace wardlux::engine
