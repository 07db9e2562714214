#pragma once
// Whole folders as maps, for tests that compare what a generator writes
// with what is committed.

#include <filesystem>
#include <map>
#include <string>

namespace wardlux::testing {

// A file's bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);

// Every regular file under `root`, by its path relative to `root` with '/'
// between folders ("apps/Wardlux/feeds/shirts.json"), with its bytes.
std::map<std::string, std::string> FileTree(const std::filesystem::path& root);

}  // namespace wardlux::testing
