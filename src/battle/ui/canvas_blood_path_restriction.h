// The blood path's restriction roll: the run's debuffs, drawn by the path's service, revealed as a spin (a
// view of as many cells as there are debuffs, each flickering through the debuff icons until it stops on
// its own), then one description line each, then the close button, which starts the run, and the reroll,
// paid by a rewarded ad, which draws a new set of the same size and plays the reveal again. Neither button
// is shown or live until a reveal has ended, so no tap cuts a reveal short.
#pragma once

#include <string>
#include <vector>

#include "config/blood_path_global_data_config.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "presentation/screens/ui_canvas.h"

namespace ember::ui {
class Button;
class Image;
class Label;
}  // namespace ember::ui

namespace emberwall {

class UtilityFeedback;

// One cell of a spin view.
class UIBloodPathDebuff final : public UIComponent {
 public:
  ember::Ref<ember::Node> tfRoot;
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<UtilityFeedback> spinAnim, resultAnim;

  void Setup(const BloodPathDebuffDataConfig* config) { _config = config; }
  void PlayAnimSpin();
  // Stops on the cell's own debuff.
  void PlayAnimResult();
  // A random debuff icon of the open restriction screen: what the spin animation calls while it runs.
  void RandomiseIcon();
  const BloodPathDebuffDataConfig* Config() const { return _config; }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIBloodPathDebuff, UIComponent)

 private:
  const BloodPathDebuffDataConfig* _config = nullptr;
};

// A spin view: its cells, each given one debuff in order.
class UIBloodPathSpinDebuff final : public UIComponent {
 public:
  std::vector<ember::Ref<UIBloodPathDebuff>> uiBloodPathDebuffs;
  float delayBetweenAppear = 0.3f;  // seconds between two cells stopping

  void Setup(const std::vector<const BloodPathDebuffDataConfig*>& configs);
  // Each cell in turn shows and stops on its debuff.
  ember::Task<> ShowDebuffRecapAsync();

  DESCRIBE(UIBloodPathSpinDebuff, UIComponent, uiBloodPathDebuffs, delayBetweenAppear)

 private:
  std::vector<const BloodPathDebuffDataConfig*> dataConfigs;
};

// One description line: hidden until its turn comes.
class UIBloodPathDebuffDescription final : public UIComponent {
 public:
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::ui::Label> txtDesc;
  ember::Ref<ember::Node> root;
  ember::Ref<UtilityFeedback> utilityFeedback;

  void Setup(const BloodPathDebuffDataConfig* config);
  void PlayAnimAppearAsync();

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIBloodPathDebuffDescription, UIComponent)
};

class CanvasBloodPathRestriction : public UICanvas {
 public:
  // The i-th, from 0, is the spin view for i + 1 debuffs.
  std::vector<ember::Ref<ember::Node>> spinDebuffPrefab;
  ember::Ref<ember::Node> debuffDescriptionPrefab;
  ember::Ref<ember::Node> tfSpinDebuffContainer, tfDebuffDescriptionContainer;
  ember::Ref<ember::ui::Button> btnClose, btnReroll;
  ember::Ref<ember::ui::Label> txtRerollCost;
  ember::Ref<UtilityFeedback> fbButton;
  float delayShowSpinResult = 1, delayShowDebuffDescription = 0.3f, delayBetweenAppear = 0.3f,
        delayShowButton = 0.3f;

  using UICanvas::Setup;
  void Setup(const std::vector<EBloodPathDebuff>& debuffsType);
  void Refresh(const std::vector<EBloodPathDebuff>& debuffsType);
  std::string PickRandomIcon() const;
  void RefreshDebuff();
  void ShowRerollAd();
  void ClaimRerollAdReward();
  // Starts the run: the in-run row of debuff icons, then the debuffs act and the first wave comes.
  void CloseDirectly() override;

  // The reveal has ended and the buttons take taps.
  bool IsRevealed() const { return revealed_; }
  UIBloodPathSpinDebuff* SpinDebuff() const { return spinDebuff.Get(); }
  const std::vector<ember::Ref<UIBloodPathDebuffDescription>>& DebuffDescriptions() const {
    return debuffDescriptions;
  }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasBloodPathRestriction, UICanvas, delayShowSpinResult, delayShowDebuffDescription,
           delayBetweenAppear, delayShowButton)

 private:
  ember::Task<> ShowDebuffAsync();
  void SetButtonsLive(bool live);

  std::vector<std::string> icons;
  ember::Ref<UIBloodPathSpinDebuff> spinDebuff;
  std::vector<ember::Ref<UIBloodPathDebuffDescription>> debuffDescriptions;
  std::vector<EBloodPathDebuff> debuffs;
  std::vector<const BloodPathDebuffDataConfig*> debuffDataConfigs;
  ember::CancellationSource _cts;
  bool _isShowingRerollAd = false;
  bool revealed_ = false;
  bool closed_ = false;
};

}  // namespace emberwall
