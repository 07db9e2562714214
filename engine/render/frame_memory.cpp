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
    const PixelRect area = PixelRect::Covering(kept.clip.Scaled(scale));
    rows = rows.Intersect({area.y0, area.y1});
  }
  if (item.kind == DrawItemKind::kQuad) {
    const DrawQuad& quad = list.Quad(item);
    kept.quad = quad;
    kept.texture = quad.texture ? quad.texture->weak_from_this() : std::weak_ptr<const Texture>{};
    kept.textureVersion = quad.texture ? quad.texture->PixelVersion() : 0;
    Rect bounds = quad.quad.Bounds();
    kept.rows = RowsOf(bounds.Scaled(scale), rows);
    return;
  }
  const GlyphRun& run = list.Run(item);
  kept.run = run;
  kept.run.text = {};
  kept.text.assign(run.text);
  if (run.boxClip == BoxClip::kToBox) {
    // The painter clips the text to the pixels its box covers.
    const PixelRect box = PixelRect::Covering(run.quad.Bounds().Scaled(scale));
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
  if (next_.size() < count)
    next_.resize(count);
  const RowBand all{0, now.height};
  const auto item = [&](std::size_t j) -> const DrawItem& { return items[now.first + j]; };
  RowBand changed;
  // Once every row is to be painted, where the lists part no longer counts.
  const auto everything = [&] { return now.viewRows.Hull(changed).Intersect(all) == all; };
  std::size_t i = 0;
  std::size_t j = 0;
  while (j < count) {
    const bool old = !whole && i < keptCount_;
    if (old && Same(kept_[i], list, item(j))) {
      std::swap(next_[j], kept_[i]);
      ++i;
      ++j;
      continue;
    }
    if (old && !everything()) {
      // Items put in or taken out shift the rest; the nearer of the two
      // lines the lists up again.
      std::size_t removed = 0;
      std::size_t inserted = 0;
      for (std::size_t d = 1; d <= kLookAhead && !removed && !inserted; ++d) {
        if (i + d < keptCount_ && Same(kept_[i + d], list, item(j)))
          removed = d;
        else if (j + d < count && Same(kept_[i], list, item(j + d)))
          inserted = d;
      }
      if (removed > 0) {
        for (; removed > 0; --removed, ++i)
          changed = changed.Hull(kept_[i].rows);
        continue;
      }
      if (inserted > 0) {
        for (; inserted > 0; --inserted, ++j) {
          Keep(next_[j], list, item(j), now);
          changed = changed.Hull(next_[j].rows);
        }
        continue;
      }
    }
    // An item in place of another; under other conditions than the last
    // frame's, every item, so that its rows are worked out again.
    if (old) {
      changed = changed.Hull(kept_[i].rows);
      ++i;
    }
    Keep(next_[j], list, item(j), now);
    changed = changed.Hull(next_[j].rows);
    ++j;
  }
  for (; i < keptCount_; ++i)
    changed = changed.Hull(kept_[i].rows);
  std::swap(kept_, next_);
  keptCount_ = count;
  if (whole)
    return all;
  return now.viewRows.Hull(changed).Intersect(all);
}

}  // namespace wardlux::engine
