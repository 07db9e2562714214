#pragma once
// The category feeds of the sample content and their icons: four
// categories of 27 to 48 entries, each entry a ten-digit item ID with an
// icon drawn for it. Feeds are bare JSON arrays at
// apps/Wardlux/feeds/<category>.json, icons at
// apps/Wardlux/icons/<category>/<id>.png, and every IconUrl is absolute on
// the primary host.

#include <string>
#include <vector>

#include "engine/core/result.h"
#include "tools/sample_content/content_file.h"
#include "tools/sample_content/sample_content_options.h"

namespace wardlux::tools {

struct SampleCategory {
  std::string name;
  int entries = 0;
};

// The categories in feed order, for the README and for tests.
std::vector<SampleCategory> SampleCategories();

engine::Status AddSampleFeeds(const SampleContentOptions& options, std::vector<ContentFile>& files);

}  // namespace wardlux::tools
