// The reward entries are written out by hand rather than drawn at random:
// each has a name that says what it looks like, and the view counts cover
// unlocked pictures (0) and one to three views.

#include "tools/sample_content/sample_rewards.h"

#include <array>

#include "tools/sample_content/canvas.h"
#include "tools/sample_content/template_art.h"

namespace wardlux::tools {
namespace {

// Turns a table of hand-written recipes into the reward gallery's files. For each row
// AddSampleRewards fills one RewardStyle, draws the preview and the full template from it, and at
// the same time extends two texts, the JSON catalog and the random-picture list. Both texts are
// appended after the loop, when they are complete, and the gallery's header picture comes last. A
// failed picture ends the run with its status.
struct RewardRecipe {
  const char* id;
  int requiredViews;
  FabricPattern pattern;
  engine::Color base;
  engine::Color accent;
  engine::Color backdrop;
  Emblem emblem;
  float scale;
};

// A row's position matters as well as its contents: it sets the fabric seed and decides whether
// the row appears in the random-picture list. Inserting a row in the middle therefore changes both
// for the rows after it, while appending leaves the existing ones as they are.
constexpr std::array<RewardRecipe, 12> kRewards = {{
    {"sunset_stripes",
     0,
     FabricPattern::kStripes,
     {0.96f, 0.45f, 0.3f},
     {1.0f, 0.78f, 0.35f},
     {0.99f, 0.88f, 0.78f},
     Emblem::kStar,
     18},
    {"ocean_waves",
     1,
     FabricPattern::kWaves,
     {0.12f, 0.42f, 0.72f},
     {0.45f, 0.8f, 0.92f},
     {0.82f, 0.92f, 0.98f},
     Emblem::kCircle,
     20},
    {"forest_camo",
     2,
     FabricPattern::kCamo,
     {0.42f, 0.5f, 0.3f},
     {0.28f, 0.36f, 0.2f},
     {0.86f, 0.9f, 0.8f},
     Emblem::kNone,
     22},
    {"neon_grid",
     3,
     FabricPattern::kGrid,
     {0.16f, 0.1f, 0.26f},
     {0.2f, 0.95f, 0.85f},
     {0.86f, 0.82f, 0.96f},
     Emblem::kStar,
     16},
    {"cherry_blossom",
     0,
     FabricPattern::kBlossom,
     {0.99f, 0.88f, 0.92f},
     {0.93f, 0.45f, 0.6f},
     {0.96f, 0.9f, 0.94f},
     Emblem::kNone,
     18},
    {"midnight_stars",
     2,
     FabricPattern::kStars,
     {0.1f, 0.13f, 0.32f},
     {1.0f, 0.88f, 0.45f},
     {0.8f, 0.84f, 0.96f},
     Emblem::kNone,
     18},
    {"lemon_check",
     1,
     FabricPattern::kCheck,
     {0.99f, 0.9f, 0.4f},
     {1.0f, 0.98f, 0.88f},
     {0.98f, 0.96f, 0.82f},
     Emblem::kCircle,
     16},
    {"royal_plaid",
     2,
     FabricPattern::kPlaid,
     {0.2f, 0.25f, 0.55f},
     {0.72f, 0.16f, 0.2f},
     {0.86f, 0.88f, 0.96f},
     Emblem::kStar,
     20},
    {"mint_polka",
     0,
     FabricPattern::kPolka,
     {0.6f, 0.88f, 0.76f},
     {1.0f, 1.0f, 1.0f},
     {0.88f, 0.97f, 0.93f},
     Emblem::kCircle,
     18},
    {"arctic_fade",
     1,
     FabricPattern::kFade,
     {0.2f, 0.4f, 0.66f},
     {0.9f, 0.96f, 1.0f},
     {0.85f, 0.92f, 0.98f},
     Emblem::kStar,
     12},
    {"candy_zigzag",
     3,
     FabricPattern::kZigzag,
     {0.98f, 0.6f, 0.78f},
     {0.55f, 0.85f, 0.95f},
     {0.99f, 0.9f, 0.95f},
     Emblem::kCircle,
     20},
    {"ember_red",
     1,
     FabricPattern::kSolid,
     {0.82f, 0.18f, 0.16f},
     {0.98f, 0.7f, 0.25f},
     {0.98f, 0.86f, 0.82f},
     Emblem::kStar,
     16},
}};

// Stars on the app's violet, darkened towards the left where the header's
// text sits, so white type reads over it.
engine::Result<engine::TexturePtr> DrawGalleryBanner() {
  const auto width = static_cast<float>(kGalleryBannerWidth);
  const auto height = static_cast<float>(kGalleryBannerHeight);
  Canvas canvas(kGalleryBannerWidth, kGalleryBannerHeight, engine::Color::Clear());
  Fabric stars;
  stars.pattern = FabricPattern::kStars;
  stars.base = {0.30f, 0.18f, 0.58f};
  stars.accent = {0.62f, 0.50f, 0.98f};
  stars.scale = 44;
  // A fixed seed keeps the picture the same on every run.
  stars.seed = 4099;
  canvas.Fill(Shape::Rectangle(0, 0, width, height), stars.AsPaint());
  const engine::Color shade{0.12f, 0.08f, 0.30f};
  // This second fill has to follow the stars, since it is a translucent layer meant to dim them.
  canvas.Fill(Shape::Rectangle(0, 0, width, height), [shade, width](float x, float) {
    engine::Color color = shade;
    // Opacity falls evenly from left to right: 0.72 at x = 0, 0.45 in the middle at x = 512, and
    // close to 0.18 at the right edge.
    color.a = 0.72f - 0.54f * (x / width);
    return color;
  });
  return canvas.ToTexture();
}

}  // namespace

int SampleRewardCount() {
  return static_cast<int>(kRewards.size());
}

engine::Status AddSampleRewards(const SampleContentOptions& options,
                                std::vector<ContentFile>& files) {
  // The base ends in a slash and the paths start without one, so they join by plain concatenation.
  const std::string base = "https://" + options.primaryHost + "/";
  std::string catalog = "[\n";
  std::string pictureList;
  for (size_t i = 0; i < kRewards.size(); ++i) {
    const RewardRecipe& recipe = kRewards[i];
    RewardStyle style;
    style.fabric.pattern = recipe.pattern;
    style.fabric.base = recipe.base;
    style.fabric.accent = recipe.accent;
    style.fabric.scale = recipe.scale;
    // Each row gets its own repeatable seed: row 0 has 17, row 1 has 7936 and row 11 has 87126.
    style.fabric.seed = static_cast<std::uint32_t>(i * 7919 + 17);
    style.backdrop = recipe.backdrop;
    style.emblem = recipe.emblem;

    // The id goes unescaped into file paths, URLs and JSON, so it may hold only characters that
    // are plain in all three, such as the lower-case letters and underscores used in the table.
    const std::string preview = std::string("apps/Wardlux/gfx/") + recipe.id + ".png";
    const std::string full = std::string("apps/Wardlux/gfx/") + recipe.id + "_full.png";
    if (engine::Status status = AddPngFile(files, preview, DrawRewardPreview(style)); !status) {
      return status;
    }
    // The same style serves both pictures, so the template matches the preview the user picked it
    // by.
    if (engine::Status status = AddPngFile(files, full, DrawShirtTemplate(style)); !status) {
      return status;
    }
    catalog += std::string("  {\"id\":\"") + recipe.id + "\",\"previewUrl\":\"" + base + preview +
               "\",\"requiredViews\":" + std::to_string(recipe.requiredViews) + "}";
    // JSON allows no comma after the last element, so with twelve rows the entries 0 to 10 end in
    // a comma and entry 11 does not.
    catalog += i + 1 < kRewards.size() ? ",\n" : "\n";
    // The random picture shows every other preview and two full pictures.
    if (i % 2 == 0) {
      pictureList += base + preview + "\r\n";
    }
    // With twelve rows this holds for i = 1, 6 and 11. Row 6, lemon_check, also passes the even
    // test above, so both its preview and its full picture are listed.
    if (i % 5 == 1) {
      pictureList += base + full + "\r\n";
    }
  }
  catalog += "]\n";
  files.push_back({kRewardCatalogPath, TextBytes(catalog)});
  files.push_back({kRandomPictureListPath, TextBytes(pictureList)});
  return AddPngFile(files, kGalleryBannerPath, DrawGalleryBanner());
}

}  // namespace wardlux::tools
