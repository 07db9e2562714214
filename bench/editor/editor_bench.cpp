// The editor's save: the bake of a design into the 585 x 559 template and
// its PNG encoding, which together run inside one frame on the main thread
// (goal: under 10 ms); and the command-line baker as a whole process
// against ImageMagick's convert writing the same PNG (goal: under 0.15 of
// convert's time).
//
// The template is the sample content's shirt art on a transparent ground;
// the mask is red inside the regions but for a seam two pixels wide; the
// fabrics are 256 x 256 and repeat. The process benches write into a
// temporary folder; convert is /usr/bin/convert, from Debian's imagemagick
// package, and its bench is skipped without it.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/editor/shirt_template_bake.h"
#include "app/editor/solid_color_texture.h"
#include "engine/core/files.h"
#include "engine/media/picture_decoder.h"
#include "engine/media/png_encoder.h"
#include "tools/sample_content/template_art.h"

extern char** environ;

namespace wardlux::bench {
namespace {

engine::TexturePtr Template() {
  tools::RewardStyle style;
  style.fabric = {
      tools::FabricPattern::kSolid, {0.82f, 0.82f, 0.84f, 1}, {0.6f, 0.6f, 0.62f, 1}, 16, 3};
  style.emblem = tools::Emblem::kNone;
  engine::Result<engine::TexturePtr> art = tools::DrawShirtTemplate(style);
  if (!art) {
    std::fprintf(stderr, "template: %s\n", art.ErrorMessage().c_str());
    std::abort();
  }
  return *art;
}

engine::TexturePtr Mask() {
  engine::TexturePtr mask =
      engine::Texture::Create(app::kShirtTemplateWidth, app::kShirtTemplateHeight, {0, 0, 0, 255})
          .Value();
  for (const app::TemplateRegion& region : app::TemplateRegions()) {
    const engine::Rect& r = region.sourceRect;
    for (int y = static_cast<int>(r.y) + 2; y < static_cast<int>(r.y + r.height) - 2; ++y) {
      for (int x = static_cast<int>(r.x) + 2; x < static_cast<int>(r.x + r.width) - 2; ++x)
        mask->SetPixel(x, y, {255, 0, 0, 255});
    }
  }
  return mask;
}

engine::TexturePtr Fabric(tools::FabricPattern pattern) {
  const tools::Fabric fabric{pattern, {0.2f, 0.35f, 0.2f, 1}, {0.45f, 0.4f, 0.25f, 1}, 24, 11};
  engine::TexturePtr texture = engine::Texture::Create(256, 256).Value();
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x)
      texture->SetPixelColor(x, y, fabric.At(static_cast<float>(x), static_cast<float>(y)));
  }
  return texture;
}

struct Design {
  engine::TexturePtr shirt = Template();
  engine::TexturePtr mask = Mask();
  engine::TexturePtr camo = Fabric(tools::FabricPattern::kCamo);
  engine::TexturePtr colour = app::SolidColorTexture({0.8f, 0.12f, 0.2f, 1});
  engine::TexturePtr stripes = Fabric(tools::FabricPattern::kStripes);

  app::PartFills Fills() const { return {camo.get(), colour.get(), stripes.get()}; }
};

const Design& TheDesign() {
  static const Design design;
  return design;
}

void BM_Bake(benchmark::State& state) {
  const Design& design = TheDesign();
  for (auto _ : state) {
    engine::Result<engine::TexturePtr> baked =
        app::BakeShirtTemplate(*design.shirt, *design.mask, design.Fills());
    benchmark::DoNotOptimize(baked);
  }
}
BENCHMARK(BM_Bake)->Unit(benchmark::kMillisecond);

void BM_BakeAndEncode(benchmark::State& state) {
  const Design& design = TheDesign();
  std::size_t bytes = 0;
  for (auto _ : state) {
    engine::Result<engine::TexturePtr> baked =
        app::BakeShirtTemplate(*design.shirt, *design.mask, design.Fills());
    engine::Result<std::vector<std::uint8_t>> png = engine::EncodePng(**baked);
    bytes = png->size();
    benchmark::DoNotOptimize(png);
  }
  state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BakeAndEncode)->Unit(benchmark::kMillisecond);

// What the command-line baker reads before it bakes: the template and the
// mask as PNG files.
void BM_DecodeTemplateAndMask(benchmark::State& state) {
  const Design& design = TheDesign();
  const std::vector<std::uint8_t> shirt = engine::EncodePng(*design.shirt).Value();
  const std::vector<std::uint8_t> mask = engine::EncodePng(*design.mask).Value();
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::DecodePicture(shirt));
    benchmark::DoNotOptimize(engine::DecodePicture(mask));
  }
}
BENCHMARK(BM_DecodeTemplateAndMask)->Unit(benchmark::kMillisecond);

// The files both programs work on, written once.
struct ProcessFiles {
  std::filesystem::path folder;
  std::filesystem::path design;
  std::filesystem::path baked;

  ProcessFiles() {
    char pattern[] = "/tmp/wardlux-bake-bench-XXXXXX";
    if (!::mkdtemp(pattern))
      std::abort();
    folder = pattern;
    const Design& d = TheDesign();
    auto write = [&](const char* name, const engine::Texture& picture) {
      if (!engine::WriteFileAtomically(folder / name, *engine::EncodePng(picture)))
        std::abort();
    };
    write("template.png", *d.shirt);
    write("mask.png", *d.mask);
    write("camo.png", *d.camo);
    write("stripes.png", *d.stripes);
    design = folder / "design.json";
    if (!engine::WriteFileAtomically(
            design, std::string_view(R"({"torso": {"texture": "camo.png"}, "leftArm": "#cc1f33",
                                         "rightArm": {"texture": "stripes.png"}})"))) {
      std::abort();
    }
    baked = folder / "baked.png";
    write("baked.png", **app::BakeShirtTemplate(*d.shirt, *d.mask, d.Fills()));
  }
  ~ProcessFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

const ProcessFiles& Files() {
  static const ProcessFiles files;
  return files;
}

// Runs a program to its end; false when it could not start or failed.
bool RunProgram(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = -1;
  if (::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
    return false;
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_WardluxBakeProcess(benchmark::State& state) {
  const ProcessFiles& files = Files();
  for (auto _ : state) {
    if (!RunProgram({WARDLUX_BAKE_BINARY, "--template", (files.folder / "template.png").string(),
                     "--mask", (files.folder / "mask.png").string(), files.design.string(),
                     (files.folder / "out-wardlux.png").string()})) {
      state.SkipWithError("wardlux-bake failed");
      return;
    }
  }
}
BENCHMARK(BM_WardluxBakeProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImageMagickConvertProcess(benchmark::State& state) {
  const char* convert = "/usr/bin/convert";
  if (::access(convert, X_OK) != 0) {
    state.SkipWithError("ImageMagick's convert is not installed (apt-get install imagemagick)");
    return;
  }
  const ProcessFiles& files = Files();
  for (auto _ : state) {
    if (!RunProgram({convert, files.baked.string(),
                     "PNG32:" + (files.folder / "out-convert.png").string()})) {
      state.SkipWithError("convert failed");
      return;
    }
  }
}
BENCHMARK(BM_ImageMagickConvertProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace wardlux::bench
