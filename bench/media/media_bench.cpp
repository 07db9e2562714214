// The media hot paths: encoding the baked shirt template (once per save, on
// the main thread, inside one frame) and decoding catalog-icon-sized PNG and
// JPEG downloads (one per row as a list page builds).

#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "bench/media/libpng_encoder.h"
#include "engine/media/picture_decoder.h"
#include "engine/media/png_encoder.h"
#include "engine/media/texture.h"

namespace wardlux {
namespace {

constexpr int kTemplateWidth = 585;
constexpr int kTemplateHeight = 559;

struct Noise {
  std::uint32_t state = 2463534242u;
  std::uint8_t Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<std::uint8_t>(state);
  }
};

void FillRect(Texture& texture, int x0, int y0, int width, int height, Color32 colour) {
  for (int y = y0; y < y0 + height; ++y) {
    for (int x = x0; x < x0 + width; ++x) {
      texture.SetPixel(x, y, colour);
    }
  }
}

// What lies around the painted parts: template pictures come either with a
// transparent surround or with an opaque, slightly grainy one (a scanned or
// hand-shaded template), and the two compress very differently.
enum class Surround { kTransparent, kGrainy };

// Looks like a baked template: grey part outlines and a few dark label marks
// on the surround, a torso painted with a photo-like fabric texture (smooth
// shading plus grain, which is what makes PNG work hard), one arm in a flat
// colour and the other in a gradient.
TexturePtr BakedTemplate(Surround surround) {
  TexturePtr texture = Texture::Create(kTemplateWidth, kTemplateHeight).Value();
  Noise noise;
  if (surround == Surround::kGrainy) {
    for (Color32& pixel : texture->MutablePixels()) {
      auto grain = static_cast<std::uint8_t>(noise.Next() % 6);
      pixel = {static_cast<std::uint8_t>(200 + grain), static_cast<std::uint8_t>(200 + grain),
               static_cast<std::uint8_t>(205 + grain), 255};
    }
  }
  TexturePtr fabric = Texture::Create(256, 256).Value();
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      int shade = 60 + (x * 3 + y * 2) % 90;
      int grain = noise.Next() % 16;
      fabric->SetPixel(
          x, y,
          {static_cast<std::uint8_t>(shade / 2 + grain), static_cast<std::uint8_t>(shade + grain),
           static_cast<std::uint8_t>(std::min(255, shade + 80 + grain)), 255});
    }
  }
  struct Region {
    int x, y, width, height, part;
  };
  const Region regions[] = {{166, 358, 387, 126, 0}, {232, 487, 127, 64, 0}, {232, 291, 126, 63, 0},
                            {308, 10, 63, 259, 1},   {371, 76, 199, 128, 1}, {217, 10, 64, 260, 2},
                            {19, 76, 198, 128, 2}};
  for (const Region& r : regions) {
    FillRect(*texture, r.x - 2, r.y - 2, r.width + 4, r.height + 4, {90, 90, 90, 255});
    for (int y = r.y; y < r.y + r.height; ++y) {
      for (int x = r.x; x < r.x + r.width; ++x) {
        Color32 colour;
        if (r.part == 0) {
          colour = fabric->GetPixel(x, y);
        } else if (r.part == 1) {
          colour = {200, 40, 60, 255};
        } else {
          auto shade = static_cast<std::uint8_t>(255 * (y - r.y) / r.height);
          colour = {shade, 180, static_cast<std::uint8_t>(255 - shade), 255};
        }
        texture->SetPixel(x, y, colour);
      }
    }
  }
  for (int label = 0; label < 40; ++label) {
    int x = noise.Next() * 2;
    int y = noise.Next() * 2;
    FillRect(*texture, x, y, 3 + noise.Next() % 12, 5, {30, 30, 30, 255});
  }
  return texture;
}

void BM_EncodePng_Ours(benchmark::State& state) {
  TexturePtr texture = BakedTemplate(static_cast<Surround>(state.range(0)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    Result<std::vector<std::uint8_t>> png = EncodePng(*texture);
    bytes = png->size();
    benchmark::DoNotOptimize(png);
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodePng_Ours)
    ->ArgName("grainy")
    ->Arg(static_cast<int>(Surround::kTransparent))
    ->Arg(static_cast<int>(Surround::kGrainy))
    ->Unit(benchmark::kMillisecond);

void BM_EncodePng_Libpng(benchmark::State& state) {
  TexturePtr texture = BakedTemplate(static_cast<Surround>(state.range(0)));
  const int level = static_cast<int>(state.range(1));
  const auto filters = static_cast<bench::LibpngFilters>(state.range(2));
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::vector<std::uint8_t> png = bench::EncodePngWithLibpng(*texture, level, filters);
    bytes = png.size();
    benchmark::DoNotOptimize(png);
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodePng_Libpng)
    ->ArgNames({"grainy", "level", "up_only"})
    ->ArgsProduct({{static_cast<int>(Surround::kTransparent), static_cast<int>(Surround::kGrainy)},
                   {6},
                   {static_cast<int>(bench::LibpngFilters::kAdaptive)}})
    ->ArgsProduct({{static_cast<int>(Surround::kTransparent), static_cast<int>(Surround::kGrainy)},
                   {1},
                   {static_cast<int>(bench::LibpngFilters::kUpOnly)}})
    ->Unit(benchmark::kMillisecond);

// A 150 x 150 icon: a gradient with a flat badge, as catalog icons look.
TexturePtr Icon() {
  TexturePtr texture = Texture::Create(150, 150).Value();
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
      bench::EncodePngWithLibpng(*Icon(), 6, bench::LibpngFilters::kAdaptive);
  for (auto _ : state) {
    Result<TexturePtr> texture = DecodePicture(png);
    benchmark::DoNotOptimize(texture);
  }
  state.counters["file_bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_DecodePng150)->Unit(benchmark::kMicrosecond);

void BM_DecodeJpeg150(benchmark::State& state) {
  TexturePtr icon = Icon();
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
    Result<TexturePtr> texture = DecodePicture(bytes);
    benchmark::DoNotOptimize(texture);
  }
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DecodeJpeg150)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wardlux
