// The heads-up screen of every run: the fortress wall's hit points as a text, a heart and a bar, the run's
// coin and spirit counters, the count of heroes on the board against the most allowed, the slot machine, and
// the modules of the run's mode (the spin button and its neighbours, the boss-raid and infinity-tower panels,
// the hero damage list). Coins and spirit fly in to their counters with a gain popping over them; the
// camera shakes and the phone buzzes once each time the wall falls to half or below.
//
// It is the context its modules get, and the tutorials drive the spin button through it.
#pragma once

#include <vector>

#include "battle/ui/game_play_ui_context.h"
#include "foundation/big_number.h"
#include "foundation/game_enums.h"
#include "presentation/screens/ui_canvas.h"

namespace ember::scene {
class Camera;
}
namespace ember::ui {
class BarFill;
class Button;
class CanvasGroup;
class Image;
class Label;
class Rect;
}  // namespace ember::ui

namespace emberwall {

class GameObjectPoolController;
class ImageProgress;
class UIInGame;
class UIInGameSetting;
class UIInGameSlotMachine;
class UIInGameWaveProgress;
class UtilityFeedback;
class UtilitySequencePlayer;

class CanvasGamePlay final : public UICanvas, public IGamePlayUIContext {
 public:
  ember::Ref<ember::Node> tfCenter;
  ember::Ref<ember::ui::Image> imgIconCoin, imgIconSoul;
  ember::Ref<ember::Node> rectTfIconCoin;
  ember::Ref<ember::ui::CanvasGroup> coinFlashing;
  ember::Ref<GameObjectPoolController> pool;
  ember::Ref<ember::Node> resourceIconPrefab;  // what `pool` makes, when it has no template of its own
  ember::Ref<ember::ui::Label> txtCoin, txtSpirit, txtSlot, txtWallHp;
  ember::Ref<ember::ui::Image> imgHeart;
  std::vector<std::string> liIcoHeart;  // 0 while the wall is low, 1 otherwise
  ember::Ref<ImageProgress> wallHpProgress;
  ember::Ref<ember::ui::BarFill> animatedBar;
  ember::Ref<UtilityFeedback> feedbackIconWall, fbTakeCoin, fbTakeSoul;
  ember::Ref<UtilitySequencePlayer> sequenceIconSlot;
  ember::Ref<ember::ui::Button> btnSummon;
  ember::Ease easeAnim = ember::Ease::OutBack;
  ember::Ref<ember::Node> goFunctionTop, goFunctionBottom;
  ember::Ref<UIInGameSetting> uiInGameSetting;
  ember::Ref<UIInGameSlotMachine> slotMachine;
  ember::Ref<UIInGameWaveProgress> waveProgress;
  std::vector<ember::Ref<UIInGame>> uiInGamePrefabs;
  ember::Ref<ember::Node> tfUIInGameContainer;
  ember::Vec2 offset{0, 0};
  float startPosX = -260, endPosX = 260, duration = 0.6f, interval = 1.4f;
  ember::Ease easeLightSweep = ember::Ease::InOutSine;

  // Heart entry 0 at or below this many hit points; the wall is in danger at or below this percent.
  float pointAmount = 50;
  int claimResourceAmount = 5;
  float flashingScaleDuration = 0.2f;
  float flashingScaleUpAmount = 1.75f;
  float flashingAlphaDuration = 0.2f;

  void OnInit() override;
  void CleanUp() override;

  UIInGameSlotMachine* SlotMachine() const override;
  IFeatureButtonUIEffect* FeatureButtonEffect() const;
  ember::Node* TfSoul() const;

  // Throws std::out_of_range naming "resourceType" for a type above Spirit.
  void ShowInGameResourceReward(EInGameResourceType resourceType, int amount);
  void ShowCoinReward(ember::Vec2 start, int amount);
  void ShowSoulReward(ember::Vec2 start, int amount);
  void AddResourceWorldPoint(EInGameResourceType resource, int amount, ember::Vec2 worldPos);
  void SetupForTutorial();
  void PlayLightSweep();
  void StopLightSweep();
  void EnableInteractButtonSpin(bool enable);
  void ShowButtonSpinTutorial();
  void ShowButtonSpin();
  ember::Vec2 GetSpinTutorialPosition();
  ember::ui::Rect* GetUIAnchor(EUIAnchor anchor) const;
  void ShowButtonSummon();
  void EnableButtonSummon(bool enable);
  void HideUITutorial();

  // The handlers of the run's values.
  void UpdateTextCoinAmount(const BigNumber& amount);
  void SetTextSpiritAmount(const BigNumber& amount);
  void ShowTextCoin(const BigNumber& amount);
  void ShowTextSpirit(const BigNumber& amount);
  void SetTextHeroSummonedAmount(int count);
  void SetTextMaxHeroCanSummonAmount(int max);
  void UpdatePlayerWallHp(const BigNumber& hp);

  const std::vector<ember::Ref<UIInGame>>& SpawnedModules() const { return _spawnedModules; }
  bool WasInDangerState() const { return _wasInDangerState; }

 private:
  void SetTextPlayerWallHp();
  void GetSpriteHeart();
  void GetVibrate();
  ISpinUIEffect* SpinEffect() const;
  void SpawnModules();
  void DespawnModules();
  void RegistryAnchor();
  void FlashingIconCoin();
  void FlyIcon(EInGameResourceType type, ember::Vec2 start, ember::Vec2 target, bool flashCoin);
  void ShowGainText(const ember::Ref<ember::ui::Label>& counter, const BigNumber& gain, bool coin);
  ember::Vec2 GetUIPosition(EInGameResourceType resource) const;
  ember::Task<void> GetReferencesAsync();

  BigNumber _coinAmount, _spiritAmount;
  BigNumber maxWallHp, currentWallHp;
  bool _wasInDangerState = false;
  bool _hasReferences = false;
  ember::Ref<ember::scene::Camera> _mainCamera;
  ember::Vec2 _iconCoinPosition{0, 0}, _iconSoulPosition{0, 0};
  UIAnchorBuffer _anchorBuffer{};
  ember::Ref<UIInGame> _spinEffect;
  ember::Ref<UIInGame> _featureButtonEffect;
  std::vector<ember::Ref<UIInGame>> _spawnedModules;
  ember::Tween _tweenShowButtonMythic;
  ember::Tween _tweenIconCoinFlashing;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasGamePlay, UICanvas, liIcoHeart, offset, startPosX, endPosX, duration, interval, pointAmount,
           claimResourceAmount)
};

}  // namespace emberwall
