/*
 * Counts the missing parts first, so that the second pass can join their names into one sentence,
 * logged once.
 */
#include "app/shell/row_template_check.h"

#include <string>

namespace wardlux::app {

void RowTemplateCheck::Check(engine::Log& log, const engine::SceneObject& rowTemplate,
                             std::initializer_list<Part> parts) {
  if (reported_)
    return;
  std::size_t missing = 0;
  for (const Part& part : parts)
    missing += part.present ? 0 : 1;
  if (missing == 0)
    return;
  std::string line = "The row template \"" + rowTemplate.Name() + "\" has ";
  std::size_t named = 0;
  for (const Part& part : parts) {
    if (part.present)
      continue;
    // With three parts missing, the joints give "no A, no B and no C".
    if (named > 0)
      line += named + 1 == missing ? " and " : ", ";
    line += "no ";
    line += part.what;
    ++named;
  }
  log.Error(line);
  reported_ = true;
}

}  // namespace wardlux::app
