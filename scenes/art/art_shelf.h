#pragma once
// Interface pictures painted ahead of time, so that a start need not paint
// them again. The build paints every picture once with the same painter
// and writes them to one file (wardlux-make-ui-art); the program reads that
// file and a painter whose picture is on the shelf, at the same size, takes
// it instead of painting. A picture missing from the shelf is painted as
// before, so a missing or unreadable file only costs time.
//
// The file: "WLXART01", the number of pictures (u32), then for each its
// name's length (u16) and name, its width and height (u32 each) and its
// RGBA pixels, top row first; little-endian throughout. A file that breaks
// this, or whose sizes run past its end, is refused whole.

#include <cstddef>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/media/texture.h"

namespace wardlux::scenes {

class ArtShelf {
 public:
  // Far more than the app's pictures need; a file past these is not ours.
  static constexpr std::size_t kMaxPictures = 1024;
  static constexpr std::size_t kMaxNameBytes = 128;
  static constexpr int kMaxSide = 4096;
  static constexpr std::uint64_t kMaxFileBytes = 64u << 20;

  ArtShelf() = default;

  static engine::Result<ArtShelf> Parse(std::span<const std::uint8_t> bytes);
  static engine::Result<ArtShelf> Read(const std::filesystem::path& path);
  // The pictures by their names; two of one name are an error.
  static engine::Result<std::vector<std::uint8_t>> Format(
      const std::vector<engine::TexturePtr>& pictures);
  static engine::Status Write(const std::filesystem::path& path,
                              const std::vector<engine::TexturePtr>& pictures);

  // The picture of that name and size, or null.
  engine::TexturePtr Find(const std::string& name, int width, int height) const;
  std::size_t Size() const { return pictures_.size(); }

 private:
  std::map<std::string, engine::TexturePtr, std::less<>> pictures_;
};

}  // namespace wardlux::scenes
