#pragma once
// The whole sample content that the content server publishes: category
// feeds with icons, the reward catalog with its pictures, the random-picture
// list, the ad servers' answers with their creatives, the consent server's
// answer, the cross-promotion banners and notice of the intro, and a README saying how the folder
// is made. Generation is deterministic: fixed seeds, no time stamps, the same bytes on every run.

#include <filesystem>
#include <vector>

#include "engine/core/result.h"
#include "tools/sample_content/content_file.h"
#include "tools/sample_content/sample_content_options.h"

namespace wardlux::tools {

// The README's first line; a folder whose README starts with it is taken
// to be earlier output that may be replaced.
inline constexpr const char* kSampleContentMarker = "# Wardlux sample content";

// Every file, in a fixed order.
engine::Result<std::vector<ContentFile>> MakeSampleContent(const SampleContentOptions& options);

// Writes the content into `folder`, replacing an earlier output there (its
// README and its apps/, ads/ and consent/ trees). A folder that holds anything else is refused
// rather than overwritten.
engine::Status WriteSampleContent(const std::filesystem::path& folder,
                                  const SampleContentOptions& options);

}  // namespace wardlux::tools
