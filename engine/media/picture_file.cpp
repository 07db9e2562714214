#include "engine/media/picture_file.h"

#include <system_error>

#include "engine/core/files.h"
#include "engine/media/picture_decoder.h"

namespace wardlux::engine {

Result<TexturePtr> LoadPictureFile(const std::filesystem::path& path, const PictureLimits& limits) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size > kMaxPictureFileBytes) {
    return Error{path.string() + ": " + std::to_string(size) + " bytes, more than a picture " +
                 "file may have (" + std::to_string(kMaxPictureFileBytes) + ")"};
  }
  Result<std::vector<std::uint8_t>> bytes = ReadBinaryFile(path);
  if (!bytes)
    return bytes.GetError();
  Result<TexturePtr> picture = DecodePicture(*bytes, limits);
  if (!picture)
    return Error{path.string() + ": " + picture.ErrorMessage()};
  (*picture)->SetName(path.stem().string());
  return picture;
}

}  // namespace wardlux::engine
