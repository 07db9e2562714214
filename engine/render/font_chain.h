#pragma once
// The faces that draw one weight of text together, in order: a code point
// comes from the first face that has its own glyph for it, and only when no
// face has one does the first face's missing-glyph box show. The vertical
// measures are the first face's, so a line is as tall whichever faces its
// glyphs come from. Kerning applies only between two glyphs of one face.
//
// Which face serves a code point is worked out once per pixel size and kept
// (the answer that no face has it too), so steady-state text only looks
// glyphs up. A FontChain belongs to the main thread and does not own its
// faces.

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/chain_glyph.h"
#include "engine/render/font.h"
#include "engine/render/font_metrics.h"

namespace wardlux::engine {

class FontChain {
 public:
  // `faces` holds at least one face; they must outlive the chain.
  explicit FontChain(std::vector<Font*> faces);
  FontChain(const FontChain&) = delete;
  FontChain& operator=(const FontChain&) = delete;

  Font& Primary() const { return *faces_.front(); }
  std::span<Font* const> Faces() const { return faces_; }

  ChainGlyph GetGlyph(int pixelSize, char32_t codepoint);
  const FontMetrics& Metrics(int pixelSize) { return Primary().Metrics(pixelSize); }
  // Whether any face has its own glyph for `codepoint`.
  bool HasGlyph(char32_t codepoint) const;
  // The kerning adjustment between two glyphs of this chain: the face's
  // own when both come from one face, else zero.
  float Kerning(int pixelSize, const ChainGlyph& left, const ChainGlyph& right) const;

  // How many times a code point's face was worked out, and how many glyphs
  // the faces have rendered, for tests and statistics.
  std::size_t ResolvedCount() const { return resolved_; }
  std::size_t RenderedGlyphCount() const;

 private:
  struct SizeCache {
    int pixelSize = 0;
    // Direct slots for ASCII, the bulk of most text.
    std::array<ChainGlyph, 128> ascii{};
    std::unordered_map<char32_t, ChainGlyph> glyphs;
  };

  SizeCache& CacheFor(int pixelSize);
  ChainGlyph Resolve(SizeCache& cache, char32_t codepoint);

  std::vector<Font*> faces_;
  std::unordered_map<int, std::unique_ptr<SizeCache>> sizes_;
  SizeCache* lastCache_ = nullptr;
  std::size_t resolved_ = 0;
};

}  // namespace wardlux::engine
