// The consent form: shown only while consent is required, found and
// tapped through the scene driver, each answer kept, nothing reaching the
// app below while it is up, and how it looks headless.

#include "platform/consent/consent_form.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "engine/automation/scene_dump.h"
#include "engine/core/scene_object.h"
#include "engine/render/framebuffer.h"
#include "engine/render/framebuffer_png.h"
#include "engine/ui/layout_rect.h"
#include "tests/platform/consent/consent_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_case_name.h"
#include "tests/support/test_renderer.h"

namespace wardlux::testing {
namespace {

using platform::ConsentChoice;
using platform::ConsentStatus;

// Drives the consent form from request to answer, using the fixture's service, scene driver and
// app scene. A test puts the server's answer in place, starts the service, lets an update make the
// status and only then asks for the form, because that status decides whether one appears. Results
// are read from the completion record, from the service's status and choice, from the saved file,
// and from the counters of the app below, which show whether input got past the form.
class ConsentFormTest : public ConsentFixture {
 protected:
  // An update that finds consent required, then the form asked for.
  std::shared_ptr<Completions> ShowRequiredForm() {
    WriteAnswer(true);
    StartService();
    EXPECT_EQ(UpdateAndWait().successes, 1);
    // The two default frames of LoadAndShow are enough to bring the form up. The returned record
    // stays open after that, since the request completes only when an answer is tapped.
    std::shared_ptr<Completions> form = LoadAndShow();
    EXPECT_TRUE(service->IsFormShown());
    return form;
  }

  // The result points into `dump.objects`, so the dump must outlive it. It is null when no object
  // has exactly this path.
  const engine::DumpObject* Dumped(const engine::DumpRecord& dump, const std::string& path) {
    for (const engine::DumpObject& object : dump.objects) {
      if (object.path == path)
        return &object;
    }
    return nullptr;
  }

  // A point of the screen that lies on the app's button and outside the
  // form's card: near the top edge.
  engine::Vector2 AboveTheCard() const { return {kScreenWidth * 0.5f, kScreenHeight - 20.0f}; }
};

TEST_F(ConsentFormTest, IsShownAboveTheAppWithItsTitleTextAndTwoAnswers) {
  std::shared_ptr<Completions> form = ShowRequiredForm();
  EXPECT_EQ(form->Count(), 0);

  engine::DumpRecord dump = engine::BuildDump(*t->runtime, {});
  const std::pair<const char*, const char*> texts[] = {
      {"ConsentForm/Title", platform::ConsentForm::kTitle},
      {"ConsentForm/Message", platform::ConsentForm::kMessage},
      {"ConsentForm/Consent/Label", platform::ConsentForm::kConsentLabel},
      {"ConsentForm/DoNotConsent/Label", platform::ConsentForm::kDoNotConsentLabel},
  };
  for (const auto& [path, text] : texts) {
    const engine::DumpObject* object = Dumped(dump, path);
    ASSERT_NE(object, nullptr) << path;
    EXPECT_TRUE(object->activeInHierarchy) << path;
    EXPECT_TRUE(object->rect.has_value()) << path;
    EXPECT_EQ(object->text, text) << path;
  }
  for (const char* path :
       {"ConsentForm", "ConsentForm/Panel", "ConsentForm/Consent", "ConsentForm/DoNotConsent"}) {
    const engine::DumpObject* object = Dumped(dump, path);
    // Stops the test on a missing object, because three of these paths are looked up again below
    // and dereferenced without another check.
    ASSERT_NE(object, nullptr) << path;
    EXPECT_TRUE(object->rect.has_value()) << path;
  }
  // The backdrop covers the whole screen.
  const engine::DumpRect& screen = *Dumped(dump, "ConsentForm")->rect;
  EXPECT_EQ(screen.width, kScreenWidth);
  EXPECT_EQ(screen.height, kScreenHeight);
  // Each answer's button lies on the screen, the one above the other.
  const engine::DumpRect& consent = *Dumped(dump, "ConsentForm/Consent")->rect;
  const engine::DumpRect& decline = *Dumped(dump, "ConsentForm/DoNotConsent")->rect;
  // On the 540 pixel wide screen each answer must be wider than 270 pixels. The next check allows
  // the two rects to touch but not to overlap.
  EXPECT_GT(consent.width, kScreenWidth * 0.5f);
  EXPECT_LE(consent.y + consent.height, decline.y);
  EXPECT_LE(decline.y + decline.height, kScreenHeight);

  // It waits for an answer however long it takes.
  t->RunFor(30.0);
  EXPECT_TRUE(service->IsFormShown());
  EXPECT_EQ(form->Count(), 0);
}

struct AnswerCase {
  const char* name;
  const char* button;
  ConsentChoice choice;
  // Compared byte for byte with the saved file, so key order and spacing count as well as the
  // values.
  const char* fileBytes;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const AnswerCase& c, std::ostream* out) {
  *out << c.name;
}

// Inherits ShowRequiredForm from the plain form tests. As a suite of its own it runs only its
// TEST_P once for each answer, not the tests of the base class again.
class ConsentFormAnswerTest : public ConsentFormTest,
                              public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ConsentFormAnswerTest, DismissesTheFormAndIsKeptForTheNextRun) {
  const AnswerCase& c = GetParam();
  std::shared_ptr<Completions> form = ShowRequiredForm();
  // Taken before the tap, so that the comparison with the completion's frame below shows that the
  // caller hears of the answer in a later frame than this one.
  const std::uint64_t before = t->runtime->FrameIndex();
  engine::Status tapped = driver->Tap(c.button);
  ASSERT_TRUE(tapped.Ok()) << tapped.ErrorMessage();
  Frames(2);

  EXPECT_FALSE(service->IsFormShown());
  EXPECT_EQ(driver->Find("ConsentForm"), nullptr);
  // Must stop the test when the count is wrong, since the first entry of the list is read on the
  // next line.
  ASSERT_EQ(form->Count(), 1);
  EXPECT_GT(form->completedInFrames[0], before);
  EXPECT_TRUE(form->allOnTheCallingThread);
  // The streamed message is evaluated only when the expectation fails, and then there is an error
  // to read it from.
  EXPECT_FALSE(form->error.has_value()) << form->error->message;
  // Either answer is an answer: obtained, as a phone's SDK reports it.
  EXPECT_EQ(service->GetConsentStatus(), ConsentStatus::kObtained);
  EXPECT_EQ(service->Choice(), c.choice);
  EXPECT_EQ(FileBytes(), c.fileBytes);
  EXPECT_EQ(appClicks, 0);

  // The next run reads it and asks no more.
  StartService();
  // StartService has destroyed the earlier service and no update has run yet, so this status can
  // only come from the file.
  EXPECT_EQ(service->GetConsentStatus(), ConsentStatus::kObtained);
  EXPECT_EQ(service->Choice(), c.choice);
  // The server still answers that consent is required. The update must leave the obtained status
  // alone instead of turning it back to required.
  EXPECT_EQ(UpdateAndWait().successes, 1);
  std::shared_ptr<Completions> again = LoadAndShow();
  EXPECT_FALSE(service->IsFormShown());
  EXPECT_EQ(driver->Find("ConsentForm"), nullptr);
  ASSERT_EQ(again->Count(), 1);
  EXPECT_FALSE(again->error.has_value());
  EXPECT_EQ(service->GetConsentStatus(), ConsentStatus::kObtained);
  EXPECT_EQ(Errors(), 0u);
}

// GoogleTest allows only letters, digits and underscores in a parameter's name, so a name with
// blanks such as "do not consent" goes through TestCaseName first.
INSTANTIATE_TEST_SUITE_P(
    Answers, ConsentFormAnswerTest,
    ::testing::Values(AnswerCase{"consent", "ConsentForm/Consent", ConsentChoice::kConsent,
                                 R"({"status":"obtained","choice":"consent"})"},
                      AnswerCase{"do not consent", "ConsentForm/DoNotConsent",
                                 ConsentChoice::kDoNotConsent,
                                 R"({"status":"obtained","choice":"doNotConsent"})"}),
    [](const auto& info) { return TestCaseName(info.param.name); });

struct NoFormCase {
  const char* name;
  // The consent file before the run, if any, and the server's answer.
  const char* fileBytes;
  bool serverRequires;
  // The first member is the under-age tag, so `{true}` in the table below marks the user as under
  // the age of consent.
  platform::ConsentRequestParameters parameters;
  ConsentStatus status;
};

void PrintTo(const NoFormCase& c, std::ostream* out) {
  *out << c.name;
}

class ConsentNoFormTest : public ConsentFixture,
                          public ::testing::WithParamInterface<NoFormCase> {};

TEST_P(ConsentNoFormTest, CompletesInTheNextFrameWithoutAForm) {
  const NoFormCase& c = GetParam();
  // The file has to be there before StartService, which takes the earlier status from it. The
  // stream is a temporary, so it is flushed and closed at the end of the statement.
  if (c.fileBytes)
    std::ofstream(FilePath()) << c.fileBytes;
  WriteAnswer(c.serverRequires);
  StartService();
  EXPECT_EQ(UpdateAndWait(c.parameters).successes, 1);

  // Runs a single frame, not the default two, so that a completion arriving a frame late fails the
  // count. A call made in frame 40 must complete in frame 41.
  std::shared_ptr<Completions> form = LoadAndShow(1);
  ASSERT_EQ(form->Count(), 1);
  EXPECT_EQ(form->completedInFrames[0], form->calledInFrame + 1);
  EXPECT_FALSE(form->error.has_value());
  EXPECT_FALSE(service->IsFormShown());
  EXPECT_EQ(driver->Find("ConsentForm"), nullptr);
  EXPECT_EQ(service->GetConsentStatus(), c.status);
}

// Three different ways to no form: consent is not required, it was obtained in an earlier run
// although the server still requires it, or it is required but the user is tagged as under age. In
// the last case the status stays required.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsentNoFormTest,
    ::testing::Values(
        NoFormCase{"not required", nullptr, false, {}, ConsentStatus::kNotRequired},
        NoFormCase{"already obtained",
                   R"({"status":"obtained","choice":"consent"})",
                   true,
                   {},
                   ConsentStatus::kObtained},
        NoFormCase{
            "user under the age of consent", nullptr, true, {true}, ConsentStatus::kRequired}),
    [](const auto& info) { return TestCaseName(info.param.name); });

TEST_F(ConsentFormTest, NothingReachesTheAppBelowWhileItIsUp) {
  std::shared_ptr<Completions> form = ShowRequiredForm();
  // Presses on the backdrop, on the card and on its texts; the back key;
  // the wheel.
  driver->TapAt(AboveTheCard());
  // Tap points count upwards from the bottom edge, as AboveTheCard shows, so this is the lower
  // left corner of the backdrop.
  driver->TapAt({8, 8});
  for (const char* path : {"ConsentForm/Panel", "ConsentForm/Title", "ConsentForm/Message"}) {
    engine::Status tapped = driver->Tap(path);
    ASSERT_TRUE(tapped.Ok()) << tapped.ErrorMessage();
  }
  ui->GetInput().BackKey();
  ui->GetInput().Wheel(3);
  // Lets the back key and the wheel be handled before the counters are read. Otherwise the zeros
  // could merely mean that nothing had been delivered yet.
  Frames(3);
  EXPECT_EQ(appClicks, 0);
  EXPECT_EQ(appBacks, 0);
  EXPECT_TRUE(service->IsFormShown());
  EXPECT_EQ(form->Count(), 0);

  // Once it is answered, the app has its input back.
  ASSERT_TRUE(driver->Tap("ConsentForm/Consent").Ok());
  Frames(2);
  driver->TapAt(AboveTheCard());
  ui->GetInput().BackKey();
  Frames(1);
  // The same point and the same key left both counters at 0 while the form was up. Reaching 1 here
  // proves that the form held them back and that the tap had not simply missed the button.
  EXPECT_EQ(appClicks, 1);
  EXPECT_EQ(appBacks, 1);
}

TEST_F(ConsentFormTest, ASecondRequestWhileItIsUpFailsAndTheFirstStillWaits) {
  std::shared_ptr<Completions> first = ShowRequiredForm();
  // Each call gets a record of its own, so the refusal of the second request can be told apart
  // from the first, which is still open.
  std::shared_ptr<Completions> second = LoadAndShow();
  ASSERT_EQ(second->Count(), 1);
  ASSERT_TRUE(second->error.has_value());
  EXPECT_EQ(second->error->message, "The consent form is already shown");
  EXPECT_EQ(first->Count(), 0);
  ASSERT_TRUE(driver->Tap("ConsentForm/DoNotConsent").Ok());
  Frames(2);
  EXPECT_EQ(first->Count(), 1);
  // Still 1: the answer completes only the request that brought the form up, and the refused one
  // is not called again.
  EXPECT_EQ(second->Count(), 1);
}

TEST_F(ConsentFormTest, StaysUpOverASceneChange) {
  std::shared_ptr<Completions> form = ShowRequiredForm();
  // The form has to outlive the scene it was asked for in: it is tapped by the same path
  // afterwards and still completes the first request.
  t->runtime->LoadScene("Test");
  Frames(2);
  EXPECT_TRUE(service->IsFormShown());
  ASSERT_TRUE(driver->Tap("ConsentForm/Consent").Ok());
  Frames(2);
  EXPECT_EQ(form->Count(), 1);
  EXPECT_EQ(service->GetConsentStatus(), ConsentStatus::kObtained);
}

TEST_F(ConsentFormTest, GoesWithTheServiceWithoutAnAnswer) {
  std::shared_ptr<Completions> form = ShowRequiredForm();
  StopService();
  Frames(2);
  EXPECT_EQ(driver->Find("ConsentForm"), nullptr);
  // Destroying the service is not an answer. The form's objects go, but the completion is never
  // run, and the tap below reaches the app again.
  EXPECT_EQ(form->Count(), 0);
  driver->TapAt(AboveTheCard());
  EXPECT_EQ(appClicks, 1);
}

TEST_F(ConsentFormTest, AnAnswerThatCannotBeSavedCompletesWithTheError) {
  WriteAnswer(true);
  // A directory at the file's path makes saving impossible. The update still succeeds, and only
  // the user's answer reports the failure to its caller.
  std::filesystem::create_directory(FilePath());
  StartService();
  EXPECT_EQ(UpdateAndWait().successes, 1);
  std::shared_ptr<Completions> form = LoadAndShow();
  ASSERT_TRUE(driver->Tap("ConsentForm/Consent").Ok());
  Frames(2);
  ASSERT_EQ(form->Count(), 1);
  ASSERT_TRUE(form->error.has_value());
  EXPECT_TRUE(form->error->message.starts_with("The consent answer could not be saved: "))
      << form->error->message;
  // The answer holds for this run all the same.
  EXPECT_EQ(service->GetConsentStatus(), ConsentStatus::kObtained);
  EXPECT_TRUE(std::filesystem::is_directory(FilePath()));
}

TEST_F(ConsentFormTest, HeadlessScreenshotShowsTheCardOverTheDimmedApp) {
  ShowRequiredForm();
  TestRenderer drawing;
  ASSERT_NE(drawing.renderer, nullptr);
  engine::Framebuffer frame(kScreenWidth, kScreenHeight);
  drawing.renderer->Render(*t->runtime, frame);

  // The app's yellow, dimmed by the backdrop, around the card; the card
  // white; the consent button blue.
  const engine::Color32 corner = frame.GetPixel(4, 4);
  // Red must lie between 61 and 139: darker than an app without a backdrop, yet brighter than one
  // hidden by it. More red than blue shows that the yellow still comes through.
  EXPECT_LT(corner.r, 140);
  EXPECT_GT(corner.r, 60);
  EXPECT_GT(corner.r, corner.b);
  const engine::SceneObject* panel = driver->Find("ConsentForm/Panel");
  ASSERT_NE(panel, nullptr);
  const engine::Vector2 panelCentre = *driver->CentreOf(*panel);
  const engine::Color32 card =
      frame.GetPixel(static_cast<int>(panelCentre.x) - 200, static_cast<int>(panelCentre.y) + 10);
  EXPECT_EQ(card, (engine::Color32{255, 255, 255, 255}));
  // This pixel, like the card's, is taken well to the left of the centre, away from where letters
  // could lie.
  const engine::Vector2 button = *driver->CentreOf(*driver->Find("ConsentForm/Consent"));
  const engine::Color32 blue =
      frame.GetPixel(static_cast<int>(button.x) - 150, static_cast<int>(button.y));
  EXPECT_GT(blue.b, 200);
  EXPECT_LT(blue.r, 60);

  // With WARDLUX_SCREENSHOT_DIR set, the picture is written to that folder for a person to look
  // at. Without it, the picture goes to the scratch folder and the test only proves that saving
  // works.
  const char* dir = std::getenv("WARDLUX_SCREENSHOT_DIR");
  TempDir scratch;
  const std::filesystem::path path =
      (dir ? std::filesystem::path(dir) : scratch.Path()) / "consent_form.png";
  EXPECT_TRUE(engine::SaveFramebufferPng(frame, path).Ok());
}

}  // namespace
}  // namespace wardlux::testing
