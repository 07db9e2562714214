// The media hot paths: encoding the baked shirt template (once per save, on
// the main thread, inside one frame), with libpng beside it at the
// settings worth weighing, and saving it; decoding catalog-icon-sized PNG
// and JPEG downloads (one per row as a list page builds).

#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bench/media/bake_picture.h"
#include "bench/media/libpng_encoder.h"
#include "engine/core/files.h"
#include "engine/media/picture_decoder.h"
#include "engine/media/png_encoder.h"
#include "engine/media/texture.h"
#include "tests/support/temp_dir.h"

namespace wardlux::bench {
namespace {

// The writers a bake could use: ours, and libpng at the settings worth
// weighing against it.
enum class PngWriter { kOurs, kLibpngLevel6, kLibpngLevel1Up, kLibpngLevel1 };

constexpr PngWriter kWriters[] = {PngWriter::kOurs, PngWriter::kLibpngLevel6,
                                  PngWriter::kLibpngLevel1Up, PngWriter::kLibpngLevel1};

std::string WriterName(PngWriter writer) {
  switch (writer) {
    case PngWriter::kOurs:
      return "ours";
    case PngWriter::kLibpngLevel6:
      return "libpng_level6";
    case PngWriter::kLibpngLevel1Up:
      return "libpng_level1_up";
    case PngWriter::kLibpngLevel1:
      return "libpng_level1";
  }
  return "?";
}

std::vector<std::uint8_t> Write(PngWriter writer, const engine::Texture& texture) {
  switch (writer) {
    case PngWriter::kOurs:
      return engine::EncodePng(texture).Value();
    case PngWriter::kLibpngLevel6:
      return bench::EncodePngWithLibpng(texture, 6, bench::LibpngFilters::kDefault);
    case PngWriter::kLibpngLevel1Up:
      return bench::EncodePngWithLibpng(texture, 1, bench::LibpngFilters::kUpOnly);
    case PngWriter::kLibpngLevel1:
      return bench::EncodePngWithLibpng(texture, 1, bench::LibpngFilters::kDefault);
  }
  return {};
}

void BM_EncodeBakePng(benchmark::State& state, bench::BakePicture picture, PngWriter writer) {
  const engine::Texture& texture = bench::BakePictureTexture(picture);
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::vector<std::uint8_t> png = Write(writer, texture);
    bytes = png.size();
    benchmark::DoNotOptimize(png);
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
}

// What saving a bake costs: the encoding and the atomic write of the file
// (a temporary file, flushed to the disk, renamed over the old one, the
// folder flushed). "kept" is a save with the encoder kept from the save
// before, as the editor keeps one; "first" is the first save, which makes
// the encoder and its buffers.
void BM_SaveBakePng(benchmark::State& state, bench::BakePicture picture, bool keptEncoder) {
  const engine::Texture& texture = bench::BakePictureTexture(picture);
  testing::TempDir folder;
  const std::filesystem::path path = folder / "SavedRobloxTemplate.png";
  std::optional<engine::PngEncoder> kept;
  if (keptEncoder)
    kept.emplace();
  std::size_t bytes = 0;
  // The two halves apart: the write's flushes wait on the disk, which
  // other work on the machine shares.
  double encodeSeconds = 0;
  double writeSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::optional<engine::PngEncoder> fresh;
    engine::PngEncoder& encoder = keptEncoder ? *kept : fresh.emplace();
    engine::Result<std::vector<std::uint8_t>> png = encoder.Encode(texture);
    const auto encoded = std::chrono::steady_clock::now();
    if (!png || !engine::WriteFileAtomically(path, *png)) {
      state.SkipWithError("the bake could not be saved");
      break;
    }
    encodeSeconds += std::chrono::duration<double>(encoded - start).count();
    writeSeconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - encoded).count();
    bytes = png->size();
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
  state.counters["encode_ms"] =
      benchmark::Counter(encodeSeconds * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["write_ms"] =
      benchmark::Counter(writeSeconds * 1e3, benchmark::Counter::kAvgIterations);
}

// Named BM_EncodeBakePng/<picture>/<writer>, every writer on every picture,
// so one run compares them under the same machine load.
const bool kEncodeBenchmarksRegistered = [] {
  for (bench::BakePicture picture : bench::AllBakePictures()) {
    for (PngWriter writer : kWriters) {
      std::string name = "BM_EncodeBakePng/" + std::string(bench::BakePictureName(picture)) + "/" +
                         WriterName(writer);
      benchmark::RegisterBenchmark(name.c_str(), BM_EncodeBakePng, picture, writer)
          ->Unit(benchmark::kMillisecond);
    }
    for (bool kept : {true, false}) {
      std::string name = "BM_SaveBakePng/" + std::string(bench::BakePictureName(picture)) +
                         (kept ? "/kept" : "/first");
      benchmark::RegisterBenchmark(name.c_str(), BM_SaveBakePng, picture, kept)
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

void FillRect(engine::Texture& texture, int x0, int y0, int width, int height,
              engine::Color32 colour) {
  for (int y = y0; y < y0 + height; ++y) {
    for (int x = x0; x < x0 + width; ++x) {
      texture.SetPixel(x, y, colour);
    }
  }
}

// A 150 x 150 icon: a gradient with a flat badge, as catalog icons look.
engine::TexturePtr Icon() {
  engine::TexturePtr texture = engine::Texture::Create(150, 150).Value();
  for (int y = 0; y < 150; ++y) {
    for (int x = 0; x < 150; ++x) {
      texture->SetPixel(
          x, y, {static_cast<std::uint8_t>(x * 255 / 149), static_cast<std::uint8_t>(y), 120, 255});
    }
  }
  FillRect(*texture, 40, 40, 70, 70, {250, 250, 250, 255});
  return texture;
}

void BM_DecodePng150(benchmark::State& state) {
  // Made by libpng at its defaults, like the pictures a server publishes.
  std::vector<std::uint8_t> png =
      bench::EncodePngWithLibpng(*Icon(), 6, bench::LibpngFilters::kDefault);
  for (auto _ : state) {
    engine::Result<engine::TexturePtr> texture = engine::DecodePicture(png);
    benchmark::DoNotOptimize(texture);
  }
  state.counters["file_bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_DecodePng150)->Unit(benchmark::kMicrosecond);

void BM_DecodeJpeg150(benchmark::State& state) {
  engine::TexturePtr icon = Icon();
  tjhandle handle = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  // Textures are bottom row first; a JPEG is top row first.
  tjCompress2(handle, reinterpret_cast<const unsigned char*>(icon->Pixels().data()), 150, 0, 150,
              TJPF_RGBA, &jpeg, &size, TJSAMP_420, 90, TJFLAG_BOTTOMUP);
  std::vector<std::uint8_t> bytes(jpeg, jpeg + size);
  tjFree(jpeg);
  tjDestroy(handle);
  for (auto _ : state) {
    engine::Result<engine::TexturePtr> texture = engine::DecodePicture(bytes);
    benchmark::DoNotOptimize(texture);
  }
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DecodeJpeg150)->Unit(benchmark::kMicrosecond);

// A 4096 x 4096 icon in bands of colour, as a server may send for a row
// that shows 150 x 150 pixels: decoded whole, and reduced for the row.
void BM_DecodePng4096(benchmark::State& state) {
  const bool forRow = state.range(0) != 0;
  engine::TexturePtr picture = engine::Texture::Create(4096, 4096).Value();
  std::span<engine::Color32> pixels = picture->MutablePixels();
  for (int y = 0; y < 4096; ++y) {
    const auto shade = static_cast<std::uint8_t>(y / 16);
    std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * 4096, 4096,
                engine::Color32{200, shade, 220, 255});
  }
  std::vector<std::uint8_t> png =
      bench::EncodePngWithLibpng(*picture, 6, bench::LibpngFilters::kDefault);
  const engine::PictureFit fit = forRow ? engine::PictureFit{150, 150} : engine::PictureFit{};
  int width = 0;
  for (auto _ : state) {
    engine::Result<engine::TexturePtr> texture = engine::DecodePicture(png, {}, fit);
    width = texture ? (*texture)->Width() : 0;
    benchmark::DoNotOptimize(texture);
  }
  state.counters["file_bytes"] = static_cast<double>(png.size());
  state.counters["width"] = width;
}
BENCHMARK(BM_DecodePng4096)->ArgName("for_row")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wardlux::bench
