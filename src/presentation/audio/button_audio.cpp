/*
 * Subscribes once to the button on the same object and, on each click, asks the audio service for
 * the clip of the button's kind, falling back to acClick.
 */
#include "presentation/audio/button_audio.h"

#include "engine/ui/button.h"
#include "presentation/audio/audio_mixer_manager.h"

namespace emberwall {

void ButtonAudio::Start() {
  if (listening_) return;
  ember::ui::Button* button = GetComponent<ember::ui::Button>();
  if (!button) return;
  listening_ = true;
  button->onClick.Add(*this, [this] {
    // Looked up at click time, so the service may appear after Start.
    AudioMixerManager* service = AudioMixerManager::Find();
    if (!service) return;
    std::string clip = service->ButtonClip(audioType);
    service->PlayAudioOneShot(clip.empty() ? acClick : clip);
  });
}

}  // namespace emberwall
