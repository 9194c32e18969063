// The run's slot machine on the gameplay screen. A spin rolls the result's tier, lays the result out on the
// cells (how many cells match grows with the tier: three for Common up to six for Legend), runs the reels,
// and once they stand still applies the result in the order it was laid out: a hero on the board (or its
// refund when the board is full), coins, a choice of three cards, or nothing. Epic and Legend results add a
// large effect and the spin banner. The machine also shows its spin level, and a pop-up with the chance of
// each tier at that level.
//
// The spin button is locked from the start of a spin until the result releases it: at once, 0.1 s later,
// at the banner's end or at the end of the special-result flourish.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "foundation/game_enums.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace ember::ui {
class Image;
class Label;
class Button;
class Mask;
class SkeletonGraphic;
}  // namespace ember::ui

namespace emberwall {

class UISlotMachineSlot;
class UtilityFeedback;
template <typename T>
struct WeightedTable;

class UIInGameSlotMachine final : public CachedBehaviour {
 public:
  std::vector<ember::Ref<UISlotMachineSlot>> slotMachineSlots;
  ember::Ref<ember::ui::SkeletonGraphic> spinFx;  // skins "epic" and "legend", clip "reward"
  ember::Ref<ember::ui::Mask> maskSpinFx;         // off while the special result plays
  float spinDelay = 0.12f;                        // seconds between two cells' stops

  // How many cells show a result, by kind and tier.
  int commonHeroSlotRequire = 3, rareHeroSlotRequire = 4, epicHeroSlotRequire = 5, legendHeroSlotRequire = 6;
  int commonCardSlotRequire = 3, rareCardSlotRequire = 4, epicCardSlotRequire = 5, legendCardSlotRequire = 6;
  int commonCoinSlotRequire = 3, rareCoinSlotRequire = 4, epicCoinSlotRequire = 5, legendCoinSlotRequire = 6;

  // The spin level and its chance pop-up.
  std::vector<std::string> sprSpinBgs;  // one per level band: 1-3, 4-6, 7-9, 10 on
  ember::Ref<ember::ui::Image> imgSpinBg;
  ember::Ref<ember::ui::Label> txtSpinLevel;
  ember::Ref<UtilityFeedback> feedbackSpinLevel;
  ember::Ref<ember::ui::SkeletonGraphic> spinLevelFx;  // clip "lvup"
  ember::Ref<ember::Node> goProbability;
  ember::Ref<ember::ui::Button> btnSpinLevel;
  ember::Ref<ember::ui::Label> txtLevel;
  ember::Ref<ember::ui::Label> txtProbability;
  float timeDelayHideProbability = 3;

  static constexpr const char* STR_LEVEL = "Lv. ";
  static constexpr const char* STR_ANIM_LVLUP = "lvup";

  // Once, by the gameplay screen, after it has spawned its modules.
  void Initialize();
  // A normal spin of a drawn result; false while a spin runs.
  bool TrySpin(EInGameResourceType result);
  // Rolls the tier and lays the result out. Throws std::out_of_range for a result other than None, Coin,
  // Hero or Card.
  void ShowResult(EInGameResourceType result);
  // The tutorials' scripted results; each starts its own spin.
  void ShowResultSummonCoin(HeroTier tier);
  void ShowResultSummonCard(HeroTier tier);
  void ShowResultSummonHero(const std::string& heroId, HeroTier tier);
  void SpinSlotMachine();
  // Frees the spin button after `delay` seconds of game time.
  void EnableSpinButton(float delay);

  bool IsSpinning() const { return _isSpinning; }
  // False when a spin starts, true when the button may be used again.
  ember::Event<bool> OnSpinInteractableChanged;

  void OnSpinLevelChanged(int level);
  void SetSlotMachineBackground(int level);
  void OnClickToggleProbability();
  void ShowProbability();
  void HideProbability();
  bool IsProbabilityVisible() const { return _isPopupVisible; }
  static std::string GetFormattedProbabilityText(const WeightedTable<HeroTier>& values);
  static std::string FormatProbabilityLine(const std::string& label, HeroTier tier, float percent,
                                           bool isLast);

 private:
  using Action = std::function<void()>;

  int SlotRequire(EInGameResourceType kind, HeroTier tier) const;
  void ShowCoinResult(HeroTier tier);
  void ShowHeroResult(HeroTier tier);
  void ShowCardResult(HeroTier tier);
  void LayOutCells(EInGameResourceType kind, HeroTier tier);
  void LayOutNoWin();
  void Append(Action action) { _onSpinCompleteCallback.push_back(std::move(action)); }
  void AppendRelease(float delay) {
    Append([this, delay] { EnableSpinButton(delay); });
  }
  void AppendBanner(EInGameResourceType type, HeroTier tier);
  void AppendOnBannerEnd(Action action);
  void SummonHero(const ember::Ref<class HeroBase>& prefab);
  void FlyCoins(const UISlotMachineSlot& cell, HeroTier tier);
  void SpinFx(HeroTier tier);
  void StartReels();
  void PlaySpinCompleteSound(HeroTier tier);
  ember::Task<void> CoSpinWithDelay();
  ember::Task<void> CoSpecialResultFx(HeroTier tier, bool card);
  ember::Task<void> CoShowCoinReward(ember::Ref<UISlotMachineSlot> cell, HeroTier tier);
  ember::Task<void> ReleaseAfter(float delay);
  ember::Task<void> HideProbabilityLater(ember::CancellationToken token);

  bool _isSpinning = false;
  std::vector<Action> _onSpinCompleteCallback;
  std::vector<ember::Ref<UISlotMachineSlot>> _specialResultFx;
  ember::Task<void> _coSpin;
  bool _isPopupVisible = false;
  ember::CancellationSource _cts;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIInGameSlotMachine, CachedBehaviour, spinDelay, commonHeroSlotRequire, rareHeroSlotRequire,
           epicHeroSlotRequire, legendHeroSlotRequire, commonCardSlotRequire, rareCardSlotRequire,
           epicCardSlotRequire, legendCardSlotRequire, commonCoinSlotRequire, rareCoinSlotRequire,
           epicCoinSlotRequire, legendCoinSlotRequire, sprSpinBgs, timeDelayHideProbability)
};

}  // namespace emberwall
