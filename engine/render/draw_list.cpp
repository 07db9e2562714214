// Filling the frame's draw list.

#include "engine/render/draw_list.h"

namespace wardlux::engine {

// The lists are emptied together because items hold positions in the quad, run and clip lists,
// which would dangle if only some were cleared.
void DrawList::Clear() {
  views_.clear();
  meshes_.clear();
  clips_.clear();
  items_.clear();
  quads_.clear();
  runs_.clear();
  skipped_ = 0;
}

int DrawList::AddClip(const Rect& screenRect) {
  clips_.push_back({screenRect});
  return static_cast<int>(clips_.size()) - 1;
}

void DrawList::AddQuad(const DrawQuad& quad, int clip) {
  // The size is read before the push below, so it is the new quad's own position.
  items_.push_back({DrawItemKind::kQuad, clip, static_cast<std::uint32_t>(quads_.size())});
  quads_.push_back(quad);
}

void DrawList::AddGlyphRun(const GlyphRun& run, int clip) {
  items_.push_back({DrawItemKind::kGlyphRun, clip, static_cast<std::uint32_t>(runs_.size())});
  runs_.push_back(run);
}

}  // namespace wardlux::engine
