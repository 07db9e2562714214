#include "scenes/art/shape_painter.h"

#include <algorithm>
#include <cmath>

namespace wardlux::scenes {

ShapePainter::ShapePainter(int width, int height, std::string name)
    : texture_(engine::Texture::Create(width, height, engine::Color32{255, 255, 255, 0}).Value()) {
  texture_->SetName(std::move(name));
  texture_->SetWrap(engine::TextureWrap::kClamp);
}

ShapePainter& ShapePainter::Fill(const Shape& shape, engine::Color color) {
  return Fill(shape, [color](float, float) { return color; });
}

ShapePainter& ShapePainter::Fill(const Shape& shape,
                                 const std::function<engine::Color(float, float)>& color) {
  const int width = texture_->Width();
  const int height = texture_->Height();
  constexpr int kSamples = 4;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int inside = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          float u = (static_cast<float>(x) + (sx + 0.5f) / kSamples) / static_cast<float>(width);
          float v = (static_cast<float>(y) + (sy + 0.5f) / kSamples) / static_cast<float>(height);
          inside += shape(u, v) ? 1 : 0;
        }
      }
      if (inside == 0)
        continue;
      float coverage = static_cast<float>(inside) / (kSamples * kSamples);
      engine::Color source =
          color((x + 0.5f) / static_cast<float>(width), (y + 0.5f) / static_cast<float>(height));
      float alpha = source.a * coverage;
      engine::Color below = texture_->GetPixel(x, y).ToColor();
      float outAlpha = alpha + below.a * (1 - alpha);
      auto mix = [&](float s, float d) {
        return outAlpha > 0 ? (s * alpha + d * below.a * (1 - alpha)) / outAlpha : 0.0f;
      };
      texture_->SetPixel(
          x, y,
          engine::Color32::FromColor(engine::Color(mix(source.r, below.r), mix(source.g, below.g),
                                                   mix(source.b, below.b), outAlpha)));
    }
  }
  return *this;
}

engine::SpritePtr ShapePainter::MakeSprite(engine::Vector2 pivot) const {
  return engine::Sprite::WholeTexture(texture_, pivot);
}

namespace shapes {

Shape Everything() {
  return [](float, float) { return true; };
}

Shape Circle(float cx, float cy, float radius) {
  return [=](float x, float y) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
  };
}

Shape Ring(float cx, float cy, float outer, float inner) {
  return [=](float x, float y) {
    float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
    return d <= outer * outer && d >= inner * inner;
  };
}

Shape RoundedBox(float x0, float y0, float x1, float y1, float radius) {
  return [=](float x, float y) {
    if (x < x0 || x > x1 || y < y0 || y > y1)
      return false;
    float dx = std::max({x0 + radius - x, 0.0f, x - (x1 - radius)});
    float dy = std::max({y0 + radius - y, 0.0f, y - (y1 - radius)});
    return dx * dx + dy * dy <= radius * radius;
  };
}

Shape Polygon(std::vector<engine::Vector2> points) {
  return [points = std::move(points)](float x, float y) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const engine::Vector2& a = points[i];
      const engine::Vector2& b = points[j];
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
        inside = !inside;
      }
    }
    return inside;
  };
}

Shape Segment(engine::Vector2 a, engine::Vector2 b, float width) {
  return [=](float x, float y) {
    engine::Vector2 ab = b - a;
    engine::Vector2 ap = engine::Vector2(x, y) - a;
    float t = std::clamp(
        engine::Vector2::Dot(ap, ab) / std::max(engine::Vector2::Dot(ab, ab), 1e-9f), 0.0f, 1.0f);
    engine::Vector2 closest = a + ab * t;
    engine::Vector2 d = engine::Vector2(x, y) - closest;
    return engine::Vector2::Dot(d, d) <= width * width * 0.25f;
  };
}

Shape Union(std::vector<Shape> parts) {
  return [parts = std::move(parts)](float x, float y) {
    for (const Shape& part : parts) {
      if (part(x, y))
        return true;
    }
    return false;
  };
}

Shape Minus(Shape shape, Shape cut) {
  return [shape = std::move(shape), cut = std::move(cut)](float x, float y) {
    return shape(x, y) && !cut(x, y);
  };
}

}  // namespace shapes

}  // namespace wardlux::scenes
