// Assembly and writing of the sample content.

#include "tools/sample_content/sample_content.h"

#include <string>

#include "tools/sample_content/sample_ads.h"
#include "tools/sample_content/sample_feeds.h"
#include "tools/sample_content/sample_promotion.h"
#include "tools/sample_content/sample_rewards.h"

namespace wardlux::tools {
namespace {

// Gathers the sample content in memory and then hands it to the folder writer. MakeSampleContent
// lets the feed, reward, ad and promotion steps append to one shared vector, adds the README last,
// and stops at the first step that fails. WriteSampleContent calls it before writing, so an error
// in generation comes back without the folder being touched. The README takes its counts from
// functions of those same parts, so they follow the tables there.
std::string Readme(const SampleContentOptions& options) {
  // The marker has to stay the very first text, because an earlier output folder is recognised by
  // a README that starts with it.
  std::string text = std::string(kSampleContentMarker) + "\n\n";
  text +=
      "Made by tools/sample_content: run `wardlux-make-sample-content content` from the "
      "repository root after building it. The files are generated, the same bytes on every "
      "run; change the generator rather than the files.\n\n";
  text += "Every URL names https://" + options.primaryHost + "/.\n\n";
  // The first category gives "- apps/Wardlux/feeds/shirts.json: 48 entries, icons in
  // apps/Wardlux/icons/shirts/".
  for (const SampleCategory& category : SampleCategories()) {
    text += "- apps/Wardlux/feeds/" + category.name + ".json: " + std::to_string(category.entries) +
            " entries, icons in apps/Wardlux/icons/" + category.name + "/\n";
  }
  text += std::string("- ") + kRewardCatalogPath + ": " + std::to_string(SampleRewardCount()) +
          " reward pictures, <id>.png previews and <id>_full.png templates beside it\n";
  text += std::string("- ") + kRandomPictureListPath + ": picture URLs, one per line (CR LF)\n";
  text +=
      std::string("- ") + kGalleryBannerPath + ": the picture behind the reward gallery's header\n";
  text +=
      "- ads/primary/, ads/secondary/: the two ad servers' answers, banner.json, "
      "interstitial.json and rewarded.json, and " +
      std::to_string(SampleCreativeCount()) + " creatives in creatives/ under each\n";
  text += std::string("- ") + kPromotionFolder +
          "/: " + std::to_string(SamplePromotionBannerCount()) +
          " cross-promotion banners of the maker's apps, for the intro\n";
  text += std::string("- ") + kNoticePath + ": the short notice the intro shows, one line\n";
  text += std::string("- ") + kConsentRegionPath +
          ": the consent server's answer, a user where consent is required\n";
  return text;
}

}  // namespace

engine::Result<std::vector<ContentFile>> MakeSampleContent(const SampleContentOptions& options) {
  std::vector<ContentFile> files;
  // The order of these four calls is the order of the files in the result. On a failure the partly
  // filled vector is dropped and only the error goes back.
  if (engine::Status status = AddSampleFeeds(options, files); !status) {
    return status.GetError();
  }
  if (engine::Status status = AddSampleRewards(options, files); !status) {
    return status.GetError();
  }
  if (engine::Status status = AddSampleAds(options, files); !status) {
    return status.GetError();
  }
  if (engine::Status status = AddSamplePromotion(files); !status) {
    return status.GetError();
  }
  const std::string readme = Readme(options);
  files.push_back({"README.md", std::vector<std::uint8_t>(readme.begin(), readme.end())});
  return files;
}

engine::Status WriteSampleContent(const std::filesystem::path& folder,
                                  const SampleContentOptions& options) {
  auto files = MakeSampleContent(options);
  if (!files) {
    return files.GetError();
  }
  return WriteGeneratedFiles(folder, kSampleContentMarker, *files);
}

}  // namespace wardlux::tools
