/*
 * Runs the four sound makers in a fixed order and returns their clips, or the first error without
 * the clips already made.
 */
#include "tools/sounds/app_sounds.h"

namespace wardlux::tools {

engine::Result<std::vector<std::shared_ptr<engine::AudioClip>>> MakeAppSounds() {
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  for (auto make : {&MakeClickSound, &MakeMultSound, &MakeShutterSound, &MakeMusicLoop}) {
    engine::Result<std::shared_ptr<engine::AudioClip>> clip = make();
    if (!clip)
      return clip.GetError();
    clips.push_back(*clip);
  }
  return clips;
}

}  // namespace wardlux::tools
