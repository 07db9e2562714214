#pragma once
// The reward gallery's sample content: the catalog at
// apps/Wardlux/gfx/images.json (a bare JSON array of {"id", "previewUrl",
// "requiredViews"}), each entry's preview <id>.png and full picture
// <id>_full.png (585 x 559, shirt template layout) beside it, and the
// random-picture list apps/Wardlux/random/images.txt (absolute URLs, CR LF
// separated), and the picture behind the gallery's header,
// apps/Wardlux/featured/gallery_banner.png (1024 x 300).

#include <string>
#include <vector>

#include "engine/core/result.h"
#include "tools/sample_content/content_file.h"
#include "tools/sample_content/sample_content_options.h"

namespace wardlux::tools {

inline constexpr const char* kRewardCatalogPath = "apps/Wardlux/gfx/images.json";
inline constexpr const char* kRandomPictureListPath = "apps/Wardlux/random/images.txt";
inline constexpr const char* kGalleryBannerPath = "apps/Wardlux/featured/gallery_banner.png";
inline constexpr int kGalleryBannerWidth = 1024;
inline constexpr int kGalleryBannerHeight = 300;

engine::Status AddSampleRewards(const SampleContentOptions& options,
                                std::vector<ContentFile>& files);

// How many reward entries the catalog holds, for the README.
int SampleRewardCount();

}  // namespace wardlux::tools
