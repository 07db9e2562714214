#pragma once
// Components that write every pointer event they receive into a shared
// journal, as "label.event", and keep the last event, so tests can check
// which object heard what, in which order and with which positions.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/begin_drag_handler.h"
#include "engine/ui/drag_handler.h"
#include "engine/ui/end_drag_handler.h"
#include "engine/ui/initialize_potential_drag_handler.h"
#include "engine/ui/pointer_click_handler.h"
#include "engine/ui/pointer_down_handler.h"
#include "engine/ui/pointer_up_handler.h"

namespace wardlux::testing {

using EventJournal = std::shared_ptr<std::vector<std::string>>;

inline EventJournal MakeEventJournal() {
  return std::make_shared<std::vector<std::string>>();
}

// What both probes keep: the journal they write to, their label and the
// last event they heard.
class EventProbe {
 public:
  engine::PointerEvent last;

 protected:
  EventProbe(EventJournal journal, std::string label)
      : journal_(std::move(journal)), label_(std::move(label)) {}

  void Note(const char* what, const engine::PointerEvent& event) {
    journal_->push_back(label_ + "." + what);
    last = event;
  }

 private:
  EventJournal journal_;
  std::string label_;
};

class PressProbe : public engine::ComponentOf<PressProbe>,
                   public EventProbe,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler,
                   public engine::PointerClickHandler {
 public:
  PressProbe(EventJournal journal, std::string label)
      : EventProbe(std::move(journal), std::move(label)) {}

  void OnPointerDown(const engine::PointerEvent& event) override { Note("down", event); }
  void OnPointerUp(const engine::PointerEvent& event) override { Note("up", event); }
  void OnPointerClick(const engine::PointerEvent& event) override { Note("click", event); }
};

class DragProbe : public engine::ComponentOf<DragProbe>,
                  public EventProbe,
                  public engine::InitializePotentialDragHandler,
                  public engine::BeginDragHandler,
                  public engine::DragHandler,
                  public engine::EndDragHandler {
 public:
  DragProbe(EventJournal journal, std::string label)
      : EventProbe(std::move(journal), std::move(label)) {}

  void OnInitializePotentialDrag(const engine::PointerEvent& event) override {
    Note("initDrag", event);
  }
  void OnBeginDrag(const engine::PointerEvent& event) override { Note("beginDrag", event); }
  void OnDrag(const engine::PointerEvent& event) override { Note("drag", event); }
  void OnEndDrag(const engine::PointerEvent& event) override { Note("endDrag", event); }
};

}  // namespace wardlux::testing
