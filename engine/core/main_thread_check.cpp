#include "engine/core/main_thread_check.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/core/scene_object.h"

namespace wardlux::engine {

void MainThreadCheck::TurnOn() {
  mainThread_ = std::this_thread::get_id();
  on_.store(true, std::memory_order_release);
}

void MainThreadCheck::Fail(const char* what, const SceneObject* object) const {
  std::ostringstream message;
  message << "wardlux: " << what;
  // Only the name: the path would walk a tree the other thread may be
  // changing.
  if (object)
    message << " on \"" << object->Name() << "\"";
  message << " was touched from thread " << std::this_thread::get_id()
          << ", not from the main thread " << mainThread_ << "\n";
  const std::string text = message.str();
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
  std::abort();
}

}  // namespace wardlux::engine
