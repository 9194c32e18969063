// Gives a toggle its sound: the template's clip for the toggle's kind, played on every change, on or off.
// A kind without a clip of its own (None) is silent.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "presentation/audio/audio_types.h"

namespace emberwall {

class ToggleAudio final : public ember::Component {
 public:
  EToggleAudioType audioType = EToggleAudioType::Click;
  std::string acClick, acClose, acPurchase, acClaim;

  bool IsClickType() const { return audioType == EToggleAudioType::Click; }
  bool IsCloseType() const { return audioType == EToggleAudioType::Close; }
  bool IsPurchaseType() const { return audioType == EToggleAudioType::Purchase; }
  bool IsClaimType() const { return audioType == EToggleAudioType::Claim; }
  // The clip of the kind; empty for None and any other.
  const std::string& Clip() const;

 protected:
  void Awake() override;

  DESCRIBE(ToggleAudio, ember::Component, audioType, acClick, acClose, acPurchase, acClaim)
};

}  // namespace emberwall
