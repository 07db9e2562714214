/*
 * Ties together the core, the table of known classes and a worker thread that plays the UI thread.
 * Lookups hand out classes bound to the shared core, through which their calls reach that thread
 * and the toasts. The core is opened once the thread runs and closed before it stops.
 */
#include "platform/javabridge/java_bridge.h"

#include <string>

#include "engine/core/background_worker.h"
#include "platform/javabridge/android_classes.h"
#include "platform/javabridge/java_instance.h"

namespace wardlux::platform {

JavaBridge::JavaBridge(Toasts& toasts)
    : core_(std::make_shared<java_detail::BridgeCore>()),
      classes_(java_detail::AndroidClasses()),
      uiThread_(std::make_unique<engine::ThreadWorker>()) {
  // Done in the body because the core needs the id of a thread that already exists.
  core_->Open(uiThread_.get(), uiThread_->ThreadId(), &toasts);
}

JavaBridge::~JavaBridge() {
  // No more posts, then the thread stops; the runnables it drops release
  // their handles into the core, which outlives them.
  core_->Close();
  uiThread_.reset();
}

engine::Result<JavaClass> JavaBridge::FindClass(std::string_view name) const {
  for (const auto& definition : classes_) {
    // The full, case-sensitive name must match: "android.widget.Toast" is found, "Toast" is not.
    if (definition->Name() == name)
      return JavaClass(java_detail::LiveHandle(core_), definition);
  }
  return engine::Error{"java.lang.ClassNotFoundException: " + std::string(name)};
}

int JavaBridge::LiveHandles() const {
  return core_->liveHandles.load();
}

std::thread::id JavaBridge::UiThreadId() const {
  return uiThread_->ThreadId();
}

void JavaBridge::WaitForUiThread() const {
  uiThread_->WaitUntilDone();
}

}  // namespace wardlux::platform
