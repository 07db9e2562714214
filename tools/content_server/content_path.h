#pragma once
// Maps a request path onto a file inside the content folder, refusing
// anything that would reach outside it: ".." segments, NUL bytes, relative
// targets, and symbolic links whose target lies outside the folder. Links
// that stay inside are followed.

#include <filesystem>
#include <string_view>

#include "engine/core/result.h"

namespace wardlux::tools {

// `contentRoot` must already be canonical (std::filesystem::canonical);
// `requestPath` is the decoded path of the request, starting with '/'.
// The result is the canonical path of an existing regular file.
engine::Result<std::filesystem::path> ResolveContentPath(const std::filesystem::path& contentRoot,
                                                         std::string_view requestPath);

}  // namespace wardlux::tools
