// The ad request's URL: the unit, the kind and the extras in the query,
// percent-encoded and in a fixed order, and what cannot be sent.

#include "platform/ads/ad_request.h"

#include <gtest/gtest.h>

namespace wardlux::testing {
namespace {

// Compares the whole URL, so order and encoding are both fixed. The server's trailing slash is not
// doubled, and the slash in the unit becomes %2F. The unit and the kind come first, then the
// extras sorted by name: "a b" goes before "npa" although it is given second.
TEST(AdRequestUrl, CarriesTheUnitTheKindAndTheExtrasEncoded) {
  platform::AdRequest request;
  request.serverUrl = "https://content.wardlux.com/ads/primary/";
  request.unitId = "ca-app-pub-7315962800194467/4690127758";
  request.kind = platform::AdKind::kRewarded;
  request.extras = {{"npa", "1"}, {"a b", "x&y=z"}};
  auto url = platform::AdRequestUrl(request);
  ASSERT_TRUE(url.Ok()) << url.ErrorMessage();
  EXPECT_EQ(*url,
            "https://content.wardlux.com/ads/primary/rewarded.json"
            "?unit=ca-app-pub-7315962800194467%2F4690127758&kind=rewarded&a%20b=x%26y%3Dz&npa=1");
}

// Each case starts from a request with a valid server and unit and spoils one thing, so a refusal
// can be put down to that change. Extras named unit or kind are refused because the URL already
// carries parameters with those names.
TEST(AdRequestUrl, RefusesWhatCannotBeSent) {
  struct Case {
    const char* what;
    void (*spoil)(platform::AdRequest&);
  };
  const Case cases[] = {
      {"relative server", [](platform::AdRequest& r) { r.serverUrl = "/ads/primary"; }},
      {"server of another scheme",
       [](platform::AdRequest& r) { r.serverUrl = "ftp://a.test/ads"; }},
      {"server with a query",
       [](platform::AdRequest& r) { r.serverUrl = "https://a.test/ads?x=1"; }},
      {"no unit", [](platform::AdRequest& r) { r.unitId = ""; }},
      {"extra named unit",
       [](platform::AdRequest& r) {
         r.extras = {{"unit", "other"}};
       }},
      {"extra named kind",
       [](platform::AdRequest& r) {
         r.extras = {{"kind", "banner"}};
       }},
      {"extra without a name",
       [](platform::AdRequest& r) {
         r.extras = {{"", "1"}};
       }},
  };
  for (const Case& c : cases) {
    platform::AdRequest request;
    request.serverUrl = "https://a.test/ads";
    request.unitId = "R-M-1-1";
    c.spoil(request);
    EXPECT_FALSE(platform::AdRequestUrl(request).Ok()) << c.what;
  }
}

}  // namespace
}  // namespace wardlux::testing
