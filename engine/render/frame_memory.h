#pragma once
// What the last frame drew into its framebuffer, item by item, so that the
// next frame repaints only the rows where something differs: while a user
// turns the editor's avatar, its palettes below stay as they were drawn.
//
// Painting is the same, pixel for pixel, whichever rows a clip keeps: each
// row of a polygon is worked out from the row alone. So a frame drawn over
// the last one in the changed rows only is the frame drawn whole, provided
// the framebuffer still holds the last frame and every row that anything
// changed in is painted again. Items are compared with the one in the same
// place of the last frame, the lists lined up again past items put in or
// taken out (a swatch's marker); a pixel outside the changed rows is
// touched only by items that are the same, in the same order, as last
// time.
//
// Rows an item may paint: a picture's quad and a clipped text's box, cut to
// the item's clip area. A text that may overflow its box may paint anywhere
// in its clip area, or anywhere at all without one.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/rect.h"
#include "engine/render/draw_list.h"
#include "engine/render/framebuffer.h"
#include "engine/render/row_band.h"

namespace wardlux::engine {

// What, besides the items, makes a frame: when any of it differs from the
// last frame's, the whole frame is painted.
struct FrameConditions {
  const Framebuffer* target = nullptr;
  const Color32* pixels = nullptr;
  int width = 0;
  int height = 0;
  float renderScale = 1.0f;
  Color clearColor;
  // The first item drawn (the ones before a full-screen opaque picture are
  // not), and the rows the views and their clears paint, which are painted
  // again every frame.
  std::size_t first = 0;
  RowBand viewRows;

  bool operator==(const FrameConditions&) const = default;
};

class FrameMemory {
 public:
  // Remembers the items of `list` from `now.first` on and gives the rows
  // of `target` to paint again: the view rows, and the rows of every item
  // that differs from the one in its place last time (where either of them
  // lies), or was put in or taken out. All of the target's rows when the last
  // frame is not known, was drawn under other conditions, or the target
  // was written since.
  RowBand Update(const DrawList& list, const FrameConditions& now, const Framebuffer& target);

  // The rows that item `now.first + i` may paint, as Update worked them out.
  RowBand ItemRows(std::size_t i) const { return kept_[i].rows; }

  // The frame is drawn: the target holds it now.
  void Drawn(const Framebuffer& target) {
    revision_ = target.Revision();
    known_ = true;
  }
  // The next frame is painted whole.
  void Forget() { known_ = false; }

 private:
  struct KeptItem {
    DrawItemKind kind = DrawItemKind::kQuad;
    bool clipped = false;
    Rect clip;
    RowBand rows;
    DrawQuad quad;
    // A texture that died and one made where it lay are not the same.
    std::weak_ptr<const Texture> texture;
    std::uint64_t textureVersion = 0;
    // The run with no text of its own: its characters are kept in `text`.
    GlyphRun run;
    std::string text;
  };

  static bool Same(const KeptItem& kept, const DrawList& list, const DrawItem& item);
  void Keep(KeptItem& kept, const DrawList& list, const DrawItem& item,
            const FrameConditions& now) const;

  // How far past a difference the lists are searched for where they meet
  // again.
  static constexpr std::size_t kLookAhead = 16;

  // Kept entries beyond keptCount_ are storage for later frames; next_ is
  // where the next frame's are gathered, swapped in from kept_ where an
  // item is the same, so that neither list allocates once it has grown.
  std::vector<KeptItem> kept_;
  std::vector<KeptItem> next_;
  std::size_t keptCount_ = 0;
  FrameConditions conditions_;
  std::uint64_t revision_ = 0;
  bool known_ = false;
};

}  // namespace wardlux::engine
