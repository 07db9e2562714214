#pragma once
// A row template's shape, for the list screens' tests of templates of the
// wrong shape: what stands at each child position (the picture, the text,
// the toggle or delete button, or an object with none of them), whether the
// row has its own button, and the one error line the screen should log
// (none for a template of the right shape).

#include <cstddef>
#include <ostream>
#include <vector>

namespace wardlux::testing {

enum class RowPart { kPicture, kText, kControl, kEmpty };

struct RowShapeCase {
  const char* name;
  std::vector<RowPart> children;
  bool ownButton;
  const char* line;
};

inline void PrintTo(const RowShapeCase& c, std::ostream* out) {
  *out << c.name;
}

inline bool Has(const RowShapeCase& c, std::size_t index, RowPart part) {
  return index < c.children.size() && c.children[index] == part;
}

}  // namespace wardlux::testing
