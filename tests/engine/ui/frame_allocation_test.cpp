// A steady frame allocates nothing: after the first frames have filled the
// glyph caches and grown the scratch lists, drawing the same list screen
// again makes no heap allocation of the renderer's own. This program
// replaces the global operator new to count them. The UI's draw list, which
// the renderer builds every frame, is counted on its own and its share
// taken off, so that what is judged here is the renderer. Text whose glyphs
// come from several faces of a font chain, and from none, is judged on its
// own as well.

#include <gtest/gtest.h>

#include "engine/render/font_set.h"
#include "engine/render/painter.h"
#include "engine/render/text_drawing.h"
#include "engine/render/text_layout.h"
#include "engine/ui/ui_draw_list.h"
#include "tests/engine/ui/render_fixture.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/list_screen.h"
#include "tests/support/test_fonts.h"

namespace wardlux::testing {
namespace {

// What building the UI's draw list allocates in a steady frame.
std::size_t DrawListAllocations(engine::Runtime& runtime) {
  engine::UiDrawList list;
  list.Build(runtime);
  list.Build(runtime);
  AllocationCounter counter;
  list.Build(runtime);
  return counter.Count();
}

TEST(FrameAllocationTest, SteadyFramesDrawWithoutAllocating) {
  RenderFixture f(540, 1200);
  testing::ListScreen screen = testing::BuildListScreen(f.GetRuntime(), f.shaders, {540, 1200}, 60,
                                                        testing::WithModel::kYes);
  f.t.Frames(2);
  for (int i = 0; i < 3; ++i)
    f.Render();
  ASSERT_GT(f.renderer->LastFrame().itemsDrawn, 40u);
  ASSERT_GT(f.renderer->LastFrame().itemsSkipped, 100u);

  const std::size_t drawList = DrawListAllocations(f.GetRuntime());
  RecordProperty("ui_draw_list_allocations", static_cast<int>(drawList));
  {
    AllocationCounter counter;
    f.renderer->Draw(f.GetRuntime(), f.framebuffer);
    EXPECT_EQ(counter.Count(), drawList) << "drawing a steady frame";
  }

  // Scrolling brings rows with texts not yet seen into view: those frames
  // may fill the glyph caches, but once the view rests again, frames are
  // free of allocations once more.
  screen.scroll->SetVerticalNormalizedPosition(0.5f);
  f.t.Frames(2);
  f.Render();
  f.Render();
  {
    AllocationCounter counter;
    f.renderer->Draw(f.GetRuntime(), f.framebuffer);
    EXPECT_EQ(counter.Count(), drawList) << "drawing after a scroll";
  }

  // The layout pass belongs to the UI; its count is reported, not judged
  // here.
  AllocationCounter layout;
  f.Render();
  RecordProperty("layout_and_draw_allocations", static_cast<int>(layout.Count()));
}

TEST(FrameAllocationTest, SteadyTextFromSeveralFacesLaysOutAndDrawsWithoutAllocating) {
  // Latin and Cyrillic from DejaVu Sans Mono, the grinning face from DejaVu
  // Sans, the ideograph from neither, cut with an ellipsis.
  auto fonts = engine::FontSet::LoadFiles(
      {{testing::kDejaVuSansMono, testing::kDejaVuSans}, {testing::kDejaVuSansBold}});
  ASSERT_TRUE(fonts.Ok()) << fonts.ErrorMessage();
  engine::FontChain& chain = (*fonts)->Regular();
  const std::string text = "Outfit \U0001F600 \u4E2D Нажмите, чтобы скопировать";
  engine::TextStyle style;
  style.pixelSize = 20;
  style.overflow = engine::LineOverflow::kEllipsis;
  engine::Framebuffer framebuffer(200, 40);
  engine::Painter painter(framebuffer);
  engine::TextLayout layout;
  for (int i = 0; i < 2; ++i) {
    layout.Layout(chain, text, style, {200, 40});
    engine::DrawText(painter, layout, {}, engine::Color::White());
  }
  ASSERT_TRUE(layout.WasCut());

  AllocationCounter counter;
  layout.Layout(chain, text, style, {200, 40});
  engine::DrawText(painter, layout, {}, engine::Color::White());
  EXPECT_EQ(counter.Count(), 0u);
}

}  // namespace
}  // namespace wardlux::testing
