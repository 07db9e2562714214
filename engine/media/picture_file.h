#pragma once
// Pictures that ship with the app (the editor's template, mask, fills and
// overlays), read from a file into a texture.

#include <cstddef>
#include <filesystem>

#include "engine/core/result.h"
#include "engine/media/picture_limits.h"
#include "engine/media/texture.h"

namespace wardlux::engine {

// A file this large is no picture of ours: refused before it is read.
inline constexpr std::size_t kMaxPictureFileBytes = 64u << 20;

// A PNG or JPEG file, decoded whole. The texture is named by the file's
// stem ("stripes" for textures/stripes.png), so dumps of the scene show
// which picture a widget holds, and wraps by repeat. Errors start with the
// path.
Result<TexturePtr> LoadPictureFile(const std::filesystem::path& path,
                                   const PictureLimits& limits = {});

}  // namespace wardlux::engine
