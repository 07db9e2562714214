/*
 * Keeps a set of named textures that can be packed into one binary file and found again by name
 * and size. Format lays the pictures out as bytes and Write puts them in a file; Read loads a file
 * and hands it to Parse, which checks each length before using it and builds the shelf. Parse and
 * Format spell out the same layout separately, so a change to one needs the same change in the
 * other. Failures come back as error values, and a single bad picture refuses the whole set.
 */
#include "scenes/art/art_shelf.h"

#include <cstring>
#include <set>
#include <string_view>

#include "engine/audio/little_endian.h"
#include "engine/core/files.h"

namespace wardlux::scenes {

namespace {

// Eight bytes that open the file. Parse compares them exactly, so a file with a different mark is
// refused before its count is read.
constexpr std::string_view kMagic = "WLXART01";

// A cursor over bytes it does not own. U32, U16 and Take move forward without checking, so callers
// must ask Has for the full amount first.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // Subtracting from the size, rather than adding count to the offset, cannot overflow for a huge
  // count. It relies on offset_ never passing the end.
  bool Has(std::size_t count) const { return bytes_.size() - offset_ >= count; }
  std::size_t Left() const { return bytes_.size() - offset_; }
  std::uint32_t U32() {
    const std::uint32_t value = engine::ReadLittleEndian32(bytes_.data() + offset_);
    offset_ += 4;
    return value;
  }
  std::uint16_t U16() {
    const std::uint16_t value = engine::ReadLittleEndian16(bytes_.data() + offset_);
    offset_ += 2;
    return value;
  }
  std::span<const std::uint8_t> Take(std::size_t count) {
    std::span<const std::uint8_t> taken = bytes_.subspan(offset_, count);
    offset_ += count;
    return taken;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
};

}  // namespace

engine::Result<ArtShelf> ArtShelf::Parse(std::span<const std::uint8_t> bytes) {
  Reader in(bytes);
  // Asks for the mark and the count together, 12 bytes, so U32 below needs no test of its own. The
  // order matters: Take may run only once Has has succeeded. A file of no pictures is exactly
  // these 12 bytes and gives an empty shelf.
  if (!in.Has(kMagic.size() + 4) ||
      std::memcmp(in.Take(kMagic.size()).data(), kMagic.data(), kMagic.size()) != 0) {
    return engine::Error{"not a file of painted pictures"};
  }
  const std::uint32_t count = in.U32();
  if (count > kMaxPictures)
    return engine::Error{std::to_string(count) + " pictures, more than " +
                         std::to_string(kMaxPictures)};
  ArtShelf shelf;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::string where = "picture " + std::to_string(i);
    if (!in.Has(2))
      return engine::Error{where + ": cut short"};
    const std::size_t nameBytes = in.U16();
    if (nameBytes == 0 || nameBytes > kMaxNameBytes)
      return engine::Error{where + ": a name of " + std::to_string(nameBytes) + " bytes"};
    // The 8 covers the width and height that follow the name; a three-byte name needs 11 bytes
    // here.
    if (!in.Has(nameBytes + 8))
      return engine::Error{where + ": cut short"};
    std::span<const std::uint8_t> nameSpan = in.Take(nameBytes);
    std::string name(nameSpan.begin(), nameSpan.end());
    const std::uint32_t width = in.U32();
    const std::uint32_t height = in.U32();
    // The sides are limited before they are multiplied or cast to int, and a zero side is refused.
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
      return engine::Error{where + " (" + name + "): " + std::to_string(width) + " x " +
                           std::to_string(height) + " pixels"};
    }
    // Starting from size_t keeps the product out of 32-bit arithmetic. The size is checked against
    // the bytes left before a texture is created, so a short file cannot ask for a large one.
    const std::size_t pixelBytes = std::size_t{width} * height * sizeof(engine::Color32);
    if (!in.Has(pixelBytes))
      return engine::Error{where + " (" + name + "): cut short"};
    engine::Result<engine::TexturePtr> texture =
        engine::Texture::Create(static_cast<int>(width), static_cast<int>(height));
    if (!texture.Ok())
      return texture.GetError();
    std::span<const std::uint8_t> pixels = in.Take(pixelBytes);
    // Pixels are copied as they lie in memory, in the form Format writes them, with no conversion
    // of channels or rows.
    std::memcpy((*texture)->MutablePixels().data(), pixels.data(), pixelBytes);
    (*texture)->SetName(name);
    (*texture)->SetWrap(engine::TextureWrap::kClamp);
    // The name may already have been moved from when emplace refuses a duplicate, so the message
    // gives only the picture's index.
    if (!shelf.pictures_.emplace(std::move(name), std::move(*texture)).second)
      return engine::Error{where + ": a second picture of its name"};
  }
  // The pictures must use up the file exactly; a count that is too low shows up here as leftover
  // bytes.
  if (in.Left() != 0)
    return engine::Error{std::to_string(in.Left()) + " bytes after the last picture"};
  return shelf;
}

engine::Result<ArtShelf> ArtShelf::Read(const std::filesystem::path& path) {
  engine::Result<std::vector<std::uint8_t>> bytes = engine::ReadBinaryFile(path, kMaxFileBytes);
  if (!bytes.Ok())
    return bytes.GetError();
  // Parse knows nothing of the path, so it is put in front of the message here.
  engine::Result<ArtShelf> shelf = Parse(*bytes);
  if (!shelf.Ok())
    return engine::Error{path.string() + ": " + shelf.ErrorMessage()};
  return shelf;
}

// Refuses the counts, empty or overlong names and duplicates that Parse would refuse. The pictures
// must not be null, and their order is kept in the bytes.
engine::Result<std::vector<std::uint8_t>> ArtShelf::Format(
    const std::vector<engine::TexturePtr>& pictures) {
  if (pictures.size() > kMaxPictures)
    return engine::Error{std::to_string(pictures.size()) + " pictures, more than " +
                         std::to_string(kMaxPictures)};
  std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
  engine::AppendLittleEndian32(out, static_cast<std::uint32_t>(pictures.size()));
  std::set<std::string, std::less<>> names;
  for (const engine::TexturePtr& picture : pictures) {
    const std::string& name = picture->Name();
    if (name.empty() || name.size() > kMaxNameBytes)
      return engine::Error{"a picture named \"" + name + "\""};
    if (!names.insert(name).second)
      return engine::Error{"two pictures named \"" + name + "\""};
    engine::AppendLittleEndian16(out, static_cast<std::uint32_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
    engine::AppendLittleEndian32(out, static_cast<std::uint32_t>(picture->Width()));
    engine::AppendLittleEndian32(out, static_cast<std::uint32_t>(picture->Height()));
    std::span<const engine::Color32> pixels = picture->Pixels();
    const auto* first = reinterpret_cast<const std::uint8_t*>(pixels.data());
    out.insert(out.end(), first, first + pixels.size_bytes());
  }
  return out;
}

engine::Status ArtShelf::Write(const std::filesystem::path& path,
                               const std::vector<engine::TexturePtr>& pictures) {
  // Everything is formatted before the file is touched, so a refused picture leaves an existing
  // file as it was.
  engine::Result<std::vector<std::uint8_t>> bytes = Format(pictures);
  if (!bytes.Ok())
    return bytes.GetError();
  return engine::WriteFileAtomically(path, *bytes);
}

// A picture of the right name but another size is treated as absent, so callers get either the
// exact size they asked for or null.
engine::TexturePtr ArtShelf::Find(const std::string& name, int width, int height) const {
  auto found = pictures_.find(name);
  if (found == pictures_.end() || found->second->Width() != width ||
      found->second->Height() != height) {
    return nullptr;
  }
  return found->second;
}

}  // namespace wardlux::scenes
