// Font sets found through the system's font configuration by family name,
// with the fonts-dejavu-core faces that the setup installs: the family's
// regular and bold faces first, fallbacks that fill in what it lacks,
// installed extra families last, and clear errors for what is not there.
// Other desktop fonts may join the fallbacks, so the checks ask only what
// holds whichever they are.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "engine/render/font_set.h"
#include "tests/support/test_fonts.h"

namespace wardlux::testing {
namespace {

std::unique_ptr<engine::FontSet> Found(const engine::FontRequest& request) {
  auto loaded = engine::FontSet::Load(request);
  EXPECT_TRUE(loaded.Ok()) << (loaded.Ok() ? "" : loaded.ErrorMessage());
  return loaded.Ok() ? std::move(loaded).Value() : nullptr;
}

TEST(FontSetTest, TheFamilyIsFoundByNameInBothWeights) {
  auto set = Found(engine::FontRequest{});
  ASSERT_TRUE(set);
  const engine::Font& regular = set->Regular().Primary();
  const engine::Font& bold = set->Bold().Primary();
  EXPECT_EQ(regular.FamilyName(), "DejaVu Sans");
  EXPECT_EQ(regular.StyleName(), "Book");
  EXPECT_EQ(bold.FamilyName(), "DejaVu Sans");
  EXPECT_EQ(bold.StyleName(), "Bold");
  EXPECT_TRUE(std::filesystem::is_regular_file(regular.Path()));
  EXPECT_TRUE(std::filesystem::is_regular_file(bold.Path()));
}

TEST(FontSetTest, FallbacksFillInWhatTheFamilyLacks) {
  // U+2312 (an arc) is in DejaVu Sans Mono but not in DejaVu Sans.
  constexpr char32_t kArc = U'\u2312';
  auto set = Found(engine::FontRequest{});
  ASSERT_TRUE(set);
  for (engine::FontChain* chain : {&set->Regular(), &set->Bold()}) {
    ASSERT_FALSE(chain->Primary().HasGlyph(kArc));
    const engine::ChainGlyph arc = chain->GetGlyph(20, kArc);
    EXPECT_NE(arc.glyph->index, 0u);
    EXPECT_GT(arc.face, 0u);
  }
}

TEST(FontSetTest, FallbacksAreFewDistinctAndOfOtherFamilies) {
  for (std::size_t maxFallbacks : {0, 1, 2, 5}) {
    SCOPED_TRACE(maxFallbacks);
    engine::FontRequest request;
    request.maxFallbacks = maxFallbacks;
    request.extraFamilies = {};
    auto set = Found(request);
    ASSERT_TRUE(set);
    for (engine::FontChain* chain : {&set->Regular(), &set->Bold()}) {
      // fonts-dejavu-core alone offers two other families.
      EXPECT_EQ(chain->Faces().size() > 1, maxFallbacks > 0);
      EXPECT_LE(chain->Faces().size(), maxFallbacks + 1);
      std::set<std::pair<std::filesystem::path, long>> files;
      for (std::size_t i = 0; i < chain->Faces().size(); ++i) {
        const engine::Font& face = *chain->Faces()[i];
        EXPECT_TRUE(files.insert({face.Path(), face.FaceIndex()}).second) << face.Path();
        // The family's own other styles are no fallbacks.
        if (i > 0) {
          EXPECT_NE(face.FamilyName(), "DejaVu Sans") << face.Path();
        }
      }
    }
  }
}

TEST(FontSetTest, ExtraFamiliesComeLastWhenInstalled) {
  engine::FontRequest request;
  request.maxFallbacks = 0;
  request.extraFamilies = {"No Such Family Anywhere", "DejaVu Sans Mono"};
  auto set = Found(request);
  ASSERT_TRUE(set);
  ASSERT_EQ(set->Regular().Faces().size(), 2u);
  EXPECT_EQ(set->Regular().Faces()[1]->FamilyName(), "DejaVu Sans Mono");
  EXPECT_EQ(set->Regular().Faces()[1]->StyleName(), "Book");
  ASSERT_EQ(set->Bold().Faces().size(), 2u);
  EXPECT_EQ(set->Bold().Faces()[1]->StyleName(), "Bold");
}

TEST(FontSetTest, AFamilyThatIsNotInstalledIsAnErrorNamingIt) {
  engine::FontRequest request;
  request.family = "No Such Family Anywhere";
  auto set = engine::FontSet::Load(request);
  ASSERT_FALSE(set.Ok());
  EXPECT_NE(set.ErrorMessage().find("'No Such Family Anywhere'"), std::string::npos)
      << set.ErrorMessage();
}

TEST(FontSetTest, ExplicitFilesMustAllLoadAndEachWeightNeedsOne) {
  struct Case {
    const char* name;
    engine::FontPaths paths;
    std::string inMessage;
  };
  const Case cases[] = {
      {"a missing fallback file",
       {{testing::kDejaVuSans, engine::FontFile("/nonexistent/Fallback.ttf")},
        {testing::kDejaVuSansBold}},
       "/nonexistent/Fallback.ttf"},
      {"no bold file", {{testing::kDejaVuSans}, {}}, "bold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto set = engine::FontSet::LoadFiles(c.paths);
    ASSERT_FALSE(set.Ok());
    EXPECT_NE(set.ErrorMessage().find(c.inMessage), std::string::npos) << set.ErrorMessage();
  }
  // A face both weights list is opened once.
  auto shared = engine::FontSet::LoadFiles({{testing::kDejaVuSans, testing::kDejaVuSansMono},
                                            {testing::kDejaVuSansBold, testing::kDejaVuSansMono}});
  ASSERT_TRUE(shared.Ok());
  EXPECT_EQ((*shared)->Regular().Faces()[1], (*shared)->Bold().Faces()[1]);
}

}  // namespace
}  // namespace wardlux::testing
