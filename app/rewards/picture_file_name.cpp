/*
 * Refuses an unsuitable picture id with the first objection it meets: whole-string tests come
 * first, then a scan of each byte.
 */
#include "app/rewards/picture_file_name.h"

#include <string>

namespace wardlux::app {

engine::Status CheckPictureId(std::string_view id) {
  if (id.empty())
    return engine::Error{"the id is empty"};
  if (id == "." || id == "..")
    return engine::Error{"the id names a folder"};
  if (id.size() > kMaxPictureIdBytes)
    return engine::Error{"the id is longer than " + std::to_string(kMaxPictureIdBytes) + " bytes"};
  for (const char c : id) {
    // Where char is signed, the UTF-8 byte 0xC3 would be -61 and count as below 0x20; unsigned it
    // is 195 and passes.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\')
      return engine::Error{"the id holds a path separator"};
    if (byte < 0x20 || byte == 0x7F)
      return engine::Error{"the id holds a control character"};
  }
  return engine::Status::Success();
}

}  // namespace wardlux::app
