#include "platform/javabridge/java_bridge.h"

#include <future>
#include <string>

#include "engine/core/background_worker.h"
#include "platform/javabridge/android_classes.h"
#include "platform/javabridge/java_instance.h"

namespace wardlux::platform {

JavaBridge::JavaBridge(Toasts& toasts)
    : core_(std::make_shared<java_detail::BridgeCore>()),
      classes_(java_detail::AndroidClasses()),
      uiThread_(std::make_unique<engine::ThreadWorker>()) {
  std::promise<std::thread::id> started;
  uiThread_->Post([&started] { started.set_value(std::this_thread::get_id()); });
  uiThreadId_ = started.get_future().get();
  core_->Open(uiThread_.get(), uiThreadId_, &toasts);
}

JavaBridge::~JavaBridge() {
  // No more posts, then the thread stops; the runnables it drops release
  // their handles into the core, which outlives them.
  core_->Close();
  uiThread_.reset();
}

engine::Result<JavaClass> JavaBridge::FindClass(std::string_view name) const {
  for (const auto& definition : classes_) {
    if (definition->Name() == name)
      return JavaClass(java_detail::LiveHandle(core_), definition);
  }
  return engine::Error{"java.lang.ClassNotFoundException: " + std::string(name)};
}

int JavaBridge::LiveHandles() const {
  return core_->liveHandles.load();
}

void JavaBridge::WaitForUiThread() const {
  std::promise<void> reached;
  uiThread_->Post([&reached] { reached.set_value(); });
  reached.get_future().wait();
}

}  // namespace wardlux::platform
