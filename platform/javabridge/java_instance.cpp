// The bridge's shared core, and what the stand-ins have by default.

#include "platform/javabridge/java_instance.h"

#include "engine/core/background_worker.h"
#include "platform/toasts/toasts.h"

namespace wardlux::platform::java_detail {

// The lock spans both the test and the Post, so Close cannot clear the worker in between. On false
// the work is discarded without having run.
bool BridgeCore::PostToUiThread(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  if (!uiThread_)
    return false;
  uiThread_->Post(std::move(work));
  return true;
}

// The pointer is tested first because Close leaves uiThreadId_ as it was. After Close this is
// false even on that thread.
bool BridgeCore::OnUiThread() const {
  std::lock_guard lock(mutex_);
  return uiThread_ && std::this_thread::get_id() == uiThreadId_;
}

bool BridgeCore::ShowToast(std::string text) {
  // Under the lock, so that the toasts cannot go while one is shown.
  std::lock_guard lock(mutex_);
  if (!toasts_)
    return false;
  // Show runs with mutex_ held, and that mutex is not recursive. Whatever Show calls in turn, such
  // as ToastOverlay's wake function, must not come back into this core.
  toasts_->Show(std::move(text));
  return true;
}

// All three are set under one lock, so no caller sees the worker without its thread id. The
// pointers are borrowed, not owned.
void BridgeCore::Open(engine::ThreadWorker* uiThread, std::thread::id uiThreadId, Toasts* toasts) {
  std::lock_guard lock(mutex_);
  uiThread_ = uiThread;
  uiThreadId_ = uiThreadId;
  toasts_ = toasts;
}

// Waits for a Post or Show in progress, and later calls find null and return false. liveHandles is
// left alone, so handles that remain are still counted down as they go.
void BridgeCore::Close() {
  std::lock_guard lock(mutex_);
  uiThread_ = nullptr;
  toasts_ = nullptr;
}

// The default for a class without methods: whatever the name, the error lists it with the argument
// types.
engine::Result<JavaValue> Instance::Call(const std::shared_ptr<BridgeCore>&,
                                         std::string_view method, const JavaArguments& arguments) {
  return NoSuchMethod(className_, method, arguments);
}

engine::Result<JavaObject> ClassDefinition::GetStaticObjectField(const std::shared_ptr<BridgeCore>&,
                                                                 std::string_view field) const {
  return NoSuchField(name_, field);
}

engine::Result<JavaValue> ClassDefinition::CallStatic(const std::shared_ptr<BridgeCore>&,
                                                      std::string_view method,
                                                      const JavaArguments& arguments) const {
  return NoSuchMethod(name_, method, arguments);
}

// Adds exactly one to the live count, as the new LiveHandle is moved into the object.
JavaObject HandleOf(const std::shared_ptr<BridgeCore>& core, std::shared_ptr<Instance> instance) {
  return JavaObject(LiveHandle(core), std::move(instance));
}

// A string, an int and a null object give "(String, int, Object)", and no arguments give "()". A
// null object has no class to name, hence the plain "Object".
std::string SignatureOf(const JavaArguments& arguments) {
  std::string signature = "(";
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0)
      signature += ", ";
    // The final else stands for JavaRunnable, the one alternative left. A type added to
    // JavaArgument needs its own branch or it would be listed as Runnable.
    const JavaArgument& argument = arguments[i];
    if (std::holds_alternative<std::string>(argument))
      signature += "String";
    else if (std::holds_alternative<std::int32_t>(argument))
      signature += "int";
    else if (const JavaObject* object = std::get_if<JavaObject>(&argument))
      signature += object->IsNull() ? "Object" : object->ClassName();
    else
      signature += "Runnable";
  }
  return signature + ")";
}

engine::Error NoSuchMethod(std::string_view className, std::string_view method,
                           const JavaArguments& arguments) {
  return engine::Error{"java.lang.NoSuchMethodError: no method " + std::string(method) +
                       SignatureOf(arguments) + " in class " + std::string(className)};
}

engine::Error NoSuchField(std::string_view className, std::string_view field) {
  return engine::Error{"java.lang.NoSuchFieldError: no static field " + std::string(field) +
                       " in class " + std::string(className)};
}

}  // namespace wardlux::platform::java_detail
