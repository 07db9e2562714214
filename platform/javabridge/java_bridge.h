#pragma once
// The Android Java bridge, as a stand-in of our own: class handles by
// name, with the few classes and members the app uses (android_classes.h),
// and a phone UI thread of its own, a real thread, where runnables handed
// to the activity's runOnUiThread run one after another. Toasts made and
// shown there go to the app's toasts, which take them from any thread. A
// runtime service.
//
// Everything here may be called from any thread; see java_handles.h for
// handles and errors. Going away stops the UI thread first: a runnable
// that is running finishes, the queued ones are dropped (with the handles
// they hold), and calls through handles that outlive the bridge fail.

#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/result.h"
#include "platform/javabridge/java_handles.h"

namespace wardlux::engine {
class ThreadWorker;
}  // namespace wardlux::engine

namespace wardlux::platform {

class Toasts;

namespace java_detail {
class ClassDefinition;
struct BridgeCore;
}  // namespace java_detail

class JavaBridge {
 public:
  // `toasts` must outlive the bridge.
  explicit JavaBridge(Toasts& toasts);
  ~JavaBridge();
  JavaBridge(const JavaBridge&) = delete;
  JavaBridge& operator=(const JavaBridge&) = delete;

  // An unknown class is a java.lang.ClassNotFoundException error.
  engine::Result<JavaClass> FindClass(std::string_view name) const;

  // How many handles of this bridge exist right now.
  int LiveHandles() const;
  std::thread::id UiThreadId() const;
  // Returns once everything queued on the UI thread before the call has
  // run. Not from the UI thread.
  void WaitForUiThread() const;

 private:
  std::shared_ptr<java_detail::BridgeCore> core_;
  std::vector<std::shared_ptr<const java_detail::ClassDefinition>> classes_;
  std::unique_ptr<engine::ThreadWorker> uiThread_;
};

}  // namespace wardlux::platform
