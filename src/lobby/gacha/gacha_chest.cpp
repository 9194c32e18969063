/*
 * Plays a chest's skeleton animations: Bind registers the idle and the openings with their
 * callbacks, and Idle and Open then go through one helper that readies the rig before it plays.
 */
#include "lobby/gacha/gacha_chest.h"

#include "engine/ui/skeleton_graphic.h"
#include "presentation/audio/audio_mixer_manager.h"

namespace emberwall {

void GachaChest::Bind(ember::Ref<ember::ui::SkeletonGraphic> rig, const Animations& names, std::string chime,
                      std::function<void()> on_opened) {
  if (IsBound()) return;
  // The idle name doubles as the bound mark, so with a null name IsBound stays false and a later
  // Bind would run in full.
  idle_ = names.idle;
  rig_.skeletonAnimation = rig;
  rig_.RegisterAnimation(idle_, nullptr, nullptr, nullptr);
  for (const char* opening : names.openings) {
    rig_.RegisterAnimation(opening, nullptr, on_opened, [chime](const std::string& event) {
      if (!IsCardEvent(event) || chime.empty()) return;
      if (AudioMixerManager* audio = AudioMixerManager::Find()) audio->PlayAudioOneShot(chime);
    });
  }
}

void GachaChest::Idle() { Play(idle_, true); }

void GachaChest::Open(const char* opening) { Play(opening, false); }

bool GachaChest::IsCardEvent(std::string_view event) { return event == "0" || event == "1" || event == "2"; }

void GachaChest::Play(const char* name, bool loop) {
  if (!name) return;
  rig_.Init();  // the rig loads when its node first wakes
  rig_.PlayAnimation(name, loop, 0, 1);
}

}  // namespace emberwall
