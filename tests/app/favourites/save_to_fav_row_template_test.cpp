// A favourites row template of the wrong shape: one error line naming the
// template and what it lacks, once for the screen however many rows are
// made (by pages and by adds), and every row still made with the widgets
// that are where they belong.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "tests/app/favourites/favourites_test.h"

namespace wardlux::testing {
namespace {

using Names = std::vector<std::string>;

enum class Part { kPicture, kId, kDelete, kEmpty };

struct ShapeCase {
  const char* name;
  std::vector<Part> children;
  bool ownButton;
  const char* line;
};

void PrintTo(const ShapeCase& c, std::ostream* out) {
  *out << c.name;
}

bool Has(const ShapeCase& c, std::size_t index, Part part) {
  return index < c.children.size() && c.children[index] == part;
}

class FavouritesRowTemplate : public FavouritesTest,
                              public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(FavouritesRowTemplate, IsNamedOnceAndRowsAreMadeAsFarAsTheyCanBe) {
  const ShapeCase& c = GetParam();
  S().buildRowTemplate = [&](engine::SceneObject& row) {
    if (c.ownButton)
      row.AddComponent<engine::Button>();
    for (Part part : c.children) {
      switch (part) {
        case Part::kPicture:
          row.CreateChild("Picture").AddComponent<engine::Image>().SetSprite(
              engine::Sprite::WholeTexture(S().templatePicture, {0.5f, 0.5f}));
          break;
        case Part::kId:
          row.CreateChild("Id").AddComponent<engine::Text>().SetText("template");
          break;
        case Part::kDelete:
          row.CreateChild("Delete").AddComponent<engine::Button>();
          break;
        case Part::kEmpty:
          row.CreateChild("Empty");
          break;
      }
    }
  };
  WriteShirts(3);
  S().Open();
  ASSERT_TRUE(S().Settle());
  Store().SaveItemToMyList("X", Shirts()[5].IconUrl);
  ASSERT_TRUE(S().Settle());

  EXPECT_EQ(S().t.capture->Count(engine::LogLevel::kError, c.line), 1u);
  EXPECT_EQ(S().t.capture->CountAt(engine::LogLevel::kError), 1u);

  // Every favourite has its row, first the added one, and the store is
  // whole whatever the rows lack.
  Names expected{"X"};
  for (const std::string& name : ShirtNames(0, 3))
    expected.push_back(name);
  ASSERT_EQ(S().Rows().size(), 4u);
  EXPECT_EQ(S().ListNames(), expected);
  EXPECT_EQ(FileText().find(R"({"savedGames":[{"Name":"X",)"), 0u) << FileText();
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(Store().RowOf(i), S().Rows()[i]);

  // A widget in its place is filled; one out of place is left alone.
  for (engine::SceneObject* row : S().Rows()) {
    if (Has(c, 0, Part::kPicture)) {
      EXPECT_TRUE(S().ShowsDownloadedPicture(*row));
    }
    if (!Has(c, 1, Part::kId)) {
      if (engine::SceneObject* id = row->FindChild("Id")) {
        EXPECT_EQ(id->GetComponent<engine::Text>()->GetText(), "template");
      }
    }
  }
  if (Has(c, 1, Part::kId)) {
    EXPECT_EQ(S().RowNames(), expected);
  }

  // The actions that have their buttons work.
  if (c.ownButton) {
    FavouritesScene::OpenButtonOf(*S().Rows()[2])->OnClick().Invoke();
    EXPECT_EQ(S().clipboard.GetText(), expected[2]);
  }
  if (Has(c, 2, Part::kDelete)) {
    engine::SceneObject* added = S().Rows()[0];
    FavouritesScene::DeleteButtonOf(*added)->OnClick().Invoke();
    ASSERT_TRUE(S().Settle());
    EXPECT_EQ(S().Rows().size(), 3u);
    EXPECT_EQ(S().ListNames(), ShirtNames(0, 3));
  }
  EXPECT_EQ(S().t.capture->CountAt(engine::LogLevel::kError), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, FavouritesRowTemplate,
    ::testing::Values(
        ShapeCase{"NoTextAtChildOne",
                  {Part::kPicture, Part::kEmpty, Part::kDelete},
                  true,
                  "The row template \"SavedItem\" has no text at child 1"},
        ShapeCase{"NoPictureAtChildZero",
                  {Part::kEmpty, Part::kId, Part::kDelete},
                  true,
                  "The row template \"SavedItem\" has no image at child 0"},
        ShapeCase{"IdAndDeleteSwapped",
                  {Part::kPicture, Part::kDelete, Part::kId},
                  true,
                  "The row template \"SavedItem\" has no text at child 1 and no delete button at "
                  "child 2"},
        ShapeCase{"NoDeleteButton",
                  {Part::kPicture, Part::kId},
                  true,
                  "The row template \"SavedItem\" has no delete button at child 2"},
        ShapeCase{"NoButtonOfItsOwn",
                  {Part::kPicture, Part::kId, Part::kDelete},
                  false,
                  "The row template \"SavedItem\" has no button on the row itself"},
        ShapeCase{"Empty",
                  {},
                  false,
                  "The row template \"SavedItem\" has no image at child 0, no text at child 1, no "
                  "delete button at child 2 and no button on the row itself"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wardlux::testing
