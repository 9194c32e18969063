// The lobby's column of offer buttons: one button per offer kind, shown only while its offer sells or can be
// claimed, with a short unlock animation when a button appears on an event (never when the lobby opens or an
// offer screen closes). A button opens its offer's screen.
#pragma once

#include <vector>

#include "config/iap_offer_unlock_data_config.h"
#include "engine/anim/feedback.h"
#include "engine/ui/button.h"
#include "presentation/cached_behaviour.h"

namespace emberwall {

// One button of the column: its node shows while its offer can be used.
class UIOfferButton : public CachedBehaviour {
 public:
  EIAPType kind = EIAPType::None;
  ember::Ref<ember::ui::Button> btnOpen;
  ember::Ref<ember::anim::Feedback> fbUnlock;

  // The first-purchase offer shows once unlocked, the others while they sell something.
  bool ShouldShow() const;

  DESCRIBE(UIOfferButton, CachedBehaviour, kind, btnOpen, fbUnlock)
};

class UIMainMenuIAPPack : public CachedBehaviour {
 public:
  void Setup();
  void Refresh(bool play_feedback);
  void OpenOffer(EIAPType kind);
  bool AnyUnlockedLeft() const;

  DESCRIBE(UIMainMenuIAPPack, CachedBehaviour)

 protected:
  void OnEnable() override;

 private:
  struct Shown {
    ember::Ref<UIOfferButton> button;
    bool visible = false;
  };
  std::vector<Shown> buttons_;
  bool setup_ = false;
};

}  // namespace emberwall
