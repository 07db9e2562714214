/*
 * Reads a whole file into memory, decodes it and names the texture after the file. A decoding
 * error gets the path put before it here, while a read error is passed on as it came.
 */
#include "engine/media/picture_file.h"

#include "engine/core/files.h"
#include "engine/media/picture_decoder.h"

namespace wardlux::engine {

Result<TexturePtr> LoadPictureFile(const std::filesystem::path& path, const PictureLimits& limits) {
  Result<std::vector<std::uint8_t>> bytes = ReadBinaryFile(path, kMaxPictureFileBytes);
  if (!bytes)
    return bytes.GetError();
  Result<TexturePtr> picture = DecodePicture(*bytes, limits);
  if (!picture)
    return Error{path.string() + ": " + picture.ErrorMessage()};
  (*picture)->SetName(path.stem().string());
  return picture;
}

}  // namespace wardlux::engine
