// The Java bridge stand-in, driven the way the reward tile shows a toast:
// the player class's current activity, a runnable that builds and shows
// the toast, and the activity's runOnUiThread. The runnable runs on the
// phone's UI thread, not the main one, and its toast reaches the app's
// toasts. Whatever step fails, the error comes back as a value and every
// handle is released: the bridge's count of live handles is back to 0.

#include "platform/javabridge/java_bridge.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/toasts/recording_toasts.h"
#include "platform/toasts/toast_overlay.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

using platform::JavaArguments;
using platform::JavaBridge;
using platform::JavaClass;
using platform::JavaObject;
using platform::JavaRunnable;

// The names the sequence uses, so that a case can spoil one of them.
struct ToastNames {
  std::string playerClass = "com.unity3d.player.UnityPlayer";
  std::string activityField = "currentActivity";
  std::string runOnUiThread = "runOnUiThread";
  std::string toastClass = "android.widget.Toast";
  std::string getContext = "getApplicationContext";
  std::string makeText = "makeText";
  // Passed to makeText as its int argument; the tests use 0 and 1 as valid lengths, while 7 comes
  // back as an error.
  std::int32_t duration = 0;
  std::string show = "show";
};

// What the runnable did on the UI thread.
struct UiSide {
  // The runnable writes the fields below under this lock; the tests read them after
  // WaitForUiThread() has returned.
  std::mutex mutex;
  // Stays false when a step on the calling thread fails, because the runnable is then never run.
  bool ran = false;
  std::thread::id thread;
  // Empty after a full run; otherwise the message of the first step that failed, since the
  // runnable stops there.
  std::string error;
};

// The tile's ShowToast: the error of the steps on the calling thread is
// returned, the runnable's own goes to `ui`.
engine::Status ShowToast(JavaBridge& bridge, std::string message, const ToastNames& names,
                         std::shared_ptr<UiSide> ui) {
  // Each step ahead of the post returns its error at once, so a bad class or field name leaves
  // nothing queued.
  engine::Result<JavaClass> player = bridge.FindClass(names.playerClass);
  if (!player)
    return player.GetError();
  engine::Result<JavaObject> activity = player->GetStaticObjectField(names.activityField);
  if (!activity)
    return activity.GetError();
  // The runnable may run after ShowToast has returned, so it owns copies of the message, the names
  // and the activity, and shares `ui`. The copied activity is a live handle of its own until the
  // runnable is destroyed. Only the bridge is held by reference, so it must outlive the run.
  JavaRunnable runnable([&bridge, message, activity = *activity, names, ui] {
    // Returns nothing, so that `return fail(...)` both stores the message and ends the runnable at
    // that step.
    auto fail = [&](const engine::Error& error) {
      std::lock_guard lock(ui->mutex);
      ui->error = error.message;
    };
    {
      // This lock has its own scope because `fail` takes the same mutex, which is not recursive:
      // holding it through the later steps would deadlock on the first error.
      std::lock_guard lock(ui->mutex);
      ui->ran = true;
      ui->thread = std::this_thread::get_id();
    }
    engine::Result<JavaClass> toastClass = bridge.FindClass(names.toastClass);
    if (!toastClass)
      return fail(toastClass.GetError());
    engine::Result<JavaObject> context = activity.CallObject(names.getContext);
    if (!context)
      return fail(context.GetError());
    // The method is looked up by name and argument types, here an application, a string and an
    // int, so a misspelt name is reported with that whole signature.
    engine::Result<JavaObject> toast =
        toastClass->CallStaticObject(names.makeText, {*context, message, names.duration});
    if (!toast)
      return fail(toast.GetError());
    if (engine::Status shown = toast->CallVoid(names.show); !shown)
      return fail(shown.GetError());
  });
  // An Ok here means only that the runnable was accepted. Its own failures never come back this
  // way: a caller has to wait for the UI thread and then look at `ui->error`.
  return activity->CallVoid(names.runOnUiThread, {runnable});
}

class JavaBridgeTest : public ::testing::Test {
 protected:
  // Declared before the bridge, which is built on it, so that it is destroyed after the bridge.
  platform::RecordingToasts toasts;
  JavaBridge bridge{toasts};
};

TEST_F(JavaBridgeTest, TheToastIsBuiltAndShownOnTheUiThreadAndEveryHandleIsReleased) {
  auto ui = std::make_shared<UiSide>();
  const engine::Status posted = ShowToast(bridge, "Image has been saved to gallery 📸", {}, ui);
  ASSERT_TRUE(posted.Ok()) << posted.ErrorMessage();
  // Without this wait the checks below would race with the runnable, and the activity handle it
  // captured could still be counted as live.
  bridge.WaitForUiThread();
  EXPECT_TRUE(ui->ran);
  EXPECT_TRUE(ui->error.empty()) << ui->error;
  EXPECT_EQ(ui->thread, bridge.UiThreadId());
  EXPECT_NE(ui->thread, std::this_thread::get_id());
  EXPECT_EQ(toasts.Messages(), std::vector<std::string>{"Image has been saved to gallery 📸"});
  EXPECT_EQ(bridge.LiveHandles(), 0);
}

TEST_F(JavaBridgeTest, EachFailingStepIsAnErrorValueAndLeavesNoHandleBehind) {
  struct Case {
    const char* name;
    // The lambdas in the table capture nothing, so they convert to this plain function pointer;
    // each changes a single field of otherwise valid names.
    void (*spoil)(ToastNames&);
    // Whether the error comes back from the call or from the runnable.
    bool onUiThread;
    // Only a part of the expected message, looked for with find().
    const char* inMessage;
  };
  const Case cases[] = {
      {"an unknown player class", [](ToastNames& n) { n.playerClass = "com.unity3d.player.Nope"; },
       false, "java.lang.ClassNotFoundException: com.unity3d.player.Nope"},
      {"an unknown static field", [](ToastNames& n) { n.activityField = "currentActivty"; }, false,
       "java.lang.NoSuchFieldError: no static field currentActivty in class "
       "com.unity3d.player.UnityPlayer"},
      {"an unknown activity method", [](ToastNames& n) { n.runOnUiThread = "runOnMainThread"; },
       false, "no method runOnMainThread(Runnable) in class android.app.Activity"},
      {"an unknown toast class", [](ToastNames& n) { n.toastClass = "android.widget.Toaster"; },
       true, "java.lang.ClassNotFoundException: android.widget.Toaster"},
      {"an unknown context method", [](ToastNames& n) { n.getContext = "getContext"; }, true,
       "no method getContext() in class android.app.Activity"},
      {"an unknown static method", [](ToastNames& n) { n.makeText = "makeToast"; }, true,
       "no method makeToast(android.app.Application, String, int) in class android.widget.Toast"},
      {"a duration that is no toast length", [](ToastNames& n) { n.duration = 7; }, true,
       "the toast duration 7"},
      {"an unknown toast method", [](ToastNames& n) { n.show = "display"; }, true,
       "no method display() in class android.widget.Toast"},
  };
  // Names and `ui` are new for each case, but the bridge and the toasts are the fixture's, so a
  // handle or toast left by one case would also show up in the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ToastNames names;
    c.spoil(names);
    auto ui = std::make_shared<UiSide>();
    const engine::Status posted = ShowToast(bridge, "Failed to save the image", names, ui);
    bridge.WaitForUiThread();
    // A case that fails on the UI thread must still post successfully, and one that fails earlier
    // must never run, so both the status and `ran` equal onUiThread. With the duration 7, for
    // example, the call returns Ok, `ran` is true and the error is read from `ui`.
    EXPECT_EQ(posted.Ok(), c.onUiThread);
    const std::string error = c.onUiThread ? ui->error : posted.ErrorMessage();
    EXPECT_NE(error.find(c.inMessage), std::string::npos) << error;
    EXPECT_EQ(ui->ran, c.onUiThread);
    EXPECT_TRUE(toasts.Messages().empty());
    EXPECT_EQ(bridge.LiveHandles(), 0);
  }
}

// The count goes 1 for the class, 2 with the activity, 3 with its copy. A move hands the handle
// over, so it stays 3 and leaves the source null; assigning an empty object releases it, back to
// 2, and the end of the scope releases the rest.
TEST_F(JavaBridgeTest, HandlesAreCountedWhileTheyLive) {
  EXPECT_EQ(bridge.LiveHandles(), 0);
  {
    engine::Result<JavaClass> player = bridge.FindClass("com.unity3d.player.UnityPlayer");
    ASSERT_TRUE(player.Ok());
    EXPECT_EQ(bridge.LiveHandles(), 1);
    engine::Result<JavaObject> activity = player->GetStaticObjectField("currentActivity");
    ASSERT_TRUE(activity.Ok());
    EXPECT_EQ(activity->ClassName(), "android.app.Activity");
    EXPECT_EQ(bridge.LiveHandles(), 2);
    JavaObject copy = *activity;
    EXPECT_EQ(bridge.LiveHandles(), 3);
    JavaObject moved = std::move(copy);
    EXPECT_EQ(bridge.LiveHandles(), 3);
    EXPECT_TRUE(copy.IsNull());
    moved = JavaObject();
    EXPECT_EQ(bridge.LiveHandles(), 2);
  }
  EXPECT_EQ(bridge.LiveHandles(), 0);
}

TEST_F(JavaBridgeTest, ToastsAreForTheUiThreadOnly) {
  engine::Result<JavaClass> toastClass = bridge.FindClass("android.widget.Toast");
  engine::Result<JavaClass> player = bridge.FindClass("com.unity3d.player.UnityPlayer");
  ASSERT_TRUE(toastClass.Ok() && player.Ok());
  engine::Result<JavaObject> activity = player->GetStaticObjectField("currentActivity");
  ASSERT_TRUE(activity.Ok());
  // makeText from the main thread, as a tile that skipped runOnUiThread would.
  engine::Result<JavaObject> toast =
      toastClass->CallStaticObject("makeText", {*activity, std::string("x"), 0});
  ASSERT_FALSE(toast.Ok());
  EXPECT_NE(toast.ErrorMessage().find("UI thread"), std::string::npos) << toast.ErrorMessage();

  // A toast made on the UI thread and shown from another.
  std::optional<JavaObject> made;
  // Capturing by reference works here because the test waits for the UI thread before it reads
  // `made` or leaves the scope.
  ASSERT_TRUE(activity
                  ->CallVoid("runOnUiThread", {JavaRunnable([&] {
                               made = *toastClass->CallStaticObject(
                                   "makeText", {*activity, std::string("made there"), 1});
                             })})
                  .Ok());
  bridge.WaitForUiThread();
  ASSERT_TRUE(made);
  const engine::Status shown = made->CallVoid("show");
  ASSERT_FALSE(shown.Ok());
  EXPECT_NE(shown.ErrorMessage().find("UI thread"), std::string::npos) << shown.ErrorMessage();
  // Neither the refused makeText nor the refused show may have reached the toasts.
  EXPECT_TRUE(toasts.Messages().empty());
}

TEST_F(JavaBridgeTest, WrongArgumentsNullObjectsAndContextsAreErrors) {
  engine::Result<JavaClass> toastClass = bridge.FindClass("android.widget.Toast");
  engine::Result<JavaClass> player = bridge.FindClass("com.unity3d.player.UnityPlayer");
  ASSERT_TRUE(toastClass.Ok() && player.Ok());
  engine::Result<JavaObject> activity = player->GetStaticObjectField("currentActivity");
  ASSERT_TRUE(activity.Ok());
  std::vector<std::string> errors;
  // makeText is refused off the UI thread, so the wrong calls are made on it to get as far as the
  // argument checks.
  ASSERT_TRUE(
      activity
          ->CallVoid(
              "runOnUiThread", {JavaRunnable([&] {
                // Three different refusals: arguments in the wrong order match no signature, a
                // null context is found only once the method is called, and a Toast is an object
                // but not a Context.
                const JavaArguments wrong[] = {
                    {std::string("text"), *activity, 0},
                    {JavaObject(), std::string("text"), 0},
                    {*toastClass->CallStaticObject("makeText", {*activity, std::string("a"), 0}),
                     std::string("text"), 0},
                };
                for (const JavaArguments& arguments : wrong)
                  errors.push_back(toastClass->CallStatic("makeText", arguments).ErrorMessage());
              })})
          .Ok());
  bridge.WaitForUiThread();
  // Stops the test before the indexing below if a call was not recorded.
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("no method makeText(String, android.app.Activity, int)"),
            std::string::npos)
      << errors[0];
  EXPECT_NE(errors[1].find("java.lang.NullPointerException"), std::string::npos) << errors[1];
  EXPECT_NE(errors[2].find("android.widget.Toast cannot be cast to android.content.Context"),
            std::string::npos)
      << errors[2];
  // A null object has no class to look the method up in, yet the call must give an error value and
  // not crash.
  EXPECT_FALSE(JavaObject().CallVoid("show").Ok());
  EXPECT_FALSE(activity->CallVoid("runOnUiThread", {std::string("not a runnable")}).Ok());
}

TEST(JavaBridgeLifetimeTest, NothingQueuedOutlivesTheBridgeAndLateCallsFail) {
  platform::RecordingToasts toasts;
  std::optional<JavaObject> kept;
  // Watches the sentinel without keeping it alive, so it expires only when every runnable's copy
  // has been destroyed, whether that runnable ran or not.
  std::weak_ptr<int> held;
  {
    // Declared first in this scope, so it is destroyed last, after the local handles and the
    // test's own sentinel. Nothing waits for the UI thread, so runnables may still be queued at
    // that point.
    JavaBridge bridge(toasts);
    engine::Result<JavaClass> player = bridge.FindClass("com.unity3d.player.UnityPlayer");
    ASSERT_TRUE(player.Ok());
    engine::Result<JavaObject> activity = player->GetStaticObjectField("currentActivity");
    ASSERT_TRUE(activity.Ok());
    // This copy outlives the bridge and is used for the late call at the end.
    kept = *activity;
    auto sentinel = std::make_shared<int>(0);
    held = sentinel;
    // Some run before the bridge goes, the rest are dropped with it.
    for (int i = 0; i < 100; ++i) {
      ASSERT_TRUE(activity
                      ->CallVoid("runOnUiThread",
                                 {JavaRunnable([sentinel, activity = *activity] { ++*sentinel; })})
                      .Ok());
    }
  }
  EXPECT_TRUE(held.expired());
  // A handle that outlives its bridge fails its calls instead of crashing.
  const engine::Status late = kept->CallVoid("runOnUiThread", {JavaRunnable([] {})});
  EXPECT_FALSE(late.Ok());
  EXPECT_NE(late.ErrorMessage().find("UI thread has stopped"), std::string::npos)
      << late.ErrorMessage();
}

TEST(JavaBridgeOverlayTest, TheUiThreadsToastReachesTheAppsOverlayAndWakesTheMainThread) {
  TestRuntime t;
  platform::ToastOverlay overlay;
  int wakes = 0;
  // The wake-up can come from the bridge's UI thread while the count is read here, so both sides
  // take this lock.
  std::mutex wakesMutex;
  t.runtime->SetPostWake([&] {
    std::lock_guard lock(wakesMutex);
    ++wakes;
  });
  // The posted task does nothing; the post itself is what sets off the SetPostWake callback above.
  overlay.SetWake([poster = t.runtime->Poster()] { poster.Post([] {}); });
  // Declared after the overlay, the counter and its mutex, so the bridge is gone before anything
  // its thread could reach.
  JavaBridge bridge(overlay);
  auto ui = std::make_shared<UiSide>();
  ASSERT_TRUE(ShowToast(bridge, "Image has been saved to gallery 📸", {}, ui).Ok());
  bridge.WaitForUiThread();
  {
    std::lock_guard lock(wakesMutex);
    EXPECT_EQ(wakes, 1);
  }
  // Showing a toast only queues it: none is current until Update() runs on the main thread with
  // the frame clock's time.
  EXPECT_FALSE(overlay.Current());
  overlay.Update(t.clock.Now());
  ASSERT_TRUE(overlay.Current());
  EXPECT_EQ(overlay.Current()->text, "Image has been saved to gallery 📸");
  EXPECT_EQ(bridge.LiveHandles(), 0);
}

}  // namespace
}  // namespace wardlux::testing
