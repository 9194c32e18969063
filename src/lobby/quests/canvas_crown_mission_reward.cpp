/*
 * Runs the two crown screens: one lists the missions with the crown total, the other lists the
 * rewards that crowns unlock. Neither keeps its own crown counts; both read them from the campaign
 * save through the small helpers at the top, which give 0 when the data is absent. On the reward
 * screen, EnsureRewardItems builds the rows and Refresh has each row work out its status again.
 * Both screens listen to OnClaimedCrowRewards, which is how a claim made from one row reaches the
 * other rows and the notification dot.
 */
#include "lobby/quests/canvas_crown_mission_reward.h"

#include <algorithm>

#include "config/campaign_crown_mission_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/async/waits.h"
#include "engine/data/clone.h"
#include "engine/ui/rect.h"
#include "foundation/extension_text.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_resource.h"
#include "player/user_resource_manager.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/ui_anim/pop_in_sequence.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

const UserCampaignData* Campaign() {
  UserData* data = UserResource::Data();
  return data ? data->CampaignData.get() : nullptr;
}
int OwnedCrowns() {
  const UserCampaignData* campaign = Campaign();
  return campaign ? campaign->GetTotalCrowns() : 0;
}
int ClaimedCrowns() {
  const UserCampaignData* campaign = Campaign();
  return campaign ? campaign->ClaimedCrowns.Value() : 0;
}
const CampaignCrownMissionGlobalDataConfig* Crowns() {
  return GlobalDataConfigLoader::Ins().CampaignCrownMissionConfig();
}
int CrownsNeeded() {
  const CampaignCrownMissionGlobalDataConfig* crowns = Crowns();
  return crowns ? crowns->GetTotalCrownRequired() : 0;
}

}  // namespace

// ---- Mission rows

void UICrownMissionInfo::Setup(const CampaignCrownMissionDataConfig& mission) {
  // The mission is kept by address so OnLanguageChanged can fetch its description again in the new
  // language. The config table must therefore outlive the row.
  config = &mission;
  if (txtDescription) txtDescription->SetText(mission.GetDescription());
}

void UICrownMissionInfo::OnLanguageChanged(ELanguage language) {
  UIComponent::OnLanguageChanged(language);
  if (config) Setup(*config);
}

// ---- Reward rows

void UICrownMissionReward::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UICrownMissionReward::lightSweep>("lightSweep", true));
}

void UICrownMissionReward::Awake() {
  UIComponent::Awake();
  // Hooked up once here and not in Setup, so setting a row up again does not stack a second claim
  // on the button.
  if (btnClaim) btnClaim->onClick.Add(ember::Lifetime(*this), [this] { OnClickClaim(); });
}

void UICrownMissionReward::OnDestroy() {
  ClearRewards();
  UIComponent::OnDestroy();
}

void UICrownMissionReward::Setup(int crowns, const GameResourceList& rewards) {
  // Must be set before Refresh, which compares the crown counts with it.
  crownRequired = crowns;
  if (txtCrownRequired) txtCrownRequired->SetText(std::to_string(crowns));
  SetupRewards(rewards);
  Refresh();
}

void UICrownMissionReward::SetupRewards(const GameResourceList& rewards) {
  // Clearing comes before the check, so a row without a container or prefab ends up empty and does
  // not keep old cells.
  ClearRewards();
  if (!tfResource || !uiGameResourcePrefab) return;
  for (const GameResourcePtr& reward : rewards) {
    if (!reward) continue;
    ember::Node& made = ember::Clone(*uiGameResourcePrefab, *tfResource);
    made.SetActive(true);
    if (auto* cell = made.GetComponent<UIGameResource>()) {
      cell->Setup(ShownResourceOf(*reward));
      uiGameResources.push_back(cell);
    }
  }
}

void UICrownMissionReward::ClearRewards() {
  for (const ember::Ref<UIGameResource>& cell : uiGameResources) {
    // A cell may already be gone, for example along with its parent node, so each reference is
    // checked before use.
    if (UIGameResource* live = cell.Get()) {
      live->GetNode().SetActive(false);
      live->GetNode().Destroy();
    }
  }
  uiGameResources.clear();
}

// ClaimedCrowns is a mark on the crown scale, not a count of rewards: rows at or below it are
// paid. With 25 crowns owned and a mark of 10, the rows for 10, 20 and 30 become Claimed,
// Claimable and NotClaimable. Claimed is tested first because a paid row usually meets the owned
// test as well.
void UICrownMissionReward::Refresh() {
  if (ClaimedCrowns() >= crownRequired)
    SetStatus(ERewardStatus::Claimed);
  else if (OwnedCrowns() >= crownRequired)
    SetStatus(ERewardStatus::Claimable);
  else
    SetStatus(ERewardStatus::NotClaimable);
}

void UICrownMissionReward::SetStatus(ERewardStatus newStatus) {
  status = newStatus;
  const bool claimable = newStatus == ERewardStatus::Claimable;
  switch (newStatus) {
    case ERewardStatus::Claimed:
    case ERewardStatus::Claimable:
    case ERewardStatus::NotClaimable: break;
    // Any other status is stored but leaves the row looking as it did.
    default: return;
  }
  SetShown(goLight, claimable);
  SetShown(goDimed, newStatus == ERewardStatus::Claimed);
  SetShown(btnClaim, claimable);
  SetShown(btnNotClaim, newStatus == ERewardStatus::NotClaimable);
  SetLeftCrownSprite(newStatus == ERewardStatus::NotClaimable ? 1 : 0);
  if (UILightSweep* sweep = lightSweep.Get()) claimable ? sweep->PlayLightSweep() : sweep->StopLightSweep();
}

void UICrownMissionReward::SetLeftCrownSprite(int index) {
  // An index with no sprite leaves the current one in place, so `bgLeft` may hold fewer than the
  // two sprites SetStatus asks for.
  if (!imgLeftCrown || index < 0 || index >= static_cast<int>(bgLeft.size())) return;
  imgLeftCrown->SetSprite(bgLeft[index]);
}

void UICrownMissionReward::OnClickClaim() {
  if (status != ERewardStatus::Claimable) return;
  // The call names no row, so tapping any claimable row makes the same request and the recap shows
  // whatever was granted. This row does not change its own look here; that follows when the
  // screen's Refresh runs.
  GameResourceList granted = UserResourceManager::Ins().ClaimAllCrownRewards();
  if (granted.empty()) return;
  if (CanvasRewardRecap* recap = UIManager::Ins().OpenUI<CanvasRewardRecap>())
    recap->ShowRewardRecap(granted);
}

// ---- The missions

void CanvasCrownMissionInfo::OnInit() {
  UICanvas::OnInit();
  ember::Lifetime life(*this);
  if (btnClose) btnClose->onClick.Add(life, [this] { CloseDirectly(); });
  if (btnCrown) btnCrown->onClick.Add(life, [this] { OnClickOpenReward(); });
  const CampaignCrownMissionGlobalDataConfig* crowns = Crowns();
  if (crowns && crowns->campaignCrownMissionDataConfigs && uiCrownMissionInfoPrefab && tfContainer) {
    for (const CampaignCrownMissionDataConfig& mission : *crowns->campaignCrownMissionDataConfigs) {
      ember::Node& made = ember::Clone(*uiCrownMissionInfoPrefab, *tfContainer);
      made.SetName("mission" + std::to_string(mission.id));
      made.SetActive(true);
      if (auto* row = made.GetComponent<UICrownMissionInfo>()) row->Setup(mission);
    }
  }
  if (txtCrown) {
    txtCrown->SetText(std::string(ToRichTextTag(EResourceType::Crown)) + std::to_string(OwnedCrowns()) + "/" +
                      std::to_string(CrownsNeeded()));
  }
  UserResourceManager::OnClaimedCrowRewards().Add(
      life, [this](bool claimed, const std::string& from) { HandleEventClaimedCrownRewards(claimed, from); });
  // The event reports only later claims, so the handler is called once by hand to give the dot its
  // first state. It ignores both arguments, so the values passed do not matter.
  HandleEventClaimedCrownRewards(false, "");
}

void CanvasCrownMissionInfo::HandleEventClaimedCrownRewards(bool, const std::string&) {
  const UserCampaignData* campaign = Campaign();
  if (UINotification* dot = notification.Get())
    dot->ShowNotification(campaign && campaign->HasUnClaimedCrownReward());
}

bool CanvasCrownMissionInfo::IsOutOfTotalCrowns() { return OwnedCrowns() >= CrownsNeeded(); }

void CanvasCrownMissionInfo::OnClickOpenReward() { UIManager::Ins().OpenUI<CanvasCrownMissionReward>(); }

// ---- The rewards

void CanvasCrownMissionReward::OnInit() {
  UICanvas::OnInit();
  if (btnClose) btnClose->onClick.Add(ember::Lifetime(*this), [this] { CloseDirectly(); });
  UserResourceManager::OnClaimedCrowRewards().Add(ember::Lifetime(*this),
                                                  [this](bool, const std::string&) { Refresh(); });
  Refresh();
}

void CanvasCrownMissionReward::Open() {
  UICanvas::Open();
  // OnInit's refresh may be out of date by the time the screen opens, as crowns can be earned in
  // between. The statuses must also be current before PlayOpenItemsAsync looks for a claimable
  // row.
  Refresh();
  PlayOpenItemsAsync();
}

ember::Task<> CanvasCrownMissionReward::PlayOpenItemsAsync() {
  // The screen may be destroyed during the one-frame wait. The reference is checked afterwards,
  // and from there on the code goes through `self`, not `this`.
  ember::Ref<CanvasCrownMissionReward> self(this);
  co_await ember::Frames(1);
  if (!self) co_return;
  self->ScrollToNearestClaimable();
  self->PlayItemScaleSequence();
}

void CanvasCrownMissionReward::EnsureRewardItems() {
  const CampaignCrownMissionGlobalDataConfig* crowns = Crowns();
  const auto* rows = crowns ? &crowns->campaignCrownMissionRewardDataConfigs : nullptr;
  const int count = rows && *rows ? static_cast<int>((*rows)->size()) : 0;
  // Rows are rebuilt only when the table's row count changes, which lets Refresh call this freely
  // without losing the existing widgets. The count includes table rows with no rewards, which get
  // no widget: eight rows of which two are empty give six widgets and a stored count of 8.
  if (count == lastRewardDataCount) return;
  lastRewardDataCount = count;
  for (const ember::Ref<UICrownMissionReward>& row : uiMissionRewards) {
    if (UICrownMissionReward* live = row.Get()) {
      live->GetNode().SetActive(false);
      live->GetNode().Destroy();
    }
  }
  uiMissionRewards.clear();
  // A missing table also gives a count of 0, so past this line `**rows` can be read.
  if (!content || !rowPrefab || count < 1) return;
  std::vector<const CampaignCrownMissionRewardDataConfig*> sorted;
  for (const CampaignCrownMissionRewardDataConfig& row : **rows) {
    if (!row.Rewards().empty()) sorted.push_back(&row);
  }
  // GetNearestClaimableReward takes the first match, so it needs the rows in rising order of
  // crowns.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto* a, const auto* b) { return a->crownRequired < b->crownRequired; });
  for (const CampaignCrownMissionRewardDataConfig* row : sorted) {
    ember::Node& made = ember::Clone(*rowPrefab, *content);
    made.SetName("crown" + std::to_string(row->crownRequired));
    made.SetActive(true);
    if (auto* reward = made.GetComponent<UICrownMissionReward>()) {
      reward->Setup(row->crownRequired, row->Rewards());
      uiMissionRewards.push_back(reward);
    }
  }
}

void CanvasCrownMissionReward::Refresh() {
  EnsureRewardItems();
  if (txtCrownOwned)
    txtCrownOwned->SetText(std::to_string(OwnedCrowns()) + "/" + std::to_string(CrownsNeeded()));
  for (const ember::Ref<UICrownMissionReward>& row : uiMissionRewards) {
    if (UICrownMissionReward* live = row.Get()) live->Refresh();
  }
}

// Relies on statuses set by an earlier Refresh. If no row is claimable, it picks the first one
// above the claimed mark: with rows 10, 20 and 30, a mark of 10 and 15 crowns owned, that is row
// 20. Once all are claimed it answers the last row, and null when there are no rows.
UICrownMissionReward* CanvasCrownMissionReward::GetNearestClaimableReward() const {
  UICrownMissionReward* last = nullptr;
  for (const ember::Ref<UICrownMissionReward>& row : uiMissionRewards) {
    if (UICrownMissionReward* live = row.Get(); live && live->Status() == ERewardStatus::Claimable)
      return live;
  }
  const int claimed = ClaimedCrowns();
  for (const ember::Ref<UICrownMissionReward>& row : uiMissionRewards) {
    if (UICrownMissionReward* live = row.Get()) {
      if (claimed < live->CrownRequired()) return live;
      last = live;
    }
  }
  return last;
}

void CanvasCrownMissionReward::ScrollToNearestClaimable() {
  ember::ui::ScrollView* view = scrollRect.Get();
  UICrownMissionReward* target = GetNearestClaimableReward();
  if (!view || !target) return;
  // Newly made rows have no settled place until the content is laid out, so this comes before
  // scrolling to one of them.
  if (auto* rect = content ? content->GetComponent<ember::ui::Rect>() : nullptr) rect->Rebuild();
  view->ScrollToShow(target->GetNode());
}

void CanvasCrownMissionReward::PlayItemScaleSequence() {
  std::vector<ember::Node*> rows;
  // A row that is gone still takes a place in the list as null, so the others keep their positions
  // in the sequence.
  for (const auto& row : uiMissionRewards) rows.push_back(row ? &row->GetNode() : nullptr);
  PlayPopInSequence(rows, itemScaleAnimDuration, itemScaleAnimInterval, item_tweens_);
}

}  // namespace emberwall
