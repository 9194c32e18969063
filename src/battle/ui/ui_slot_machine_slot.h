// One cell of the run's slot machine: the icon and the tier background it shows when its reel stops, and the
// reel beside it (SpinAnimationController) that cycles random icons while the machine spins and plays the
// cell's flourishes on stopping, for a normal result and for an Epic or Legend one. The machine decides which
// cells show the result; a cell only stages looks and shows them when told.
#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "foundation/game_enums.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace ember::anim {
class Feedback;
}
namespace ember::ui {
class Graphic;
class Image;
}  // namespace ember::ui

namespace emberwall {

class SpinAnimationController;

class UISlotMachineSlot final : public CachedBehaviour {
 public:
  // Indexed by EInGameResourceType: 0 the empty icon of a cleared cell, 1 coin, 2 hero, 3 card; further
  // icons only ever turn up as random ones.
  std::vector<std::string> inGameResourceSprites;
  // Inner backgrounds by HeroTier, Common to Legend; entry 0 is also the cleared cell's.
  std::vector<std::string> listBg;
  ember::Ref<ember::ui::Image> imgInnerBg;
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::Node> imgDarken;
  ember::Ref<ember::ui::Graphic> outline;  // the tier's coloured rim of Epic and Legend results
  ember::Ref<SpinAnimationController> spinAnimationController;

  void Setup();
  void ShowCoinReward(HeroTier tier) { StageResult(EInGameResourceType::Coin, tier); }
  void ShowHeroReward(HeroTier tier) { StageResult(EInGameResourceType::Hero, tier); }
  void ShowCardReward(HeroTier tier) { StageResult(EInGameResourceType::Card, tier); }
  // Stages a random icon other than the result's and other than `duplicated` (when not empty).
  void ShowRandomRewardExcept(EInGameResourceType resource, const std::string& duplicated);
  // Stages a random icon, none of the three result icons among them, for a spin that pays nothing.
  void ShowNoRewardExcept(const std::vector<std::string>& avoided);
  void SetDarken(bool darken);
  void ClearResultReward();
  void SetNewIconSprite();
  void SetColorTier();

  const std::string& ResultSprite() const { return _resultSprite; }
  const std::string& ResultBackground() const { return _resultBackground; }
  bool HasOutline() const { return _hasOutline; }
  int SpriteCount() const { return _spriteCount; }
  // A random icon of the reel: never the empty one.
  const std::string& RandomReelIcon() const;

 private:
  void StageResult(EInGameResourceType resource, HeroTier tier);

  std::string _resultSprite;
  std::string _resultBackground;
  bool _hasOutline = false;
  int _spriteCount = 0;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UISlotMachineSlot, CachedBehaviour, inGameResourceSprites, listBg)
};

// The reel of one cell: a fast cycle of random icons, stopped by the machine on the cell's staged icon, and
// the cell's four authored flourishes. It runs in game time, so pause and double speed reach it.
class SpinAnimationController final : public ember::Component {
 public:
  ember::Ref<UISlotMachineSlot> spinMachineSlot;
  ember::Ref<ember::anim::Feedback> feedbackIconSpinAnim;    // while the reel runs
  ember::Ref<ember::anim::Feedback> feedbackIconSpinResult;  // when it stops
  ember::Ref<ember::anim::Feedback> feedbackIconScale;       // Common and Rare result
  ember::Ref<ember::anim::Feedback> feedbackSpecialResult;   // Epic and Legend result
  float spinSpeed = 0.06f;                                   // seconds between two icons
  float spinDuration = 6;            // seconds after which a reel nobody stopped stands still
  float specialResultDelay = 0.25f;  // the machine's pause after a cell's special result

  void SpinByCoroutine();
  void ShowFinalResult();
  void PlayResultAnim();
  void PlaySpecialResultAnim();
  void ShowFailedSpin() {}
  bool IsSpinning() const { return _isSpinning; }
  float SpinResultDuration() const;
  float SpecialResultDuration() const;

 private:
  ember::Task<void> StartSpinByCoroutine();
  void StopReel();

  ember::Task<void> _coSpin;
  bool _isSpinning = false;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(SpinAnimationController, ember::Component, spinSpeed, spinDuration, specialResultDelay)
};

}  // namespace emberwall
