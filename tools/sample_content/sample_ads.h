#pragma once
// The ad servers' sample content: for each network (ads/primary/,
// ads/secondary/) one answer file per ad kind, banner.json,
// interstitial.json and rewarded.json, that fills every request of that
// kind, and the creatives they and the fault rules can name in
// creatives/. The answers are what the ad servers send for
// GET <server>/<kind>.json?unit=...&kind=...&<extras>:
//
//   {"status":"fill","kind":"rewarded",
//    "pictureUrl":"https://content.wardlux.com/ads/primary/creatives/rewarded_sky_kart.png",
//    "clickUrl":"https://content.wardlux.com/ads/click/sky_kart",
//    "width":360,"height":640,"watchSeconds":15}
//
// width and height are the creative's size in density-independent pixels
// (the picture has twice as many); watchSeconds is given for rewarded ads
// only. Also the consent server's answer, consent/region.json.

#include <vector>

#include "engine/core/result.h"
#include "tools/sample_content/content_file.h"
#include "tools/sample_content/sample_content_options.h"

namespace wardlux::tools {

inline constexpr const char* kConsentRegionPath = "consent/region.json";

engine::Status AddSampleAds(const SampleContentOptions& options, std::vector<ContentFile>& files);

// How many creatives the networks have together, for the README.
int SampleCreativeCount();

}  // namespace wardlux::tools
