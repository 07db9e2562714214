// Path patterns of rules, request-path resolution and content types: the
// small pure functions behind the server.

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.h"
#include "tools/content_server/content_path.h"
#include "tools/content_server/content_type.h"
#include "tools/content_server/glob_match.h"

namespace wardlux::testing {
namespace {

// Feeds tables of inputs and expected results to GlobMatch, ResolveContentPath and
// ContentTypeForPath, naming the input when a row fails. The glob and content-type tables are
// plain strings, while the resolving tests build a real tree with symbolic links in a TempDir,
// since the answer there depends on what exists and where links lead. No state passes from one
// test to the next.
TEST(GlobMatchTest, StarsMatchAnyRunIncludingSlashes) {
  struct Case {
    const char* pattern;
    const char* text;
    bool matches;
  };
  const Case cases[] = {
      {"*", "", true},
      {"*", "/apps/Wardlux/feeds/shirts.json", true},
      {"/a.json", "/a.json", true},
      {"/a.json", "/a.jsonx", false},
      {"/a.json", "/A.json", false},
      {"*.json", "/apps/Wardlux/feeds/shirts.json", true},
      {"*.json", "/apps/Wardlux/icons/1.png", false},
      {"/apps/*/feeds/*.json", "/apps/Wardlux/feeds/shirts.json", true},
      {"/apps/*/feeds/*.json", "/apps/Wardlux/icons/shirts.json", false},
      {"/apps/*", "/apps/", true},
      {"/apps/*", "/apps", false},
      {"*_full.png", "/gfx/a_full.png", true},
      {"*_full.png", "/gfx/a.png", false},
      {"**a", "ba", true},
      {"*a*a*a*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
      {"a*b*c", "axxbyyc", true},
      {"a*b*c", "axxbyy", false},
      {"", "", true},
      {"", "a", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tools::GlobMatch(c.pattern, c.text), c.matches) << c.pattern << " vs " << c.text;
  }
}

TEST(ContentPathTest, ResolvesOnlyFilesInsideTheFolder) {
  TempDir scratch;
  const std::filesystem::path root = scratch.Path() / "root";
  std::filesystem::create_directories(root / "a" / "b");
  std::ofstream(root / "a" / "b" / "c.json") << "[]";
  std::ofstream(scratch.Path() / "outside.txt") << "x";
  // A relative link target is read from the link's own folder, so this one leads out of root to
  // the file beside it.
  std::filesystem::create_symlink("../outside.txt", root / "out-link");
  std::filesystem::create_symlink("a/b/c.json", root / "in-link");
  // Canonical, because the results are compared with canonical paths and the temporary folder may
  // itself lie behind a link.
  const std::filesystem::path canonicalRoot = std::filesystem::canonical(root);

  struct Case {
    std::string path;
    bool resolves;
  };
  // Doubled slashes and "." are accepted, but a ".." is refused even where it would lead back to
  // c.json. The explicit length 13 keeps the NUL and the x after the 11 characters of the path;
  // without it the string would end at the NUL and name a real file.
  const Case cases[] = {
      {"/a/b/c.json", true},
      {"//a//b/./c.json", true},
      {"/in-link", true},
      {"a/b/c.json", false},
      {"", false},
      {"/a/b/../b/c.json", false},
      {"/../outside.txt", false},
      {"/out-link", false},
      {"/a/b", false},
      {"/", false},
      {"/a/b/missing.json", false},
      {std::string("/a/b/c.json\0x", 13), false},
      {"/a\\b/c.json", false},
  };
  for (const Case& c : cases) {
    auto resolved = tools::ResolveContentPath(canonicalRoot, c.path);
    EXPECT_EQ(resolved.Ok(), c.resolves) << c.path;
    if (resolved.Ok()) {
      EXPECT_EQ(*resolved, std::filesystem::canonical(root / "a" / "b" / "c.json"));
    }
  }
}

TEST(ContentPathTest, RootWithTrailingSlashStillGuardsItsPrefix) {
  // "/srv/content" must not admit "/srv/content-other".
  TempDir scratch;
  std::filesystem::create_directories(scratch.Path() / "content");
  std::filesystem::create_directories(scratch.Path() / "content-other");
  std::ofstream(scratch.Path() / "content-other" / "x.json") << "[]";
  // The link's target begins with the same characters as the root, so a bare string-prefix
  // comparison would let it through.
  std::filesystem::create_symlink("../content-other/x.json", scratch.Path() / "content" / "x");
  const auto root = std::filesystem::canonical(scratch.Path() / "content");
  EXPECT_FALSE(tools::ResolveContentPath(root, "/x").Ok());
}

TEST(ContentTypeTest, FollowsTheExtension) {
  // Case does not matter in the extension, and a dot in a folder name, as in "/a.dir/blob", does
  // not count as one.
  const std::pair<const char*, const char*> cases[] = {
      {"/a/feed.json", "application/json"},
      {"/a/icon.png", "image/png"},
      {"/a/ICON.PNG", "image/png"},
      {"/a/photo.jpg", "image/jpeg"},
      {"/a/photo.jpeg", "image/jpeg"},
      {"/a/list.txt", "text/plain; charset=utf-8"},
      {"/a/blob", "application/octet-stream"},
      {"/a.dir/blob", "application/octet-stream"},
  };
  for (const auto& [path, type] : cases) {
    EXPECT_EQ(tools::ContentTypeForPath(path), type) << path;
  }
}

}  // namespace
}  // namespace wardlux::testing
