#pragma once
// Inside the Java bridge stand-in: what every handle of a bridge shares,
// and the classes and objects that stand in for Java's. Only the bridge
// and its stand-in classes (android_classes.h) use this.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/result.h"
#include "platform/javabridge/java_handles.h"

namespace wardlux::engine {
class ThreadWorker;
}  // namespace wardlux::engine

namespace wardlux::platform {
class Toasts;
}  // namespace wardlux::platform

namespace wardlux::platform::java_detail {

// Shared by a bridge and every handle of it, so that a handle that
// outlives its bridge is still safe to use (its calls then fail).
struct BridgeCore {
  std::atomic<int> liveHandles{0};

  // Queues `work` on the phone's UI thread; false once the bridge has
  // gone. Any thread.
  bool PostToUiThread(std::function<void()> work);
  bool OnUiThread() const;
  // Shows a toast; false once the bridge has gone. Any thread.
  bool ShowToast(std::string text);
  // Both cleared when the bridge goes.
  void Open(engine::ThreadWorker* uiThread, std::thread::id uiThreadId, Toasts* toasts);
  void Close();

 private:
  mutable std::mutex mutex_;
  engine::ThreadWorker* uiThread_ = nullptr;
  std::thread::id uiThreadId_;
  Toasts* toasts_ = nullptr;
};

// A Java object.
class Instance {
 public:
  explicit Instance(std::string className) : className_(std::move(className)) {}
  virtual ~Instance() = default;
  const std::string& ClassName() const { return className_; }
  // `core` is the bridge of the handle the call came through; objects the
  // call gives back get handles of it.
  virtual engine::Result<JavaValue> Call(const std::shared_ptr<BridgeCore>& core,
                                         std::string_view method, const JavaArguments& arguments);

 private:
  std::string className_;
};

// A Java class: its static fields and methods. It has none unless the
// stand-in says otherwise.
class ClassDefinition {
 public:
  explicit ClassDefinition(std::string name) : name_(std::move(name)) {}
  virtual ~ClassDefinition() = default;
  const std::string& Name() const { return name_; }
  virtual engine::Result<JavaObject> GetStaticObjectField(const std::shared_ptr<BridgeCore>& core,
                                                          std::string_view field) const;
  virtual engine::Result<JavaValue> CallStatic(const std::shared_ptr<BridgeCore>& core,
                                               std::string_view method,
                                               const JavaArguments& arguments) const;

 private:
  std::string name_;
};

// A new handle of `instance`.
JavaObject HandleOf(const std::shared_ptr<BridgeCore>& core, std::shared_ptr<Instance> instance);

// The argument types as Java would list them: "(android.app.Activity,
// String, int)".
std::string SignatureOf(const JavaArguments& arguments);
engine::Error NoSuchMethod(std::string_view className, std::string_view method,
                           const JavaArguments& arguments);
engine::Error NoSuchField(std::string_view className, std::string_view field);

}  // namespace wardlux::platform::java_detail
