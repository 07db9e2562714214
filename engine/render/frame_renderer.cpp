// The frame: cameras and meshes first, then the UI's draw list.

#include "engine/render/frame_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/screen_quad.h"
#include "engine/render/text_drawing.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_engine.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_conversions.h"
#include "engine/ui/text.h"

namespace wardlux {
namespace {

ImageFill ToPainterFill(const Image& image) {
  ImageFill fill;
  fill.amount = image.FillAmount();
  fill.direction = image.GetFillDirection() == ::wardlux::FillDirection::kClockwise
                       ? SweepDirection::kClockwise
                       : SweepDirection::kCounterClockwise;
  const ::wardlux::FillOrigin origin = image.GetFillOrigin();
  switch (image.GetFillMethod()) {
    case ::wardlux::FillMethod::kHorizontal:
      fill.shape = FillShape::kHorizontal;
      fill.start = origin == ::wardlux::FillOrigin::kRight ? FillStart::kRight : FillStart::kLeft;
      break;
    case ::wardlux::FillMethod::kVertical:
      fill.shape = FillShape::kVertical;
      fill.start = origin == ::wardlux::FillOrigin::kTop ? FillStart::kTop : FillStart::kBottom;
      break;
    case ::wardlux::FillMethod::kRadial360:
      fill.shape = FillShape::kRadial360;
      switch (origin) {
        case ::wardlux::FillOrigin::kLeft:
          fill.start = FillStart::kLeft;
          break;
        case ::wardlux::FillOrigin::kRight:
          fill.start = FillStart::kRight;
          break;
        case ::wardlux::FillOrigin::kTop:
          fill.start = FillStart::kTop;
          break;
        case ::wardlux::FillOrigin::kBottom:
          fill.start = FillStart::kBottom;
          break;
      }
      break;
  }
  return fill;
}

TextStyle ToTextStyle(const Text& text, int pixelSize) {
  TextStyle style;
  style.pixelSize = pixelSize;
  style.lineSpacing = text.LineSpacing();
  // Both enumerations list the nine points in the same order.
  style.anchor = text.GetAlignment();
  style.wrap = text.Wrap() == ::wardlux::TextWrap::kWrap ? LineWrap::kWord : LineWrap::kNone;
  switch (text.Overflow()) {
    case ::wardlux::TextOverflow::kOverflow:
    case ::wardlux::TextOverflow::kClip:
      style.overflow = LineOverflow::kOverflow;
      break;
    case ::wardlux::TextOverflow::kEllipsis:
      style.overflow = LineOverflow::kEllipsis;
      break;
  }
  return style;
}

// The part of the quad that keeps the sprite's aspect, placed by the
// rectangle's pivot along the axis that has room to spare.
ScreenQuad FitAspect(const ScreenQuad& quad, Vector2 rectSize, Vector2 pivot, Vector2 spriteSize) {
  if (!(rectSize.x > 0) || !(rectSize.y > 0) || !(spriteSize.x > 0) || !(spriteSize.y > 0)) {
    return quad;
  }
  const float spriteAspect = spriteSize.x / spriteSize.y;
  const float rectAspect = rectSize.x / rectSize.y;
  if (rectAspect > spriteAspect) {
    const float share = spriteAspect / rectAspect;
    const float s0 = (1 - share) * pivot.x;
    return quad.Sub(s0, 0, s0 + share, 1);
  }
  const float share = rectAspect / spriteAspect;
  const float t0 = (1 - share) * pivot.y;
  return quad.Sub(0, t0, 1, t0 + share);
}

}  // namespace

FrameRenderer::FrameRenderer(const ShaderRegistry& shaders, FontSet& fonts)
    : shaders_(&shaders), fonts_(&fonts) {
  cameras_.reserve(4);
  meshes_.reserve(16);
}

void FrameRenderer::SetRenderScale(float scale) {
  if (std::isfinite(scale) && scale > 0 && scale <= kMaxRenderScale)
    renderScale_ = scale;
}

FrameSize FrameRenderer::TargetSize(Vector2 screen) const {
  auto side = [&](float pixels) {
    const float scaled = pixels * renderScale_;
    return std::isfinite(scaled) && scaled >= 1 ? static_cast<int>(std::lround(scaled)) : 1;
  };
  return {side(screen.x), side(screen.y)};
}

void FrameRenderer::Render(Runtime& runtime, Framebuffer& target) {
  LayoutEngine::UpdateAll(runtime);
  Draw(runtime, target);
}

void FrameRenderer::Draw(Runtime& runtime, Framebuffer& target) {
  stats_ = {};
  cameras_.clear();
  meshes_.clear();
  for (const auto& scene : runtime.OpenScenes()) {
    for (const auto& root : scene->Roots())
      CollectScene(*root);
  }
  for (const auto& root : runtime.PersistentScene().Roots())
    CollectScene(*root);
  DrawCameras(runtime, target);
  drawList_.Build(runtime);
  DrawUi(target);
}

void FrameRenderer::CollectScene(SceneObject& object) {
  if (!object.ActiveSelf())
    return;
  for (const auto& component : object.Components()) {
    if (Camera* camera = ComponentCast<Camera>(component.get())) {
      cameras_.push_back(camera);
    } else if (MeshRenderer* mesh = ComponentCast<MeshRenderer>(component.get())) {
      meshes_.push_back(mesh);
    }
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i)
    CollectScene(*object.Child(i));
}

void FrameRenderer::DrawCameras(Runtime& runtime, Framebuffer& target) {
  if (cameras_.empty()) {
    target.Clear(Color32::FromColor({clearColor_.r, clearColor_.g, clearColor_.b, 1}));
    return;
  }
  // An insertion sort: stable like std::stable_sort, but without the
  // temporary buffer that one allocates, and a frame has few cameras.
  for (std::size_t i = 1; i < cameras_.size(); ++i) {
    Camera* camera = cameras_[i];
    std::size_t j = i;
    for (; j > 0 && cameras_[j - 1]->Depth() > camera->Depth(); --j)
      cameras_[j] = cameras_[j - 1];
    cameras_[j] = camera;
  }
  // A frame without meshes (the app's own screens) needs no depth, and
  // clearing a full-screen depth buffer costs as much as a clear of the
  // frame.
  if (!meshes_.empty())
    depth_.Resize(target.Width(), target.Height());
  // The first camera's clear covers the whole frame unless it clears only
  // the depth.
  if (cameras_.front()->ClearMode() != CameraClear::kSolidColor) {
    target.Clear(Color32::FromColor({clearColor_.r, clearColor_.g, clearColor_.b, 1}));
  }
  for (const Camera* camera : cameras_) {
    ++stats_.cameras;
    if (camera->ClearMode() == CameraClear::kSolidColor) {
      const Color background = camera->BackgroundColor();
      target.Clear(Color32::FromColor({background.r, background.g, background.b, 1}));
    }
    if (!meshes_.empty())
      depth_.Clear();
    for (const MeshRenderer* renderer : meshes_)
      DrawMesh(runtime, *renderer, *camera, target);
  }
}

void FrameRenderer::DrawMesh(Runtime& runtime, const MeshRenderer& renderer, const Camera& camera,
                             Framebuffer& target) {
  const Mesh* mesh = renderer.GetMesh().get();
  const Material* material = renderer.GetMaterial().get();
  if (!mesh || !material)
    return;
  const Shader* shader = shaders_->Find(material->ShaderName());
  if (!shader) {
    ReportMissingShader(runtime, material->ShaderName());
    shader = shaders_->Find(kMissingShader);
    if (!shader)
      return;
  }
  shader->Bind(*material, properties_);
  const Matrix4x4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
  // At a scale the view covers the scaled screen, which the target's
  // whole pixels may miss by a fraction; the UI is scaled the same way.
  const Vector2 viewport = renderScale_ == 1.0f ? Vector2{static_cast<float>(target.Width()),
                                                          static_cast<float>(target.Height())}
                                                : camera.PixelSize() * renderScale_;
  MeshDrawStats drawn = rasterizer_.Draw(*mesh, renderer.Owner().WorldMatrix(), viewProjection,
                                         *shader, properties_, material->Culling(), target, depth_,
                                         {0, 0, target.Width(), target.Height()}, viewport);
  ++stats_.meshes;
  stats_.triangles += drawn.trianglesDrawn;
}

void FrameRenderer::ReportMissingShader(Runtime& runtime, const std::string& name) {
  if (std::find(reportedShaders_.begin(), reportedShaders_.end(), name) != reportedShaders_.end()) {
    return;
  }
  reportedShaders_.push_back(name);
  runtime.GetLog().Error("No shader named \"" + name + "\" is registered; its materials show in " +
                         "magenta.");
}

void FrameRenderer::DrawUi(Framebuffer& target) {
  // Cameras are projected through as they stand after the frame's steps.
  projectorCamera_ = nullptr;
  Painter& painter = painter_;
  painter.Retarget(target);
  const std::vector<UiClip>& clips = drawList_.Clips();
  int activeClip = -1;
  for (const UiDrawItem& item : drawList_.Items()) {
    if (item.clip != activeClip) {
      if (activeClip >= 0)
        painter.PopClip();
      activeClip = item.clip;
      if (activeClip >= 0) {
        const Rect& area = clips[static_cast<std::size_t>(activeClip)].screenRect;
        const float s = renderScale_;
        painter.PushClip(Rect{area.x * s, area.y * s, area.width * s, area.height * s});
      }
    }
    // A widget inside a clip that shows nothing costs no more than this.
    if (painter.Clip().Empty()) {
      ++stats_.widgetsSkipped;
      continue;
    }
    DrawItem(painter, item);
  }
}

void FrameRenderer::DrawItem(Painter& painter, const UiDrawItem& item) {
  const std::array<Vector3, 4>& corners = item.corners;
  if (item.camera && item.camera != projectorCamera_) {
    projector_ = item.camera->Projector();
    projectorCamera_ = item.camera;
  }
  ScreenQuad quad;
  for (int i = 0; i < 4; ++i) {
    if (item.camera) {
      const Vector3 screen = projector_.ToScreen(corners[i]);
      // Behind the camera there is nothing to show.
      if (!(screen.z > 0)) {
        ++stats_.widgetsSkipped;
        return;
      }
      quad.corners[i] = Vector2{screen.x, screen.y} * renderScale_;
    } else {
      quad.corners[i] = Vector2{corners[i].x, corners[i].y} * renderScale_;
    }
  }
  Graphic* graphic = item.graphic;
  if (Text* text = ComponentCast<Text>(graphic)) {
    DrawTextWidget(painter, *text, *item.rect, quad);
    return;
  }
  if (!painter.IsVisible(quad)) {
    ++stats_.widgetsSkipped;
    return;
  }
  if (Image* image = ComponentCast<Image>(graphic)) {
    DrawImage(painter, *image, *item.rect, quad);
  } else if (RawImage* raw = ComponentCast<RawImage>(graphic)) {
    DrawRawImage(painter, *raw, quad);
  } else {
    return;
  }
  ++stats_.widgetsDrawn;
}

void FrameRenderer::DrawImage(Painter& painter, const Image& image, const LayoutRect& rect,
                              const ScreenQuad& quad) {
  const Color color = image.DisplayColor();
  const Sprite* sprite = image.GetSprite().get();
  const Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
  const Rect uv = texture ? TexelRectToUv(*texture, sprite->GetRect()) : Rect{0, 0, 1, 1};
  switch (image.Type()) {
    case ImageType::kSimple: {
      const ScreenQuad shown =
          texture && image.PreserveAspect()
              ? FitAspect(quad, rect.Size(), rect.Pivot(), sprite->GetRect().Size())
              : quad;
      if (texture) {
        painter.DrawQuad(*texture, shown, uv, color);
      } else {
        painter.FillQuad(shown, color);
      }
      return;
    }
    case ImageType::kSliced: {
      const Vector4 border = image.Border();
      if (texture) {
        painter.DrawSliced(*texture, quad, rect.Size(), uv,
                           {border.x, border.y, border.z, border.w}, color);
      } else {
        painter.FillQuad(quad, color);
      }
      return;
    }
    case ImageType::kFilled:
      painter.DrawFilled(texture, quad, uv, ToPainterFill(image), color);
      return;
  }
}

void FrameRenderer::DrawRawImage(Painter& painter, const RawImage& image, const ScreenQuad& quad) {
  const Color color = image.DisplayColor();
  if (const Texture* texture = image.GetTexture().get()) {
    painter.DrawQuad(*texture, quad, image.UvRect(), color);
  } else {
    painter.FillQuad(quad, color);
  }
}

void FrameRenderer::DrawTextWidget(Painter& painter, const Text& text, const LayoutRect& rect,
                                   const ScreenQuad& quad) {
  const std::string& content = text.GetText();
  const Vector2 size = rect.Size();
  if (content.empty() || !(size.x > 0) || !(size.y > 0) || !(text.DisplayColor().a > 0)) {
    ++stats_.widgetsSkipped;
    return;
  }
  // Screen pixels per canvas unit along the rectangle's axes: the text is
  // laid out in screen pixels, so its glyphs are rendered at the size they
  // are shown at rather than scaled.
  const Vector2 axisX = (quad.corners[3] - quad.corners[0]) / size.x;
  const Vector2 axisY = (quad.corners[1] - quad.corners[0]) / size.y;
  const float scaleX = axisX.Length();
  const float scaleY = axisY.Length();
  if (!(scaleX > 1e-6f) || !(scaleY > 1e-6f)) {
    ++stats_.widgetsSkipped;
    return;
  }
  const int pixelSize = std::clamp(static_cast<int>(std::lround(text.FontSize() * scaleY)),
                                   Font::kMinPixelSize, Font::kMaxPixelSize);
  // Overflowing text may reach past its rectangle by a line or so; beyond
  // that a text outside the clip is skipped before it is laid out.
  Rect bounds = quad.Bounds();
  const float margin = text.Overflow() == ::wardlux::TextOverflow::kOverflow
                           ? 2.0f * static_cast<float>(pixelSize)
                           : 0.0f;
  bounds = {bounds.x - margin, bounds.y - margin, bounds.width + 2 * margin,
            bounds.height + 2 * margin};
  if (!painter.IsVisible(bounds)) {
    ++stats_.widgetsSkipped;
    return;
  }
  FontChain& font = fonts_->Get(text.Bold() ? FontWeight::kBold : FontWeight::kRegular);
  textLayout_.Layout(font, content, ToTextStyle(text, pixelSize),
                     {size.x * scaleX, size.y * scaleY});
  const TextPlacement placement{quad.corners[0], axisX / scaleX, axisY / scaleY};
  const bool clipToRect = text.Overflow() == ::wardlux::TextOverflow::kClip;
  if (clipToRect)
    painter.PushClip(quad.Bounds());
  DrawText(painter, textLayout_, placement, text.DisplayColor());
  if (clipToRect)
    painter.PopClip();
  ++stats_.widgetsDrawn;
}

}  // namespace wardlux
