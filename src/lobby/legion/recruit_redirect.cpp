#include "lobby/legion/recruit_redirect.h"

#include "presentation/audio/audio_mixer_manager.h"

namespace emberwall {

void RedirectToRecruit() {
  if (AudioMixerManager* audio = AudioMixerManager::Find())
    audio->PlayAudioByGameTheme(EAudioGameThemeType::Recruit);
  // TODO(recruit): open the recruit screen, returning to the legion's resource bar.
}

}  // namespace emberwall
