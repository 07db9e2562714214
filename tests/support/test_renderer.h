#pragma once
// The scene renderer as the program sets it up: its default font, pinned to
// DejaVu Sans's own files, and the built-in shaders. Fonts that do not load
// fail the test, and then there is no renderer.

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/builtin_shaders.h"
#include "engine/render/font_set.h"
#include "engine/render/shader_registry.h"
#include "engine/ui/scene_renderer.h"
#include "tests/support/test_fonts.h"

namespace wardlux::testing {

class TestRenderer {
 public:
  TestRenderer() {
    engine::RegisterBuiltinShaders(shaders);
    auto loaded = engine::FontSet::LoadFiles(DejaVuSansFiles());
    EXPECT_TRUE(loaded.Ok()) << (loaded.Ok() ? "" : loaded.ErrorMessage());
    if (!loaded.Ok())
      return;
    fonts = std::move(loaded).Value();
    renderer = std::make_unique<engine::SceneRenderer>(shaders, *fonts);
  }

  std::unique_ptr<engine::FontSet> fonts;
  engine::ShaderRegistry shaders;
  std::unique_ptr<engine::SceneRenderer> renderer;
};

}  // namespace wardlux::testing
