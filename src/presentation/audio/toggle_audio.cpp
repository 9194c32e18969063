/*
 * Hooks into the toggle on its own node on waking and sends a clip to the mixer as a one-shot at
 * each change. The kind is read at the change, so audioType may be altered after set-up.
 */
#include "presentation/audio/toggle_audio.h"

#include "engine/ui/toggle.h"
#include "presentation/audio/audio_mixer_manager.h"

namespace emberwall {

const std::string& ToggleAudio::Clip() const {
  // Static because a reference to it is returned: a local string would be gone before the caller
  // read it.
  static const std::string kNone;
  switch (audioType) {
    case EToggleAudioType::Click: return acClick;
    case EToggleAudioType::Close: return acClose;
    case EToggleAudioType::Purchase: return acPurchase;
    case EToggleAudioType::Claim: return acClaim;
    default: return kNone;
  }
}

void ToggleAudio::Awake() {
  ember::ui::Toggle* toggle = GetNode().GetComponent<ember::ui::Toggle>();
  if (!toggle) return;
  // The listener belongs to this component and drops with it.
  toggle->onChanged.Add(ember::Lifetime(*this), [this](bool) {
    const std::string& clip = Clip();
    if (clip.empty()) return;
    if (AudioMixerManager* service = AudioMixerManager::Find()) service->PlayAudioOneShot(clip);
  });
}

}  // namespace emberwall
