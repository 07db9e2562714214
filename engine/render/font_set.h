#pragma once
// The fonts the UI draws with: a chain of faces for each of the regular and
// bold weights. They are found by family through the system's font
// configuration (DejaVu Sans from fonts-dejavu-core by default) or loaded
// from explicit files. A face that serves both weights is opened once.

#include <memory>
#include <vector>

#include "engine/core/result.h"
#include "engine/render/font.h"
#include "engine/render/font_chain.h"
#include "engine/render/font_paths.h"
#include "engine/render/font_request.h"
#include "engine/render/font_weight.h"

namespace wardlux::engine {

class FontSet {
 public:
  // The family's regular and bold faces must both be found and load; a
  // missing bold face is a broken installation, not something to paper
  // over with synthetic emboldening. A fallback that will not load is
  // left out.
  static Result<std::unique_ptr<FontSet>> Load(const FontRequest& request = {});
  // Every file must load, and each weight needs at least one.
  static Result<std::unique_ptr<FontSet>> LoadFiles(const FontPaths& paths);

  FontChain& Regular() const { return *regular_; }
  FontChain& Bold() const { return *bold_; }
  FontChain& Get(FontWeight weight) const {
    return weight == FontWeight::kBold ? *bold_ : *regular_;
  }

 private:
  enum class Fallbacks { kRequired, kOptional };

  FontSet() = default;
  static Result<std::unique_ptr<FontSet>> Open(const FontPaths& paths, Fallbacks fallbacks);
  Result<std::unique_ptr<FontChain>> OpenChain(const std::vector<FontFile>& files,
                                               const char* weightName, Fallbacks fallbacks);

  std::vector<std::unique_ptr<Font>> faces_;
  std::unique_ptr<FontChain> regular_;
  std::unique_ptr<FontChain> bold_;
};

}  // namespace wardlux::engine
