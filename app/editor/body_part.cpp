/*
 * Turns a name into a body part, by whole equality or by a contained part name, and gives nullopt
 * when nothing matches.
 */
#include "app/editor/body_part.h"

namespace wardlux::app {

std::optional<BodyPart> BodyPartNamed(std::string_view name) {
  if (name == kTorsoName)
    return BodyPart::kTorso;
  if (name == kLeftArmName)
    return BodyPart::kLeftArm;
  if (name == kRightArmName)
    return BodyPart::kRightArm;
  return std::nullopt;
}

std::optional<BodyPart> BodyPartOfObjectName(std::string_view objectName) {
  // A name holding two part names gives the one tested first: "Left_Arm_Torso" is the torso.
  if (objectName.find(kTorsoName) != std::string_view::npos)
    return BodyPart::kTorso;
  if (objectName.find(kLeftArmName) != std::string_view::npos)
    return BodyPart::kLeftArm;
  if (objectName.find(kRightArmName) != std::string_view::npos)
    return BodyPart::kRightArm;
  return std::nullopt;
}

}  // namespace wardlux::app
