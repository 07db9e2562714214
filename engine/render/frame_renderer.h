#pragma once
// Draws whole frames of a runtime into a framebuffer: the 3D pass, then the
// UI.
//
//   1. The UI's layout pass runs (Render only; Draw skips it for a caller
//      that has just run it).
//   2. Every active camera, lowest depth first, clears the frame (solid
//      colour) or only the depth, and draws every active MeshRenderer
//      through its view and projection. With no camera the frame is cleared
//      to the clear colour.
//   3. Every active root canvas, lowest sorting order first, draws its
//      widgets in tree order: images (simple, sliced, filled), raw images
//      and texts, each at its rectangle's world corners projected to the
//      screen (directly for a canvas in screen pixels, through its camera
//      otherwise), clipped to the scroll views' viewports and masks above
//      it. Toggles' check marks and buttons' backgrounds are images.
//
// The framebuffer should have the screen's size, which the layout and the
// cameras work with, times the render scale (TargetSize gives it). At a
// scale below 1 the frame is drawn smaller, for a window that shows the
// phone's screen shrunk: every position, clip rectangle and the cameras'
// viewport are scaled, and texts are laid out at the font size they are
// shown at, so they stay crisp instead of being shrunk pictures of larger
// glyphs. Scale 1, the default, draws exactly as if there were no scale.
//
// The renderer keeps its buffers, glyph caches and
// scratch lists between frames: once the frame's content has been seen, a
// frame allocates nothing.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/render/depth_buffer.h"
#include "engine/render/font_set.h"
#include "engine/render/frame_size.h"
#include "engine/render/frame_stats.h"
#include "engine/render/framebuffer.h"
#include "engine/render/mesh_rasterizer.h"
#include "engine/render/painter.h"
#include "engine/render/shader.h"
#include "engine/render/shader_registry.h"
#include "engine/render/text_layout.h"
#include "engine/ui/screen_projector.h"
#include "engine/ui/ui_draw_list.h"

namespace wardlux {

class Camera;
class Image;
class LayoutRect;
class MeshRenderer;
class RawImage;
class Runtime;
class SceneObject;
class Text;
struct ScreenQuad;

class FrameRenderer {
 public:
  // The registry and fonts must outlive the renderer. The registry needs
  // the built-in shaders (RegisterBuiltinShaders) for materials whose shader
  // is missing to show in magenta rather than not at all.
  FrameRenderer(const ShaderRegistry& shaders, FontSet& fonts);

  void Render(Runtime& runtime, Framebuffer& target);
  void Draw(Runtime& runtime, Framebuffer& target);

  // Framebuffer pixels per screen pixel. A scale that is not finite or not
  // in (0, kMaxRenderScale] is ignored.
  static constexpr float kMaxRenderScale = 4.0f;
  void SetRenderScale(float scale);
  float RenderScale() const { return renderScale_; }
  // The framebuffer that holds a whole frame of a screen `screen` pixels
  // in size at the render scale: each side rounded to whole pixels, at
  // least one.
  FrameSize TargetSize(Vector2 screen) const;

  Color ClearColor() const { return clearColor_; }
  void SetClearColor(Color color) { clearColor_ = color; }
  const FrameStats& LastFrame() const { return stats_; }

 private:
  void CollectScene(SceneObject& object);
  void DrawCameras(Runtime& runtime, Framebuffer& target);
  void DrawMesh(Runtime& runtime, const MeshRenderer& renderer, const Camera& camera,
                Framebuffer& target);
  void DrawUi(Framebuffer& target);
  void DrawItem(Painter& painter, const UiDrawItem& item);
  void DrawImage(Painter& painter, const Image& image, const LayoutRect& rect,
                 const ScreenQuad& quad);
  void DrawRawImage(Painter& painter, const RawImage& image, const ScreenQuad& quad);
  void DrawTextWidget(Painter& painter, const Text& text, const LayoutRect& rect,
                      const ScreenQuad& quad);
  void ReportMissingShader(Runtime& runtime, const std::string& name);

  const ShaderRegistry* shaders_;
  FontSet* fonts_;
  Color clearColor_ = Color::Black();
  float renderScale_ = 1.0f;
  FrameStats stats_;

  UiDrawList drawList_;
  // The projection of the camera the last item was drawn through.
  const Camera* projectorCamera_ = nullptr;
  ScreenProjector projector_;
  std::vector<Camera*> cameras_;
  std::vector<MeshRenderer*> meshes_;
  DepthBuffer depth_;
  MeshRasterizer rasterizer_;
  Painter painter_;
  ShaderProperties properties_;
  TextLayout textLayout_;
  std::vector<std::string> reportedShaders_;
};

}  // namespace wardlux
