// Face lookup and the per-size glyph cache of a font chain.

#include "engine/render/font_chain.h"

#include <algorithm>
#include <cassert>

namespace wardlux::engine {

FontChain::FontChain(std::vector<Font*> faces) : faces_(std::move(faces)) {
  assert(!faces_.empty());
}

// The size is clamped before the lookup, so all sizes past a limit share that limit's cache. The
// pointer in lastCache_ stays good when sizes_ grows: each SizeCache is a heap object of its own,
// and entries are not erased.
FontChain::SizeCache& FontChain::CacheFor(int pixelSize) {
  pixelSize = std::clamp(pixelSize, Font::kMinPixelSize, Font::kMaxPixelSize);
  if (lastCache_ && lastCache_->pixelSize == pixelSize)
    return *lastCache_;
  auto found = sizes_.find(pixelSize);
  if (found == sizes_.end()) {
    auto cache = std::make_unique<SizeCache>();
    cache->pixelSize = pixelSize;
    found = sizes_.emplace(pixelSize, std::move(cache)).first;
  }
  lastCache_ = found->second.get();
  return *lastCache_;
}

ChainGlyph FontChain::GetGlyph(int pixelSize, char32_t codepoint) {
  SizeCache& cache = CacheFor(pixelSize);
  // A null glyph marks an ASCII slot not yet resolved; Resolve always stores an address, so a
  // filled slot is never worked out twice.
  if (codepoint < 128) {
    if (cache.ascii[codepoint].glyph)
      return cache.ascii[codepoint];
  } else if (auto found = cache.glyphs.find(codepoint); found != cache.glyphs.end()) {
    return found->second;
  }
  return Resolve(cache, codepoint);
}

ChainGlyph FontChain::Resolve(SizeCache& cache, char32_t codepoint) {
  ++resolved_;
  // No face has it: the first face's box, whose glyph index 0 never kerns.
  std::uint32_t face = 0;
  // The first match wins: if only faces 1 and 2 have the code point, face becomes 1.
  for (std::uint32_t i = 0; i < faces_.size(); ++i) {
    if (faces_[i]->HasGlyph(codepoint)) {
      face = i;
      break;
    }
  }
  // The chain keeps the glyph's address rather than a copy, so the face must leave its rendered
  // glyphs where they are.
  const ChainGlyph found{&faces_[face]->GetGlyph(cache.pixelSize, codepoint), face};
  if (codepoint < 128)
    cache.ascii[codepoint] = found;
  else
    cache.glyphs.emplace(codepoint, found);
  return found;
}

bool FontChain::HasGlyph(char32_t codepoint) const {
  return std::any_of(faces_.begin(), faces_.end(),
                     [codepoint](const Font* face) { return face->HasGlyph(codepoint); });
}

float FontChain::Kerning(int pixelSize, const ChainGlyph& left, const ChainGlyph& right) const {
  // Glyph indices mean nothing in another face's kerning table.
  if (left.face != right.face || left.face >= faces_.size())
    return 0;
  return faces_[left.face]->Kerning(pixelSize, *left.glyph, *right.glyph);
}

// A face shared with another chain is counted in both sums.
std::size_t FontChain::RenderedGlyphCount() const {
  std::size_t count = 0;
  for (const Font* face : faces_)
    count += face->RenderedGlyphCount();
  return count;
}

}  // namespace wardlux::engine
