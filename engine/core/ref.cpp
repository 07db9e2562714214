#include "engine/core/ref.h"

namespace wardlux::engine {

namespace {
// The remapper of the copy in progress on this thread, if any. Template
// copies are made on the main thread, and background scene builds on their
// own thread, so each thread needs its own.
thread_local RefRemapper* activeRemapper = nullptr;
}  // namespace

RefRemapper::RefRemapper() : previous_(activeRemapper) {
  activeRemapper = this;
}

RefRemapper::~RefRemapper() {
  activeRemapper = previous_;
}

RefRemapper* RefRemapper::Active() {
  return activeRemapper;
}

void RefRemapper::Apply() {
  // Rebinding copies shared pointers, which must not note anything.
  RefRemapper* self = activeRemapper;
  activeRemapper = nullptr;
  for (RefBase* ref : noted_) {
    Object* target = ref->GetObject();
    if (!target)
      continue;
    auto found = targets_.find(target);
    if (found != targets_.end())
      ref->Rebind(found->second);
  }
  noted_.clear();
  activeRemapper = self;
}

}  // namespace wardlux::engine
