/*
 * Keeps the lobby's offer buttons in step with the offers. The first Setup collects the buttons
 * and subscribes to changes; each Setup then lets the manager unlock offers and redraws. Refresh
 * asks every live button whether it should show and remembers the answer, which is how the next
 * one knows what has newly appeared.
 */
#include "lobby/shop/ui_main_menu_iap_pack.h"

#include "engine/core/node.h"
#include "lobby/shop/canvas_offers.h"
#include "lobby/shop/iap_offer_unlock_manager.h"
#include "lobby/shop/login_pass_manager.h"
#include "player/user_login_service.h"

namespace emberwall {

bool UIOfferButton::ShouldShow() const {
  IAPOfferUnlockManager* offers = IAPOfferUnlockManager::Find();
  // Without the offer manager no button can show.
  if (!offers) return false;
  // The gift shows from its unlock, before any purchase, until it is claimed.
  if (kind == EIAPType::FirstPurchase) {
    const IAPOfferUnlockDataConfig* offer = offers->TryGetFirstUnlockedOffer(kind);
    return offer && !LoginPassManager::HasClaimed(IAPOfferUnlockManager::GetFirstPurchasePackageEntry(offer));
  }
  return offers->IsOfferAvailableForPurchase(kind);
}

void UIMainMenuIAPPack::Setup() {
  // OnEnable calls Setup every time, so this guard keeps buttons and listeners from being added
  // twice.
  if (!setup_) {
    setup_ = true;
    std::vector<UIOfferButton*> found;
    GetNode().GetComponentsInChildren(found);
    for (UIOfferButton* button : found) {
      buttons_.push_back({ember::Ref<UIOfferButton>(button), false});
      const EIAPType kind = button->kind;
      if (ember::ui::Button* open = button->btnOpen.Get())
        open->onClick.Add(ember::Lifetime(*this), [this, kind] { OpenOffer(kind); });
    }
    // Events refresh with the unlock animation, and only while the column is on screen.
    auto on_event = [this] {
      if (GetNode().ActiveInHierarchy()) Refresh(true);
    };
    IAPOfferUnlockManager::OnOfferAvailabilityChanged().Add(ember::Lifetime(*this), on_event);
    UserLoginService::OnNewUtcDay(ember::Lifetime(*this), [on_event](DateTime) { on_event(); });
  }
  // Offers without a pop-up become available here, as the lobby shows.
  if (IAPOfferUnlockManager* offers = IAPOfferUnlockManager::Find()) offers->TryUnlockAvailableOffers();
  // Records what is visible without playing anything, so a later event animates only buttons that
  // appear after this point.
  Refresh(false);
}

void UIMainMenuIAPPack::OnEnable() {
  CachedBehaviour::OnEnable();
  Setup();
}

void UIMainMenuIAPPack::Refresh(bool play_feedback) {
  for (Shown& shown : buttons_) {
    UIOfferButton* button = shown.button.Get();
    if (!button) continue;
    const bool visible = button->ShouldShow();
    button->GetNode().SetActive(visible);
    // shown.visible still holds the previous answer here; updating it before this test would
    // silence every unlock animation.
    if (visible && play_feedback && !shown.visible)
      if (ember::anim::Feedback* feedback = button->fbUnlock.Get()) feedback->Play();
    shown.visible = visible;
  }
}

// Answers from the last Refresh and doesn't ask the manager again.
bool UIMainMenuIAPPack::AnyUnlockedLeft() const {
  for (const Shown& shown : buttons_)
    if (shown.visible) return true;
  return false;
}

void UIMainMenuIAPPack::OpenOffer(EIAPType kind) {
  IAPOfferUnlockManager* offers = IAPOfferUnlockManager::Find();
  BaseIapPopUpCanvas* screen = offers ? offers->TryOpenOfferCanvas(kind) : nullptr;
  // No screen opened, so the button may be out of date: redraw the column instead.
  if (!screen) {
    Refresh(false);
    return;
  }
  // A closed screen may have changed what the column shows.
  auto id = std::make_shared<ember::ListenerId>();
  // The close handler removes itself, so opening a screen repeatedly doesn't pile up handlers. Its
  // id is shared because it is known only once Add has returned.
  ember::Ref<UIMainMenuIAPPack> self(this);
  ember::Ref<BaseIapPopUpCanvas> opened(screen);
  *id = screen->OnClickClose.Add(ember::Lifetime(*this), [self, opened, id] {
    if (opened) opened->OnClickClose.Remove(*id);
    if (self) self->Refresh(false);
  });
}

}  // namespace emberwall
