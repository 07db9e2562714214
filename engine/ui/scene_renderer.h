#pragma once
// Draws whole frames of a runtime's scenes: the UI's layout pass, the draw
// list the scenes make, and the frame renderer drawing it into a
// framebuffer. Missing shaders are reported to the runtime's log.

#include "engine/render/draw_list.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/draw_list_builder.h"

namespace wardlux::engine {

class Framebuffer;
class Runtime;

class SceneRenderer {
 public:
  // The registry and fonts must outlive the renderer.
  SceneRenderer(const ShaderRegistry& shaders, FontSet& fonts) : renderer_(shaders, fonts) {}

  // Runs the UI's layout pass, then draws.
  void Render(Runtime& runtime, Framebuffer& target);
  // Draws the scenes as they stand, for a caller that has just laid them
  // out.
  void Draw(Runtime& runtime, Framebuffer& target);

  FrameRenderer& Renderer() { return renderer_; }
  const DrawList& LastDrawList() const { return list_; }

  // The frame renderer's own, for callers that only draw scenes.
  void SetRenderScale(float scale) { renderer_.SetRenderScale(scale); }
  float RenderScale() const { return renderer_.RenderScale(); }
  FrameSize TargetSize(Vector2 screen) const { return renderer_.TargetSize(screen); }
  Color ClearColor() const { return renderer_.ClearColor(); }
  void SetClearColor(Color color) { renderer_.SetClearColor(color); }
  const FrameStats& LastFrame() const { return renderer_.LastFrame(); }

 private:
  FrameRenderer renderer_;
  DrawListBuilder builder_;
  DrawList list_;
};

}  // namespace wardlux::engine
