// The painter's shortcuts (filling spans of alike texels, the row loop)
// give exactly the pixels of its plain loops: many random draws of every
// kind, on pictures made to hit the shortcuts and to just miss them, are
// drawn both ways and compared byte for byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/render/painter.h"

namespace wardlux::testing {
namespace {

// Compares two painters that are given the same random input. One seeded generator supplies
// pictures, quads, tints and texture rectangles; Draw fixes a full set of them and then makes the
// same call on both painters. The test paints the same background into two frames, turns the
// shortcuts off for one painter, sometimes clips both alike, and compares the frames after ten
// draws. Since all helpers advance the one generator, the order of their calls decides what each
// later draw looks like.
class RandomDraws {
 public:
  // The same seed repeats the same run with one standard library; the distributions may give other
  // numbers with another library, so a batch number is only comparable between like builds.
  explicit RandomDraws(unsigned seed) : random_(seed) {}

  // Both ends can come up, so Int(0, 3) == 0 holds one time in four.
  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  float Float(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
  }
  // The standard distribution is not defined for 8-bit types, so an int is drawn and narrowed.
  std::uint8_t Byte() { return static_cast<std::uint8_t>(Int(0, 255)); }

  // Pictures of the kinds the shortcuts look for (one colour, rows of one
  // colour, a rounded card) and of kinds they must leave alone.
  engine::TexturePtr Picture() {
    // Kinds 0 and 8 reach the default case and keep the base colour throughout; 8 is the same
    // picture only one to three texels wide.
    const int kind = Int(0, 8);
    const int width = kind == 8 ? Int(1, 3) : Int(1, 40);
    const int height = Int(1, 40);
    // Three pictures in four have an opaque base. The braces fix the order in which the channels
    // are drawn from the generator.
    const engine::Color32 base{Byte(), Byte(), Byte(), Int(0, 3) == 0 ? Byte() : std::uint8_t{255}};
    engine::TexturePtr texture = engine::Texture::Create(width, height, base).Value();
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Keeps the low eight bits, so a ramp wraps instead of overflowing: y * 7 at row 39 is 273
        // and becomes 17.
        const auto b = [](int v) { return static_cast<std::uint8_t>(v & 0xFF); };
        engine::Color32 c = base;
        switch (kind) {
          case 1:
            c = {Byte(), Byte(), Byte(), Byte()};
            break;
          case 2:
            // One colour along a row and another on the next: row 0 starts {0, 0, 90}, row 1 {7,
            // 3, 90}.
            c = {b(y * 7), b(y * 3), 90, base.a};
            break;
          case 3:
            // The colour changes along the row and repeats down the column, so rows are alike but
            // not of one colour.
            c = {b(x * 7), 20, b(x * 5), base.a};
            break;
          case 4: {
            // Distance of the texel centre beyond an inner box half the picture's size, zero
            // within it. In a 40 x 40 picture, column 0 is 19.5 from the middle and so 9.5 beyond
            // the box.
            const float dx = std::max(0.0f, std::abs(x + 0.5f - width / 2.0f) - width / 4.0f);
            const float dy = std::max(0.0f, std::abs(y + 0.5f - height / 2.0f) - height / 4.0f);
            // The corner radius is a quarter of the width. At 40 x 40, column 0 on a middle row
            // gets 10 - 9.5 = 0.5, while the corner texel is 13.4 away and gets 0.
            const float coverage =
                std::clamp(width / 4.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            c = coverage > 0 ? engine::Color32{255, 255, 255, b(static_cast<int>(coverage * 255))}
                             : engine::Color32{};
            break;
          }
          case 5:
            // Squares of five texels, so a run of alike texels ends after at most five when the
            // two colours differ.
            c = (x / 5 + y / 5) % 2 ? base : engine::Color32{10, 200, 30, 255};
            break;
          case 6:
            // For a width of 1 the half is 0, and no texel takes the base colour.
            c = x < width / 2 ? base : engine::Color32{};
            break;
          case 7:
            // Alpha follows the row as well: row 0 is fully clear, row 28 has 252, and row 29
            // wraps to 5.
            c = {b(y * 9), b(y * 9), b(y * 9), b(y * 9)};
            break;
          default:
            break;
        }
        texture->SetPixel(x, y, c);
      }
    }
    // Now and then one texel differs, so that a run is broken somewhere.
    if (Int(0, 3) == 0)
      texture->SetPixel(Int(0, width - 1), Int(0, height - 1), {Byte(), Byte(), Byte(), Byte()});
    return texture;
  }

  // A third of the tints are plain white; the others change alpha alone, colour alone or both, or
  // have an alpha of zero.
  engine::Color Tint() {
    switch (Int(0, 5)) {
      case 0:
      case 1:
        return engine::Color::White();
      case 2:
        return {1, 1, 1, Float(0, 1)};
      case 3:
        return {Float(0, 1), Float(0, 1), Float(0, 1), 1};
      case 4:
        return {Float(0, 1), Float(0, 1), Float(0, 1), Float(0, 1)};
      default:
        return {1, 1, 1, 0};
    }
  }

  // Whole-pixel and fractional rectangles, turned ones and a few that are
  // not parallelograms.
  engine::ScreenQuad Quad(int width, int height) {
    // Starting up to 20 pixels before the target and reaching up to 120 further, a quad may hang
    // over an edge or miss the target.
    float x = Float(-20, static_cast<float>(width));
    float y = Float(-20, static_cast<float>(height));
    float w = Float(0.5f, 120);
    float h = Float(0.5f, 120);
    if (Int(0, 3) == 0) {
      x = std::round(x);
      y = std::round(y);
      // A width of 0.5 rounds to 1 and becomes 2, so whole-pixel quads measure 2 to 121.
      w = std::round(w) + 1;
      h = std::round(h) + 1;
    }
    engine::ScreenQuad quad = engine::ScreenQuad::FromRect({x, y, w, h});
    // Kinds 0 to 3 leave the quad upright, two draws in three.
    const int kind = Int(0, 5);
    if (kind == 4) {
      const float angle = Float(0, 6.28f);
      const engine::Vector2 centre{x + w / 2, y + h / 2};
      for (engine::Vector2& p : quad.corners) {
        // The offset is copied before p is overwritten, since both new coordinates need both old
        // ones.
        const engine::Vector2 d = p - centre;
        p = centre + engine::Vector2{d.x * std::cos(angle) - d.y * std::sin(angle),
                                     d.x * std::sin(angle) + d.y * std::cos(angle)};
      }
    } else if (kind == 5) {
      // Moving one corner alone stops opposite sides from being parallel.
      quad.corners[2] = quad.corners[2] + engine::Vector2{Float(-10, 10), Float(-10, 10)};
    }
    return quad;
  }

  // A negative size mirrors the picture: {1, 0, -1, 1} runs from right to left.
  engine::Rect Uv() {
    switch (Int(0, 4)) {
      case 0:
      case 1:
        return {0, 0, 1, 1};
      case 2:
        return {1, 0, -1, 1};
      case 3:
        // Start and size are each at most a half, so the part stays inside the picture.
        return {Float(0, 0.5f), Float(0, 0.5f), Float(0.1f, 0.5f), Float(0.1f, 0.5f)};
      default:
        return {0, 1, 1, -1};
    }
  }

  // Draws one random primitive with both painters.
  void Draw(engine::Painter& a, engine::Painter& b) {
    // Random values go into locals before either painter is called. Drawn inside the calls, they
    // would differ between the two painters.
    const engine::TexturePtr texture = Picture();
    const engine::ScreenQuad quad = Quad(a.Target().Width(), a.Target().Height());
    const engine::Color tint = Tint();
    const engine::Rect uv = Uv();
    switch (Int(0, 4)) {
      case 0:
      case 1:
      case 2:
        a.DrawQuad(*texture, quad, uv, tint);
        b.DrawQuad(*texture, quad, uv, tint);
        break;
      case 3: {
        // Borders of at most half the picture cannot overlap: at width 5, left and right are each
        // at most 2.5.
        const float w = static_cast<float>(texture->Width()) / 2;
        const float h = static_cast<float>(texture->Height()) / 2;
        engine::SliceBorders borders{Float(0, w), Float(0, h), Float(0, w), Float(0, h)};
        // Half the time the borders are whole texels; one below 1 then becomes 0.
        if (Int(0, 1)) {
          borders = {std::floor(borders.left), std::floor(borders.bottom),
                     std::floor(borders.right), std::floor(borders.top)};
        }
        const engine::Rect bounds = quad.Bounds();
        // The size differs from the area on screen, so the borders are scaled: 200 units may be
        // shown over 100 pixels.
        const engine::Vector2 size{bounds.width * Float(0.5f, 2), bounds.height * Float(0.5f, 2)};
        const engine::FillCenter centre =
            Int(0, 3) ? engine::FillCenter::kYes : engine::FillCenter::kNo;
        const float texelsPerUnit = Int(0, 1) ? 1.0f : Float(0.3f, 3);
        a.DrawSliced(*texture, quad, size, uv, borders, tint, centre, texelsPerUnit);
        b.DrawSliced(*texture, quad, size, uv, borders, tint, centre, texelsPerUnit);
        break;
      }
      default: {
        engine::ImageFill fill;
        // Shape and start are drawn independently, so unusual pairs occur too. An enumerator
        // numbered above these bounds is not drawn until the bound is raised.
        fill.shape = static_cast<engine::FillShape>(Int(0, 4));
        fill.start = static_cast<engine::FillStart>(Int(0, 7));
        // About one amount in six is above 1, past a full fill.
        fill.amount = Float(0, 1.2f);
        fill.direction = Int(0, 1) ? engine::SweepDirection::kClockwise
                                   : engine::SweepDirection::kCounterClockwise;
        a.DrawFilled(texture.get(), quad, uv, fill, tint);
        b.DrawFilled(texture.get(), quad, uv, fill, tint);
        break;
      }
    }
  }

 private:
  std::mt19937 random_;
};

::testing::AssertionResult SamePixels(const engine::Framebuffer& a, const engine::Framebuffer& b) {
  // The loops take their bounds from a, so b must be at least as large.
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      const engine::Color32 p = a.GetPixel(x, y);
      const engine::Color32 q = b.GetPixel(x, y);
      if (p != q) {
        // The casts to int make the channels print as numbers; a uint8_t would be streamed as a
        // character.
        return ::testing::AssertionFailure()
               << "(" << x << ", " << y << "): " << int(p.r) << "," << int(p.g) << "," << int(p.b)
               << "," << int(p.a) << " with the shortcuts, " << int(q.r) << "," << int(q.g) << ","
               << int(q.b) << "," << int(q.a) << " without";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(PainterShortcutsTest, RandomDrawsGiveThePixelsOfThePlainLoops) {
  RandomDraws random(20240611);
  engine::Framebuffer fast(160, 120);
  engine::Framebuffer plain(160, 120);
  for (int batch = 0; batch < 300; ++batch) {
    // A background of opaque and translucent premultiplied pixels.
    for (int y = 0; y < fast.Height(); ++y) {
      for (int x = 0; x < fast.Width(); ++x) {
        // Half the pixels are opaque. The channels below are drawn from 0 to this alpha, which
        // keeps each within it as premultiplied colour requires.
        const std::uint8_t a = random.Int(0, 1) ? std::uint8_t{255} : random.Byte();
        const engine::Color32 c{static_cast<std::uint8_t>(random.Int(0, a)),
                                static_cast<std::uint8_t>(random.Int(0, a)),
                                static_cast<std::uint8_t>(random.Int(0, a)), a};
        fast.SetPixel(x, y, c);
        plain.SetPixel(x, y, c);
      }
    }
    // New painters for each batch mean that a clip pushed below, which is not popped, ends with
    // its batch.
    engine::Painter a(fast);
    engine::Painter b(plain);
    // If the shortcuts were off by default, both painters would run the plain loops and the
    // comparison would show nothing.
    ASSERT_EQ(a.Shortcuts(), engine::PaintShortcuts::kOn);
    b.SetShortcuts(engine::PaintShortcuts::kOff);
    if (random.Int(0, 2) == 0) {
      // These are two corners, not a corner and a size. A left of 80 with a right of 60 is
      // possible, so empty clips are drawn as well.
      const engine::PixelRect clip{random.Int(0, 80), random.Int(0, 60), random.Int(60, 160),
                                   random.Int(40, 120)};
      a.PushClip(clip);
      b.PushClip(clip);
    }
    // The draws pile up before the comparison, so a failure names the batch and not the single
    // draw.
    for (int i = 0; i < 10; ++i)
      random.Draw(a, b);
    ASSERT_TRUE(SamePixels(fast, plain)) << "batch " << batch;
  }
}

// A texture whose pixels change after it has been drawn is drawn with its
// new pixels: what the shortcuts know of it follows every kind of write.
TEST(PainterShortcutsTest, ChangedPixelsAreSeenByTheNextDraw) {
  const engine::Color32 grey{128, 128, 128, 255};
  const engine::Color32 red{255, 0, 0, 255};
  // Pixel for texel, so that pixel (4, 4) shows texel (4, 4) alone.
  const engine::ScreenQuad quad = engine::ScreenQuad::FromRect({0, 0, 8, 8});
  const engine::Rect uv{0, 0, 1, 1};
  engine::TexturePtr texture = engine::Texture::Create(8, 8, grey).Value();
  engine::Framebuffer fb(8, 8, {0, 0, 0, 255});
  engine::Painter painter(fb);
  // This draw comes while the picture is of one colour, so whatever the painter keeps about it is
  // in place before the texel changes.
  painter.DrawQuad(*texture, quad, uv);
  ASSERT_EQ(fb.GetPixel(4, 4), grey);

  texture->SetPixel(4, 4, red);
  painter.DrawQuad(*texture, quad, uv);
  EXPECT_EQ(fb.GetPixel(4, 4), red);

  // 64 is 8 x 8 texels; the bulk write makes the picture one colour again.
  ASSERT_TRUE(texture->SetPixels(std::vector<engine::Color32>(64, grey)).Ok());
  painter.DrawQuad(*texture, quad, uv);
  EXPECT_EQ(fb.GetPixel(4, 4), grey);

  // The span is fetched after the last draw, and the write through it needs no further call before
  // the next one.
  std::span<engine::Color32> pixels = texture->MutablePixels();
  // Texels lie row by row, so (4, 4) is at 4 * 8 + 4 = 36.
  pixels[4 * 8 + 4] = red;
  painter.DrawQuad(*texture, quad, uv);
  EXPECT_EQ(fb.GetPixel(4, 4), red);

  // Writing through a span kept from before the last draw needs a word.
  pixels[4 * 8 + 4] = grey;
  texture->MarkPixelsChanged();
  painter.DrawQuad(*texture, quad, uv);
  EXPECT_EQ(fb.GetPixel(4, 4), grey);
}

}  // namespace
}  // namespace wardlux::testing
