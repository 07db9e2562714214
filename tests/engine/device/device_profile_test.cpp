// The device profile: the default phone, the language from the locale, and
// profile files, including the bad ones that must be refused clearly.

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/device/data_directory.h"
#include "engine/device/device_profile_loader.h"
#include "tests/support/temp_dir.h"

namespace wardlux::testing {
namespace {

// Checks how a device profile comes about: defaults made from a locale string, then JSON laid over
// a profile the caller passes in. Members the JSON leaves out keep the passed value, except that
// the safe area and the density follow a new screen size. Loading does the same from a file in a
// temporary directory and puts the file's name into its errors. The last test covers a separate
// choice, that of the data directory, which tries a given path, then XDG, then home.
TEST(DeviceProfile, TheDefaultIsAnAndroidPhoneWithTheLocaleLanguage) {
  engine::DeviceProfile profile = engine::DefaultDeviceProfile("ru_RU.UTF-8");
  EXPECT_EQ(profile.platform, engine::RuntimePlatform::kAndroid);
  EXPECT_EQ(profile.screenWidth, 1080);
  EXPECT_EQ(profile.screenHeight, 2400);
  EXPECT_EQ(profile.safeArea, engine::Rect(0, 0, 1080, 2400));
  EXPECT_EQ(profile.systemLanguage, "Russian");
  EXPECT_TRUE(profile.galleryWritePermission);
}

TEST(DeviceProfile, LanguageNamesFromLocales) {
  // The region, the encoding and a modifier such as @latin do not matter: "de" and "ru_RU" are
  // enough. The C locale counts as English, while a language that is not known gives "Unknown" and
  // does not fall back to English.
  const std::pair<const char*, const char*> cases[] = {
      {"en_US.UTF-8", "English"}, {"ru_RU", "Russian"},         {"de", "German"},
      {"C", "English"},           {"C.UTF-8", "English"},       {"", "English"},
      {"xx_YY", "Unknown"},       {"uk_UA.UTF-8", "Ukrainian"}, {"sr_RS@latin", "SerboCroatian"},
  };
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(engine::LanguageFromLocale(locale), language) << locale;
  }
}

TEST(DeviceProfile, AFileOverridesWhatItNames) {
  engine::DeviceProfile defaults = engine::DefaultDeviceProfile("en_US");
  auto profile = engine::ParseDeviceProfile(
      R"({"platform":"iPhone","systemLanguage":"Russian","screenWidth":1170,"screenHeight":2532,
          "safeArea":{"x":0,"y":102,"width":1170,"height":2289},"hasGyroscope":true})",
      defaults);
  ASSERT_TRUE(profile.Ok()) << profile.ErrorMessage();
  EXPECT_EQ(profile->platform, engine::RuntimePlatform::kIPhone);
  EXPECT_EQ(profile->systemLanguage, "Russian");
  EXPECT_EQ(profile->screenWidth, 1170);
  // The given area ends at 102 + 2289 = 2391, inside the new height of 2532, and is taken as
  // written.
  EXPECT_EQ(profile->safeArea, engine::Rect(0, 102, 1170, 2289));
  EXPECT_TRUE(profile->hasGyroscope);

  // The safe area of the defaults, 1080 by 2400, would overhang this smaller screen, so a file
  // that changes the size without naming an area gets the whole new screen.
  auto resized = engine::ParseDeviceProfile(R"({"screenWidth":540,"screenHeight":1200})", defaults);
  ASSERT_TRUE(resized.Ok());
  EXPECT_EQ(resized->safeArea, engine::Rect(0, 0, 540, 1200));
  EXPECT_EQ(resized->systemLanguage, "English");
}

TEST(DeviceProfile, GalleryWritePermissionIsGrantedUnlessTheFileDeniesIt) {
  engine::DeviceProfile defaults;
  // A null counts as a member that was not given, so it leaves the permission granted just as an
  // absent one does.
  const std::pair<const char*, bool> cases[] = {
      {R"({})", true},
      {R"({"hasGyroscope":true})", true},
      {R"({"galleryWritePermission":false})", false},
      {R"({"galleryWritePermission":true})", true},
      {R"({"galleryWritePermission":null})", true},
  };
  for (const auto& [json, granted] : cases) {
    auto profile = engine::ParseDeviceProfile(json, defaults);
    ASSERT_TRUE(profile.Ok()) << json << ": " << profile.ErrorMessage();
    EXPECT_EQ(profile->galleryWritePermission, granted) << json;
  }
  // The same denial goes through a real file, to show that loading applies the parsed value and
  // still takes the rest from the defaults.
  TempDir dir;
  ASSERT_TRUE(engine::WriteFileAtomically(dir / "denied.json",
                                          std::string_view(R"({"galleryWritePermission":false})"))
                  .Ok());
  auto loaded = engine::LoadDeviceProfile(dir / "denied.json", defaults);
  ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
  EXPECT_FALSE(loaded->galleryWritePermission);
  EXPECT_EQ(loaded->screenWidth, defaults.screenWidth);
}

TEST(DeviceProfile, BadProfilesAreRefusedWithTheReason) {
  engine::DeviceProfile defaults;
  // The second column is a part the message must contain, mostly the member at fault, so the
  // wording may change as long as the member is named. Density is bounded at both ends: 0, -2 and
  // 40 are refused here, while 3.5 is accepted in the density test.
  const std::pair<const char*, const char*> cases[] = {
      {"not json", ""},
      {R"({"platform":"Windows Phone"})", "platform"},
      {R"({"screenWidth":0})", "screenWidth"},
      {R"({"screenWidth":"wide"})", "screenWidth"},
      {R"({"safeArea":{"x":0,"y":0,"width":2000,"height":100}})", "safeArea"},
      {R"({"systemLanguage":""})", "systemLanguage"},
      {R"({"density":0})", "density"},
      {R"({"density":-2})", "density"},
      {R"({"density":40})", "density"},
      {R"({"density":"xxhdpi"})", "density"},
      {R"({"galleryWritePermission":"yes"})", "galleryWritePermission"},
  };
  for (const auto& [json, mention] : cases) {
    auto profile = engine::ParseDeviceProfile(json, defaults);
    ASSERT_FALSE(profile.Ok()) << json;
    EXPECT_NE(profile.ErrorMessage().find(mention), std::string::npos) << profile.ErrorMessage();
  }
}

TEST(DeviceProfile, TheDensityIsGivenOrMakesTheScreen360DpWide) {
  engine::DeviceProfile defaults = engine::DefaultDeviceProfile("en_US");
  // The default screen is 1080 pixels wide, and 1080 / 360 = 3.
  EXPECT_FLOAT_EQ(defaults.density, 3);
  engine::DeviceProfile dense = defaults;
  // This differs from the 3 that the width would give, so a density that was kept can be told from
  // one worked out again.
  dense.density = 2.75f;
  struct Case {
    const char* json;
    // The profile the JSON is read over; it varies because an unnamed density is inherited from
    // it.
    const engine::DeviceProfile* over;
    float density;
  };
  // Without a density the new width decides: 720 / 360 = 2, 1170 / 360 = 3.25, 540 / 360 = 1.5. A
  // density in the file wins over that rule: 1440 / 360 would be 4, but 3.5 stays.
  const Case cases[] = {
      {"{}", &defaults, 3},
      {R"({"density": 2.625})", &defaults, 2.625f},
      {R"({"density": 2})", &defaults, 2},
      // The width without a density: a 360 dp phone of that width.
      {R"({"screenWidth": 720, "screenHeight": 1600})", &defaults, 2},
      {R"({"screenWidth": 360, "screenHeight": 800})", &defaults, 1},
      {R"({"screenWidth": 1170, "screenHeight": 2532})", &defaults, 3.25f},
      {R"({"screenWidth": 1440, "screenHeight": 3200, "density": 3.5})", &defaults, 3.5f},
      // A file naming neither keeps the density it is read over; a new
      // width goes with a new density, as the safe area does.
      {R"({"hasGyroscope": true})", &dense, 2.75f},
      {R"({"screenWidth": 540})", &dense, 1.5f},
  };
  for (const Case& c : cases) {
    auto profile = engine::ParseDeviceProfile(c.json, *c.over);
    ASSERT_TRUE(profile.Ok()) << c.json << ": " << profile.ErrorMessage();
    EXPECT_FLOAT_EQ(profile->density, c.density) << c.json;
  }
}

TEST(DeviceProfile, LoadingNamesTheFileInItsError) {
  TempDir dir;
  auto missing = engine::LoadDeviceProfile(dir / "phone.json", engine::DeviceProfile{});
  ASSERT_FALSE(missing.Ok());
  EXPECT_NE(missing.ErrorMessage().find("phone.json"), std::string::npos);
  // This file can be read but its platform is a number, so the failure comes from parsing; the
  // error must name the file here as well as when it is missing.
  ASSERT_TRUE(
      engine::WriteFileAtomically(dir / "bad.json", std::string_view("{\"platform\":1}")).Ok());
  auto bad = engine::LoadDeviceProfile(dir / "bad.json", engine::DeviceProfile{});
  ASSERT_FALSE(bad.Ok());
  EXPECT_NE(bad.ErrorMessage().find("bad.json"), std::string::npos);
}

TEST(DataDirectory, ChosenInOrderAndCreated) {
  TempDir dir;
  std::string given = (dir / "given").string();
  std::string xdg = (dir / "xdg").string();
  std::string home = (dir / "home").string();
  // All three candidates are present, so this shows that the given path wins, and that it is used
  // as it stands, without a subdirectory.
  auto a = engine::ResolveDataDirectory({given, xdg, home});
  ASSERT_TRUE(a.Ok());
  EXPECT_EQ(*a, dir / "given");
  EXPECT_TRUE(std::filesystem::is_directory(*a));
  auto b = engine::ResolveDataDirectory({"", xdg, home});
  // Under XDG the directory gets a subdirectory of its own, because that root is shared with other
  // programs.
  EXPECT_EQ(*b, dir / "xdg" / "wardlux");
  // A relative XDG path is passed over and home is used instead; otherwise the location would
  // depend on the working directory.
  auto c = engine::ResolveDataDirectory({"", "relative/xdg", home});
  EXPECT_EQ(*c, dir / "home" / ".local" / "share" / "wardlux");
  EXPECT_FALSE(engine::ResolveDataDirectory({"", "", ""}).Ok());
  ASSERT_TRUE(engine::WriteFileAtomically(dir / "file", std::string_view("x")).Ok());
  // A plain file already stands at the chosen path, so no directory can be made there and the call
  // must fail rather than return the path.
  EXPECT_FALSE(engine::ResolveDataDirectory({(dir / "file").string(), "", ""}).Ok());
}

}  // namespace
}  // namespace wardlux::testing
