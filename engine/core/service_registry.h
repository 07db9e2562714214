#pragma once
// The services a runtime offers beyond the engine's own (haptics, ads,
// analytics, the clipboard...), looked up by type. The program that makes
// the runtime provides them; components reach them through their runtime,
// never through globals.

#include <cstdio>
#include <cstdlib>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace wardlux::engine {

class ServiceRegistry {
 public:
  template <typename T>
  void Provide(T& service) {
    services_[std::type_index(typeid(T))] = &service;
  }
  template <typename T>
  void Withdraw() {
    services_.erase(std::type_index(typeid(T)));
  }
  template <typename T>
  T* Find() const {
    auto found = services_.find(std::type_index(typeid(T)));
    return found == services_.end() ? nullptr : static_cast<T*>(found->second);
  }
  // A missing service is a wiring fault of the program, not a run-time
  // condition, so it stops the program with the type's name.
  template <typename T>
  T& Get() const {
    T* service = Find<T>();
    if (!service) {
      std::fprintf(stderr, "wardlux: no service of type %s was provided\n", typeid(T).name());
      std::abort();
    }
    return *service;
  }

 private:
  std::unordered_map<std::type_index, void*> services_;
};

}  // namespace wardlux::engine
