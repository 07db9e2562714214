/*
 * Runs the bake as a chain of steps in which the first failure ends the work with an error. The
 * design is parsed and the template's size checked before any of the design's own pictures is
 * decoded; then come each part's fill, the mask, the in-place bake and the PNG encoding. The fills
 * reach the bake as plain pointers, so the textures behind them have to stay held until it is
 * over.
 */
#include "app/editor/design_bake.h"

#include <array>
#include <string>
#include <utility>

#include "app/editor/shirt_design.h"
#include "app/editor/shirt_template_bake.h"
#include "app/editor/solid_color_texture.h"
#include "engine/core/files.h"
#include "engine/media/picture_decoder.h"
#include "engine/media/png_encoder.h"

namespace wardlux::app {

namespace {

engine::Result<std::vector<std::uint8_t>> ReadPictureBytes(const std::filesystem::path& path,
                                                           const DesignBakeLimits& limits) {
  return engine::ReadBinaryFile(path, limits.maxPictureBytes);
}

engine::Result<engine::TexturePtr> ReadPicture(const std::filesystem::path& path,
                                               const DesignBakeLimits& limits) {
  engine::Result<std::vector<std::uint8_t>> bytes = ReadPictureBytes(path, limits);
  if (!bytes)
    return bytes.GetError();
  engine::Result<engine::TexturePtr> picture = engine::DecodePicture(*bytes, limits.pictures);
  // The decoder is given only bytes, so the path is put into its message here; callers then add
  // the picture's role in front.
  if (!picture)
    return engine::Error{path.string() + ": " + picture.ErrorMessage()};
  return picture;
}

// Only the mask's red is read by the bake.
engine::Result<engine::ChannelPicture> ReadMask(const std::filesystem::path& path,
                                                const DesignBakeLimits& limits) {
  engine::Result<std::vector<std::uint8_t>> bytes = ReadPictureBytes(path, limits);
  if (!bytes)
    return bytes.GetError();
  engine::Result<engine::ChannelPicture> mask = engine::DecodePictureRed(*bytes, limits.pictures);
  if (!mask)
    return engine::Error{path.string() + ": " + mask.ErrorMessage()};
  return mask;
}

engine::Result<engine::TexturePtr> FillOf(const PartDesign& part, const char* member,
                                          const std::filesystem::path& folder,
                                          const DesignBakeLimits& limits) {
  // A colour part needs no file at all; only a picture part goes on to the folder and the limits.
  if (part.kind == PartDesign::Kind::kColor)
    return SolidColorTexture(part.color.ToColor());
  engine::Result<engine::TexturePtr> picture = ReadPicture(folder / part.texture, limits);
  if (!picture)
    return engine::Error{std::string("the ") + member + "'s picture: " + picture.ErrorMessage()};
  (*picture)->SetWrap(part.wrap);
  return picture;
}

}  // namespace

engine::Result<std::vector<std::uint8_t>> BakeDesignFile(const DesignBakeFiles& files,
                                                         const DesignBakeLimits& limits) {
  engine::Result<std::string> text = engine::ReadTextFile(files.design, limits.maxDesignBytes);
  if (!text)
    return text.GetError();
  engine::Result<ShirtDesign> design = ParseShirtDesign(*text);
  if (!design)
    return engine::Error{"the design " + files.design.string() + ": " + design.ErrorMessage()};

  engine::Result<engine::TexturePtr> shirt = ReadPicture(files.shirtTemplate, limits);
  if (!shirt)
    return engine::Error{"the template: " + shirt.ErrorMessage()};
  if ((*shirt)->Width() != kShirtTemplateWidth || (*shirt)->Height() != kShirtTemplateHeight) {
    return engine::Error{"the template " + files.shirtTemplate.string() + " is " +
                         std::to_string((*shirt)->Width()) + " x " +
                         std::to_string((*shirt)->Height()) +
                         " pixels; a Roblox shirt template is 585 x 559"};
  }
  // Picture names are taken relative to the design's folder, not the working directory: for
  // "designs/a.json" the texture "cat.png" is read from "designs/cat.png".
  const std::filesystem::path folder = files.design.parent_path();
  // Same order as BodyPart (torso 0, left arm 1, right arm 2), since the position here becomes the
  // index into the fills. The text beside each part is used only in error messages.
  const std::array<std::pair<const std::optional<PartDesign>*, const char*>, kBodyPartCount> parts{
      {{&design->torso, "torso"}, {&design->leftArm, "leftArm"}, {&design->rightArm, "rightArm"}}};
  // Owns the textures that the fills merely point to.
  std::array<engine::TexturePtr, kBodyPartCount> held;
  // Starts with every entry null, and a part the design leaves out keeps its null.
  PartFills fills{};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::optional<PartDesign>& part = *parts[i].first;
    if (!part)
      continue;
    engine::Result<engine::TexturePtr> fill = FillOf(*part, parts[i].second, folder, limits);
    if (!fill)
      return fill.GetError();
    held[i] = std::move(*fill);
    fills[i] = held[i].get();
  }
  // The template is ours to bake into, and the mask is read last: the memory
  // its image data inflates into is free again when the PNG is encoded.
  engine::Result<engine::ChannelPicture> mask = ReadMask(files.mask, limits);
  if (!mask)
    return engine::Error{"the mask: " + mask.ErrorMessage()};
  if (engine::Status baked = BakeShirtTemplateInPlace(**shirt, *mask, fills); !baked)
    return engine::Error{"the mask " + files.mask.string() + ": " + baked.ErrorMessage()};
  *mask = {};
  // Releases the fill textures before encoding. This has to come after the bake, because the
  // pointers in the fills dangle from here on.
  held = {};
  return engine::EncodePng(**shirt);
}

}  // namespace wardlux::app
