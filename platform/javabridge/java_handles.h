#pragma once
// The Java side as app code sees it through the bridge stand-in: handles
// of Java classes and objects, the values calls take and give, and an
// action wrapped as a java.lang.Runnable.
//
//   engine::Result<JavaClass> player = bridge.FindClass("com.unity3d.player.UnityPlayer");
//   engine::Result<JavaObject> activity = player->GetStaticObjectField("currentActivity");
//   activity->CallVoid("runOnUiThread", {JavaRunnable([] { ... })});
//
// A handle is a reference to its class or object, like a JNI reference:
// each one, copies included, counts as a live handle of its bridge until
// it goes (JavaBridge::LiveHandles), so a handle cannot be leaked on an
// error path without a test seeing it. A class, field or method that does
// not exist, arguments that fit no method and calls on a null object are
// errors passed back as values, with the message a Java exception of that
// kind would carry; nothing is thrown.
//
// Handles may be used from any thread; the objects they refer to say
// which of their methods need the phone's UI thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/result.h"

namespace wardlux::platform {

class JavaObject;

namespace java_detail {

struct BridgeCore;
class Instance;
class ClassDefinition;

// One live handle of a bridge, counted while it exists.
class LiveHandle {
 public:
  LiveHandle() = default;
  explicit LiveHandle(std::shared_ptr<BridgeCore> core);
  LiveHandle(const LiveHandle& other);
  LiveHandle(LiveHandle&& other) noexcept = default;
  LiveHandle& operator=(LiveHandle other) noexcept {
    core_.swap(other.core_);
    return *this;
  }
  ~LiveHandle();

  const std::shared_ptr<BridgeCore>& Core() const { return core_; }

 private:
  std::shared_ptr<BridgeCore> core_;
};

}  // namespace java_detail

// An action to hand to Java where a Runnable goes; copies run the same
// action.
class JavaRunnable {
 public:
  explicit JavaRunnable(std::function<void()> action)
      : action_(std::make_shared<const std::function<void()>>(std::move(action))) {}
  void Run() const {
    if (*action_)
      (*action_)();
  }

 private:
  std::shared_ptr<const std::function<void()>> action_;
};

using JavaArgument = std::variant<std::string, std::int32_t, JavaObject, JavaRunnable>;
using JavaArguments = std::vector<JavaArgument>;
// What a call gives back: nothing (a void method), a string, an int or an
// object.
using JavaValue = std::variant<std::monostate, std::string, std::int32_t, JavaObject>;

class JavaObject {
 public:
  // A null object.
  JavaObject() = default;

  bool IsNull() const { return instance_ == nullptr; }
  // "null" for a null object.
  std::string ClassName() const;

  engine::Result<JavaValue> Call(std::string_view method,
                                 const JavaArguments& arguments = {}) const;
  // A call of a method that gives an object; a null result is an error.
  engine::Result<JavaObject> CallObject(std::string_view method,
                                        const JavaArguments& arguments = {}) const;
  engine::Status CallVoid(std::string_view method, const JavaArguments& arguments = {}) const;

  // For the bridge's stand-ins.
  JavaObject(java_detail::LiveHandle handle, std::shared_ptr<java_detail::Instance> instance)
      : handle_(std::move(handle)), instance_(std::move(instance)) {}
  java_detail::Instance* Get() const { return instance_.get(); }

 private:
  java_detail::LiveHandle handle_;
  std::shared_ptr<java_detail::Instance> instance_;
};

class JavaClass {
 public:
  const std::string& Name() const;

  engine::Result<JavaObject> GetStaticObjectField(std::string_view field) const;
  engine::Result<JavaValue> CallStatic(std::string_view method,
                                       const JavaArguments& arguments = {}) const;
  engine::Result<JavaObject> CallStaticObject(std::string_view method,
                                              const JavaArguments& arguments = {}) const;

  // For the bridge.
  JavaClass(java_detail::LiveHandle handle,
            std::shared_ptr<const java_detail::ClassDefinition> definition)
      : handle_(std::move(handle)), definition_(std::move(definition)) {}

 private:
  java_detail::LiveHandle handle_;
  std::shared_ptr<const java_detail::ClassDefinition> definition_;
};

}  // namespace wardlux::platform
