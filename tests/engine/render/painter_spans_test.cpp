// The painter's span loops that work on several pixels at once give the
// pixels of the loops that work on one: over a table of span widths (the
// lengths around every step of those loops and their remainders), start
// columns, pictures opaque, translucent and mostly see-through, tints,
// scales and clips, a picture is drawn with the shortcuts and without and
// the frames compared byte for byte, neighbours of the span included; and
// colour fills are checked against the one-pixel blend.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/pixel_blend.h"

namespace wardlux::testing {
namespace {

std::string Describe(engine::Color32 c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
         std::to_string(c.a);
}

::testing::AssertionResult SamePixels(const engine::Framebuffer& got,
                                      const engine::Framebuffer& expected) {
  for (int y = 0; y < got.Height(); ++y) {
    for (int x = 0; x < got.Width(); ++x) {
      if (got.GetPixel(x, y) != expected.GetPixel(x, y)) {
        return ::testing::AssertionFailure()
               << "(" << x << ", " << y << "): " << Describe(got.GetPixel(x, y)) << " against "
               << Describe(expected.GetPixel(x, y));
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// A ground of opaque and translucent premultiplied pixels.
void FillGround(engine::Framebuffer& target, std::mt19937& random) {
  std::uniform_int_distribution<int> byte(0, 255);
  for (int y = 0; y < target.Height(); ++y) {
    for (int x = 0; x < target.Width(); ++x) {
      const int a = byte(random) < 128 ? 255 : byte(random);
      const auto channel = [&] { return static_cast<std::uint8_t>(byte(random) * a / 255); };
      target.SetPixel(x, y, {channel(), channel(), channel(), static_cast<std::uint8_t>(a)});
    }
  }
}

// Two frames of the same ground, one drawn with the shortcuts and one
// without.
struct BothWays {
  BothWays(int width, int height, std::mt19937& random)
      : fast(Ground(width, height, random)), plain(fast) {
    b.SetShortcuts(engine::PaintShortcuts::kOff);
  }
  static engine::Framebuffer Ground(int width, int height, std::mt19937& random) {
    engine::Framebuffer ground(width, height);
    FillGround(ground, random);
    return ground;
  }
  engine::Framebuffer fast;
  engine::Framebuffer plain;
  engine::Painter a{fast};
  engine::Painter b{plain};
};

enum class Picture { kOpaque, kTranslucent, kMostlyClear, kClear };

// Texels that differ along every row, so that no span is filled with one
// colour and the sampling loops run.
engine::TexturePtr MakePicture(Picture kind, int width, int height, std::mt19937& random) {
  std::uniform_int_distribution<int> byte(0, 255);
  engine::TexturePtr texture = engine::Texture::Create(width, height).Value();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int a = 255;
      if (kind == Picture::kTranslucent)
        a = byte(random);
      else if (kind == Picture::kMostlyClear)
        a = (x % 5 == 2 && y % 3 == 1) ? byte(random) : 0;
      else if (kind == Picture::kClear)
        a = 0;
      texture->SetPixel(
          x, y,
          {static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)),
           static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(a)});
    }
  }
  return texture;
}

struct SpanCase {
  Picture picture;
  // The texture's width; the quad's width in pixels is drawn from the
  // table below, so these magnify and shrink.
  int textureWidth;
  engine::Color tint;
};

TEST(PainterSpansTest, SpansOfEveryWidthGiveThePixelsOfThePlainLoop) {
  const SpanCase cases[] = {
      {Picture::kOpaque, 7, engine::Color::White()},
      {Picture::kOpaque, 64, {1, 1, 1, 0.5f}},
      {Picture::kOpaque, 3, {1.0f, 0.36f, 0.48f, 1}},
      {Picture::kTranslucent, 9, engine::Color::White()},
      {Picture::kTranslucent, 40, {1, 1, 1, 0.3f}},
      {Picture::kTranslucent, 2, {0.2f, 0.9f, 0.5f, 0.7f}},
      {Picture::kMostlyClear, 128, {1.0f, 0.36f, 0.48f, 1}},
      {Picture::kMostlyClear, 11, engine::Color::White()},
      {Picture::kClear, 5, {0.5f, 0.5f, 0.5f, 1}},
      {Picture::kOpaque, 1, engine::Color::White()},
      // As wide as some spans, so that those copy the picture texel by
      // texel.
      {Picture::kTranslucent, 17, {0.2f, 0.9f, 0.5f, 0.7f}},
      {Picture::kTranslucent, 16, {1, 1, 1, 0.3f}},
      {Picture::kMostlyClear, 33, {1.0f, 0.36f, 0.48f, 1}},
  };
  const int widths[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17, 31, 33, 64, 130};
  const int starts[] = {0, 1, 2, 3};
  // Vertical placements: on texel rows (no vertical weight) and between.
  const float bottoms[] = {0.0f, 0.37f};
  std::mt19937 random(7031);
  for (const SpanCase& c : cases) {
    const engine::TexturePtr texture = MakePicture(c.picture, c.textureWidth, 6, random);
    for (const int width : widths) {
      for (const int start : starts) {
        for (const float bottom : bottoms) {
          BothWays frames(140, 8, random);
          // Every pixel row of the quad is one span along a texel row.
          const engine::ScreenQuad quad = engine::ScreenQuad::FromRect(
              {static_cast<float>(start), 1 + bottom, static_cast<float>(width), 6});
          frames.a.DrawQuad(*texture, quad, {0, 0, 1, 1}, c.tint);
          frames.b.DrawQuad(*texture, quad, {0, 0, 1, 1}, c.tint);
          ASSERT_TRUE(SamePixels(frames.fast, frames.plain))
              << "picture " << static_cast<int>(c.picture) << " of width " << c.textureWidth
              << ", span " << width << " from " << start << ", bottom " << bottom;
        }
      }
    }
  }
}

// A clip cuts the span anywhere, so the loops start and end at any column
// of the picture.
TEST(PainterSpansTest, ClippedSpansGiveThePixelsOfThePlainLoop) {
  std::mt19937 random(99);
  const engine::TexturePtr texture = MakePicture(Picture::kTranslucent, 23, 5, random);
  for (int left = 0; left < 9; ++left) {
    for (int right = 20; right < 29; ++right) {
      BothWays frames(40, 8, random);
      const engine::PixelRect clip{left, 0, right, 8};
      frames.a.PushClip(clip);
      frames.b.PushClip(clip);
      const engine::ScreenQuad quad = engine::ScreenQuad::FromRect({2.3f, 1.2f, 31.4f, 5.5f});
      frames.a.DrawQuad(*texture, quad, {0, 0, 1, 1}, {0.8f, 0.6f, 1, 0.9f});
      frames.b.DrawQuad(*texture, quad, {0, 0, 1, 1}, {0.8f, 0.6f, 1, 0.9f});
      ASSERT_TRUE(SamePixels(frames.fast, frames.plain)) << "clip " << left << " to " << right;
    }
  }
}

// What the painter knows of a picture being opaque follows its pixels: one
// drawn while opaque and then given see-through texels is drawn blended.
TEST(PainterSpansTest, APictureThatStopsBeingOpaqueIsBlended) {
  std::mt19937 random(5);
  const engine::TexturePtr texture = MakePicture(Picture::kOpaque, 13, 4, random);
  const engine::ScreenQuad quad = engine::ScreenQuad::FromRect({0.5f, 0.25f, 37, 7});
  engine::Framebuffer fast(40, 8);
  engine::Painter a(fast);
  a.DrawQuad(*texture, quad, {0, 0, 1, 1});
  for (int x = 0; x < 13; x += 2)
    texture->SetPixel(x, 1, {200, 100, 50, static_cast<std::uint8_t>(x * 19)});
  FillGround(fast, random);
  engine::Framebuffer plain = fast;
  engine::Painter b(plain);
  b.SetShortcuts(engine::PaintShortcuts::kOff);
  a.DrawQuad(*texture, quad, {0, 0, 1, 1});
  b.DrawQuad(*texture, quad, {0, 0, 1, 1});
  EXPECT_TRUE(SamePixels(fast, plain));
}

// Colour fills of every width from every start: a translucent one gives
// each pixel the one-pixel blend, an opaque one its colour, and neither
// touches a pixel beside the span.
TEST(PainterSpansTest, ColourFillsOfEveryWidthBlendEachPixel) {
  const engine::Color colours[] = {
      {0.9f, 0.2f, 0.4f, 0.35f}, {0.1f, 0.8f, 0.3f, 1}, {1, 1, 1, 0.004f}};
  std::mt19937 random(12);
  for (const engine::Color& colour : colours) {
    const engine::PremultipliedColor source = engine::PremultipliedColor::FromColor(colour);
    for (int width = 1; width <= 21; ++width) {
      for (int start = 0; start < 4; ++start) {
        engine::Framebuffer target(32, 3);
        FillGround(target, random);
        engine::Framebuffer expected = target;
        for (int x = start; x < start + width; ++x) {
          engine::Color32 pixel = expected.GetPixel(x, 1);
          engine::BlendOver(pixel, source);
          expected.SetPixel(x, 1, pixel);
        }
        engine::Painter painter(target);
        painter.FillQuad(engine::ScreenQuad::FromRect(
                             {static_cast<float>(start), 1, static_cast<float>(width), 1}),
                         colour);
        ASSERT_TRUE(SamePixels(target, expected))
            << "alpha " << colour.a << ", width " << width << " from " << start;
      }
    }
  }
}

// A glyph's coverage of every width from every start, uncovered runs
// among covered ones, gives each pixel the one-pixel coverage blend.
TEST(PainterSpansTest, CoverageRowsOfEveryWidthBlendEachPixel) {
  const engine::Color colours[] = {{1, 1, 1, 1}, {0.2f, 0.5f, 0.9f, 0.6f}};
  std::mt19937 random(77);
  std::uniform_int_distribution<int> byte(0, 255);
  for (const engine::Color& colour : colours) {
    const std::uint64_t source =
        engine::lanes::Spread(engine::PremultipliedColor::FromColor(colour));
    for (int width = 1; width <= 13; ++width) {
      for (int left = 0; left < 4; ++left) {
        // Three rows: one all uncovered but a pixel, one of every value,
        // one full.
        std::vector<std::uint8_t> texels(static_cast<std::size_t>(width) * 3);
        for (int x = 0; x < width; ++x) {
          texels[static_cast<std::size_t>(x)] = x == width / 2 ? 200 : 0;
          const int any = byte(random);
          texels[static_cast<std::size_t>(width + x)] =
              static_cast<std::uint8_t>(any < 64 ? 0 : (any < 128 ? 255 : any));
          texels[static_cast<std::size_t>(2 * width + x)] = 255;
        }
        engine::Framebuffer target(24, 5);
        FillGround(target, random);
        engine::Framebuffer expected = target;
        const int top = 4;
        for (int row = 0; row < 3; ++row) {
          engine::Color32* pixels = expected.ScreenRow(top - 1 - row);
          for (int x = 0; x < width; ++x) {
            const std::uint32_t coverage = texels[static_cast<std::size_t>(row * width + x)];
            if (coverage == 0)
              continue;
            engine::lanes::BlendOver(
                pixels[left + x],
                coverage >= 255 ? source : engine::lanes::Div255(source * coverage));
          }
        }
        engine::Painter painter(target);
        painter.DrawCoverage({texels.data(), width, 3, width}, left, top, colour);
        ASSERT_TRUE(SamePixels(target, expected))
            << "alpha " << colour.a << ", width " << width << " from " << left;
      }
    }
  }
}

}  // namespace
}  // namespace wardlux::testing
