// Colour palette files: hex and rgba colours read as written (alpha
// included), and each malformed entry refused with a message naming it.

#include "engine/media/color_palette.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include "tests/support/temp_dir.h"
#include "tests/support/test_case_name.h"

namespace wardlux::testing {
namespace {

TEST(ColorPaletteTest, HexColoursWithAndWithoutAlpha) {
  struct Case {
    const char* text;
    engine::Color color;
  };
  // Each pair of digits is divided by 255, so 80 gives 128 / 255, about 0.502. Six digits leave
  // alpha at 1, and eight take it from the last pair. The expected values use the same float
  // division because the comparison is exact.
  const Case cases[] = {
      {"#ff8000", {1, 128 / 255.0f, 0, 1}},
      {"#FF8000", {1, 128 / 255.0f, 0, 1}},
      {"#00000000", {0, 0, 0, 0}},
      {"#12345680", {0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 0x80 / 255.0f}},
  };
  for (const Case& c : cases) {
    engine::Result<engine::Color> color = engine::ParseHexColor(c.text);
    ASSERT_TRUE(color.Ok()) << c.text << ": " << color.ErrorMessage();
    EXPECT_EQ(*color, c.color) << c.text;
  }
  // Five and seven digits sit just beside the accepted lengths of six and eight. "#ff 800" has the
  // right length but a blank among its digits, and the last entry shows that a trailing blank is
  // not trimmed.
  for (const char* bad :
       {"", "#", "ff8000", "#ff800", "#ff80000", "#gg8000", "#ff 800", "#ff8000 "}) {
    engine::Result<engine::Color> color = engine::ParseHexColor(bad);
    ASSERT_FALSE(color.Ok()) << bad;
    EXPECT_NE(color.ErrorMessage().find("is not #rrggbb or #rrggbbaa"), std::string::npos);
  }
}

TEST(ColorPaletteTest, EntriesKeepTheirOrderNamesAndAlpha) {
  engine::Result<std::vector<engine::PaletteColor>> palette = engine::ParseColorPalette(
      R"({"colors": [{"name": "Cherry", "color": "#d7263d"},
                     {"name": "Mist", "rgba": [0.62, 0.78, 0.9, 0.3]},
                     {"name": "Ghost", "color": "#ffffff00"}]})");
  ASSERT_TRUE(palette.Ok()) << palette.ErrorMessage();
  ASSERT_EQ(palette->size(), 3u);
  EXPECT_EQ((*palette)[0].name, "Cherry");
  EXPECT_EQ((*palette)[0].color, (engine::Color{0xd7 / 255.0f, 0x26 / 255.0f, 0x3d / 255.0f, 1}));
  EXPECT_EQ((*palette)[1].name, "Mist");
  // The rgba numbers are taken as they are, with no division by 255.
  EXPECT_EQ((*palette)[1].color, (engine::Color{0.62f, 0.78f, 0.9f, 0.3f}));
  // An alpha of zero is a valid, fully transparent colour and must not be mistaken for a missing
  // one.
  EXPECT_EQ((*palette)[2].color.a, 0);
}

// One refused text: what names the case, and says is a piece of the error message that must
// appear, not the whole of it.
struct MalformedCase {
  const char* what;
  std::string text;
  const char* says;
};

// Prints the name alone, since some of these texts are very long.
void PrintTo(const MalformedCase& c, std::ostream* out) {
  *out << c.what;
}

// Puts a valid entry ahead of the given one, so the faulty entry has index 1. An error that always
// named the first entry would not match the expected colors[1].
std::string One(const std::string& entry) {
  return R"({"colors": [{"name": "Red", "color": "#ff0000"}, )" + entry + "]}";
}

std::vector<MalformedCase> MalformedCases() {
  std::string many = R"({"colors": [)";
  // The <= gives one entry more than the limit, 1025 against 1024. The comma goes before each
  // entry except the first, where i is 0.
  for (std::size_t i = 0; i <= engine::kMaxPaletteColors; ++i)
    many += std::string(i ? "," : "") + R"({"name":"C","color":"#000000"})";
  many += "]}";
  // Where a case breaks one rule, the rest of its text is valid, so the expected message can come
  // only from that rule. In the last case the palette is good and blanks after it are legal JSON,
  // which leaves the length as the only reason to refuse it.
  return {
      {"not JSON", R"({"colors": [)", ""},
      {"no colors", "{}", "colors: missing"},
      {"no colour at all", R"({"colors": []})", "colors: none"},
      {"an unknown member", R"({"colors": [], "colours": []})", "colours"},
      {"no name", One(R"({"color": "#00ff00"})"), "colors[1].name: missing"},
      {"an empty name", One(R"({"name": "", "color": "#00ff00"})"), "colors[1].name: empty"},
      {"neither form", One(R"({"name": "Green"})"), "colors[1]: neither color nor rgba"},
      {"both forms", One(R"({"name": "Green", "color": "#00ff00", "rgba": [0, 1, 0, 1]})"),
       "colors[1]: both color and rgba"},
      {"a short hex", One(R"({"name": "Green", "color": "#0f0"})"),
       "colors[1].color: \"#0f0\" is not #rrggbb or #rrggbbaa"},
      {"three channels", One(R"({"name": "Green", "rgba": [0, 1, 0]})"),
       "colors[1].rgba: 3 numbers, expected 4"},
      {"a channel above 1", One(R"({"name": "Green", "rgba": [0, 1.5, 0, 1]})"),
       "colors[1].rgba[1]: 1.5 is outside 0..1"},
      {"a negative channel", One(R"({"name": "Green", "rgba": [0, 1, 0, -0.25]})"),
       "colors[1].rgba[3]: -0.25 is outside 0..1"},
      {"a null channel", One(R"({"name": "Green", "rgba": [0, null, 0, 1]})"),
       "colors[1].rgba[1]: null"},
      {"a misspelt member", One(R"({"name": "Green", "colour": "#00ff00"})"), "colour"},
      {"too many colours", many, "more than 1024"},
      {"too long a text",
       R"({"colors": [{"name": "Red", "color": "#ff0000"}]})" +
           std::string(engine::kMaxPaletteFileBytes, ' '),
       "bytes, more than"},
  };
}

class MalformedPalette : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedPalette, IsRefusedWithAMessageNamingTheEntry) {
  engine::Result<std::vector<engine::PaletteColor>> palette =
      engine::ParseColorPalette(GetParam().text);
  // Stops here if the text was accepted, because the lines below read an error message that exists
  // only after a refusal.
  ASSERT_FALSE(palette.Ok());
  EXPECT_FALSE(palette.ErrorMessage().empty());
  EXPECT_NE(palette.ErrorMessage().find(GetParam().says), std::string::npos)
      << palette.ErrorMessage();
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedPalette, ::testing::ValuesIn(MalformedCases()),
                         [](const auto& info) { return TestCaseName(info.param.what); });

TEST(ColorPaletteTest, FilesNameThemselvesInTheirErrors) {
  TempDir folder;
  const std::filesystem::path good = folder / "colors.json";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the loader opens the file.
  std::ofstream(good) << R"({"colors": [{"name": "Red", "color": "#ff0000"}]})";
  auto loaded = engine::LoadColorPaletteFile(good);
  ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
  EXPECT_EQ(loaded->at(0).name, "Red");

  const std::filesystem::path bad = folder / "bad.json";
  std::ofstream(bad) << R"({"colors": [{"name": "Red", "color": "red"}]})";
  auto refused = engine::LoadColorPaletteFile(bad);
  ASSERT_FALSE(refused.Ok());
  // Searching backwards from position 0 can match only at the start, so the message has to open
  // with the path, followed by the place inside the file.
  EXPECT_EQ(refused.ErrorMessage().rfind(bad.string() + ": colors[0].color", 0), 0u)
      << refused.ErrorMessage();

  auto missing = engine::LoadColorPaletteFile(folder / "missing.json");
  ASSERT_FALSE(missing.Ok());
  EXPECT_NE(missing.ErrorMessage().find("missing.json"), std::string::npos);

  const std::filesystem::path huge = folder / "huge.json";
  std::ofstream(huge) << "{}";
  // Stretches the two-byte file to 2^40 = 1099511627776 bytes, the number expected in the message.
  // The shift is done in uintmax_t because a 32-bit int cannot hold the result. A loader that read
  // the content before checking the size would have to take in a whole tebibyte.
  std::filesystem::resize_file(huge, std::uintmax_t{1} << 40);
  auto tooLarge = engine::LoadColorPaletteFile(huge);
  ASSERT_FALSE(tooLarge.Ok());
  EXPECT_NE(tooLarge.ErrorMessage().find("huge.json: 1099511627776 bytes"), std::string::npos)
      << tooLarge.ErrorMessage();
}

}  // namespace
}  // namespace wardlux::testing
