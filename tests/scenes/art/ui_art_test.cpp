// The window's icon: the logo's pink shirt on the app's purple background,
// in a rounded square whose corners are see-through. The interface
// pictures, pixel for pixel as they were first drawn, and drawn once for
// every scene that shares them.

#include "scenes/art/ui_art.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <thread>
#include <utility>

namespace wardlux::testing {
namespace {

TEST(AppIcon, IsTheShirtOnTheBackgroundInARoundedSquare) {
  const engine::TexturePtr icon = scenes::UiArt::DrawAppIcon(64);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Width(), 64);
  EXPECT_EQ(icon->Height(), 64);
  for (auto [x, y] : {std::pair{0, 0}, std::pair{63, 0}, std::pair{0, 63}, std::pair{63, 63}})
    EXPECT_EQ(icon->GetPixel(x, y).a, 0) << x << ", " << y;
  // The shirt's body, pink; beside it, the purple background, opaque.
  const engine::Color32 shirt = icon->GetPixel(32, 24);
  EXPECT_EQ(shirt.a, 255);
  EXPECT_GT(shirt.r, 200);
  EXPECT_GT(shirt.r, shirt.b);
  const engine::Color32 background = icon->GetPixel(4, 32);
  EXPECT_EQ(background.a, 255);
  EXPECT_GT(background.b, background.g);
  EXPECT_LT(background.r, 150);
}

// A 64-bit FNV-1a digest of the picture's size and pixels.
std::uint64_t Digest(const engine::Texture& texture) {
  std::uint64_t hash = 1469598103934665603ull;
  const auto mix = [&](std::uint8_t byte) {
    hash ^= byte;
    hash *= 1099511628211ull;
  };
  for (int shift = 0; shift < 32; shift += 8)
    mix(static_cast<std::uint8_t>(texture.Width() >> shift));
  for (int shift = 0; shift < 32; shift += 8)
    mix(static_cast<std::uint8_t>(texture.Height() >> shift));
  for (const engine::Color32& c : texture.Pixels()) {
    mix(c.r);
    mix(c.g);
    mix(c.b);
    mix(c.a);
  }
  return hash;
}

// The painter asks no sample outside a shape's rectangle and a line of
// samples at a time; the pictures are the ones it drew asking every
// sample, one pixel after the other. A change of the art changes these.
TEST(UiArt, EveryPictureIsThePictureFirstDrawn) {
  const std::map<std::string, std::uint64_t> expected = {
      {"background", 0xcdd1917f93d72451ull},   {"card", 0x0b1d53a2b5ea1f33ull},
      {"pill", 0xcef41039a345c5f3ull},         {"circle", 0x7aa42398829c4dd3ull},
      {"logo", 0xe5efe7340913899bull},         {"heart-outline", 0x4438b48eb06bd853ull},
      {"heart-filled", 0x4d1044fef218e4d3ull}, {"home", 0x2a30d73b5c7ad72bull},
      {"music", 0xd87c21454e6ab392ull},        {"music-off", 0xc7bde2a62f16a7caull},
      {"sound", 0xc90d2e81edcfd013ull},        {"sound-off", 0x97bd5431a7124863ull},
      {"close", 0xb7e0961b115f6ff3ull},        {"spinner", 0xf1d36fd53cb5fcd3ull},
      {"picture", 0x1dc4f77a136e9d09ull},
  };
  const scenes::UiArt art = scenes::UiArt::Draw();
  const engine::SpritePtr sprites[] = {
      art.background,   art.card,        art.pill,  art.circle,  art.logo,
      art.heartOutline, art.heartFilled, art.home,  art.music,   art.musicOff,
      art.sound,        art.soundOff,    art.close, art.spinner, art.picture};
  std::map<std::string, std::uint64_t> drawn;
  for (const engine::SpritePtr& sprite : sprites)
    drawn[sprite->GetTexture()->Name()] = Digest(*sprite->GetTexture());
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(Digest(*scenes::UiArt::DrawAppIcon(64)), 0x5d4e8f4baff6e087ull);
  EXPECT_EQ(Digest(*scenes::UiArt::DrawAppIcon(256)), 0x339554d316bc262bull);
}

TEST(UiArt, SharedArtIsDrawnOnceWhoeverAsksFirst) {
  scenes::SharedUiArt shared;
  const scenes::UiArt* fromWorker = nullptr;
  std::thread worker([&] { fromWorker = &shared.Get(); });
  const scenes::UiArt& here = shared.Get();
  worker.join();
  EXPECT_EQ(fromWorker, &here);
  EXPECT_EQ(shared.Get().logo, here.logo);
  ASSERT_NE(here.logo, nullptr);
  EXPECT_EQ(here.logo->GetTexture()->Name(), "logo");
}

}  // namespace
}  // namespace wardlux::testing
