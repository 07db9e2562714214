#pragma once
// One face on disk: its file and, for a collection, which face inside it.
// A plain path names the file's first face.

#include <filesystem>
#include <utility>

namespace wardlux::engine {

struct FontFile {
  FontFile(std::filesystem::path path, long index = 0) : path(std::move(path)), index(index) {}

  std::filesystem::path path;
  // The face's index in its file as FreeType counts it; above 0xFFFF it
  // also names a variable font's instance.
  long index = 0;
};

}  // namespace wardlux::engine
