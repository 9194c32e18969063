// The Artifact tab: every artifact of the table in a grid, best tier first, with its level and pieces when
// owned and greyed out when not; a tap opens its page. Below, the chest's craft button spends the keys held
// (up to the most one opening takes), the ad button opens it with one of today's ad views, and the info
// button shows the chest's chances by tier.
#pragma once

#include <memory>
#include <vector>

#include "config/shared_enums.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "foundation/big_number.h"
#include "foundation/game_events.h"
#include "presentation/cached_behaviour.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/ui_light_sweep.h"
#include "shell/rewarded_ad_offer.h"

namespace emberwall {

class AdsPurchaseSaveData;
class ArtifactSaveData;
struct ArtifactDataConfig;

// One artifact of the grid.
class UIArtifactSelector : public CachedBehaviour {
 public:
  static constexpr const char* StrLevelLocked = "0/0";
  // The home screen's Artifact tab follows it for its mark.
  static ember::Event<int>& OnViewedArtifact();

  ember::Ref<ember::Node> goNew;
  ember::Ref<ember::ui::Label> txtName;
  ember::Ref<ember::ui::Label> txtLevel;
  ember::Ref<ember::ui::Label> txtPiece;
  ember::Ref<ember::ui::Button> btnSelect;
  ember::Ref<ember::ui::Image> imgBg;
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::ui::Image> imgFill;
  ember::Ref<ember::Node> imgUpgrade;
  ember::Ref<ember::Node> goDime;
  ember::Ref<ember::Node> goLevel;
  ember::Ref<ember::Node> goProcess;
  ember::Ref<ember::Node> txtNotOwned;

  void Setup(const ArtifactDataConfig& data_config);
  void Refresh();
  void SetPieceRequire();
  void OnClickSelect();
  int ID() const { return id_; }
  bool IsUnlocked() const { return is_unlocked_; }

  DESCRIBE(UIArtifactSelector, CachedBehaviour, goNew, txtName, txtLevel, txtPiece, btnSelect, imgBg, imgIcon,
           imgFill, imgUpgrade, goDime, goLevel, goProcess, txtNotOwned)

 protected:
  void Awake() override;

 private:
  void WriteName();

  int id_ = 0;
  bool is_unlocked_ = false;
  std::shared_ptr<ArtifactSaveData> record_;
};

class CanvasArtifact : public UICanvas {
 public:
  ember::Ref<ember::ui::Rect> rectTfContainer;
  ember::Ref<ember::ui::Grid> gridLayoutGroup;
  ember::Ref<ember::ui::ScrollView> scrollRect;
  ember::Ref<ember::ui::Button> btnAds;
  ember::Ref<ember::ui::Button> btnCraft;
  ember::Ref<ember::ui::Button> btnInfo;
  ember::Ref<UIArtifactSelector> selectorPrefab;
  ember::Ref<ember::ui::Label> txtGachaByAdRemain;
  ember::Ref<ember::ui::Label> txtGachaByKeyRemain;
  ember::Ref<UILightSweep> lightSweepCraft;
  ember::Ref<UILightSweep> lightSweepAds;
  ember::Ref<ember::ui::Image> imgBtnAds;
  ember::Ref<ember::ui::Image> imgBtnCraft;
  float tutorialScrollDuration = 0.35f;
  ember::Vec2 tutorialArtifactHighlightPadding{32, 32};
  std::vector<ember::Ref<UIArtifactSelector>> selectorList;

  void OnInit() override;
  void OnClickGachaByKey();
  void OnClickGachaByAds();
  void ShowGachaAd();
  void GachaByAds();
  void GachaTutorial();
  void OnInfoClick();
  void Refresh(int id);
  void UpdateTextAdsRemain(int amount);
  void UpdateTextKeyGacha(const BigNumber& amount);
  UIArtifactSelector* GetArtifactSelector(int id) const;
  // Brings an artifact's cell into view (the tutorial's pointer, a newly unlocked artifact), then answers
  // where it stands (zero for an artifact without a cell).
  ember::Task<ember::Vec2> ScrollToArtifactAsync(int id, ember::CancellationToken token);
  ember::Vec2 GetArtifactHighlightSize(int id) const;
  ember::Vec2 CraftPos() const;

  // floor((width - margins + spacing) / (cell + spacing)), and 1 below 2.
  static int GridColumns(float width, float margin_left, float margin_right, float spacing, float cell);
  // The not-enough colour when `current` is below `amount` or below 1, else the buff colour.
  static std::string GetColorThenValue(int current, int amount);
  // The craft counter's text for `keys` held of `maximum`.
  static std::string KeyCounterText(const BigNumber& keys, int maximum);

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasArtifact, UICanvas, rectTfContainer, gridLayoutGroup, btnCraft, btnInfo, selectorPrefab,
           txtGachaByKeyRemain, tutorialScrollDuration, tutorialArtifactHighlightPadding)

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BuildGrid();
  void OnArtifactUpdate(const ArtifactUpdateSignal& signal);
  void FollowAdRecord();
  void OpenChest(int keys, int fixed_id);
  ember::Task<> ScrollToTargetAsync(ember::Ref<ember::Node> target, float duration,
                                    ember::CancellationToken token);

  int max_time_refresh_by_ads_ = 0;
  int maximum_key_ = 0;
  RewardedAdOffer gacha_ad_;
  bool built_ = false;
  SignalEvent<ArtifactUpdateSignal>::Handle artifact_update_;
  std::weak_ptr<AdsPurchaseSaveData> followed_record_;
  ember::CancellationSource reveal_scroll_;
  ember::ListenerId followed_views_;
};

}  // namespace emberwall
