/*
 * Draws the two recon pop-ups and turns their buttons into claims on the player's saved recon
 * data. The first redraws its rewards when the recon reward event fires and its timer on every
 * Update. Its quick recon button closes it and opens the second, whose closing leads back to the
 * first. Both ways of paying a quick recon follow one order: consume a use, grant and save, show
 * the recap, report it, then redraw what is left for the day.
 */
#include "lobby/quests/canvas_recon_reward.h"

#include <memory>

#include "battle/flow/run_screens.h"
#include "config/global_data_config_loader.h"
#include "config/recon_global_data_config.h"
#include "foundation/extension_text.h"
#include "foundation/localization.h"
#include "foundation/number_text.h"
#include "foundation/text_arguments.h"
#include "foundation/time_helper.h"
#include "foundation/time_manager_utc.h"
#include "lobby/quests/daily_login_manager.h"
#include "lobby/shop/canvas_get_energy.h"
#include "player/recon_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/ui_game_resource.h"
#include "shell/game_event_analytics.h"
#include "shell/game_service_manager.h"
#include "shell/rewarded_ad.h"

namespace emberwall {
namespace {

// Null while there is no save data or no recon section in it, so each caller fetches it anew and
// checks.
ReconData* Recon() {
  UserData* data = UserResource::Data();
  return data ? data->ReconData.get() : nullptr;
}

const ReconGlobalDataConfig* Rules() { return GlobalDataConfigLoader::Ins().ReconGlobalDataConfig(); }

// The string `key` of the lobby table with its one "{0}" filled.
std::string LobbyText(std::string_view key, std::string_view fallback, const std::string& value) {
  return FillArguments(ExtensionLocalization::GetString("Lobby", key, fallback), {value});
}

// The callers' grant runs while this argument is evaluated, so the save below already includes
// both the consumed use and the rewards. Saving comes before the empty check because the recon
// state can have changed even when nothing was paid.
void ShowGranted(const GameResourceList& granted) {
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData("ClaimRecon");
  if (granted.empty()) return;
  if (CanvasRewardRecap* recap = UIManager::Ins().OpenUI<CanvasRewardRecap>())
    recap->ShowRewardRecap(granted);
}

}  // namespace

// ---- The recon

void CanvasReconReward::OnInit() {
  CanvasTooltip::OnInit();
  ember::Lifetime life(*this);
  if (btnClaim) btnClaim->onClick.Add(life, [this] { OnClickClaim(); });
  if (btnClose) btnClose->onClick.Add(life, [this] { CloseDirectly(); });
  if (btnQuickRecon) btnQuickRecon->onClick.Add(life, [this] { OnclickQuickRecon(); });
  UserResource::OnReconRewardChange().Add(life, [this] { Refresh(); });
  UpdateTimer();
  SetPerHourReward();
  Refresh();
}

void CanvasReconReward::Update() { UpdateTimer(); }

void CanvasReconReward::OnDisable() {
  if (GameObjectPoolController* pool = resourcePoolController.Get()) pool->DisableAllObjectInPool();
  CanvasTooltip::OnDisable();
}

// ShowGathered only adds cells, so without switching the old ones off first a second call would
// list the rewards twice.
void CanvasReconReward::Refresh() {
  if (GameObjectPoolController* pool = resourcePoolController.Get()) pool->DisableAllObjectInPool();
  ShowGathered();
}

void CanvasReconReward::ShowGathered() {
  const ReconData* recon = Recon();
  // A missing save counts as empty: the gathering text shows and the claim button is off.
  const bool empty = !recon || recon->GameResources.empty();
  if (txtGathering) txtGathering->GetNode().SetActive(empty);
  if (btnClaim) btnClaim->SetInteractable(!empty);
  if (empty) return;
  GameObjectPoolController* pool = resourcePoolController.Get();
  if (!pool) return;
  // The pool gets its template and container on the first draw that needs them; later draws keep
  // what was set.
  if (!pool->Prefab() && cellPrefab) {
    pool->SetPrefab(*cellPrefab);
    if (cellParent) pool->SetContainer(*cellParent);
  }
  if (!pool->Prefab()) return;
  for (const GameResourcePtr& reward : recon->GameResources) {
    if (!reward) continue;
    // A random hero piece is shown only as the item that names its tier.
    if (reward->IsType(EResourceType::RandomHeroPiece) &&
        !std::dynamic_pointer_cast<GameResourceRandomHeroPiece>(reward))
      continue;
    ember::Node& cell = pool->GetObjectFromPool();
    cell.SetActive(true);
    if (auto* shown = cell.GetComponent<UIGameResource>()) shown->Setup(ShownResourceOf(*reward));
  }
}

void CanvasReconReward::UpdateTimer() {
  const ReconData* recon = Recon();
  const ReconGlobalDataConfig* rules = Rules();
  ember::ui::Label* text = txtTimer.Get();
  if (!recon || !rules || !text) return;
  TimeSpan elapsed = TimeManagerUTC::UtcNow() - recon->ReconStartTime;
  // A clock set back before the window began shows no time gathered, never a negative one.
  if (elapsed.ticks < 0) elapsed = TimeSpan{};
  // The cap itself already counts as full: with a maxTimeReward of 28800 seconds, 28799 still
  // shows the running time and 28800 shows "Max".
  if (elapsed.TotalSeconds() >= rules->maxTimeReward)
    text->SetText(ExtensionLocalization::GetString("Lobby", "ReconMax", "Max"));
  else
    text->SetText(TimeHelperUtc::FormatCountdown(elapsed));
}

void CanvasReconReward::SetPerHourReward() {
  const ReconGlobalDataConfig* rules = Rules();
  // A zero interval would make the division below divide by zero.
  if (!rules || rules->smallRewardInterval <= 0) return;
  // The configured amount is for one interval, so dividing by the interval's length in hours gives
  // the hourly rate. With 1800 seconds the length is 0.5, and 900 per interval becomes 1800 per
  // hour.
  const float hours_per_interval = static_cast<float>(rules->smallRewardInterval) / 3600.0f;
  auto per_hour = [&](EResourceType type) {
    const BigNumber raised = ReconData::RewardAmount(type, rules->GetAmountByResourceType(type));
    return GroupThousands((raised / BigNumber(hours_per_interval)).ToInt());
  };
  if (lseGoldPerHour)
    lseGoldPerHour->SetText(LobbyText("ReconPerHour", "{0}/h", per_hour(EResourceType::Gold)));
  if (lseXpPerHour) lseXpPerHour->SetText(LobbyText("ReconPerHour", "{0}/h", per_hour(EResourceType::Exp)));
}

// Checks the list again instead of relying on the button's state. Nothing is redrawn here; that is
// left to the reward change subscription made in OnInit.
void CanvasReconReward::OnClickClaim() {
  const ReconData* recon = Recon();
  if (!recon || recon->GameResources.empty()) return;
  ShowGranted(UserResource::ClaimRecon());
}

void CanvasReconReward::OnclickQuickRecon() {
  CloseDirectly();
  // Setup is what fills in the energy cost, the remaining counts and the button states, so it is
  // called on each opening from here.
  if (CanvasQuickRecon* quick = UIManager::Ins().OpenUI<CanvasQuickRecon>()) quick->Setup();
}

// ---- Quick recon

void CanvasQuickRecon::OnInit() {
  CanvasTooltip::OnInit();
  ember::Lifetime life(*this);
  if (btnReconAds) btnReconAds->onClick.Add(life, [this] { OnClickReconAds(); });
  if (btnReconEnergy) btnReconEnergy->onClick.Add(life, [this] { OnClickReconEnergy(); });
  if (btnClose) btnClose->onClick.Add(life, [this] { CloseDirectly(); });
}

void CanvasQuickRecon::Setup() {
  CanvasTooltip::Setup();
  SetupRemaining();
  const ReconGlobalDataConfig* rules = Rules();
  if (txtReconEnergy && rules) {
    // The first argument is the energy icon's text tag and the second the cost, so a cost of 15
    // reads as the icon followed by "x15".
    txtReconEnergy->SetText(FillArguments("{0}x{1}", {std::string(ToRichTextTag(EResourceType::Energy)),
                                                      std::to_string(rules->reconByEnergyCost)}));
  }
}

void CanvasQuickRecon::SetupRemaining() {
  const ReconData* recon = Recon();
  if (!recon) return;
  if (lseRemainingAds)
    lseRemainingAds->SetText(
        LobbyText("ReconLeftToday", "{0} left today", std::to_string(recon->QuickReconAdsRemaining)));
  if (lseRemainingEnergy)
    lseRemainingEnergy->SetText(
        LobbyText("ReconLeftToday", "{0} left today", std::to_string(recon->QuickReconEnergyRemaining)));
  // Counts and buttons are updated together, so a button goes dark along with the last use of its
  // kind.
  SetupButtonStates();
}

void CanvasQuickRecon::SetupButtonStates() {
  const ReconData* recon = Recon();
  if (btnReconAds) btnReconAds->SetInteractable(recon && recon->HasQuickReconAds());
  if (btnReconEnergy) btnReconEnergy->SetInteractable(recon && recon->HasQuickReconEnergy());
}

void CanvasQuickRecon::OnClickReconAds() {
  const ReconData* recon = Recon();
  if (!recon || !recon->HasQuickReconAds()) return;
  GameServiceManager* services = GameServiceManager::Find();
  // Without the service manager there is no online check to go through, so the ad is asked for
  // directly.
  if (!services) {
    ShowReconAd();
    return;
  }
  // The action may run later, so it holds a Ref and tests it instead of capturing the bare pointer
  // to this screen.
  services->ExecuteOnlineAction(ember::Lifetime(*this), [self = ember::Ref<CanvasQuickRecon>(this)] {
    if (self) self->ShowReconAd();
  });
}

// No use is consumed here. That happens in ClaimReconAdsReward, so an ad that never reaches the
// callback costs the player nothing.
void CanvasQuickRecon::ShowReconAd() {
  ember::Ref<CanvasQuickRecon> self(this);
  ShowRewardedAd(self, isShowingReconAd, "quick_recon", [self] {
    if (self) self->ClaimReconAdsReward();
  });
}

void CanvasQuickRecon::ClaimReconAdsReward() {
  ReconData* recon = Recon();
  // The use is taken before anything is granted, and a failure ends the claim with no payout, no
  // analytics and no quest progress.
  if (!recon || !recon->TryConsumeQuickReconAds()) return;
  ShowGranted(UserResource::QuickRecon());
  TrackQuickReconClaimAnalytics("ads");
  DailyLoginManager::ReportAdWatched();
  SetupRemaining();
}

void CanvasQuickRecon::OnClickReconEnergy() {
  ReconData* recon = Recon();
  if (!recon || !recon->TryConsumeQuickReconEnergy()) {
    // Out of energy for a quick recon: the energy offer.
    if (IsScreenBuilt<CanvasGetEnergy>()) UIManager::Ins().OpenUI<CanvasGetEnergy>();
    return;
  }
  // Reached only after the consumption succeeded, so every payout here has been paid for.
  ShowGranted(UserResource::QuickRecon());
  TrackQuickReconClaimAnalytics("energy");
  SetupRemaining();
}

void CanvasQuickRecon::TrackQuickReconClaimAnalytics(std::string_view method) {
  ember::platform::AnalyticsFields fields;
  fields.emplace("method", std::string(method));
  GameEventAnalytics::Track("quick_recon_claim", fields);
}

// The close button and the back key both end here. The explicit Refresh is needed because the
// recon switches its cells off in OnDisable and its OnInit draws them only once.
void CanvasQuickRecon::CloseDirectly() {
  CanvasTooltip::CloseDirectly();
  if (CanvasReconReward* recon = UIManager::Ins().OpenUI<CanvasReconReward>()) recon->Refresh();
}

}  // namespace emberwall
