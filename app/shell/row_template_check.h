#pragma once
// List rows are copies of a configured template whose widgets are found by
// child position (child 0 the picture, child 1 the text, child 2 the row's
// control) and whose own button copies the entry. A template of another
// shape still gives rows, made as far as they can be, but the screen says
// so once, in one error line naming the template and all that it lacks:
//
//   The row template "Row" has no text at child 1
//
// A screen keeps one of these and checks each row it makes:
//
//   check.Check(GetLog(), *rowTemplate,
//               {{"image at child 0", image != nullptr}, {"text at child 1", text != nullptr}});

#include <initializer_list>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace wardlux::app {

class RowTemplateCheck {
 public:
  struct Part {
    // What the row should have and where, e.g. "toggle at child 2".
    std::string_view what;
    bool present = false;
  };

  // Logs the error line the first time a row made from `rowTemplate` lacks
  // a part; after that, and for complete rows, it does nothing.
  void Check(engine::Log& log, const engine::SceneObject& rowTemplate,
             std::initializer_list<Part> parts);

  bool Reported() const { return reported_; }

 private:
  bool reported_ = false;
};

}  // namespace wardlux::app
