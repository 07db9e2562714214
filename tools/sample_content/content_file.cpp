// Making content files from text and from drawn pictures.

#include "tools/sample_content/content_file.h"

#include <fstream>
#include <set>
#include <system_error>

#include "engine/media/png_encoder.h"

namespace wardlux::tools {
namespace {

// Content is gathered in memory as ContentFile entries by TextBytes and AddPngFile, then
// WriteGeneratedFiles puts it on disk in one go. It first asks CheckReplaceable whether the folder
// may be touched, then clears the old trees, then writes. An error stops the work at once, and
// files already removed or written stay that way.
engine::Status CheckReplaceable(const std::filesystem::path& folder, std::string_view marker) {
  std::error_code error;
  if (!std::filesystem::exists(folder, error)) {
    return engine::Status::Success();
  }
  if (!std::filesystem::is_directory(folder, error)) {
    return engine::Error{folder.string() + " is not a folder"};
  }
  if (std::filesystem::is_empty(folder, error)) {
    return engine::Status::Success();
  }
  // A README.md that is missing or cannot be read leaves firstLine empty, which fails the
  // comparison for any non-empty marker.
  std::ifstream readme(folder / "README.md");
  std::string firstLine;
  std::getline(readme, firstLine);
  if (firstLine != marker) {
    return engine::Error{"refusing to write into " + folder.string() +
                         ": it is not empty and holds no earlier output of this generator"};
  }
  return engine::Status::Success();
}

}  // namespace

std::vector<std::uint8_t> TextBytes(const std::string& text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

engine::Status AddPngFile(std::vector<ContentFile>& files, const std::string& path,
                          const engine::Result<engine::TexturePtr>& picture) {
  if (!picture) {
    return engine::Error{path + ": " + picture.ErrorMessage()};
  }
  // The first star unwraps the result, the second the texture pointer; the check above must come
  // before both.
  auto png = engine::EncodePng(**picture);
  if (!png) {
    return engine::Error{path + ": " + png.ErrorMessage()};
  }
  files.push_back({path, std::move(png).Value()});
  return engine::Status::Success();
}

engine::Status WriteGeneratedFiles(const std::filesystem::path& folder, std::string_view marker,
                                   const std::vector<ContentFile>& files) {
  if (engine::Status status = CheckReplaceable(folder, marker); !status) {
    return status;
  }
  // Keeps the first part of each path, so "apps/Wardlux/feeds/shirts.json" gives "apps", once per
  // tree. All clearing is done before the first write; clearing inside the write loop would delete
  // files just written.
  std::set<std::string> owned;
  for (const ContentFile& file : files) {
    owned.insert(std::filesystem::path(file.path).begin()->string());
  }
  std::error_code error;
  for (const std::string& entry : owned) {
    std::filesystem::remove_all(folder / entry, error);
    if (error) {
      return engine::Error{"cannot clear " + (folder / entry).string() + ": " + error.message()};
    }
  }
  for (const ContentFile& file : files) {
    const std::filesystem::path path = folder / file.path;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
      return engine::Error{"cannot create " + path.parent_path().string() + ": " + error.message()};
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.bytes.data()),
              static_cast<std::streamsize>(file.bytes.size()));
    // Closing flushes the buffer, so a late failure such as a full disk shows in the check below.
    out.close();
    if (!out) {
      return engine::Error{"cannot write " + path.string()};
    }
  }
  return engine::Status::Success();
}

}  // namespace wardlux::tools
