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
#include "tests/support/row_shape_case.h"

namespace wardlux::testing {
namespace {

using Names = std::vector<std::string>;

class FavouritesRowTemplate : public FavouritesTest,
                              public ::testing::WithParamInterface<RowShapeCase> {};

TEST_P(FavouritesRowTemplate, IsNamedOnceAndRowsAreMadeAsFarAsTheyCanBe) {
  const RowShapeCase& c = GetParam();
  S().buildRowTemplate = [&](engine::SceneObject& row) {
    if (c.ownButton)
      row.AddComponent<engine::Button>();
    for (RowPart part : c.children) {
      switch (part) {
        case RowPart::kPicture:
          row.CreateChild("Picture").AddComponent<engine::Image>().SetSprite(
              engine::Sprite::WholeTexture(S().templatePicture, {0.5f, 0.5f}));
          break;
        case RowPart::kText:
          row.CreateChild("Id").AddComponent<engine::Text>().SetText("template");
          break;
        case RowPart::kControl:
          row.CreateChild("Delete").AddComponent<engine::Button>();
          break;
        case RowPart::kEmpty:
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
    if (Has(c, 0, RowPart::kPicture)) {
      EXPECT_TRUE(S().ShowsDownloadedPicture(*row));
    }
    if (!Has(c, 1, RowPart::kText)) {
      if (engine::SceneObject* id = row->FindChild("Id")) {
        EXPECT_EQ(id->GetComponent<engine::Text>()->GetText(), "template");
      }
    }
  }
  if (Has(c, 1, RowPart::kText)) {
    EXPECT_EQ(S().RowNames(), expected);
  }

  // The actions that have their buttons work.
  if (c.ownButton) {
    FavouritesScene::OpenButtonOf(*S().Rows()[2])->OnClick().Invoke();
    EXPECT_EQ(S().clipboard.GetText(), expected[2]);
  }
  if (Has(c, 2, RowPart::kControl)) {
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
        RowShapeCase{"NoTextAtChildOne",
                     {RowPart::kPicture, RowPart::kEmpty, RowPart::kControl},
                     true,
                     "The row template \"SavedItem\" has no text at child 1"},
        RowShapeCase{"NoPictureAtChildZero",
                     {RowPart::kEmpty, RowPart::kText, RowPart::kControl},
                     true,
                     "The row template \"SavedItem\" has no image at child 0"},
        RowShapeCase{
            "IdAndDeleteSwapped",
            {RowPart::kPicture, RowPart::kControl, RowPart::kText},
            true,
            "The row template \"SavedItem\" has no text at child 1 and no delete button at "
            "child 2"},
        RowShapeCase{"NoDeleteButton",
                     {RowPart::kPicture, RowPart::kText},
                     true,
                     "The row template \"SavedItem\" has no delete button at child 2"},
        RowShapeCase{"NoButtonOfItsOwn",
                     {RowPart::kPicture, RowPart::kText, RowPart::kControl},
                     false,
                     "The row template \"SavedItem\" has no button on the row itself"},
        RowShapeCase{
            "Empty",
            {},
            false,
            "The row template \"SavedItem\" has no image at child 0, no text at child 1, no "
            "delete button at child 2 and no button on the row itself"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wardlux::testing
