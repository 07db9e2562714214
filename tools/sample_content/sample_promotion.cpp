// The promoted apps are made up, each with its own colours, so that the
// banner shown tells at a glance which handler a tap on it runs.

#include "tools/sample_content/sample_promotion.h"

#include <array>
#include <string>

#include "tools/sample_content/art_color.h"
#include "tools/sample_content/banner_art.h"

namespace wardlux::tools {
namespace {

// Draws the cross-promotion banners and appends them, then the one-line notice, to the caller's
// list of files. One table pairs each banner's file name with its look; AddSamplePromotion walks
// it in order and SamplePromotionBannerCount returns its size, so a new row changes the files and
// the README's count together.
struct PromotionBanner {
  const char* name;
  BannerLook look;
};

// The size is written out, so change it along with the rows: an extra row does not compile, while
// a missing one leaves an entry whose name is null, which the path below cannot be built from.
constexpr std::array<PromotionBanner, 12> kBanners = {{
    {"kestrum", {"KESTRUM", "CODES FOR EVERY LOOK", "GET", Rgb(0x1f6f8b), Rgb(0xffd166)}},
    {"kestrum_16", {"KESTRUM 16", "SUMMER OUTFIT CODES", "GET", Rgb(0xef476f), Rgb(0xffe29a)}},
    {"kestrum_20", {"KESTRUM 20", "SCHOOL OUTFIT CODES", "GET", Rgb(0x118ab2), Rgb(0x06d6a0)}},
    {"kestrum_21", {"KESTRUM 21", "PARTY OUTFIT CODES", "GET", Rgb(0x7b2cbf), Rgb(0xf72585)}},
    {"kestrum_22", {"KESTRUM 22", "SPORTY OUTFIT CODES", "GET", Rgb(0x2a9d8f), Rgb(0xe9c46a)}},
    {"kestrum_23", {"KESTRUM 23", "WINTER OUTFIT CODES", "GET", Rgb(0x3a86ff), Rgb(0xcaf0f8)}},
    {"kestrum_24", {"KESTRUM 24", "SPOOKY OUTFIT CODES", "GET", Rgb(0x3d405b), Rgb(0xf4a261)}},
    {"app_1", {"EMOTE CODES", "DANCE LIKE A PRO", "GET", Rgb(0xe76f51), Rgb(0xfefae0)}},
    {"app_2", {"OBBY MAPS", "JUMP EVERY LEVEL", "GET", Rgb(0x2b9348), Rgb(0xeeef20)}},
    {"app_3", {"PET NAMES", "NAME YOUR NEW FRIEND", "GET", Rgb(0xff8fab), Rgb(0x6a4c93)}},
    {"app_4", {"SKIN COLORS", "FIND YOUR TONE", "GET", Rgb(0x9c6644), Rgb(0xede0d4)}},
    {"link", {"PLAY ROBLOX", "TRY YOUR NEW LOOK", "OPEN", Rgb(0x22223b), Rgb(0xe63946)}},
}};

// Keep this free of line breaks; AddSamplePromotion adds the single line feed that ends the file.
constexpr const char* kNotice = "New this week: fresh shirts and faces. Tap any ID to copy it.";

}  // namespace

int SamplePromotionBannerCount() {
  return static_cast<int>(kBanners.size());
}

engine::Status AddSamplePromotion(std::vector<ContentFile>& files) {
  for (const PromotionBanner& banner : kBanners) {
    // The second row becomes "apps/Wardlux/promo/kestrum_16.png".
    const std::string path = std::string(kPromotionFolder) + "/" + banner.name + ".png";
    // The drawing's result goes straight into AddPngFile, so one status check covers both. After a
    // failure, banners added earlier remain in the caller's vector.
    if (engine::Status status = AddPngFile(
            files, path,
            DrawBanner(banner.look, kPromotionBannerWidth, kPromotionBannerHeight, AdMark::kNone));
        !status) {
      return status;
    }
  }
  files.push_back({kNoticePath, TextBytes(std::string(kNotice) + "\n")});
  return engine::Status::Success();
}

}  // namespace wardlux::tools
