#pragma once
// Draws 2D primitives into a framebuffer in screen coordinates with the
// origin at the lower-left corner, as the UI's screen points are: textured
// quads at any turn and scale with bilinear sampling, a tint and source-over
// blending; solid quads; sliced (9-slice) and filled pictures; and coverage
// bitmaps such as glyphs. Every call honours a stack of clip rectangles, and
// a call whose bounds fall outside the clip returns before touching a pixel.
//
// Texture coordinates are fractions of the texture (0..1, v from the bottom
// row). Bilinear reads stay inside the texels of the given uv rectangle, so a
// sprite of an atlas never bleeds its neighbours and a repeating texture
// does not wrap its opposite edge into the picture's border.
//
// The painter keeps no per-call storage: drawing allocates nothing once the
// clip stack has reached its deepest nesting.

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/media/texture.h"
#include "engine/render/coverage_bitmap.h"
#include "engine/render/framebuffer.h"
#include "engine/render/image_fill.h"
#include "engine/render/paint_shortcuts.h"
#include "engine/render/pixel_rect.h"
#include "engine/render/screen_quad.h"
#include "engine/render/slice_borders.h"

namespace wardlux::engine {

class Painter {
 public:
  // A painter without a target draws nothing until it is given one.
  Painter();
  explicit Painter(Framebuffer& target);

  // Draws into `target` from now on, with the clip stack back to the
  // target's bounds. A painter kept between frames reuses its clip stack.
  void Retarget(Framebuffer& target);
  Framebuffer& Target() const { return *target_; }

  PaintShortcuts Shortcuts() const { return shortcuts_; }
  void SetShortcuts(PaintShortcuts shortcuts) { shortcuts_ = shortcuts; }

  // Clips. A pushed rectangle is intersected with the current clip, so
  // nested clips only ever shrink; popping restores the previous one. The
  // framebuffer's own bounds are the bottom of the stack.
  void PushClip(const Rect& screenRect);
  void PushClip(const PixelRect& pixels);
  void PopClip();
  const PixelRect& Clip() const { return clips_.back(); }
  std::size_t ClipDepth() const { return clips_.size() - 1; }
  bool IsVisible(const Rect& screenBounds) const;
  bool IsVisible(const ScreenQuad& quad) const { return IsVisible(quad.Bounds()); }

  // Pixels that later draws paint opaquely: fills of one colour (of a
  // solid quad, or of a picture's span whose texels are alike) leave them
  // alone, since what they put there would only be painted over. None by
  // default; the rectangles must outlive the draws made while they are set.
  void SetCovered(std::span<const PixelRect> covered) { covered_ = covered; }
  // The pixels inside `clip` that a draw of a picture (or, with no
  // texture, of a solid quad in the tint) surely paints opaquely, for
  // SetCovered of the draws before it: none unless the quad is upright
  // and nothing it shows lets what is below through. A sliced picture's
  // middle piece (drawn, as it is by default) counts when its texels are
  // opaque, with the side pieces beside it or above and below it when
  // theirs are: up to two rectangles.
  static PixelRect OpaqueInterior(const Texture* texture, const ScreenQuad& quad, const Color& tint,
                                  const PixelRect& clip);
  static std::array<PixelRect, 2> OpaqueSlicedInterior(const Texture& texture,
                                                       const ScreenQuad& quad, Vector2 localSize,
                                                       const Rect& uv, const SliceBorders& borders,
                                                       const Color& tint, const PixelRect& clip,
                                                       float texelsPerUnit = 1.0f);

  void FillRect(const Rect& rect, const Color& color) {
    FillQuad(ScreenQuad::FromRect(rect), color);
  }
  void FillQuad(const ScreenQuad& quad, const Color& color);

  void DrawQuad(const Texture& texture, const ScreenQuad& quad, const Rect& uv,
                const Color& tint = Color::White());

  // A sliced picture: `localSize` is the rectangle's size in its own units,
  // in which the borders (texels of the picture) are measured after
  // dividing by `texelsPerUnit`. Borders that do not fit are shrunk in
  // proportion, as a button smaller than its corners would need.
  void DrawSliced(const Texture& texture, const ScreenQuad& quad, Vector2 localSize, const Rect& uv,
                  const SliceBorders& borders, const Color& tint = Color::White(),
                  FillCenter center = FillCenter::kYes, float texelsPerUnit = 1.0f);

  // A filled picture; with no texture the shown part is a solid quad in the
  // tint colour.
  void DrawFilled(const Texture* texture, const ScreenQuad& quad, const Rect& uv,
                  const ImageFill& fill, const Color& tint = Color::White());

  // A coverage bitmap at whole pixels, its top-left texel covering the
  // pixel whose lower-left corner is (left, top - 1).
  void DrawCoverage(const CoverageBitmap& bitmap, int left, int top, const Color& color);
  // A coverage bitmap stretched over a quad with bilinear sampling, for text
  // that is turned or scaled.
  void DrawCoverageQuad(const CoverageBitmap& bitmap, const ScreenQuad& quad, const Color& color);

 private:
  Framebuffer* target_ = nullptr;
  std::vector<PixelRect> clips_;
  PaintShortcuts shortcuts_ = PaintShortcuts::kOn;
  std::span<const PixelRect> covered_;
};

// The uv rectangle of a pixel rectangle of a texture.
Rect TexelRectToUv(const Texture& texture, const Rect& texels);

}  // namespace wardlux::engine
