// Assembly and writing of the sample content.

#include "tools/sample_content/sample_content.h"

#include <fstream>
#include <string>
#include <system_error>

#include "tools/sample_content/sample_ads.h"
#include "tools/sample_content/sample_feeds.h"
#include "tools/sample_content/sample_rewards.h"

namespace wardlux::tools {
namespace {

std::string Readme(const SampleContentOptions& options) {
  std::string text = std::string(kSampleContentMarker) + "\n\n";
  text +=
      "Made by tools/sample_content: run `wardlux-make-sample-content content` from the "
      "repository root after building it. The files are generated, the same bytes on every "
      "run; change the generator rather than the files.\n\n";
  text += "Every URL names https://" + options.primaryHost + "/.\n\n";
  for (const SampleCategory& category : SampleCategories()) {
    text += "- apps/Wardlux/feeds/" + category.name + ".json: " + std::to_string(category.entries) +
            " entries, icons in apps/Wardlux/icons/" + category.name + "/\n";
  }
  text += std::string("- ") + kRewardCatalogPath + ": " + std::to_string(SampleRewardCount()) +
          " reward pictures, <id>.png previews and <id>_full.png templates beside it\n";
  text += std::string("- ") + kRandomPictureListPath + ": picture URLs, one per line (CR LF)\n";
  text +=
      "- ads/primary/, ads/secondary/: the two ad servers' answers, banner.json, "
      "interstitial.json and rewarded.json, and " +
      std::to_string(SampleCreativeCount()) + " creatives in creatives/ under each\n";
  text += std::string("- ") + kConsentRegionPath +
          ": the consent server's answer, a user where consent is required\n";
  return text;
}

engine::Status CheckReplaceable(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::exists(folder, error)) {
    return engine::Status::Success();
  }
  if (!std::filesystem::is_directory(folder, error)) {
    return engine::Error{folder.string() + " is not a folder"};
  }
  if (std::filesystem::is_empty(folder, error)) {
    return engine::Status::Success();
  }
  std::ifstream readme(folder / "README.md");
  std::string firstLine;
  std::getline(readme, firstLine);
  if (firstLine != kSampleContentMarker) {
    return engine::Error{"refusing to write into " + folder.string() +
                         ": it is not empty and holds no earlier sample content"};
  }
  return engine::Status::Success();
}

}  // namespace

engine::Result<std::vector<ContentFile>> MakeSampleContent(const SampleContentOptions& options) {
  std::vector<ContentFile> files;
  if (engine::Status status = AddSampleFeeds(options, files); !status) {
    return status.GetError();
  }
  if (engine::Status status = AddSampleRewards(options, files); !status) {
    return status.GetError();
  }
  if (engine::Status status = AddSampleAds(options, files); !status) {
    return status.GetError();
  }
  const std::string readme = Readme(options);
  files.push_back({"README.md", std::vector<std::uint8_t>(readme.begin(), readme.end())});
  return files;
}

engine::Status WriteSampleContent(const std::filesystem::path& folder,
                                  const SampleContentOptions& options) {
  if (engine::Status status = CheckReplaceable(folder); !status) {
    return status;
  }
  auto files = MakeSampleContent(options);
  if (!files) {
    return files.GetError();
  }
  std::error_code error;
  for (const char* tree : {"apps", "ads", "consent"}) {
    std::filesystem::remove_all(folder / tree, error);
    if (error) {
      return engine::Error{"cannot clear " + (folder / tree).string() + ": " + error.message()};
    }
  }
  for (const ContentFile& file : *files) {
    const std::filesystem::path path = folder / file.path;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
      return engine::Error{"cannot create " + path.parent_path().string() + ": " + error.message()};
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.bytes.data()),
              static_cast<std::streamsize>(file.bytes.size()));
    out.close();
    if (!out) {
      return engine::Error{"cannot write " + path.string()};
    }
  }
  return engine::Status::Success();
}

}  // namespace wardlux::tools
