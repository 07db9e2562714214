#pragma once
// A component that writes each of its steps into a shared journal, so tests
// can check the order in which the engine calls them.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace wardlux::testing {

using Journal = std::shared_ptr<std::vector<std::string>>;

inline Journal MakeJournal() {
  return std::make_shared<std::vector<std::string>>();
}

class Probe : public engine::ComponentOf<Probe> {
 public:
  Probe(Journal journal, std::string label)
      : journal_(std::move(journal)), label_(std::move(label)) {}

  int frames = 0;

 protected:
  void OnCreate() override { journal_->push_back(label_ + ".create"); }
  void OnStart() override { journal_->push_back(label_ + ".start"); }
  void OnFrame() override {
    if (frames++ == 0)
      journal_->push_back(label_ + ".firstFrame");
  }
  void OnEnd() override { journal_->push_back(label_ + ".end"); }

 private:
  Journal journal_;
  std::string label_;
};

}  // namespace wardlux::testing
