// One card on the card choice: its banner in the card's colour, icon, title plate, name and description. It
// grows in when the screen reveals it, springs up when picked (and hands its effect to the run), fades away
// when another card is picked, and can be locked shut by the blood path's card lock.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "presentation/cached_behaviour.h"

namespace ember::ui {
class Button;
class Image;
class Label;
class SkeletonGraphic;
}  // namespace ember::ui

namespace emberwall {

struct InGameCardDataConfig;
class InGameCardEffect;
class UtilityFeedback;

class UIInGameCard final : public CachedBehaviour {
 public:
  static constexpr const char* STR_LOCK_START = "start";
  static constexpr const char* STR_LOCK_LOOP = "loop";

  ember::Ref<ember::Node> tfRoot;
  ember::Ref<ember::ui::Button> btnChoose;
  ember::Ref<ember::ui::Image> imgBanner, imgIcon, imgTitle;
  ember::Ref<ember::ui::Label> txtName, txtDescription;
  ember::Ref<UtilityFeedback> feedbackHide;
  ember::Ref<ember::ui::SkeletonGraphic> sgLock;
  ember::Ref<ember::Node> dimed;
  // Indexed by ECardTier: None 0, Common 1 ... Mythic 5.
  std::vector<std::string> spritesBanner;
  float animShowDuration = 0.25f;
  std::string animShowEase = "out-back";
  float animChooseDuration = 0.12f;
  std::string animChooseEase = "out-quad";
  float scaleUpAmount = 1.12f;

  // Fills the card from its row, shrinks it to nothing and makes its effect; it is not tappable yet.
  void Setup(const InGameCardDataConfig& data);
  void OnShow();
  void OnHide();
  void SetInteractable(bool isInteractable);
  bool IsInteractable() const;
  void SetDimed(bool isDimed);
  void LockCard();
  bool IsLocked() const { return _isLocked; }
  void OnClickChooseCard();

  const InGameCardDataConfig* DataConfig() const { return dataConfig; }
  const std::shared_ptr<InGameCardEffect>& Effect() const { return _inGameCardEffect; }

 protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnChoose();
  void KillTweens();

  const InGameCardDataConfig* dataConfig = nullptr;
  std::shared_ptr<InGameCardEffect> _inGameCardEffect;
  ember::Tween _showTween;
  ember::Tween _chooseSequence;
  bool _isLocked = false;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIInGameCard, CachedBehaviour, spritesBanner, animShowDuration, animShowEase, animChooseDuration,
           animChooseEase, scaleUpAmount)
};

}  // namespace emberwall
