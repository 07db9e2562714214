// The frame: the views over the meshes first, then the 2D items.

#include "engine/render/frame_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/text_drawing.h"

namespace wardlux::engine {

FrameRenderer::FrameRenderer(const ShaderRegistry& shaders, FontSet& fonts)
    : shaders_(&shaders), fonts_(&fonts) {}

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

namespace {

// Whether `picture` paints every pixel of a frame `width` x `height`
// opaquely, whatever was there before: a solid colour, or a picture all of
// whose texels are opaque, under a tint that keeps them so (every texel
// read, and every mix of them, is then opaque and replaces the pixel). The
// screen's background is such a picture, and the view's clear below it
// would only be painted over.
bool CoversFrame(const DrawQuad& picture, const ScreenQuad& scaled, int width, int height) {
  if (picture.shape != QuadShape::kWhole || !scaled.IsAxisAligned())
    return false;
  if (picture.texture ? !(picture.tint.a >= 1) || !picture.texture->IsOpaque()
                      : picture.tint.a < 1) {
    return false;
  }
  const Rect bounds = scaled.Bounds();
  return bounds.x <= 0 && bounds.y <= 0 && bounds.XMax() >= static_cast<float>(width) &&
         bounds.YMax() >= static_cast<float>(height);
}

// The screen rows [begin, end) that an opaque rectangle among `items`
// paints from edge to edge, the widest such band: the 2D items come after
// the views, so the views' clears need not reach those rows (the editor's
// sheet covers half of a phone's screen under its palettes). Only rows
// whole inside the rectangle count, so no edge rule decides them.
template <typename ScaleQuad>
RowBand CoveredRows(const DrawList& list, const ScaleQuad& scale, int width, int height) {
  RowBand widest;
  for (const DrawItem& item : list.Items()) {
    if (item.kind != DrawItemKind::kQuad || item.clip >= 0)
      continue;
    const DrawQuad& picture = list.Quad(item);
    if (picture.texture || picture.shape != QuadShape::kWhole || !(picture.tint.a >= 1))
      continue;
    const ScreenQuad scaled = scale(picture.quad);
    if (!scaled.IsAxisAligned())
      continue;
    const Rect bounds = scaled.Bounds();
    if (!(bounds.x <= 0 && bounds.XMax() >= static_cast<float>(width)))
      continue;
    const float low = std::max(std::ceil(bounds.y), 0.0f);
    const float high = std::min(std::floor(bounds.YMax()), static_cast<float>(height));
    if (!(high - low > static_cast<float>(widest.end - widest.begin)))
      continue;
    widest = {static_cast<int>(low), static_cast<int>(high)};
  }
  return widest;
}

// The rows the views paint when an opaque band covers `covered`: the rest
// of the frame when the band reaches its top or bottom, so that the meshes
// leave the band alone too; the whole frame when the band lies in between.
RowBand ViewRows(RowBand covered, int height) {
  if (covered.Empty())
    return {0, height};
  if (covered.begin <= 0)
    return RowBand{covered.end, height}.Intersect({0, height});
  if (covered.end >= height)
    return RowBand{0, covered.begin}.Intersect({0, height});
  return {0, height};
}

// Clears the frame but for the rows of `skipped`.
void ClearAround(Framebuffer& target, Color32 colour, RowBand skipped) {
  if (skipped.begin >= skipped.end) {
    target.Clear(colour);
    return;
  }
  target.ClearScreenRows(0, skipped.begin, colour);
  target.ClearScreenRows(skipped.end, target.Height(), colour);
}

}  // namespace

void FrameRenderer::Draw(const DrawList& list, Framebuffer& target, Log* log) {
  stats_ = {};
  stats_.itemsSkipped = list.Skipped();
  const std::vector<DrawItem>& items = list.Items();
  std::size_t first = items.size();
  while (first > 0) {
    const DrawItem& item = items[first - 1];
    if (item.kind == DrawItemKind::kQuad && item.clip < 0 &&
        CoversFrame(list.Quad(item), Scaled(list.Quad(item).quad), target.Width(),
                    target.Height())) {
      break;
    }
    --first;
  }
  RowBand covered;
  FrameConditions conditions;
  conditions.target = &target;
  conditions.pixels = target.Pixels().data();
  conditions.width = target.Width();
  conditions.height = target.Height();
  conditions.renderScale = renderScale_;
  conditions.clearColor = clearColor_;
  const bool drawViews = first == 0;
  if (drawViews) {
    covered = CoveredRows(
        list, [this](const ScreenQuad& quad) { return Scaled(quad); }, target.Width(),
        target.Height());
    conditions.viewRows = ViewRows(covered, target.Height());
  } else {
    // Everything before the covering quad is hidden by it.
    --first;
    stats_.itemsSkipped += first;
    conditions.first = first;
  }
  const RowBand repainted = memory_.Update(list, conditions, target);
  stats_.rowsRepainted = static_cast<std::size_t>(repainted.Size());
  if (drawViews)
    DrawViews(list, target, log, covered, conditions.viewRows);
  DrawItems(list, target, first, repainted);
  memory_.Drawn(target);
}

void FrameRenderer::DrawViews(const DrawList& list, Framebuffer& target, Log* log, RowBand covered,
                              RowBand viewRows) {
  const std::vector<DrawView>& views = list.Views();
  const std::vector<DrawMesh>& meshes = list.Meshes();
  const Color32 clear = Color32::FromColor({clearColor_.r, clearColor_.g, clearColor_.b, 1});
  // The first view's clear covers the whole frame unless it clears only
  // the depth.
  if (views.empty() || views.front().clear != ViewClear::kSolidColor) {
    ClearAround(target, clear, covered);
    if (views.empty())
      return;
  }
  // A frame without meshes (the app's own screens) needs no depth, and
  // clearing a full-screen depth buffer costs as much as a clear of the
  // frame.
  if (!meshes.empty())
    depth_.Resize(target.Width(), target.Height());
  for (const DrawView& view : views) {
    ++stats_.cameras;
    if (view.clear == ViewClear::kSolidColor) {
      const Color background = view.background;
      ClearAround(target, Color32::FromColor({background.r, background.g, background.b, 1}),
                  covered);
    }
    if (!meshes.empty())
      depth_.Clear();
    for (const DrawMesh& mesh : meshes)
      DrawMeshThrough(mesh, view, target, log, viewRows);
  }
}

void FrameRenderer::DrawMeshThrough(const DrawMesh& mesh, const DrawView& view, Framebuffer& target,
                                    Log* log, RowBand rows) {
  if (!mesh.mesh || !mesh.material)
    return;
  const Material& material = *mesh.material;
  const Shader* shader = shaders_->Find(material.ShaderName());
  if (!shader) {
    ReportMissingShader(log, material.ShaderName());
    shader = shaders_->Find(kUnlitColorShader);
    if (!shader)
      return;
  }
  shader->Bind(material, properties_);
  // At a scale the view covers the scaled screen, which the target's
  // whole pixels may miss by a fraction; the 2D items are scaled the same
  // way.
  const Vector2 viewport = renderScale_ == 1.0f ? Vector2{static_cast<float>(target.Width()),
                                                          static_cast<float>(target.Height())}
                                                : view.pixelSize * renderScale_;
  MeshDrawStats drawn = rasterizer_.Draw(*mesh.mesh, mesh.objectToWorld, view.viewProjection,
                                         *shader, properties_, material.Culling(), target, depth_,
                                         {0, rows.begin, target.Width(), rows.end}, viewport);
  ++stats_.meshes;
  stats_.triangles += drawn.trianglesDrawn;
}

void FrameRenderer::ReportMissingShader(Log* log, const std::string& name) {
  if (std::find(reportedShaders_.begin(), reportedShaders_.end(), name) != reportedShaders_.end()) {
    return;
  }
  reportedShaders_.push_back(name);
  if (log) {
    log->Error("No shader named \"" + name + "\" is registered; its materials are drawn " +
               "in their plain colour.");
  }
}

ScreenQuad FrameRenderer::Scaled(const ScreenQuad& quad) const {
  ScreenQuad scaled;
  for (int i = 0; i < 4; ++i)
    scaled.corners[i] = quad.corners[i] * renderScale_;
  return scaled;
}

void FrameRenderer::FindCoveredPixels(const DrawList& list, const Framebuffer& target,
                                      std::size_t first) {
  coveringItems_.clear();
  coveredPixels_.clear();
  const std::vector<DrawClip>& clips = list.Clips();
  const std::vector<DrawItem>& items = list.Items();
  const PixelRect frame{0, 0, target.Width(), target.Height()};
  for (std::size_t i = first; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    if (item.kind != DrawItemKind::kQuad)
      continue;
    const DrawQuad& picture = list.Quad(item);
    PixelRect clip = frame;
    if (item.clip >= 0) {
      const Rect& area = clips[static_cast<std::size_t>(item.clip)].screenRect;
      clip = clip.Intersect(PixelRect::Covering(area.Scaled(renderScale_)));
    }
    const ScreenQuad quad = Scaled(picture.quad);
    std::array<PixelRect, 2> covered{};
    if (picture.shape == QuadShape::kWhole ||
        (picture.shape == QuadShape::kSliced && !picture.texture)) {
      covered[0] = Painter::OpaqueInterior(picture.texture, quad, picture.tint, clip);
    } else if (picture.shape == QuadShape::kSliced) {
      covered = Painter::OpaqueSlicedInterior(*picture.texture, quad, picture.localSize, picture.uv,
                                              picture.borders, picture.tint, clip);
    }
    for (const PixelRect& pixels : covered) {
      // Only rectangles large enough to save more than the looking costs.
      if (pixels.Width() >= 16 && pixels.Height() >= 4) {
        coveringItems_.push_back(i);
        coveredPixels_.push_back(pixels);
      }
    }
  }
}

void FrameRenderer::DrawItems(const DrawList& list, Framebuffer& target, std::size_t first,
                              RowBand rows) {
  Painter& painter = painter_;
  painter.Retarget(target);
  // Below every item's own clip: the rows that are painted again. They run
  // across the whole frame, so no span starts anywhere else than it would.
  const bool whole = rows == RowBand{0, target.Height()};
  if (!whole)
    painter.PushClip(PixelRect{0, rows.begin, target.Width(), rows.end});
  const std::vector<DrawClip>& clips = list.Clips();
  const std::vector<DrawItem>& items = list.Items();
  // Each item leaves alone what the opaque pictures after it cover.
  FindCoveredPixels(list, target, first);
  std::size_t nextCovering = 0;
  int activeClip = -1;
  for (std::size_t i = first; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    if (!whole && !memory_.ItemRows(i - first).Overlaps(rows)) {
      ++stats_.itemsKept;
      continue;
    }
    while (nextCovering < coveringItems_.size() && coveringItems_[nextCovering] <= i)
      ++nextCovering;
    painter.SetCovered(std::span<const PixelRect>(coveredPixels_).subspan(nextCovering));
    if (item.clip != activeClip) {
      if (activeClip >= 0)
        painter.PopClip();
      activeClip = item.clip;
      if (activeClip >= 0) {
        const Rect& area = clips[static_cast<std::size_t>(activeClip)].screenRect;
        painter.PushClip(area.Scaled(renderScale_));
      }
    }
    // An item inside a clip that shows nothing costs no more than this.
    if (painter.Clip().Empty()) {
      ++stats_.itemsSkipped;
      continue;
    }
    if (item.kind == DrawItemKind::kGlyphRun) {
      DrawGlyphRun(list.Run(item));
    } else {
      DrawPicture(list.Quad(item));
    }
  }
  painter.SetCovered({});
}

void FrameRenderer::DrawPicture(const DrawQuad& picture) {
  Painter& painter = painter_;
  const ScreenQuad quad = Scaled(picture.quad);
  if (!painter.IsVisible(quad)) {
    ++stats_.itemsSkipped;
    return;
  }
  const Texture* texture = picture.texture;
  switch (picture.shape) {
    case QuadShape::kWhole:
      if (texture) {
        painter.DrawQuad(*texture, quad, picture.uv, picture.tint);
      } else {
        painter.FillQuad(quad, picture.tint);
      }
      break;
    case QuadShape::kSliced:
      if (texture) {
        painter.DrawSliced(*texture, quad, picture.localSize, picture.uv, picture.borders,
                           picture.tint);
      } else {
        painter.FillQuad(quad, picture.tint);
      }
      break;
    case QuadShape::kFilled:
      painter.DrawFilled(texture, quad, picture.uv, picture.fill, picture.tint);
      break;
  }
  ++stats_.itemsDrawn;
}

void FrameRenderer::DrawGlyphRun(const GlyphRun& run) {
  Painter& painter = painter_;
  const Vector2 size = run.localSize;
  if (run.text.empty() || !(size.x > 0) || !(size.y > 0) || !(run.color.a > 0)) {
    ++stats_.itemsSkipped;
    return;
  }
  const ScreenQuad quad = Scaled(run.quad);
  // Screen pixels per unit of the box along its axes: the text is laid out
  // in screen pixels, so its glyphs are rendered at the size they are shown
  // at rather than scaled.
  const Vector2 axisX = (quad.corners[3] - quad.corners[0]) / size.x;
  const Vector2 axisY = (quad.corners[1] - quad.corners[0]) / size.y;
  const float scaleX = axisX.Length();
  const float scaleY = axisY.Length();
  if (!(scaleX > 1e-6f) || !(scaleY > 1e-6f)) {
    ++stats_.itemsSkipped;
    return;
  }
  const int pixelSize = std::clamp(static_cast<int>(std::lround(run.fontSize * scaleY)),
                                   Font::kMinPixelSize, Font::kMaxPixelSize);
  // Overflowing text may reach past its box by a line or so; beyond that a
  // text outside the clip is skipped before it is laid out.
  Rect bounds = quad.Bounds();
  const bool overflows = run.overflow == LineOverflow::kOverflow && run.boxClip == BoxClip::kNone;
  const float margin = overflows ? 2.0f * static_cast<float>(pixelSize) : 0.0f;
  bounds = {bounds.x - margin, bounds.y - margin, bounds.width + 2 * margin,
            bounds.height + 2 * margin};
  if (!painter.IsVisible(bounds)) {
    ++stats_.itemsSkipped;
    return;
  }
  TextStyle style;
  style.pixelSize = pixelSize;
  style.lineSpacing = run.lineSpacing;
  style.anchor = run.anchor;
  style.wrap = run.wrap;
  style.overflow = run.overflow;
  FontChain& font = fonts_->Get(run.weight);
  textLayout_.Layout(font, run.text, style, {size.x * scaleX, size.y * scaleY});
  const TextPlacement placement{quad.corners[0], axisX / scaleX, axisY / scaleY};
  const bool clipToBox = run.boxClip == BoxClip::kToBox;
  if (clipToBox)
    painter.PushClip(quad.Bounds());
  DrawText(painter, textLayout_, placement, run.color);
  if (clipToBox)
    painter.PopClip();
  ++stats_.itemsDrawn;
}

}  // namespace wardlux::engine
