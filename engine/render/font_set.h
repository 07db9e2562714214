#pragma once
// The fonts the UI draws with: a regular and a bold face, loaded once from
// configurable paths (DejaVu Sans from fonts-dejavu-core by default).

#include <filesystem>
#include <memory>

#include "engine/core/result.h"
#include "engine/render/font.h"

namespace wardlux {

enum class FontWeight { kRegular, kBold };

struct FontPaths {
  std::filesystem::path regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::filesystem::path bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

class FontSet {
 public:
  // Both faces must load; a missing bold face is a broken installation, not
  // something to paper over with synthetic emboldening.
  static Result<std::unique_ptr<FontSet>> Load(const FontPaths& paths = {});

  Font& Regular() const { return *regular_; }
  Font& Bold() const { return *bold_; }
  Font& Get(FontWeight weight) const { return weight == FontWeight::kBold ? *bold_ : *regular_; }

 private:
  FontSet() = default;

  std::unique_ptr<Font> regular_;
  std::unique_ptr<Font> bold_;
};

}  // namespace wardlux
