// Font lookup with fontconfig. The family's face is the best match of a
// pattern naming the family and weight; the fallbacks come from the same
// pattern's sorted list, in its order, each kept only if it adds a useful
// number of code points to what the faces before it cover. Faces of the
// family itself (its italics, its other weights) are left out of the
// fallbacks: they would take the few places for little coverage and set
// the odd glyph in the wrong style.

#include "engine/render/system_fonts.h"

#include "engine/render/font_weight.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <optional>
#include <string>

namespace wardlux::engine {
namespace {

// A fallback that adds fewer code points than this is not worth a place.
constexpr int kMinAddedCodepoints = 16;

struct ConfigDeleter {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
struct CharSetDeleter {
  void operator()(FcCharSet* set) const { FcCharSetDestroy(set); }
};
using ConfigPtr = std::unique_ptr<FcConfig, ConfigDeleter>;
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
using FontSetPtr = std::unique_ptr<FcFontSet, FontSetDeleter>;
using CharSetPtr = std::unique_ptr<FcCharSet, CharSetDeleter>;

const FcChar8* AsFc(const std::string& text) {
  return reinterpret_cast<const FcChar8*>(text.c_str());
}

// A pattern for `family` at `weight`, upright, with the configuration's
// substitutions applied as a match needs.
PatternPtr RequestPattern(FcConfig* config, const std::string& family, FontWeight weight) {
  PatternPtr pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, AsFc(family));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT,
                      weight == FontWeight::kBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

// Whether any of the face's family names is `family` (a face may list
// several, such as "DejaVu Sans" and "DejaVu Sans Condensed").
bool IsOfFamily(FcPattern* face, const std::string& family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(face, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(name, AsFc(family)) == 0)
      return true;
  }
  return false;
}

bool IsOutline(FcPattern* face) {
  FcBool outline = FcFalse;
  return FcPatternGetBool(face, FC_OUTLINE, 0, &outline) == FcResultMatch && outline;
}

bool IsColor(FcPattern* face) {
  FcBool color = FcFalse;
  return FcPatternGetBool(face, FC_COLOR, 0, &color) == FcResultMatch && color;
}

bool IsBold(FcPattern* face) {
  int weight = 0;
  return FcPatternGetInteger(face, FC_WEIGHT, 0, &weight) == FcResultMatch &&
         weight >= FC_WEIGHT_DEMIBOLD;
}

std::optional<FontFile> FileOf(FcPattern* face) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(face, FC_FILE, 0, &file) != FcResultMatch)
    return std::nullopt;
  int index = 0;
  FcPatternGetInteger(face, FC_INDEX, 0, &index);
  return FontFile{reinterpret_cast<const char*>(file), index};
}

bool Contains(const std::vector<FontFile>& files, const FontFile& file) {
  for (const FontFile& f : files) {
    if (f.path == file.path && f.index == file.index)
      return true;
  }
  return false;
}

const char* WeightName(FontWeight weight) {
  return weight == FontWeight::kBold ? "bold" : "regular";
}

Result<std::vector<FontFile>> FindWeight(FcConfig* config, const FontRequest& request,
                                         FontWeight weight) {
  PatternPtr pattern = RequestPattern(config, request.family, weight);
  FcResult result = FcResultNoMatch;
  // Untrimmed: fontconfig's own trimming counts the family's other styles
  // as coverage, and those are passed over here.
  FontSetPtr sorted(FcFontSort(config, pattern.get(), FcFalse, nullptr, &result));
  // The configuration always offers something; it is the family's own face
  // only if its name says so.
  if (!sorted || sorted->nfont == 0 || !IsOfFamily(sorted->fonts[0], request.family)) {
    return Error{"no font of the family '" + request.family + "' is installed"};
  }
  FcPattern* primary = sorted->fonts[0];
  if (weight == FontWeight::kBold && !IsBold(primary))
    return Error{"the font family '" + request.family + "' has no bold face"};
  std::optional<FontFile> primaryFile = FileOf(primary);
  if (!primaryFile || !IsOutline(primary)) {
    return Error{"the " + std::string(WeightName(weight)) + " face of the font family '" +
                 request.family + "' has no outline file"};
  }

  std::vector<FontFile> files{*primaryFile};
  CharSetPtr covered(FcCharSetCreate());
  auto covers = [&](FcPattern* face, int atLeast) {
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(face, FC_CHARSET, 0, &charset) != FcResultMatch)
      return false;
    if (static_cast<int>(FcCharSetSubtractCount(charset, covered.get())) < atLeast)
      return false;
    CharSetPtr merged(FcCharSetUnion(covered.get(), charset));
    if (merged)
      covered = std::move(merged);
    return true;
  };
  covers(primary, 0);

  std::size_t fallbacks = 0;
  for (int i = 1; i < sorted->nfont && fallbacks < request.maxFallbacks; ++i) {
    FcPattern* face = sorted->fonts[i];
    std::optional<FontFile> file = FileOf(face);
    if (!file || !IsOutline(face) || IsOfFamily(face, request.family) || Contains(files, *file))
      continue;
    if (!covers(face, kMinAddedCodepoints))
      continue;
    files.push_back(*file);
    ++fallbacks;
  }

  for (const std::string& family : request.extraFamilies) {
    PatternPtr extra = RequestPattern(config, family, weight);
    FcResult matched = FcResultNoMatch;
    PatternPtr face(FcFontMatch(config, extra.get(), &matched));
    // An extra family that is not installed matches some other face, which
    // is no use here.
    if (!face || !IsOfFamily(face.get(), family) || !(IsOutline(face.get()) || IsColor(face.get())))
      continue;
    std::optional<FontFile> file = FileOf(face.get());
    if (file && !Contains(files, *file))
      files.push_back(*file);
  }
  return files;
}

}  // namespace

Result<FontPaths> FindSystemFonts(const FontRequest& request) {
  ConfigPtr config(FcInitLoadConfigAndFonts());
  if (!config)
    return Error{"cannot read the font configuration"};
  Result<std::vector<FontFile>> regular = FindWeight(config.get(), request, FontWeight::kRegular);
  if (!regular)
    return regular.GetError();
  Result<std::vector<FontFile>> bold = FindWeight(config.get(), request, FontWeight::kBold);
  if (!bold)
    return bold.GetError();
  return FontPaths{std::move(regular).Value(), std::move(bold).Value()};
}

}  // namespace wardlux::engine
