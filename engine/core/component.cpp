/*
 * Ties a component to the runtime its owning object belongs to. Tasks, delayed calls, the log and
 * the clock are all reached through GetRuntime, which aborts when there is no owner or the owner
 * has no runtime. IsLive and CheckMainThread make the same two tests but tolerate a component that
 * is not live.
 */
#include "engine/core/component.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace wardlux::engine {

Runtime& Component::GetRuntime() const {
  Runtime* runtime = owner_ ? owner_->GetRuntime() : nullptr;
  if (!runtime) {
    // Only a component in a live scene has a runtime; reaching for it before
    // is a fault in the calling code.
    std::fprintf(stderr, "wardlux: a component used its runtime before its scene was live\n");
    std::abort();
  }
  return *runtime;
}

bool Component::IsLive() const {
  return owner_ && owner_->GetRuntime();
}

void Component::CheckMainThread(const char* what) const {
  if (owner_) {
    if (const Runtime* runtime = owner_->GetRuntime())
      runtime->CheckMainThread(what, owner_);
  }
}

bool Component::CallOperation(std::string_view name) {
  CheckMainThread("a call of an operation by name");
  // The first entry of a name wins, so a second one registered under the same name is never
  // reached from here.
  for (const auto& operation : operations_) {
    if (operation.name == name) {
      operation.call(*this);
      return true;
    }
  }
  return false;
}

bool Component::HasOperation(std::string_view name) const {
  for (const auto& operation : operations_) {
    if (operation.name == name)
      return true;
  }
  return false;
}

TaskHandle Component::StartTask(Task task) {
  return GetRuntime().StartTask(std::move(task), this);
}

void Component::CallLater(std::string_view name, double seconds) {
  GetRuntime().ScheduleCall(*this, std::string(name), seconds);
}

Log& Component::GetLog() const {
  return GetRuntime().GetLog();
}

const FrameClock& Component::Clock() const {
  return GetRuntime().Clock();
}

}  // namespace wardlux::engine
