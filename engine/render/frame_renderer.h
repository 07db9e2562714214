#pragma once
// Draws a frame's draw list into a framebuffer: the 3D pass, then the 2D
// items.
//
//   1. Every view, in the list's order, clears the frame (solid colour) or
//      only the depth, and draws every mesh through its view and
//      projection. With no view the frame is cleared to the clear colour.
//   2. Every 2D item, in the list's order, inside its clip area: pictures
//      (whole, sliced, filled) and glyph runs.
//
// An opaque solid quad without a clip that covers the whole frame (the
// backdrop of a full-screen layer) hides everything drawn before it, so
// the frame starts from the last such quad: the views and the items before
// it are not drawn at all.
//
// The framebuffer should have the screen's size, which the list is in,
// times the render scale (TargetSize gives it). At a scale below 1 the
// frame is drawn smaller, for a window that shows the phone's screen
// shrunk: every position, clip rectangle and the views are scaled, and
// texts are laid out at the font size they are shown at, so they stay
// crisp instead of being shrunk pictures of larger glyphs. Scale 1, the
// default, draws exactly as if there were no scale.
//
// A frame drawn into the framebuffer that holds the renderer's last frame,
// untouched since, is painted only in the rows that can differ: the rows
// the views paint and those of every item that changed (see FrameMemory).
// The picture is the same as a frame painted whole.
//
// The renderer keeps its buffers, glyph caches and scratch lists between
// frames: once the frame's content has been seen, a frame allocates
// nothing.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/render/depth_buffer.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_set.h"
#include "engine/render/frame_memory.h"
#include "engine/render/frame_size.h"
#include "engine/render/frame_stats.h"
#include "engine/render/framebuffer.h"
#include "engine/render/mesh_rasterizer.h"
#include "engine/render/painter.h"
#include "engine/render/row_band.h"
#include "engine/render/shader.h"
#include "engine/render/shader_registry.h"
#include "engine/render/text_layout.h"

namespace wardlux::engine {

class Log;

class FrameRenderer {
 public:
  // The registry and fonts must outlive the renderer. The registry needs
  // the built-in shaders (RegisterBuiltinShaders) for materials whose shader
  // is missing to be drawn in their plain colour rather than not at all.
  FrameRenderer(const ShaderRegistry& shaders, FontSet& fonts);

  // A material whose shader is missing is drawn with the unlit colour
  // shader and reported once, as an error, to `log`, if any.
  void Draw(const DrawList& list, Framebuffer& target, Log* log = nullptr);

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

  // The next frame is painted whole, even into a framebuffer that still
  // holds the last one.
  void ForgetLastFrame() { memory_.Forget(); }

 private:
  void DrawViews(const DrawList& list, Framebuffer& target, Log* log, RowBand covered,
                 RowBand viewRows);
  void DrawMeshThrough(const DrawMesh& mesh, const DrawView& view, Framebuffer& target, Log* log,
                       RowBand rows);
  void DrawItems(const DrawList& list, Framebuffer& target, std::size_t first, RowBand rows);
  // The pictures from `first` on that paint some pixels opaquely, and
  // those pixels, in list order.
  void FindCoveredPixels(const DrawList& list, const Framebuffer& target, std::size_t first);
  void DrawPicture(const DrawQuad& picture);
  void DrawGlyphRun(const GlyphRun& run);
  ScreenQuad Scaled(const ScreenQuad& quad) const;
  void ReportMissingShader(Log* log, const std::string& name);

  const ShaderRegistry* shaders_;
  FontSet* fonts_;
  Color clearColor_ = Color::Black();
  float renderScale_ = 1.0f;
  FrameStats stats_;

  DepthBuffer depth_;
  MeshRasterizer rasterizer_;
  Painter painter_;
  ShaderProperties properties_;
  TextLayout textLayout_;
  FrameMemory memory_;
  std::vector<std::string> reportedShaders_;
  std::vector<std::size_t> coveringItems_;
  std::vector<PixelRect> coveredPixels_;
};

}  // namespace wardlux::engine
