// One lucky gate: pay spirit for a chance to summon a random hero of the gate's tier. The gate checks that a
// hero of the tier would find a cell and that the run holds the cost, takes the cost, rolls its chance, and
// has the roster place the hero (giving the cost back when the board filled up meanwhile). It tells the lucky
// screen when its roll starts and ends, so that the other gates stay still meanwhile.
#pragma once

#include <string>

#include "config/in_game_lucky_global_data_config.h"
#include "engine/async/task.h"
#include "engine/core/math.h"
#include "foundation/big_number.h"
#include "presentation/cached_behaviour.h"

namespace ember::anim {
class Feedback;
}
namespace ember::ui {
class Button;
class Image;
class Label;
class SkeletonGraphic;
}  // namespace ember::ui

namespace emberwall {

class CanvasInGameLucky;

class UIInGameLuckySlot final : public CachedBehaviour {
 public:
  static constexpr const char* STR_SUCCESS = "YEA!!!";
  static constexpr const char* STR_FAILED_PLACEMENT = "Oh no!";
  static constexpr const char* STR_ANIM_START = "start";
  static constexpr const char* STR_ANIM_FAIL = "fail";
  static constexpr const char* STR_ANIM_REWARD = "reward";

  ember::Ref<ember::ui::Label> txtSoulRequire, txtPercentChance;
  ember::Ref<ember::Node> rtfText;  // where floating texts rise from
  ember::Ref<ember::ui::Image> imgIconSuccess;
  ember::Ref<ember::Node> imgIconGate;
  ember::Ref<ember::ui::Button> btnLucky;
  ember::Ref<ember::Node> goActionFail, goActionSuccess;
  ember::Ref<ember::anim::Feedback> animSuccessGate, animFailGate, animResetGate;
  ember::Ref<ember::ui::SkeletonGraphic> skeletonStart, skeletonReward, skeletonFail;  // optional
  std::string failureSound, successSound;
  ember::Vec2 _offset{100, 0};

  void Setup(const InGameLuckyDataConfig& data);
  void SetOwner(CanvasInGameLucky* owner);
  void OnClickLucky();
  void SetButtonInteractable(bool interactable);
  bool IsButtonInteractable() const;
  // The run holds the gate's price.
  bool CanPay() const;
  void PlayResetGate();
  void SetTextSoulRequire(const BigNumber& spirit);
  // Hooks the gate's authored sequences call by name.
  void ShowPanel();
  void PlayStartAnimation();
  void PlayFailAnimation();
  void PlayRewardAnimation();

  const InGameLuckyDataConfig* DataConfig() const { return dataConfig; }
  int SoulRequire() const { return soulRequire; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ReportRollEnded();
  void ResetGate();
  void ShowFailure();
  void SuccessPath();
  void TutorialPath();
  void ShowFloatingText(const std::string& text);
  void PlayKey(const ember::Ref<ember::ui::SkeletonGraphic>& skeleton, const char* key);
  ember::Task<> CelebrateLater();

  const InGameLuckyDataConfig* dataConfig = nullptr;
  int soulRequire = 0;
  ember::Ref<CanvasInGameLucky> _owner;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIInGameLuckySlot, CachedBehaviour, failureSound, successSound, _offset)
};

}  // namespace emberwall
