#include "tools/sounds/app_sounds.h"

namespace wardlux::sounds {

Result<std::vector<std::shared_ptr<AudioClip>>> MakeAppSounds() {
  std::vector<std::shared_ptr<AudioClip>> clips;
  for (auto make : {&MakeClickSound, &MakeMultSound, &MakeShutterSound, &MakeMusicLoop}) {
    Result<std::shared_ptr<AudioClip>> clip = make();
    if (!clip)
      return clip.GetError();
    clips.push_back(*clip);
  }
  return clips;
}

}  // namespace wardlux::sounds
