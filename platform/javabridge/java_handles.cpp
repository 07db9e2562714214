// Handles: counting them, and passing their calls to the stand-ins.

#include "platform/javabridge/java_handles.h"

#include "platform/javabridge/java_instance.h"

namespace wardlux::platform {

namespace java_detail {

// A handle built on a null core counts nowhere, so the destructor makes the same test and the two
// stay balanced.
LiveHandle::LiveHandle(std::shared_ptr<BridgeCore> core) : core_(std::move(core)) {
  if (core_)
    ++core_->liveHandles;
}

// A copy adds one to the count, while the defaulted move adds nothing: it empties the source's
// pointer, whose destructor then skips the count. One handle copied and then moved twice still
// counts as two.
LiveHandle::LiveHandle(const LiveHandle& other) : core_(other.core_) {
  if (core_)
    ++core_->liveHandles;
}

// The body runs before core_ is released, so the counter still exists even when this handle is the
// core's last owner.
LiveHandle::~LiveHandle() {
  if (core_)
    --core_->liveHandles;
}

}  // namespace java_detail

namespace {

engine::Error NullObject(std::string_view method) {
  return engine::Error{"java.lang.NullPointerException: " + std::string(method) +
                       " called on a null object"};
}

// The object a call gave; `what` names the call ("Class.method").
engine::Result<JavaObject> ObjectOf(engine::Result<JavaValue> value, const std::string& what) {
  // The error is tested first because the value may be read only on success. A call that failed
  // keeps its own message.
  if (!value)
    return value.GetError();
  JavaObject* object = std::get_if<JavaObject>(&*value);
  // A string, an int or nothing at all ends in the same error as a null object, so callers that
  // get a success never need to test IsNull.
  if (!object || object->IsNull())
    return engine::Error{"java.lang.NullPointerException: " + what + " gave no object"};
  return std::move(*object);
}

}  // namespace

std::string JavaObject::ClassName() const {
  return instance_ ? instance_->ClassName() : "null";
}

engine::Result<JavaValue> JavaObject::Call(std::string_view method,
                                           const JavaArguments& arguments) const {
  if (!instance_)
    return NullObject(method);
  return instance_->Call(handle_.Core(), method, arguments);
}

engine::Result<JavaObject> JavaObject::CallObject(std::string_view method,
                                                  const JavaArguments& arguments) const {
  // ClassName gives "null" here for a null object, so the label can be built either way. The label
  // goes unused then, since Call's own error is passed on.
  return ObjectOf(Call(method, arguments), ClassName() + "." + std::string(method));
}

engine::Status JavaObject::CallVoid(std::string_view method, const JavaArguments& arguments) const {
  // A value the method gives is dropped without an error, and an object's handle goes with it when
  // this returns.
  engine::Result<JavaValue> value = Call(method, arguments);
  if (!value)
    return value.GetError();
  return engine::Status::Success();
}

const std::string& JavaClass::Name() const {
  return definition_->Name();
}

engine::Result<JavaObject> JavaClass::GetStaticObjectField(std::string_view field) const {
  return definition_->GetStaticObjectField(handle_.Core(), field);
}

engine::Result<JavaValue> JavaClass::CallStatic(std::string_view method,
                                                const JavaArguments& arguments) const {
  return definition_->CallStatic(handle_.Core(), method, arguments);
}

engine::Result<JavaObject> JavaClass::CallStaticObject(std::string_view method,
                                                       const JavaArguments& arguments) const {
  // Applies the same no-object rule as JavaObject::CallObject, labelled with the class's name.
  return ObjectOf(CallStatic(method, arguments), Name() + "." + std::string(method));
}

}  // namespace wardlux::platform
