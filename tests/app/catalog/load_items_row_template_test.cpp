// A catalog row template of the wrong shape: one error line naming the
// template and what it lacks, once for the screen over pages and
// categories, and every row still made with the widgets that are where
// they belong.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/app/catalog/catalog_screen_test.h"
#include "tests/support/row_shape_case.h"

namespace wardlux::testing {
namespace {

// Checks catalog rows built from a template that lacks a widget or has one in the wrong place.
// Each case's list of children becomes a template, swapped in once the screen is open but before
// frames are pumped, so that the rows are made from it. Two categories and a second page then make
// four rows over three page builds, which is what lets the test tell an error logged once for the
// screen from one logged per page, category or row. After that it checks the first category's
// widgets and uses the button and toggle where the case has them in place.
class CatalogRowTemplate : public CatalogScreenTest,
                           public ::testing::WithParamInterface<RowShapeCase> {
 protected:
  // A template of the case's shape, in place of the screen's own.
  void UseTemplateOfShape(const RowShapeCase& c) {
    engine::SceneObject& row = t->runtime->ActiveScene()->CreateTemplate("Row");
    row.AddComponent<engine::LayoutRect>().SetSizeDelta({800, 100});
    if (c.ownButton)
      row.AddComponent<engine::Button>();
    // The order of the parts decides each child's index, and the widgets are expected by index:
    // {kPicture, kControl, kText} puts the toggle at child 1 and the text at child 2.
    for (RowPart part : c.children) {
      switch (part) {
        case RowPart::kPicture:
          row.CreateChild("Icon").AddComponent<engine::Image>();
          break;
        case RowPart::kText:
          // This text marks a label that no row has filled in; the test looks for it again on a
          // misplaced one.
          row.CreateChild("Name").AddComponent<engine::Text>().SetText("template");
          break;
        case RowPart::kControl:
          row.CreateChild("Favourite").AddComponent<engine::Toggle>().SetIsOnWithoutNotify(false);
          break;
        case RowPart::kEmpty:
          // A bare child holds its index, so the parts after it keep their places.
          row.CreateChild("Empty");
          break;
      }
    }
    catalog->buttonTemplate = &row;
  }
};

TEST_P(CatalogRowTemplate, IsNamedOnceAndRowsAreMadeAsFarAsTheyCanBe) {
  const RowShapeCase& c = GetParam();
  std::vector<FeedEntry> first = WriteFeedWithIcons("/feeds/a.json", 3, "/icons/a/");
  std::vector<FeedEntry> second = WriteFeedWithIcons("/feeds/b.json", 1, "/icons/b/");
  OpenCatalog({.categoryUrls = {PrimaryUrl("/feeds/a.json"), PrimaryUrl("/feeds/b.json")},
               .subsetSize = 2});
  // Rows are made only after the feeds and icons arrive, in later frames.
  UseTemplateOfShape(c);
  // The busy flag must be down as well, or the scroll below would be refused. With two rows to a
  // page, the first list stops at 2 of its 3 entries.
  ASSERT_TRUE(PumpUntil(
      [&] { return Rows(0).size() == 2 && Rows(1).size() == 1 && !catalog->IsLoadingPage(); }));
  PlaceMainCamera(100000);
  catalog->OnScroll(0);
  ASSERT_EQ(catalog->CurrentPage(0), 1);
  ASSERT_TRUE(PumpUntilRows(0, 3));

  // The first count pins the wording, the second rules out any other error beside it.
  EXPECT_EQ(t->capture->Count(engine::LogLevel::kError, c.line), 1u);
  EXPECT_EQ(t->capture->CountAt(engine::LogLevel::kError), 1u);

  // A widget in its place is filled; one out of place is left alone.
  std::vector<engine::SceneObject*> rows = Rows(0);
  ASSERT_EQ(rows.size(), 3u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (Has(c, 0, RowPart::kPicture)) {
      // Icon i is 1 + i pixels wide, so widths 1, 2 and 3 show that each row got its own picture,
      // the last from the second page.
      engine::SpritePtr icon = rows[i]->Child(0)->GetComponent<engine::Image>()->GetSprite();
      ASSERT_TRUE(icon);
      EXPECT_EQ(icon->GetTexture()->Width(), static_cast<int>(1 + i));
    }
    if (Has(c, 1, RowPart::kText)) {
      EXPECT_EQ(RowName(*rows[i]), first[i].name);
    } else if (engine::SceneObject* name = rows[i]->FindChild("Name")) {
      // Reached with a label only in NameAndToggleSwapped, where it sits at child 2; the other
      // shapes without text at child 1 have no "Name" child.
      EXPECT_EQ(name->GetComponent<engine::Text>()->GetText(), "template");
    }
  }

  // The actions that have their widgets work.
  if (c.ownButton) {
    // The copied name doesn't depend on the label: NoTextAtChildOne expects it too.
    rows[1]->GetComponent<engine::Button>()->OnClick().Invoke();
    EXPECT_EQ(clipboard.GetText(), first[1].name);
  }
  if (Has(c, 2, RowPart::kControl)) {
    rows[2]->Child(2)->GetComponent<engine::Toggle>()->SetIsOn(true);
    ASSERT_EQ(favourites->favItems.size(), 1u);
    EXPECT_EQ(favourites->favItems[0].Name, first[2].name);
  } else {
    // No toggle was switched here, so making the rows must not have added a favourite by itself.
    EXPECT_TRUE(favourites->favItems.empty());
  }
  EXPECT_EQ(t->capture->CountAt(engine::LogLevel::kError), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CatalogRowTemplate,
    ::testing::Values(
        RowShapeCase{"NoTextAtChildOne",
                     {RowPart::kPicture, RowPart::kEmpty, RowPart::kControl},
                     true,
                     "The row template \"Row\" has no text at child 1"},
        RowShapeCase{"NoImageAtChildZero",
                     {RowPart::kEmpty, RowPart::kText, RowPart::kControl},
                     true,
                     "The row template \"Row\" has no image at child 0"},
        RowShapeCase{"NoToggle",
                     {RowPart::kPicture, RowPart::kText},
                     true,
                     "The row template \"Row\" has no toggle at child 2"},
        RowShapeCase{"NameAndToggleSwapped",
                     {RowPart::kPicture, RowPart::kControl, RowPart::kText},
                     true,
                     "The row template \"Row\" has no text at child 1 and no toggle at "
                     "child 2"},
        RowShapeCase{"NoButtonOfItsOwn",
                     {RowPart::kPicture, RowPart::kText, RowPart::kControl},
                     false,
                     "The row template \"Row\" has no button on the row itself"},
        RowShapeCase{"Empty",
                     {},
                     false,
                     "The row template \"Row\" has no image at child 0, no text at "
                     "child 1, no toggle at child 2 and no button on the row itself"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wardlux::testing
