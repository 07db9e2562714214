// The host fallback's text replacement: every occurrence, exactly, and
// nothing else touched.

#include "app/catalog/host_name_rewrite.h"

#include <gtest/gtest.h>

namespace wardlux::testing {
namespace {

// Feeds literal texts and two host names to one string function and compares the result, so no
// server or fixture is needed. The cases pin plain substring matching without parsing the URL, so
// a match in the query, or directly behind another match, is replaced as well.
TEST(ReplaceHostName, ReplacesEveryExactOccurrenceAndNothingElse) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"https://content.wardlux.com/apps/Wardlux/feeds/shirts.json",
       "https://content.wardlux.net/apps/Wardlux/feeds/shirts.json"},
      // The "www." label, the path and the query stay.
      {"https://www.content.wardlux.com/a.json?from=content.wardlux.com",
       "https://www.content.wardlux.net/a.json?from=content.wardlux.net"},
      // Case matters.
      {"https://Content.Wardlux.com/a.json", "https://Content.Wardlux.com/a.json"},
      {"https://cdn.example.org/a.json", "https://cdn.example.org/a.json"},
      {"content.wardlux.comcontent.wardlux.com", "content.wardlux.netcontent.wardlux.net"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(app::ReplaceHostName(c.text, "content.wardlux.com", "content.wardlux.net"),
              c.expected)
        << c.text;
  }
}

// The search has to go on behind the inserted text. Starting again inside "a.com.backup" would
// find "a.com" once more and lengthen the text without end.
TEST(ReplaceHostName, AFallbackNameContainingThePrimaryOneIsNotReplacedAgain) {
  EXPECT_EQ(app::ReplaceHostName("a.com/a.com", "a.com", "a.com.backup"),
            "a.com.backup/a.com.backup");
}

// An empty text is found at every position, so it has to count as nothing to replace.
TEST(ReplaceHostName, AnEmptyPrimaryNameChangesNothing) {
  EXPECT_EQ(app::ReplaceHostName("https://content.wardlux.com/", "", "x"),
            "https://content.wardlux.com/");
}

}  // namespace
}  // namespace wardlux::testing
