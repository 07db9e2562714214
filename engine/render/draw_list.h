#pragma once
// Everything a frame shows, as plain items the renderer draws without
// knowing where they came from: the views (cameras) over the meshes, then
// the 2D items in draw order, each inside its clip area. The UI fills it;
// the renderer only reads it.
//
// The lists keep their capacity when cleared, so a steady frame fills them
// without allocating.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/math/rect.h"
#include "engine/render/draw_mesh.h"
#include "engine/render/draw_quad.h"
#include "engine/render/draw_view.h"
#include "engine/render/glyph_run.h"

namespace wardlux::engine {

// A clip area on the screen, in screen pixels, already cut down to the
// areas that enclose it.
struct DrawClip {
  Rect screenRect;
};

enum class DrawItemKind : std::uint8_t { kQuad, kGlyphRun };

// One 2D item: which list holds it, where, and its clip area (-1 none).
struct DrawItem {
  DrawItemKind kind = DrawItemKind::kQuad;
  int clip = -1;
  std::uint32_t index = 0;
};

class DrawList {
 public:
  void Clear();

  void AddView(const DrawView& view) { views_.push_back(view); }
  void AddMesh(const DrawMesh& mesh) { meshes_.push_back(mesh); }
  // The clip's index, for the items inside it.
  int AddClip(const Rect& screenRect);
  void AddQuad(const DrawQuad& quad, int clip);
  void AddGlyphRun(const GlyphRun& run, int clip);
  // Counts an item its maker left out because it could not show (behind
  // the camera, outside its clip), for the frame's statistics.
  void CountSkipped() { ++skipped_; }

  const std::vector<DrawView>& Views() const { return views_; }
  const std::vector<DrawMesh>& Meshes() const { return meshes_; }
  const std::vector<DrawClip>& Clips() const { return clips_; }
  const std::vector<DrawItem>& Items() const { return items_; }
  const DrawQuad& Quad(const DrawItem& item) const { return quads_[item.index]; }
  const GlyphRun& Run(const DrawItem& item) const { return runs_[item.index]; }
  std::size_t Skipped() const { return skipped_; }

 private:
  std::vector<DrawView> views_;
  std::vector<DrawMesh> meshes_;
  std::vector<DrawClip> clips_;
  std::vector<DrawItem> items_;
  std::vector<DrawQuad> quads_;
  std::vector<GlyphRun> runs_;
  std::size_t skipped_ = 0;
};

}  // namespace wardlux::engine
