// One frame of the shirt editor's screen in the real main scene on the
// default phone's 1080 x 2400 (the runtime's steps, the layout and the
// drawing), with the 3D avatar painted as a user leaves it: red on the
// torso with a sticker on it, a fabric on the left arm, a colour on the
// right, and the avatar turning a degree a frame as under a drag. Drawn at
// full size (goal: under 8 ms) and at the render scale of a window that
// shows the phone at 45 % (goal: under 3 ms); the 3D pass alone at both;
// and the flat 2D shirt at full size for comparison.
//
// Only the avatar moves, so the renderer paints again only the rows above
// the sheet; the same frame painted whole (as after a change of screen) is
// measured too.

#include <benchmark/benchmark.h>

#include <string>

#include "app/editor/editor_shaders.h"
#include "app/editor/roblox_texture_saver.h"
#include "app/editor/switch_model.h"
#include "app/shell/covering_screen.h"
#include "bench/scenes/bench_main_scene.h"
#include "engine/ui/button.h"
#include "scenes/wardlux_scenes.h"

namespace wardlux::bench {
namespace {

const std::string kEditor = "Canvas/SafeArea/GameApp/Editor";

void WriteContent(testing::BenchContentServer& content) {
  content.Write("/feed.json", "[]");
}

struct Editor : BenchMainScene {
  Editor() : BenchMainScene(WriteContent, {{"Feed", "https://content.wardlux.com/feed.json"}}) {
    app::RegisterEditorShaders(shaders);
    runtime->Services().Provide<engine::ShaderRegistry>(shaders);
    runtime->FindObject("Canvas")->GetComponent<app::CoveringScreen>()->Open();
    runtime->RunFrame();
    editor = runtime->FindObject(kEditor)->GetComponent<app::RobloxTextureSaver>();
    Click(Swatch("Colours", "ColourSwatch", 2));
    editor->OnTorsoUIClick();
    Click(Swatch("Fabrics", "FabricSwatch", 1));
    editor->OnLeftArmUIClick();
    Click(Swatch("Colours", "ColourSwatch", 9));
    editor->OnRightArmUIClick();
    Click(Swatch("Stickers", "StickerSwatch", 0));
    Click(Swatch("Colours", "ColourSwatch", 2));
    editor->OnTorsoUIClick();
    editor->OnConfirmOverlay();
    turntable = runtime->FindObject("EditorStage/Avatar3D/Turntable");
    for (int i = 0; i < 3; ++i)
      runtime->RunFrame();
  }
  static std::string Swatch(const std::string& palette, const std::string& swatch, int index) {
    return kEditor + "/Sheet/" + palette + "/Row/Viewport/Content/" + swatch + "[" +
           std::to_string(index) + "]";
  }
  void Click(const std::string& path) {
    engine::SceneObject* button = runtime->FindObject(path);
    if (button)
      button->GetComponent<engine::Button>()->OnClick().Invoke();
  }
  bool Ready() const { return editor && turntable && editor->torsoMaterial; }
  void SetScale(float scale) {
    renderer->SetRenderScale(scale);
    const engine::FrameSize size = renderer->TargetSize(
        {static_cast<float>(profile.screenWidth), static_cast<float>(profile.screenHeight)});
    frame->Resize(size.width, size.height);
  }
  void TurningFrame(bool paintedWhole = false) {
    turntable->Rotate({0, 1, 0}, 1);
    runtime->NoteChange();
    runtime->RunFrame();
    if (paintedWhole)
      renderer->Renderer().ForgetLastFrame();
    renderer->Draw(*runtime, *frame);
  }

  app::RobloxTextureSaver* editor = nullptr;
  engine::SceneObject* turntable = nullptr;
};

// The argument is the render scale in percent; `paintedWhole` paints
// every frame whole, as when nothing of the last one could stay.
void TurnTheAvatar(benchmark::State& state, bool paintedWhole) {
  Editor scene;
  if (!scene.Ready()) {
    state.SkipWithError("the editor did not open and paint");
    return;
  }
  scene.SetScale(static_cast<float>(state.range(0)) / 100.0f);
  for (auto _ : state)
    scene.TurningFrame(paintedWhole);
  state.counters["triangles"] = static_cast<double>(scene.renderer->LastFrame().triangles);
  state.counters["drawn"] = static_cast<double>(scene.renderer->LastFrame().itemsDrawn);
  state.counters["rows"] = static_cast<double>(scene.renderer->LastFrame().rowsRepainted);
}

void BM_EditorFrameWith3DAvatar(benchmark::State& state) {
  TurnTheAvatar(state, false);
}
BENCHMARK(BM_EditorFrameWith3DAvatar)
    ->Arg(100)
    ->Arg(45)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

void BM_EditorFrameWith3DAvatarPaintedWhole(benchmark::State& state) {
  TurnTheAvatar(state, true);
}
BENCHMARK(BM_EditorFrameWith3DAvatarPaintedWhole)
    ->Arg(100)
    ->Arg(45)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

// The 3D pass alone: the same frame with the interface hidden, so what is
// left is the frame's clear and the avatar.
void BM_EditorAvatarPass(benchmark::State& state) {
  Editor scene;
  if (!scene.Ready()) {
    state.SkipWithError("the editor did not open and paint");
    return;
  }
  // The screen stays open, with every part of it hidden.
  engine::SceneObject* screen = scene.runtime->FindObject(kEditor);
  for (std::size_t i = 0; i < screen->ChildCount(); ++i)
    screen->Child(i)->Hide();
  scene.SetScale(static_cast<float>(state.range(0)) / 100.0f);
  for (auto _ : state)
    scene.TurningFrame();
  state.counters["triangles"] = static_cast<double>(scene.renderer->LastFrame().triangles);
}
BENCHMARK(BM_EditorAvatarPass)->Arg(100)->Arg(45)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_EditorFrameWithFlatShirt(benchmark::State& state) {
  Editor scene;
  if (!scene.Ready()) {
    state.SkipWithError("the editor did not open and paint");
    return;
  }
  scene.runtime->FindObject(kEditor)->GetComponent<app::SwitchModel>()->Show2DModel();
  scene.SetScale(1);
  for (auto _ : state)
    scene.TurningFrame();
  state.counters["triangles"] = static_cast<double>(scene.renderer->LastFrame().triangles);
}
BENCHMARK(BM_EditorFrameWithFlatShirt)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
}  // namespace wardlux::bench
