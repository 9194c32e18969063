// Gives a button its click: the sound table's clip for the button's kind, or the clip set on the template
// when the table has none.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "presentation/audio/audio_types.h"

namespace emberwall {

class ButtonAudio final : public ember::Component {
 public:
  EButtonAudioType audioType = EButtonAudioType::Click;
  std::string acClick;

 protected:
  void Start() override;

 private:
  bool listening_ = false;

  DESCRIBE(ButtonAudio, ember::Component, audioType, acClick)
};

}  // namespace emberwall
