// The general heads-up module of a run: the spin button with its free-spin, spin and price faces, the light
// sweep over it, the mythic-recipe and lucky-gate buttons with their badges, and the spin road from a press
// to the payment. The slot machine locks the button while it spins and releases it when the result is
// done; a tutorial may switch it directly.
#pragma once

#include <string>
#include <vector>

#include "battle/ui/game_play_ui_context.h"
#include "battle/ui/ui_in_game.h"
#include "engine/anim/tween.h"
#include "foundation/big_number.h"

namespace ember::ui {
class Button;
class Image;
class Label;
class Rect;
class SkeletonGraphic;
}  // namespace ember::ui

namespace emberwall {

class UIInGameSlotMachine;
class UtilityFeedback;

class UIInGameGeneral final : public UIInGame,
                              public IUIAnchorProvider,
                              public ISpinUIEffect,
                              public IFeatureButtonUIEffect {
 public:
  ember::Ref<ember::ui::Button> btnSpin;
  ember::Ref<ember::Node> goFreeSpin, goSpin, goPrice;
  ember::Ref<ember::ui::Label> txtSummonPrice, txtFreeSpinAmount;
  ember::Ref<ember::Node> goLightSweep;
  ember::Ref<ember::ui::Rect> rectTfLight;
  ember::Ref<ember::Node> goSpinFake;
  ember::Ref<ember::ui::SkeletonGraphic> spinFx;
  std::vector<std::string> fxNames{"hit"};
  ember::Ref<UtilityFeedback> fbSpinUnlock, fbSpinEnable, fbBtnLuckyUnlock, fbBtnMythicUnlock;
  ember::Ref<ember::ui::Button> btnMythic, btnLucky;
  ember::Ref<ember::Node> goMythicCanMerge, goLuckyAvailable;
  ember::Ref<ember::ui::Image> imgMythic, imgSoul;
  ember::Ref<ember::ui::Label> txtMythicCanMergeAmount, txtLuckyAvailable;
  std::vector<std::string> liMythic, liLucky;  // entry 0 available, 1 not

  // Given by the gameplay screen before OnSpawned.
  ember::Ref<UIInGameSlotMachine> slotMachine;

  void OnSpawned() override;
  void OnDespawned() override;

  void SetSpinInteractable(bool canInteract);
  void RefreshSpinButtonState();
  void UpdateFreeSpin(int amount);
  void UpdateSummonPrice(int price);
  void UpdateSummonAvailabilityUI();
  void OnCoinChanged(const BigNumber& coins);
  void SetTextMergeMythicAmount(int amount);
  void SetTextLuckyAvailable(const BigNumber& spirit);
  void OnClickShowLucky();
  void OnClickShowMythic();

  // The spin road.
  void OnClickSpin();
  void NormalSpin();
  // The first gameplay tutorial's scripted result for this spin; false when the spin is an ordinary one.
  bool TryTutorialSpin();
  void ExecuteSpin();
  void RandomizeSpinFx();

  void RegisterAnchors(UIAnchorBuffer& buffer) override;
  void PlayLightSweep(float startPosX, float endPosX, float duration, float interval,
                      ember::Ease ease) override;
  void StopLightSweep() override;
  void EnableSpinButton(bool enable) override;
  void ShowFakeSpin(bool show) override;
  void PlaySpinButtonUnlock() override;
  void EnableSpinButton() override;
  ember::Vec2 ButtonMythicPosition() const override;
  ember::Vec2 ButtonLuckyPosition() const override;
  void EnableInteractButtonMythic(bool enable) override;
  void EnableInteractButtonLucky(bool enable) override;
  void ShowButtonMythic() override;
  void ShowButtonLucky() override;

  bool IsSpinLocked() const { return _isSpinLocked; }
  int MaxFreeSpinCount() const { return _maxFreeSpinCount; }

 private:
  bool HasFeatureButtons() const;
  void Unsubscribe();

  int _maxFreeSpinCount = 0;
  ember::Tween _seqLightSweep;
  bool _isSpinLocked = false;
  bool _spawned = false;
  std::vector<ember::ListenerId> _disposables;
  std::vector<ember::ListenerId> _clicks;
  ember::ListenerId _spinLock;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIInGameGeneral, UIInGame, fxNames, liMythic, liLucky)
};

}  // namespace emberwall
