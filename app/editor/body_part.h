#pragma once
// The three paintable parts of the avatar and the names they go by. The
// part buttons pass the exact names; the material code knows a part object
// by whether its name contains one of them, tested torso first, so
// "Avatar_Torso_Front" is the torso.

#include <optional>
#include <string_view>

namespace wardlux::app {

enum class BodyPart { kTorso, kLeftArm, kRightArm };
inline constexpr int kBodyPartCount = 3;

inline constexpr std::string_view kTorsoName = "Torso";
inline constexpr std::string_view kLeftArmName = "Left_Arm";
inline constexpr std::string_view kRightArmName = "Right_Arm";

// The part whose name `name` equals exactly, or none.
std::optional<BodyPart> BodyPartNamed(std::string_view name);
// The part whose name `objectName` contains (case-sensitive), in the order
// torso, left arm, right arm; none when it contains none of them.
std::optional<BodyPart> BodyPartOfObjectName(std::string_view objectName);

}  // namespace wardlux::app
