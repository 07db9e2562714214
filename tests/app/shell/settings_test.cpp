// Settings files: layered reading, relative CA paths, validation, and clear
// errors naming the file and the problem.

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/shell/settings.h"
#include "engine/core/files.h"
#include "tests/support/temp_dir.h"

namespace wardlux::testing {
namespace {

// Exercises how settings are read from JSON in layers and then checked. Each layer is applied to
// the same Settings object, so members it does not name keep what earlier layers gave them;
// validation is a separate call that judges the merged result. Some bad values are refused while a
// layer is applied and others only by validation, and the tests look for the member's path in the
// error. Two tests read the bundled config/settings.json, found through WARDLUX_SOURCE_DIR or else
// from the working directory.
TEST(Settings, LaterFilesOverrideOnlyWhatTheyName) {
  TempDir dir;
  ASSERT_TRUE(engine::WriteFileAtomically(dir / "base.json", std::string_view(R"({
    "primaryHost": "content.wardlux.com", "fallbackHost": "content.wardlux.net",
    "categories": [{"title": "Shirts", "url": "https://content.wardlux.com/a.json"}],
    "rewardCatalogUrl": "https://content.wardlux.com/apps/Wardlux/gfx/images.json"})"))
                  .Ok());
  // This layer names neither the hosts nor the categories, so the checks on those below show that
  // they survive from base.json.
  ASSERT_TRUE(engine::WriteFileAtomically(dir / "local.json", std::string_view(R"({
    "caFile": "state/ca.pem",
    "hostMappings": ["content.wardlux.com:443:127.0.0.1:8443"]})"))
                  .Ok());
  app::Settings settings;
  ASSERT_TRUE(app::ApplySettingsFile(dir / "base.json", settings).Ok());
  ASSERT_TRUE(app::ApplySettingsFile(dir / "local.json", settings).Ok());
  EXPECT_EQ(settings.primaryHost, "content.wardlux.com");
  ASSERT_EQ(settings.categories.size(), 1u);
  EXPECT_EQ(settings.categories[0].title, "Shirts");
  // A relative path is resolved against the folder of the file that names it, so state/ca.pem in
  // local.json ends up under the temporary folder and not under the working directory.
  EXPECT_EQ(settings.caFile, (dir / "state" / "ca.pem").string());
  ASSERT_EQ(settings.hostMappings.size(), 1u);
  EXPECT_TRUE(app::ValidateSettings(settings).Ok());
}

TEST(Settings, ErrorsNameTheFileAndTheProblem) {
  TempDir dir;
  // The text is well-formed JSON with a number where a string belongs, so the refusal comes from
  // the type of the member and not from parsing.
  ASSERT_TRUE(
      engine::WriteFileAtomically(dir / "broken.json", std::string_view("{\"primaryHost\": 5}"))
          .Ok());
  app::Settings settings;
  engine::Status status = app::ApplySettingsFile(dir / "broken.json", settings);
  ASSERT_FALSE(status.Ok());
  EXPECT_NE(status.ErrorMessage().find("broken.json"), std::string::npos);
  EXPECT_NE(status.ErrorMessage().find("primaryHost"), std::string::npos);
  // A file that is not there is an error, not an empty layer.
  EXPECT_FALSE(app::ApplySettingsFile(dir / "missing.json", settings).Ok());
}

// Every case takes settings that pass, spoils one member and expects the error to contain that
// member's path, with an index where the member sits in a list.
TEST(Settings, ValidationRefusesWhatCannotBeUsed) {
  // The two hosts are all that default settings lack to be valid. That is checked first, so a
  // refusal in the table can be put down to the spoiled member.
  auto valid = [] {
    app::Settings s;
    s.primaryHost = "content.wardlux.com";
    s.fallbackHost = "content.wardlux.net";
    return s;
  };
  EXPECT_TRUE(app::ValidateSettings(valid()).Ok());
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*spoil)(app::Settings&);
  };
  const Case cases[] = {
      {"primaryHost", [](app::Settings& s) { s.primaryHost = "https://content.wardlux.com"; }},
      {"fallbackHost", [](app::Settings& s) { s.fallbackHost = ""; }},
      {"categories[0].url",
       [](app::Settings& s) {
         s.categories = {{"A", "ftp://x/y.json"}};
       }},
      {"rewardCatalogUrl", [](app::Settings& s) { s.rewardCatalogUrl = "https://a b"; }},
      {"galleryBannerUrl", [](app::Settings& s) { s.galleryBannerUrl = "file:///etc/passwd"; }},
      {"hostMappings[0]",
       [](app::Settings& s) { s.hostMappings = {"content.wardlux.com:443:127.0.0.1"}; }},
      {"hostMappings[0]", [](app::Settings& s) { s.hostMappings = {"a:443:127.0.0.1:99999"}; }},
      {"hostMappings[0]",
       [](app::Settings& s) { s.hostMappings = {"a:443:127.0.0.1:80\nb:1:c:2"}; }},
      {"classicLists.loadItemsOld[0].url",
       [](app::Settings& s) {
         // A relative address is refused, even though a relative caFile is accepted: feed
         // addresses are not resolved against the settings file.
         s.classicLists.loadItemsOld = {{"A", "feeds/a.json"}};
       }},
      {"classicLists.displaySavedItems[1].url",
       [](app::Settings& s) {
         // The first entry is good and the second is not, so the path must carry index 1. This
         // shows that the check goes on past the first entry.
         s.classicLists.displaySavedItems = {{"A", "https://h.example/a.json"}, {"B", ""}};
       }},
      {"classicLists.pictureGridFeed",
       [](app::Settings& s) { s.classicLists.pictureGridFeed = "file:///etc/passwd"; }},
      {"noticeUrl", [](app::Settings& s) { s.noticeUrl = "notice.txt"; }},
      {"storePageUrl",
       [](app::Settings& s) {
         // The address is the store page form that the bundled file uses, except for its scheme,
         // so plain http is not accepted here.
         s.storePageUrl = "http://play.google.com/store/apps/details?id=com.example.app";
       }},
      {"storePageUrl",
       [](app::Settings& s) { s.storePageUrl = "https://play.google.com/store/apps/details"; }},
      {"storePageUrl",
       [](app::Settings& s) {
         // An extra path segment stands before the store path, so it is not enough for the address
         // to contain the expected path somewhere.
         s.storePageUrl = "https://play.google.com/x/store/apps/details?id=com.example.app";
       }},
      {"promotion.bannerFolderUrl",
       [](app::Settings& s) { s.promotion.bannerFolderUrl = "promo"; }},
      {"promotion.linkUrl", [](app::Settings& s) { s.promotion.linkUrl = "javascript:alert(1)"; }},
      {"promotion.mainApplicationId",
       [](app::Settings& s) { s.promotion.mainApplicationId = "kestrum"; }},
      {"promotion.siblingApps",
       [](app::Settings& s) {
         // Five copies of one well-formed entry. The fault lies in the list as a whole, so the
         // expected path has no index.
         s.promotion.siblingApps.assign(5, {"com.example.app", "click_app"});
       }},
      {"promotion.siblingApps[0].applicationId",
       [](app::Settings& s) {
         // The part after the package name makes the id unusable, while the event name is the same
         // one that the other entries use.
         s.promotion.siblingApps = {{"com.example.app&x=1", "click_app"}};
       }},
      {"promotion.siblingApps[0].clickEvent",
       [](app::Settings& s) {
         // A space is refused in an event name; the next case shows that leaving the name empty is
         // refused too.
         s.promotion.siblingApps = {{"com.example.app", "click app"}};
       }},
      {"promotion.siblingApps[0].clickEvent",
       [](app::Settings& s) {
         s.promotion.siblingApps = {{"com.example.app", ""}};
       }},
  };
  for (const Case& c : cases) {
    // Built anew for each case, so that one spoiled member cannot cause the refusal expected of
    // the next.
    app::Settings s = valid();
    c.spoil(s);
    engine::Status status = app::ValidateSettings(s);
    // A fatal check, because the error message read next has a meaning only for a failed status.
    // The first bad value that is accepted therefore ends the test.
    ASSERT_FALSE(status.Ok()) << c.what;
    EXPECT_NE(status.ErrorMessage().find(c.what), std::string::npos) << status.ErrorMessage();
  }
}

// The limits are checked while the text is applied, with no call to ValidateSettings. Zero is
// refused as well as a negative number.
TEST(Settings, LimitsMustBePositive) {
  app::Settings settings;
  EXPECT_FALSE(app::ApplySettingsText(R"({"maxBodyBytes": 0})", "/", settings).Ok());
  EXPECT_FALSE(app::ApplySettingsText(R"({"maxPicturePixels": -5})", "/", settings).Ok());
  ASSERT_TRUE(app::ApplySettingsText(R"({"maxBodyBytes": 1000})", "/", settings).Ok());
  EXPECT_EQ(settings.maxBodyBytes, 1000u);
}

// Merging goes down to the single members of a network: naming one unit in a later layer must not
// reset the server or the other units beside it.
TEST(Settings, AdsDefaultToAskingForConsentAndOverrideMemberByMember) {
  app::Settings settings;
  EXPECT_TRUE(settings.ads.consentRequired);
  ASSERT_TRUE(app::ApplySettingsText(R"({"ads": {
    "primary": {"serverUrl": "https://ads.example.com/p", "bannerUnitId": "ca-app-pub-1/2",
                "interstitialUnitId": "ca-app-pub-1/3", "rewardedUnitId": "ca-app-pub-1/4"},
    "secondary": {"serverUrl": "https://ads.example.net/s", "rewardedUnitId": "R-M-1-3"},
    "consentServerUrl": "https://consent.example.com/region.json"}})",
                                     "/", settings)
                  .Ok());
  // Only the primary banner unit and the consent flag are named. The banner unit changes from
  // ca-app-pub-1/2 to ca-app-pub-9/9, while the rewarded unit stays ca-app-pub-1/4.
  ASSERT_TRUE(
      app::ApplySettingsText(
          R"({"ads": {"primary": {"bannerUnitId": "ca-app-pub-9/9"}, "consentRequired": false}})",
          "/", settings)
          .Ok());
  EXPECT_EQ(settings.ads.primary.serverUrl, "https://ads.example.com/p");
  EXPECT_EQ(settings.ads.primary.bannerUnitId, "ca-app-pub-9/9");
  EXPECT_EQ(settings.ads.primary.rewardedUnitId, "ca-app-pub-1/4");
  EXPECT_EQ(settings.ads.secondary.serverUrl, "https://ads.example.net/s");
  EXPECT_EQ(settings.ads.secondary.rewardedUnitId, "R-M-1-3");
  EXPECT_EQ(settings.ads.secondary.bannerUnitId, "");
  EXPECT_EQ(settings.ads.consentServerUrl, "https://consent.example.com/region.json");
  EXPECT_FALSE(settings.ads.consentRequired);
  // The flag takes a JSON boolean only; a string such as "yes" is an error and is not converted.
  EXPECT_FALSE(
      app::ApplySettingsText(R"({"ads": {"consentRequired": "yes"}})", "/", settings).Ok());
}

// Guards the shipped configuration itself: removing an ad server or unit from it, or turning
// consent off there, fails this test.
TEST(Settings, TheBundledFileNamesEveryAdServerAndUnit) {
  app::Settings settings;
  // getenv returns null when the variable is not set, and a path must not be built from null, so
  // the current folder stands in.
  const std::filesystem::path bundled =
      std::filesystem::path(std::getenv("WARDLUX_SOURCE_DIR") ? std::getenv("WARDLUX_SOURCE_DIR")
                                                              : ".") /
      "config" / "settings.json";
  ASSERT_TRUE(app::ApplySettingsFile(bundled, settings).Ok());
  EXPECT_TRUE(app::ValidateSettings(settings).Ok());
  // Pointers to the two networks let the same four checks run on both without copying them.
  for (const app::AdNetworkSetting* network : {&settings.ads.primary, &settings.ads.secondary}) {
    EXPECT_NE(network->serverUrl, "");
    EXPECT_NE(network->bannerUnitId, "");
    EXPECT_NE(network->interstitialUnitId, "");
    EXPECT_NE(network->rewardedUnitId, "");
  }
  EXPECT_NE(settings.ads.consentServerUrl, "");
  EXPECT_TRUE(settings.ads.consentRequired);
  EXPECT_EQ(settings.applicationId, "com.dovecraft.wardlux");
  // The shipped file must leave the status unforced, so that the setting takes effect only where a
  // later layer asks for it.
  EXPECT_FALSE(settings.analytics.forceDependencyStatus);
}

// Follows one Settings object through a series of layers: the status starts unset, is set by name,
// and then has to outlive both a layer that omits it and one that gives a wrong name.
TEST(Settings, AnalyticsMayForceADependencyStatusByItsName) {
  app::Settings settings;
  EXPECT_FALSE(settings.analytics.forceDependencyStatus);
  // An analytics object without the member does not count as setting it.
  ASSERT_TRUE(app::ApplySettingsText(R"({"analytics": {}})", "/", settings).Ok());
  EXPECT_FALSE(settings.analytics.forceDependencyStatus);
  ASSERT_TRUE(
      app::ApplySettingsText(R"({"analytics": {"forceDependencyStatus": "MissingPlayServices"}})",
                             "/", settings)
          .Ok());
  EXPECT_EQ(settings.analytics.forceDependencyStatus,
            platform::DependencyStatus::kMissingPlayServices);
  // A later file that leaves it out keeps it.
  ASSERT_TRUE(app::ApplySettingsText(R"({"analytics": {}})", "/", settings).Ok());
  EXPECT_EQ(settings.analytics.forceDependencyStatus,
            platform::DependencyStatus::kMissingPlayServices);

  // The name is close to a real one but unknown. The error has to quote it after the member's path
  // and also mention accepted names, of which UnavailableOther is looked for.
  engine::Status bad = app::ApplySettingsText(
      R"({"analytics": {"forceDependencyStatus": "NoPlayServices"}})", "/", settings);
  ASSERT_FALSE(bad.Ok());
  EXPECT_NE(bad.ErrorMessage().find("analytics.forceDependencyStatus: \"NoPlayServices\""),
            std::string::npos)
      << bad.ErrorMessage();
  EXPECT_NE(bad.ErrorMessage().find("UnavailableOther"), std::string::npos) << bad.ErrorMessage();
  // The refused layer left the earlier value in place.
  EXPECT_EQ(settings.analytics.forceDependencyStatus,
            platform::DependencyStatus::kMissingPlayServices);
  // The status is given by name only, so a number is refused even though it might match an
  // enumerator.
  EXPECT_FALSE(
      app::ApplySettingsText(R"({"analytics": {"forceDependencyStatus": 3}})", "/", settings).Ok());
}

// The samples pin the form of an id: at least two parts joined by dots, no part empty, and no part
// starting with a digit.
TEST(Settings, TheApplicationIdMustBeAPackageName) {
  // "a.b" shows that two parts of one letter are enough; the last id shows that capitals,
  // underscores and digits after the first character are allowed.
  for (const char* id : {"com.dovecraft.wardlux", "a.b", "Com.Example_2.app"}) {
    app::Settings s;
    s.primaryHost = "content.wardlux.com";
    s.fallbackHost = "content.wardlux.net";
    s.applicationId = id;
    EXPECT_TRUE(app::ValidateSettings(s).Ok()) << id;
  }
  // Each id breaks one rule: a single part, an empty part in the middle, at the start or at the
  // end, a leading digit, and then a space, a slash and a line break.
  for (const char* id : {"wardlux", "com..wardlux", ".com.wardlux", "com.wardlux.", "com.2app",
                         "com.ward lux", "com/wardlux", "com.wardlux\n"}) {
    app::Settings s;
    s.primaryHost = "content.wardlux.com";
    s.fallbackHost = "content.wardlux.net";
    s.applicationId = id;
    engine::Status status = app::ValidateSettings(s);
    ASSERT_FALSE(status.Ok()) << id;
    // The id is wrapped in std::string because two character pointers cannot be joined with +. The
    // message must quote the id unchanged, including the line break in the last one.
    EXPECT_NE(status.ErrorMessage().find("applicationId: \"" + std::string(id) + "\""),
              std::string::npos)
        << status.ErrorMessage();
  }
}

TEST(Settings, AdValidationRefusesUnusableServersAndUnits) {
  struct Case {
    const char* what;
    void (*spoil)(app::Settings&);
  };
  // Both networks appear, so checking only the primary one would not pass. The server addresses
  // fail by being relative, by their scheme or by a space in the host; the unit ids by a space, a
  // line break or bytes outside ASCII.
  const Case cases[] = {
      {"ads.primary.serverUrl", [](app::Settings& s) { s.ads.primary.serverUrl = "ads/primary"; }},
      {"ads.secondary.serverUrl",
       [](app::Settings& s) { s.ads.secondary.serverUrl = "ftp://ads.example.com/"; }},
      {"ads.consentServerUrl",
       [](app::Settings& s) { s.ads.consentServerUrl = "https://a b/region.json"; }},
      {"ads.primary.bannerUnitId", [](app::Settings& s) { s.ads.primary.bannerUnitId = "ca app"; }},
      {"ads.secondary.rewardedUnitId",
       [](app::Settings& s) { s.ads.secondary.rewardedUnitId = "R-M-1\n-3"; }},
      {"ads.primary.interstitialUnitId",
       [](app::Settings& s) { s.ads.primary.interstitialUnitId = "\xC3\xA9"; }},
  };
  for (const Case& c : cases) {
    app::Settings s;
    // With only the hosts set the settings are valid, ad members left out included, so the spoiled
    // ad member is what gets refused.
    s.primaryHost = "content.wardlux.com";
    s.fallbackHost = "content.wardlux.net";
    c.spoil(s);
    engine::Status status = app::ValidateSettings(s);
    ASSERT_FALSE(status.Ok()) << c.what;
    EXPECT_NE(status.ErrorMessage().find(c.what), std::string::npos) << status.ErrorMessage();
  }
}

// How one network's scripted misbehaviour reads: neverFill, failToShow,
// loadDelaySeconds.
struct ScriptedNetwork {
  // The defaults describe a network that behaves, so an empty pair of braces in the table below
  // means that nothing is scripted.
  bool neverFill = false;
  bool failToShow = false;
  double loadDelaySeconds = 0;
};

// The values are matched to the fields by position. Swapping the two flags would still compile, so
// the order here has to follow the struct.
ScriptedNetwork ScriptOf(const app::AdNetworkSetting& network) {
  return {network.neverFill, network.failToShow, network.loadDelaySeconds};
}

// Both networks are compared in every accepted row, so a member that was written to the wrong
// network would show up.
TEST(Settings, EachAdNetworkCanBeScriptedToMisbehave) {
  struct Case {
    const char* what;
    const char* json;
    ScriptedNetwork primary;
    ScriptedNetwork secondary;
    // A part of the error, for settings that must be refused.
    const char* error = nullptr;
  };
  // Rows that stop after the two networks leave the error null, which marks them as settings that
  // must be accepted.
  const Case cases[] = {
      {"absent: a network that behaves", "{}", {}, {}},
      {"every member of the primary network",
       R"({"ads": {"primary": {"neverFill": true, "failToShow": true, "loadDelaySeconds": 2.5}}})",
       {true, true, 2.5},
       {}},
      {"the secondary network alone, a whole number of seconds",
       R"({"ads": {"secondary": {"failToShow": true, "loadDelaySeconds": 3}}})",
       {},
       {false, true, 3}},
      {"explicit defaults",
       R"({"ads": {"secondary": {"neverFill": false, "loadDelaySeconds": 0}}})",
       {},
       {}},
      {"a flag that is not a boolean",
       R"({"ads": {"primary": {"neverFill": "yes"}}})",
       {},
       {},
       "ads.primary.neverFill"},
      {"a delay that is not a number",
       R"({"ads": {"secondary": {"loadDelaySeconds": "2"}}})",
       {},
       {},
       "ads.secondary.loadDelaySeconds"},
      {"a negative delay",
       R"({"ads": {"secondary": {"loadDelaySeconds": -1}}})",
       {},
       {},
       "ads.secondary.loadDelaySeconds"},
      {"a negative delay of the primary network",
       R"({"ads": {"primary": {"loadDelaySeconds": -0.5}}})",
       {},
       {},
       "ads.primary.loadDelaySeconds"},
  };
  for (const Case& c : cases) {
    app::Settings settings;
    settings.primaryHost = "content.wardlux.com";
    settings.fallbackHost = "content.wardlux.net";
    engine::Status status = app::ApplySettingsText(c.json, "/", settings);
    // Validation runs only after a successful apply; otherwise its result would replace the error
    // from reading. A row's error may come from either step, and the table does not say which.
    if (status.Ok())
      status = app::ValidateSettings(settings);
    if (c.error) {
      ASSERT_FALSE(status.Ok()) << c.what;
      EXPECT_NE(status.ErrorMessage().find(c.error), std::string::npos)
          << c.what << ": " << status.ErrorMessage();
      // A refused row has no values worth comparing.
      continue;
    }
    ASSERT_TRUE(status.Ok()) << c.what << ": " << status.ErrorMessage();
    // Each pair joins a network's address with its expected script, and both pairs have the same
    // type, as one braced list requires.
    for (const auto& [network, expected] : {std::pair{&settings.ads.primary, c.primary},
                                            std::pair{&settings.ads.secondary, c.secondary}}) {
      const ScriptedNetwork read = ScriptOf(*network);
      EXPECT_EQ(read.neverFill, expected.neverFill) << c.what;
      EXPECT_EQ(read.failToShow, expected.failToShow) << c.what;
      // Compared exactly, which works because delays such as 2.5 and 3 have exact binary forms.
      EXPECT_EQ(read.loadDelaySeconds, expected.loadDelaySeconds) << c.what;
    }
  }
}

// The second layer adds failToShow to the primary network, which must still have neverFill and the
// delay of 4 seconds from the first layer.
TEST(Settings, ALaterFileChangesOnlyTheScriptedMembersItNames) {
  app::Settings settings;
  ASSERT_TRUE(
      app::ApplySettingsText(R"({"ads": {"primary": {"neverFill": true, "loadDelaySeconds": 4}}})",
                             "/", settings)
          .Ok());
  ASSERT_TRUE(
      app::ApplySettingsText(R"({"ads": {"primary": {"failToShow": true}}})", "/", settings).Ok());
  EXPECT_TRUE(settings.ads.primary.neverFill);
  EXPECT_TRUE(settings.ads.primary.failToShow);
  EXPECT_EQ(settings.ads.primary.loadDelaySeconds, 4);
  EXPECT_FALSE(settings.ads.secondary.neverFill);
}

}  // namespace
}  // namespace wardlux::testing

namespace wardlux::testing {
namespace {

TEST(Settings, TheBundledFileNamesTheClassicListsTheNoticeTheStorePageAndThePromotedApps) {
  app::Settings settings;
  // The variable is read once and may be null, in which case the file is looked up from the
  // current folder.
  const char* source = std::getenv("WARDLUX_SOURCE_DIR");
  ASSERT_TRUE(
      app::ApplySettingsFile(
          std::filesystem::path(source ? source : ".") / "config" / "settings.json", settings)
          .Ok());
  EXPECT_TRUE(app::ValidateSettings(settings).Ok());
  EXPECT_FALSE(settings.classicLists.loadItemsOld.empty());
  EXPECT_FALSE(settings.classicLists.displaySavedItems.empty());
  // The two classic lists have to lead with different feeds, so copying one list over the other in
  // the shipped file would be noticed.
  EXPECT_NE(settings.classicLists.loadItemsOld[0].url,
            settings.classicLists.displaySavedItems[0].url);
  EXPECT_NE(settings.classicLists.pictureGridFeed, "");
  EXPECT_NE(settings.noticeUrl, "");
  // The store page is tied to the application id: changing one in the shipped file without the
  // other fails here.
  EXPECT_EQ(settings.storePageUrl,
            "https://play.google.com/store/apps/details?id=" + settings.applicationId);
  // The shipped list is filled exactly to the limit, so adding an app there means raising
  // kMaxSiblingApps, and removing one means changing this check.
  EXPECT_EQ(settings.promotion.siblingApps.size(), app::kMaxSiblingApps);
  EXPECT_NE(settings.promotion.mainApplicationId, "");
  EXPECT_NE(settings.promotion.bannerFolderUrl, "");
  EXPECT_NE(settings.promotion.linkUrl, "");
}

// Lists are replaced as a whole and are not merged entry by entry, while a list that the later
// layer does not name stays as it was.
TEST(Settings, ALaterFileReplacesTheListsItNamesAndKeepsTheRest) {
  app::Settings settings;
  ASSERT_TRUE(app::ApplySettingsText(R"({"classicLists": {
      "loadItemsOld": [{"title": "A", "url": "https://h.example/a.json"}],
      "displaySavedItems": [{"title": "B", "url": "https://h.example/b.json"}]},
    "promotion": {"mainApplicationId": "com.example.main",
      "siblingApps": [{"applicationId": "com.example.one", "clickEvent": "click_one"}]}})",
                                     "/", settings)
                  .Ok());
  // An empty list still counts as named, so it clears displaySavedItems. Naming only linkUrl
  // leaves the other members of promotion alone.
  ASSERT_TRUE(app::ApplySettingsText(R"({"classicLists": {"displaySavedItems": []},
    "promotion": {"linkUrl": "https://www.example.com/"}})",
                                     "/", settings)
                  .Ok());
  ASSERT_EQ(settings.classicLists.loadItemsOld.size(), 1u);
  EXPECT_EQ(settings.classicLists.loadItemsOld[0].title, "A");
  EXPECT_TRUE(settings.classicLists.displaySavedItems.empty());
  EXPECT_EQ(settings.promotion.mainApplicationId, "com.example.main");
  // The size is checked fatally before the first entry is read, since indexing an empty list would
  // be undefined.
  ASSERT_EQ(settings.promotion.siblingApps.size(), 1u);
  EXPECT_EQ(settings.promotion.siblingApps[0].clickEvent, "click_one");
  EXPECT_EQ(settings.promotion.linkUrl, "https://www.example.com/");
}

}  // namespace
}  // namespace wardlux::testing
