// The creatives advertise made-up products, each with its own colours, an
// icon, a headline and a call-to-action button, so that an ad on screen
// reads as an ad at a glance and tells which one was loaded. Every network
// serves banners of its own shape: the primary network an anchored banner
// (320 x 50), the secondary one an inline banner (320 x 100).

#include "tools/sample_content/sample_ads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "engine/json/json.h"
#include "tools/sample_content/art_color.h"
#include "tools/sample_content/banner_art.h"
#include "tools/sample_content/block_font.h"
#include "tools/sample_content/canvas.h"

namespace wardlux::tools {
namespace {

// Pictures carry two pixels per density-independent pixel, as on a
// typical phone.
constexpr int kDensity = 2;

// The kind chooses the file names, the value in the answer and, for rewarded, the extra strip in
// DrawFullScreen.
enum class CreativeKind { kBanner, kInterstitial, kRewarded };

// id goes into file names and click URLs, so it has to suit both; the other texts are drawn into
// the picture. Plain character pointers let the table below be constexpr.
struct Product {
  const char* id;
  const char* name;
  const char* headline;
  const char* action;
  engine::Color colour;
  engine::Color accent;

  BannerLook Look() const { return {name, headline, action, colour, accent}; }
};

// kNetworks refers to these entries by position. Reordering them changes which products each
// network serves, and a new entry is not drawn until a network lists its index.
constexpr std::array<Product, 6> kProducts = {{
    {"sky_kart",
     "SKY KART",
     "RACE THE CLOUDS",
     "PLAY NOW",
     {0.18f, 0.5f, 0.9f},
     {1.0f, 0.8f, 0.2f}},
    {"star_soda",
     "STAR SODA",
     "FIZZ OF THE GALAXY",
     "TRY IT",
     {0.85f, 0.2f, 0.35f},
     {0.98f, 0.92f, 0.5f}},
    {"block_quest",
     "BLOCK QUEST",
     "BUILD YOUR WORLD",
     "INSTALL",
     {0.25f, 0.65f, 0.3f},
     {0.95f, 0.6f, 0.2f}},
    {"robo_snacks",
     "ROBO SNACKS",
     "CRUNCH LIKE A BOT",
     "ORDER",
     {0.55f, 0.3f, 0.75f},
     {0.4f, 0.95f, 0.85f}},
    {"pixel_pets",
     "PIXEL PETS",
     "ADOPT A FRIEND",
     "INSTALL",
     {0.95f, 0.55f, 0.15f},
     {0.3f, 0.3f, 0.8f}},
    {"moon_music",
     "MOON MUSIC",
     "SONGS FOR NIGHT OWLS",
     "LISTEN",
     {0.12f, 0.14f, 0.3f},
     {0.95f, 0.85f, 0.35f}},
}};

struct Network {
  const char* folder;
  // Banner size in density-independent pixels.
  int bannerWidth;
  int bannerHeight;
  // Indices into kProducts, per kind; the first is what the answer names.
  std::array<int, 2> banners;
  // A product may appear under several kinds, but listing it twice within one kind would produce
  // two files with the same path.
  std::array<int, 3> interstitials;
  std::array<int, 3> rewarded;
  // Runs parallel to rewarded: entry i is the watch time of the product at rewarded[i].
  std::array<int, 3> watchSeconds;
};

// For the primary network, rewarded {0, 5, 1} with {15, 30, 5} means sky_kart for 15 seconds,
// moon_music for 30 and star_soda for 5.
constexpr std::array<Network, 2> kNetworks = {{
    {"primary", 320, 50, {0, 1}, {2, 3, 4}, {0, 5, 1}, {15, 30, 5}},
    {"secondary", 320, 100, {3, 5}, {1, 0, 5}, {4, 2, 3}, {10, 20, 30}},
}};

// The JSON answer for one kind of ad. width and height are density-independent pixels, and
// watchSeconds is set for rewarded ads and left empty for the rest.
struct AnswerRecord {
  std::string status;
  std::string kind;
  std::string pictureUrl;
  std::string clickUrl;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::optional<std::int32_t> watchSeconds;
  WARDLUX_JSON(AnswerRecord, status, kind, pictureUrl, clickUrl, width, height, watchSeconds)
};

struct RegionRecord {
  std::string region;
  bool consentRequired = true;
  WARDLUX_JSON(RegionRecord, region, consentRequired)
};

// The same word serves as the answer's file name, its kind field and the prefix of the picture's
// name, so changing it here moves all three together.
const char* KindName(CreativeKind kind) {
  switch (kind) {
    case CreativeKind::kBanner:
      return "banner";
    case CreativeKind::kInterstitial:
      return "interstitial";
    case CreativeKind::kRewarded:
      return "rewarded";
  }
  return "";
}

// A portrait full-screen creative, 360 x 640 density-independent pixels.
engine::Result<engine::TexturePtr> DrawFullScreen(const Product& product, CreativeKind kind,
                                                  int watchSeconds) {
  // Positions below are in picture pixels, 720 x 1280. Those given as fractions of width or height
  // follow a size change, while the text offsets, button height and ad mark are fixed numbers.
  const float width = 360.0f * kDensity;
  const float height = 640.0f * kDensity;
  Canvas canvas(static_cast<int>(width), static_cast<int>(height), product.colour);
  canvas.Fill(
      Shape::Rectangle(0, 0, width, height),
      VerticalGradient(Lighter(product.colour, 0.25f), Darker(product.colour, 0.35f), height));
  // Rays behind the icon.
  const engine::Vector2 centre{width / 2, height * 0.36f};
  canvas.Fill(Shape::Ellipse(centre, width * 0.42f, width * 0.42f),
              WithAlpha(Lighter(product.colour, 0.5f), 0.35f));
  // Half the width makes the icon 360 pixels square; subtracting a quarter of the width on each
  // axis centres it on the disc.
  DrawIcon(canvas, product.Look(), centre.x - width * 0.25f, centre.y - width * 0.25f,
           width * 0.5f);
  DrawCentredBlockText(canvas, product.name, width / 2, height * 0.6f, 10, engine::Color::White());
  DrawCentredBlockText(canvas, product.headline, width / 2, height * 0.6f + 100, 5,
                       Lighter(product.accent, 0.4f));
  DrawButton(canvas, product.Look(), width * 0.15f, height * 0.78f, width * 0.7f, 130);
  DrawAdMark(canvas, 24, 24, 4);
  // watchSeconds is read here and nowhere else in this function, which is why interstitials can
  // pass 0.
  if (kind == CreativeKind::kRewarded) {
    const std::string reward = "WATCH " + std::to_string(watchSeconds) + " SEC: +1 REWARD";
    canvas.Fill(Shape::Rectangle(0, height * 0.08f, width, 90), engine::Color{0, 0, 0, 0.45f});
    DrawCentredBlockText(canvas, reward, width / 2, height * 0.08f + 27, 5, product.accent);
  }
  return canvas.ToTexture();
}

// Builds both the path of the written file and the tail of its URL, so the two cannot drift apart.
// An example is "ads/primary/creatives/banner_sky_kart.png".
std::string CreativePath(const Network& network, CreativeKind kind, const Product& product) {
  return std::string("ads/") + network.folder + "/creatives/" + KindName(kind) + "_" + product.id +
         ".png";
}

}  // namespace

// Counts pictures, not JSON answers: 2 + 3 + 3 for each of the two networks, 16 in total.
int SampleCreativeCount() {
  int count = 0;
  for (const Network& network : kNetworks) {
    count += static_cast<int>(network.banners.size() + network.interstitials.size() +
                              network.rewarded.size());
  }
  return count;
}

// Appends each network's pictures, then its three answers, and finally one region file shared by
// both. The first picture that fails ends the call, leaving the entries added before it in files.
// URLs of both networks use primaryHost.
engine::Status AddSampleAds(const SampleContentOptions& options, std::vector<ContentFile>& files) {
  const std::string origin = "https://" + options.primaryHost + "/";
  for (const Network& network : kNetworks) {
    for (int index : network.banners) {
      const Product& product = kProducts[static_cast<std::size_t>(index)];
      if (engine::Status status =
              AddPngFile(files, CreativePath(network, CreativeKind::kBanner, product),
                         DrawBanner(product.Look(), network.bannerWidth * kDensity,
                                    network.bannerHeight * kDensity, AdMark::kShown));
          !status) {
        return status;
      }
    }
    for (int index : network.interstitials) {
      const Product& product = kProducts[static_cast<std::size_t>(index)];
      if (engine::Status status =
              AddPngFile(files, CreativePath(network, CreativeKind::kInterstitial, product),
                         DrawFullScreen(product, CreativeKind::kInterstitial, 0));
          !status) {
        return status;
      }
    }
    // Loops by index, unlike the loops above, because the product and its watch time are paired by
    // position.
    for (std::size_t i = 0; i < network.rewarded.size(); ++i) {
      const Product& product = kProducts[static_cast<std::size_t>(network.rewarded[i])];
      if (engine::Status status =
              AddPngFile(files, CreativePath(network, CreativeKind::kRewarded, product),
                         DrawFullScreen(product, CreativeKind::kRewarded, network.watchSeconds[i]));
          !status) {
        return status;
      }
    }
    // The first product of each list answers for its kind. Its picture was added by the loops
    // above, so the URL names a file that is in the set. Sizes stay in density-independent pixels:
    // the primary banner answers 320 x 50 while its picture is 640 x 100.
    const struct {
      CreativeKind kind;
      int product;
      int width;
      int height;
      std::optional<std::int32_t> watchSeconds;
    } answers[] = {
        {CreativeKind::kBanner, network.banners[0], network.bannerWidth, network.bannerHeight,
         std::nullopt},
        {CreativeKind::kInterstitial, network.interstitials[0], 360, 640, std::nullopt},
        {CreativeKind::kRewarded, network.rewarded[0], 360, 640, network.watchSeconds[0]},
    };
    for (const auto& answer : answers) {
      const Product& product = kProducts[static_cast<std::size_t>(answer.product)];
      AnswerRecord record;
      record.status = "fill";
      record.kind = KindName(answer.kind);
      record.pictureUrl = origin + CreativePath(network, answer.kind, product);
      record.clickUrl = origin + "ads/click/" + product.id;
      record.width = answer.width;
      record.height = answer.height;
      record.watchSeconds = answer.watchSeconds;
      files.push_back({std::string("ads/") + network.folder + "/" + KindName(answer.kind) + ".json",
                       TextBytes(engine::ToJson(record) + "\n")});
    }
  }
  // Written once, after the loop, because the region does not depend on the network.
  RegionRecord region;
  region.region = "EEA";
  region.consentRequired = true;
  files.push_back({kConsentRegionPath, TextBytes(engine::ToJson(region) + "\n")});
  return engine::Status::Success();
}

}  // namespace wardlux::tools
