// One sub-chapter in the chapter selection: its picture and name, the three crowns with their missions, the
// first buff and debuff of its waves and the energy a play costs. A sub-chapter won before can be picked to
// replay, or played at once for its crowns.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "player/user_campaign_data.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"
#include "presentation/widgets/async_action_block.h"

namespace emberwall {

struct SubCampaignChapterDataConfig;

// A crown mission's line: its text, ticked and veiled once earned.
class UICrownMissionItem : public UIComponent {
 public:
  ember::Ref<ember::ui::Label> txtDescription;
  ember::Ref<ember::Node> imgCheck;
  ember::Ref<ember::Node> imgDisable;

  void Setup(const std::string& description, bool isCompleted);
  bool IsCompleted() const { return completed_; }

  DESCRIBE(UICrownMissionItem, UIComponent, txtDescription, imgCheck, imgDisable)

 private:
  bool completed_ = false;
};

class UISubCampaignChapterInfo : public UIComponent {
 public:
  std::vector<ember::Ref<ember::ui::Image>> imgCrowns;
  std::vector<ember::Ref<ember::ui::Image>> imgCrownsMissionItems;
  std::vector<ember::Ref<UICrownMissionItem>> missionItems;
  ember::Color cCrownEnabled{1, 0.82f, 0.29f, 1};
  ember::Color cCrownDisabled{0.36f, 0.33f, 0.48f, 1};
  ember::Color cUnlocked{1, 1, 1, 1};
  ember::Color cLocked{0.5f, 0.5f, 0.6f, 1};
  ember::Ref<ember::Node> goLock;
  ember::Ref<ember::Node> goDot;
  ember::Ref<ember::ui::Image> imgFrame;
  ember::Ref<ember::ui::Image> imgBackground;
  ember::Ref<ember::ui::Image> imgTopGround;
  ember::Ref<ember::Node> imgSelect;
  ember::Ref<ember::ui::Button> btnSelect;
  ember::Ref<ember::ui::Button> btnPlay;
  ember::Ref<ember::ui::Label> txtName;
  ember::Ref<ember::ui::Label> txtEnergy;
  ember::Ref<ember::ui::Label> txtBuff;
  ember::Ref<ember::ui::Label> txtDebuff;
  ember::Ref<ember::ui::Image> imgIconBuff;
  ember::Ref<ember::ui::Image> imgIconDebuff;
  ember::Ref<ember::Node> goBuff;
  ember::Ref<ember::Node> goDebuff;

  void Setup(int chapterId, const SubCampaignChapterDataConfig* row);
  // The cost at the multiplier chosen now, white while the energy covers it.
  void RefreshEnergy();
  void OnSelect(bool on);
  bool IsSelected() const { return selected_; }
  bool IsUnlockedByCampaignWin() const;
  bool IsThreeStar() const { return GetStarCount() > 2; }
  int GetStarCount() const;
  int GetEnergyConsumed() const;
  void SetStatus(EObjectStatus status);
  EObjectStatus Status() const { return status_; }
  int ChapterId() const { return chapterId; }
  int SubChapterId() const;
  const std::shared_ptr<UserSubChapterData>& Data() const { return data; }

  void OnClickSelect();
  void OnClickPlay();

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UISubCampaignChapterInfo, UIComponent, imgCrowns, imgCrownsMissionItems, missionItems,
           cCrownEnabled, cCrownDisabled, cUnlocked, cLocked, goLock, goDot, imgFrame, imgBackground,
           imgTopGround, imgSelect, btnSelect, btnPlay, txtName, txtEnergy, txtBuff, txtDebuff, imgIconBuff,
           imgIconDebuff, goBuff, goDebuff)

 private:
  void SetBuffs();
  void SetCrowns();
  void SetCrownsMissionItems();
  void TintCrowns(const std::vector<ember::Ref<ember::ui::Image>>& images);
  void SetMissionTexts();
  ember::Task<> PlayAsync();
  void PlayCrowmission();

  const SubCampaignChapterDataConfig* dataConfig = nullptr;
  std::shared_ptr<UserSubChapterData> data;
  int chapterId = 0;
  bool selected_ = false;
  EObjectStatus status_ = EObjectStatus::None;
  AsyncActionBlock _popupBlock;
};

}  // namespace emberwall
