#pragma once
// What the app's intro shows besides the catalog: the cross-promotion
// banners of the maker's other apps, apps/Wardlux/promo/<banner>.png, and
// the short notice the intro shows, apps/Wardlux/notice.txt (one line of
// plain text, ending in a line feed).
//
// The banners, each 720 x 120 pixels, are named as the app's scene binds
// them to their handlers: "kestrum" and "kestrum_16", "kestrum_20" to
// "kestrum_24" for the maker's main app, "app_1" to "app_4" for the four
// sibling apps, and "link" for the banner that opens a web page.

#include <vector>

#include "engine/core/result.h"
#include "tools/sample_content/content_file.h"

namespace wardlux::tools {

inline constexpr const char* kPromotionFolder = "apps/Wardlux/promo";
inline constexpr const char* kNoticePath = "apps/Wardlux/notice.txt";
inline constexpr int kPromotionBannerWidth = 720;
inline constexpr int kPromotionBannerHeight = 120;

engine::Status AddSamplePromotion(std::vector<ContentFile>& files);

// How many banners there are, for the README.
int SamplePromotionBannerCount();

}  // namespace wardlux::tools
