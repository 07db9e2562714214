// Telling which rows of a frame differ from the last one.

#include "engine/render/frame_memory.h"

#include <cmath>

#include "engine/render/pixel_rect.h"

namespace wardlux::engine {
namespace {

// The whole rows that a rectangle's pixels lie in, inside `within`.
RowBand RowsOf(const Rect& bounds, RowBand within) {
  if (!std::isfinite(bounds.y) || !std::isfinite(bounds.height))
    return within;
  const float low = std::floor(bounds.y);
  const float high = std::ceil(bounds.YMax());
  const auto clamp = [&](float v) {
    return static_cast<int>(
        std::clamp(v, static_cast<float>(within.begin), static_cast<float>(within.end)));
  };
  return RowBand{clamp(low), clamp(high)}.Intersect(within);
}

Rect ScaledRect(const Rect& r, float s) {
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

}  // namespace

bool FrameMemory::Same(const KeptItem& kept, const DrawList& list, const DrawItem& item) {
  if (kept.kind != item.kind || kept.clipped != (item.clip >= 0))
    return false;
  if (item.clip >= 0 &&
      !(kept.clip == list.Clips()[static_cast<std::size_t>(item.clip)].screenRect))
    return false;
  if (item.kind == DrawItemKind::kQuad) {
    const DrawQuad& quad = list.Quad(item);
    if (!(quad == kept.quad))
      return false;
    return !quad.texture ||
           (!kept.texture.expired() && quad.texture->PixelVersion() == kept.textureVersion);
  }
  const GlyphRun& run = list.Run(item);
  GlyphRun bare = run;
  bare.text = {};
  return bare == kept.run && run.text == kept.text;
}

void FrameMemory::Keep(KeptItem& kept, const DrawList& list, const DrawItem& item,
                       const FrameConditions& now) const {
  const float scale = now.renderScale;
  kept.kind = item.kind;
  kept.clipped = item.clip >= 0;
  RowBand rows{0, now.height};
  if (kept.clipped) {
    kept.clip = list.Clips()[static_cast<std::size_t>(item.clip)].screenRect;
    const PixelRect area = PixelRect::Covering(ScaledRect(kept.clip, scale));
    rows = rows.Intersect({area.y0, area.y1});
  }
  if (item.kind == DrawItemKind::kQuad) {
    const DrawQuad& quad = list.Quad(item);
    kept.quad = quad;
    kept.texture = quad.texture ? quad.texture->weak_from_this() : std::weak_ptr<const Texture>{};
    kept.textureVersion = quad.texture ? quad.texture->PixelVersion() : 0;
    Rect bounds = quad.quad.Bounds();
    kept.rows = RowsOf(ScaledRect(bounds, scale), rows);
    return;
  }
  const GlyphRun& run = list.Run(item);
  kept.run = run;
  kept.run.text = {};
  kept.text.assign(run.text);
  if (run.boxClip == BoxClip::kToBox) {
    // The painter clips the text to the pixels its box covers.
    const PixelRect box = PixelRect::Covering(ScaledRect(run.quad.Bounds(), scale));
    rows = rows.Intersect({box.y0, box.y1});
  }
  kept.rows = rows;
}

RowBand FrameMemory::Update(const DrawList& list, const FrameConditions& now,
                            const Framebuffer& target) {
  const bool whole = !known_ || !(now == conditions_) || target.Revision() != revision_;
  known_ = false;
  conditions_ = now;
  const std::vector<DrawItem>& items = list.Items();
  const std::size_t count = items.size() > now.first ? items.size() - now.first : 0;
  if (kept_.size() < count)
    kept_.resize(count);
  RowBand changed;
  for (std::size_t i = 0; i < count; ++i) {
    const DrawItem& item = items[now.first + i];
    KeptItem& kept = kept_[i];
    // Under other conditions every item's rows are worked out again.
    if (!whole && i < keptCount_ && Same(kept, list, item))
      continue;
    if (i < keptCount_)
      changed = changed.Hull(kept.rows);
    Keep(kept, list, item, now);
    changed = changed.Hull(kept.rows);
  }
  for (std::size_t i = count; i < keptCount_; ++i)
    changed = changed.Hull(kept_[i].rows);
  keptCount_ = count;
  const RowBand all{0, now.height};
  if (whole)
    return all;
  return now.viewRows.Hull(changed).Intersect(all);
}

}  // namespace wardlux::engine
