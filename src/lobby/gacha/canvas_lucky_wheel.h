// The first lucky wheel's screens: the wheel with its multiplier pages, its stage bar and the spin (a spin
// costs the token price times the page's multiplier, fills stage experience and pays each stage completed;
// a More slice spins again for nothing), and the notice of an event's end. They play on the manager's state,
// which the lobby does not hold, and no screen of the lobby opens them.
#pragma once

#include <memory>
#include <vector>

#include "battle/ui/ui_notify_text.h"
#include "config/wheel_of_fortune_global_data_config.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/skeleton_graphic.h"
#include "lobby/gacha/lucky_wheel_widgets.h"
#include "presentation/anim/skeleton_controller_graphic.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/ui_light_sweep.h"

namespace emberwall {

class WheelOfFortuneData;

class CanvasLuckyWheel : public UICanvas {
 public:
  static constexpr const char* STR_OPEN = "open";
  static constexpr const char* STR_OPEN_IDLE = "open_idle";
  static constexpr const char* STR_CLOSE = "close";
  static constexpr const char* STR_CLOSE_IDE = "close_idle";
  static constexpr const char* STR_REWARD = "reward";

  ember::Ref<ember::ui::Button> btnSpin;
  std::string spriteEnough;
  std::string spriteNotEnough;
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> btnSpinGuide;
  ember::Ref<ember::ui::Button> btnRewardPreview;
  ember::Ref<ember::Node> popupSpinGuide;
  ember::Ref<ember::Node> popupRewardPreview;
  ember::Ref<LocalizeStringEvent> textOwnedCoinWheelLse;
  ember::Ref<ember::ui::Label> textSpinCoinWheel;
  ember::Ref<ember::ui::Label> textTimeLeft;
  ember::Ref<LuckyWheelController> lWController;
  ember::Ref<LuckyWheelStageController> lwStageController;
  ember::Ref<PageController> pageController;
  ember::Ref<UINotifyText> uINotifyText;
  ember::Ref<UILightSweep> lightSweep;
  // The lamps over the rim ("open" while it turns, "close" after), the light on the slice it stopped at and
  // the burst behind the wheel of a free spin ("reward" both).
  ember::Ref<ember::ui::SkeletonGraphic> rigLamps;
  ember::Ref<ember::ui::SkeletonGraphic> rigSlot;
  ember::Ref<ember::ui::SkeletonGraphic> rigBg;
  SkeletonControllerGraphic skeletonController;  // drives rigLamps
  SkeletonControllerGraphic skeletonSlot;        // drives rigSlot
  SkeletonControllerGraphic skeletonBg;          // drives rigBg

  void OnInit() override;
  void Spin();
  void SetScale(int page);
  void UpdateImageButtonSpin();
  // Adds stage experience: every stage it completes pays its reward (kept for the pop-up), the remainder
  // stays; nothing once the last stage is done.
  static void AddExpStage(WheelOfFortuneData& data, const WheelOfFortuneGlobalDataConfig& config, int value,
                          GameResourceList& granted);
  int Scale() const { return scale_; }
  BigNumber SpinPrice() const;

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasLuckyWheel, UICanvas, btnSpin, spriteEnough, spriteNotEnough, lWController,
           lwStageController, pageController)

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnSpinCompleted();
  void MoreSpin();
  void SetButtonsInteractable(bool on);
  void InitSkeletons();
  // Shows the rig and plays one of its registered clips; false when it has no rig or no such clip.
  static bool PlayOn(SkeletonControllerGraphic& rig, const char* clip, bool loop = false);
  void HideRig(const ember::Ref<ember::ui::SkeletonGraphic>& rig);
  // Turns the slice light to slice `index`, in the wheel's turning frame.
  void TurnSlotTo(int index);
  WheelOfFortuneData* Data() const;

  std::vector<LuckyWheelElement> elements_;
  GameResourceList rewards_;
  std::vector<int> scale_values_;
  EResourceType resource_type_price_ = EResourceType::FortuneToken;
  BigNumber price_ = BigNumber(50);
  int scale_ = 1;
  bool is_more_spin_ = false;
  bool counting_ = false;
  float timer_ = 0;
  float recap_delay_ = -1;
  std::shared_ptr<int> wallet_listener_;
};

class CanvasLuckyWheelNotify : public UICanvas {
 public:
  ember::Ref<ember::Node> goEndEvent;
  ember::Ref<ember::Node> goNewEvent;
  ember::Ref<ember::ui::Button> btnContinue;
  ember::Ref<ember::ui::Button> btnConfirm;
  ember::Ref<ember::ui::Label> textTimeLeft;

  void OnInit() override;
  void Open() override;

  DESCRIBE(CanvasLuckyWheelNotify, UICanvas, goEndEvent, goNewEvent, btnContinue, btnConfirm, textTimeLeft)

 protected:
  void OnDisable() override;
  void Update() override;

 private:
  bool counting_ = false;
  float timer_ = 0;
};

class CanvasWheelOfFortune : public UICanvas {
  DESCRIBE(CanvasWheelOfFortune, UICanvas)
};

// The time left in the first wheel's event, "--:--:--" without one.
std::string FirstWheelTimeLeft(const WheelOfFortuneData* data);

}  // namespace emberwall
