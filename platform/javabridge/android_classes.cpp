// The stand-ins of the Android and player classes the app calls.

#include "platform/javabridge/android_classes.h"

#include <string>
#include <utility>

namespace wardlux::platform::java_detail {

namespace {

constexpr std::int32_t kLengthShort = 0;
constexpr std::int32_t kLengthLong = 1;

// Returns the error instead of throwing, with the Java exception's name at the front of the
// message, as the other errors here do.
engine::Error NotOnUiThread(std::string_view what) {
  return engine::Error{"java.lang.RuntimeException: " + std::string(what) +
                       " is for the UI thread only, and this is another thread"};
}

// What may be passed where a Context goes.
class ContextInstance : public Instance {
 public:
  using Instance::Instance;
};

class ApplicationInstance final : public ContextInstance {
 public:
  ApplicationInstance() : ContextInstance("android.app.Application") {}
};

// The running activity. It counts as a Context itself, and it hands out the application, which
// counts as one too, so either can be given to makeText.
class ActivityInstance final : public ContextInstance {
 public:
  ActivityInstance() : ContextInstance("android.app.Activity") {}

  engine::Result<JavaValue> Call(const std::shared_ptr<BridgeCore>& core, std::string_view method,
                                 const JavaArguments& arguments) override {
    if (method == "getApplicationContext" && arguments.empty())
      return JavaValue(HandleOf(core, application_));
    // The argument's type is part of the match: a call with the right name but another argument
    // goes on to the base class below, and std::get is reached only when it must succeed.
    if (method == "runOnUiThread" && arguments.size() == 1 &&
        std::holds_alternative<JavaRunnable>(arguments[0])) {
      // The runnable, and what it holds, go on the UI thread once it ran.
      if (!core->PostToUiThread(
              [runnable = std::get<JavaRunnable>(arguments[0])] { runnable.Run(); }))
        return engine::Error{"java.lang.IllegalStateException: the UI thread has stopped"};
      // Returned as soon as the runnable is queued, so a caller cannot take this as a sign that it
      // has run.
      return JavaValue();
    }
    return Instance::Call(core, method, arguments);
  }

 private:
  // Kept for the activity's whole life, so repeated getApplicationContext calls give handles to
  // one and the same object.
  std::shared_ptr<ApplicationInstance> application_ = std::make_shared<ApplicationInstance>();
};

// A toast that makeText has built but not yet shown. It holds its own copy of the text, and the
// text reaches the app's toasts only through show.
class ToastInstance final : public Instance {
 public:
  ToastInstance(std::string text, std::int32_t duration)
      : Instance("android.widget.Toast"), text_(std::move(text)), duration_(duration) {}

  engine::Result<JavaValue> Call(const std::shared_ptr<BridgeCore>& core, std::string_view method,
                                 const JavaArguments& arguments) override {
    if (method == "show" && arguments.empty()) {
      // Checked again although makeText checks too, since a toast made on the UI thread may have
      // its show called from another one.
      if (!core->OnUiThread())
        return NotOnUiThread("android.widget.Toast.show");
      if (!core->ShowToast(text_))
        return engine::Error{"java.lang.IllegalStateException: the app has no toasts any more"};
      return JavaValue();
    }
    return Instance::Call(core, method, arguments);
  }

  std::int32_t Duration() const { return duration_; }

 private:
  std::string text_;
  std::int32_t duration_;
};

// The way in to the running activity: app code reads the static field here, then calls methods on
// the object it gets.
class UnityPlayerClass final : public ClassDefinition {
 public:
  UnityPlayerClass() : ClassDefinition("com.unity3d.player.UnityPlayer") {}

  engine::Result<JavaObject> GetStaticObjectField(const std::shared_ptr<BridgeCore>& core,
                                                  std::string_view field) const override {
    if (field == "currentActivity")
      return HandleOf(core, activity_);
    return ClassDefinition::GetStaticObjectField(core, field);
  }

 private:
  // One activity for each class object, shared by all the handles given out for it. The shared
  // pointer also lets the const getter pass it on as a changeable instance.
  std::shared_ptr<ActivityInstance> activity_ = std::make_shared<ActivityInstance>();
};

class ToastClass final : public ClassDefinition {
 public:
  ToastClass() : ClassDefinition("android.widget.Toast") {}

  engine::Result<JavaValue> CallStatic(const std::shared_ptr<BridgeCore>& core,
                                       std::string_view method,
                                       const JavaArguments& arguments) const override {
    // Accepts only the exact signature of an object, a string and a 32-bit integer; anything else
    // is left to the base class. The std::get calls below rely on this check.
    if (method != "makeText" || arguments.size() != 3 ||
        !std::holds_alternative<JavaObject>(arguments[0]) ||
        !std::holds_alternative<std::string>(arguments[1]) ||
        !std::holds_alternative<std::int32_t>(arguments[2])) {
      return ClassDefinition::CallStatic(core, method, arguments);
    }
    const JavaObject& context = std::get<JavaObject>(arguments[0]);
    // Tested before the cast, which would fail for null as well and report the wrong exception.
    if (context.IsNull())
      return engine::Error{"java.lang.NullPointerException: makeText was given a null context"};
    // Passes the activity and the application, which both derive from ContextInstance; a toast
    // handed in as the context ends here.
    if (!dynamic_cast<const ContextInstance*>(context.Get())) {
      return engine::Error{"java.lang.ClassCastException: " + context.ClassName() +
                           " cannot be cast to android.content.Context"};
    }
    const std::int32_t duration = std::get<std::int32_t>(arguments[2]);
    if (duration != kLengthShort && duration != kLengthLong) {
      return engine::Error{"java.lang.IllegalArgumentException: the toast duration " +
                           std::to_string(duration) +
                           " is neither LENGTH_SHORT (0) nor LENGTH_LONG (1)"};
    }
    // Comes after the argument checks, so a wrong argument is reported as such from whichever
    // thread the call comes.
    if (!core->OnUiThread())
      return NotOnUiThread("android.widget.Toast.makeText");
    return JavaValue(HandleOf(
        core, std::make_shared<ToastInstance>(std::get<std::string>(arguments[1]), duration)));
  }
};

}  // namespace

// Builds new class objects on each call, so two callers never share an activity.
std::vector<std::shared_ptr<const ClassDefinition>> AndroidClasses() {
  return {std::make_shared<UnityPlayerClass>(), std::make_shared<ToastClass>()};
}

}  // namespace wardlux::platform::java_detail
