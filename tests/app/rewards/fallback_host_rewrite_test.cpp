// The rewrite of fallback-served text: the four primary-host URL prefixes,
// one after the other, become "https://" and the fallback host name, and
// nothing else changes. And the check that a catalog id is a plain file
// name before it names one.

#include "app/rewards/fallback_host_rewrite.h"

#include <gtest/gtest.h>

#include <string>

#include "app/rewards/picture_file_name.h"

namespace wardlux::testing {
namespace {

constexpr const char* kPrimary = "content.wardlux.com";
constexpr const char* kFallback = "content.wardlux.net";

struct RewriteCase {
  const char* input;
  const char* output;
};

TEST(RewriteToFallbackHost, RewritesTheFourPrefixesAndNothingElse) {
  const RewriteCase cases[] = {
      {"https://www.content.wardlux.com/a.png", "https://content.wardlux.net/a.png"},
      {"http://www.content.wardlux.com/a.png", "https://content.wardlux.net/a.png"},
      {"https://content.wardlux.com/a.png", "https://content.wardlux.net/a.png"},
      {"http://content.wardlux.com/a.png?x=1#y", "https://content.wardlux.net/a.png?x=1#y"},
      // Every occurrence, of each prefix.
      {"[\"http://content.wardlux.com/1\", \"https://www.content.wardlux.com/2\", "
       "\"http://content.wardlux.com/3\"]",
       "[\"https://content.wardlux.net/1\", \"https://content.wardlux.net/2\", "
       "\"https://content.wardlux.net/3\"]"},
      // Another sub-domain, a name without a scheme, and the path stay.
      {"https://cdn.content.wardlux.com/a.png", "https://cdn.content.wardlux.com/a.png"},
      {"content.wardlux.com/a.png", "content.wardlux.com/a.png"},
      {"https://x.test/content.wardlux.com/a.png", "https://x.test/content.wardlux.com/a.png"},
      {"ftp://content.wardlux.com/a.png", "ftp://content.wardlux.com/a.png"},
      // Case counts.
      {"HTTPS://content.wardlux.com/a.png", "HTTPS://content.wardlux.com/a.png"},
      {"https://Content.Wardlux.com/a.png", "https://Content.Wardlux.com/a.png"},
      // A fallback URL is left as it is.
      {"https://content.wardlux.net/a.png", "https://content.wardlux.net/a.png"},
      {"", ""},
  };
  for (const RewriteCase& c : cases)
    EXPECT_EQ(app::RewriteToFallbackHost(c.input, kPrimary, kFallback), c.output) << c.input;
}

TEST(RewriteToFallbackHost, AnEmptyPrimaryNameMatchesNowhere) {
  EXPECT_EQ(app::RewriteToFallbackHost("https://a.test/x", "", kFallback), "https://a.test/x");
}

struct IdCase {
  std::string id;
  bool plain;
};

TEST(CheckPictureId, TakesPlainFileNamesOnly) {
  const IdCase cases[] = {
      {"neon_grid", true},
      {"Neon Grid 2 (final)", true},
      {"..hidden", true},
      {"a.b", true},
      {"ünïcødé", true},
      {std::string(200, 'x'), true},
      {std::string(201, 'x'), false},
      {"", false},
      {".", false},
      {"..", false},
      {"../../x", false},
      {"a/b", false},
      {"/abs", false},
      {"a\\b", false},
      {"a\nb", false},
      {"a\tb", false},
      {std::string("a\0b", 3), false},
      {"a\x7f", false},
  };
  for (const IdCase& c : cases) {
    const engine::Status status = app::CheckPictureId(c.id);
    EXPECT_EQ(status.Ok(), c.plain) << "\"" << c.id << "\"";
    if (!status.Ok()) {
      EXPECT_FALSE(status.ErrorMessage().empty());
    }
  }
}

}  // namespace
}  // namespace wardlux::testing
