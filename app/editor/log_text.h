#pragma once
// The text forms the editor's log lines give numbers in: a float in its
// shortest form that reads back exactly ("0.5", "45", "-12.25"), and a pair
// of floats with two decimals in parentheses ("(0.50, 0.50)").

#include <string>

#include "engine/core/math/vector2.h"

namespace wardlux::app {

std::string FloatText(float value);
std::string Vector2Text(engine::Vector2 value);

}  // namespace wardlux::app
