// The screen of the home screen's Lobby tab, from which the player starts a campaign run: the selected
// sub-chapter, the reward multiplier that multiplies both the energy cost and the rewards, and the play
// button. Around it stand the lobby's entry buttons, each shown once its feature opens.
#pragma once

#include "config/feature_unlock.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "foundation/big_number.h"
#include "foundation/game_enums.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/async_action_block.h"

namespace emberwall {

struct FeatureUnlockEvent;
class UIMainMenuFeature;

class CanvasMainMenu : public UICanvas {
 public:
  ember::Ref<ember::ui::Label> txtEnergyConsumedPerPlay;
  ember::Ref<ember::ui::Label> txtReward;
  ember::Ref<ember::ui::Label> txtChapter;
  ember::Ref<ember::ui::Label> txtBestWave;
  ember::Ref<ember::Node> goX2Speed;
  ember::Ref<ember::Node> goRecruit;
  ember::Ref<ember::Node> goDungeon;
  ember::Ref<ember::Node> goChapterReward;
  ember::Ref<ember::Node> goWaveReward;
  ember::Ref<ember::Node> goRecon;
  ember::Ref<ember::Node> goCrown;
  ember::Ref<UIMainMenuFeature> feature;  // the column of feature buttons
  EGamePlayMode btnPlayMode = EGamePlayMode::Campaign;

  void OnInit() override;

  // The play rule.
  void OnClickPlay();
  void PlaySelectedMode();
  BigNumber GetCurrentRewardMultiplier();
  BigNumber EnergyCost();
  void OnMinusMultiplierClick();
  void OnPlusMultiplierClick();
  void SetupRewardMulti();
  void SetTextReward();
  void SetEnergyConsumedText();
  void SetChapterInfo();
  EGamePlayMode GetBtnPlayMode() const;

  // The entry buttons.
  void OnClickChapterReward();
  void OnClickSetting();
  void OnClickRecruit();
  void OnClickDungeon();
  void OnClickCrown();

  void ApplyFeatureGates();
  static bool AnyDungeon();
  static bool AnyChapterReward();

  int CurrentRewardMultiplierIndex() const { return _currentRewardMultiplier; }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasMainMenu, UICanvas, btnPlayMode)

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnFeatureUnlocked(FeatureUnlockEvent event);
  ember::Task<> PlayAsync();

  int _currentRewardMultiplier = 0;
  AsyncActionBlock _popupBlock;
  ember::ListenerId unlock_listener_;
  double since_ = 0;
};

}  // namespace emberwall
