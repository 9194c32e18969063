#include "lobby/quests/canvas_daily_login.h"

#include <stdexcept>

#include "config/daily_login_global_data_config.h"
#include "foundation/localization.h"
#include "foundation/time_helper.h"
#include "lobby/quests/canvas_progress_reward_info.h"
#include "lobby/quests/daily_login_manager.h"
#include "lobby/quests/quest_text.h"
#include "lobby/quests/rewarded_ad.h"
#include "player/daily_login_calendar.h"
#include "player/user_data_manager.h"
#include "player/user_login_data.h"
#include "player/user_login_service.h"
#include "player/user_resource.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/shown_resource.h"
#include "shell/game_service_manager.h"
#include "shell/time_manager_utc.h"

namespace emberwall {
namespace {

void Show(const ember::Ref<ember::Node>& node, bool shown) {
  if (ember::Node* live = node.Get()) live->SetActive(shown);
}

int LoginDays() {
  const UserLoginData* login = DailyLoginManager::LoginData();
  return login ? login->GetTotalLoginDays() : 0;
}

}  // namespace

// ---- Day cells

void UIDailyLogin::UpdateTextDay() {
  if (ember::ui::Label* text = txtDay.Get()) {
    text->SetText(
        FillFirstArg(ExtensionLocalization::GetString("Lobby", "LoginDay", "Day {0}"), std::to_string(day)));
  }
}

void UIDailyLogin::SetStatus(ERewardStatus newStatus) {
  status = newStatus;
  switch (newStatus) {
    case ERewardStatus::Claimed: HandleStatusClaimed(); return;
    case ERewardStatus::NotClaimable: HandleStatusNotClaimable(); return;
    case ERewardStatus::Claimable: HandleStatusClaimable(); return;
    default: throw std::out_of_range("newStatus");
  }
}

void UIDailyLogin::HandleStatusClaimed() {
  Show(goClaimable, true);
  Show(goClaimed, true);
  Show(goTick, true);
  Show(goCurrentDay, false);
  if (ember::Node* root = tfRoot.Get()) root->SetScale({1, 1});
}

void UIDailyLogin::HandleStatusNotClaimable() {
  Show(goNotClaimable, true);
  Show(goClaimable, false);
  Show(goClaimed, false);
  Show(goTick, false);
  Show(goCurrentDay, false);
}

void UIDailyLogin::HandleStatusClaimable() {
  Show(goClaimable, true);
  Show(goCurrentDay, true);
  Show(goNotClaimable, false);
  Show(goClaimed, false);
  Show(goTick, false);
}

void UIDaily7Item::Setup(const DailyLoginDataConfig& config, int absolute_day) {
  dataConfig = &config;
  const DailyLoginGlobalDataConfig* table = DailyLoginManager::Config7();
  const UserDailyLogin7Data* data = DailyLoginManager::Login7Data();
  const int length = table && table->TotalReward() > 0 ? table->TotalReward() : 7;
  day = (absolute_day - 1) % length + 1;
  UpdateTextDay();
  for (std::size_t j = 0; j < uiGameResources.size(); ++j) {
    UIGameResource* cell = uiGameResources[j].Get();
    if (!cell) continue;
    const bool shown = j < config.rewards.size() && config.rewards[j];
    cell->GetNode().SetActive(shown);
    if (shown) cell->Setup(ShownResourceOf(*config.rewards[j]));
  }
  if (data) {
    SetStatus(data->IsClaimed(absolute_day)     ? ERewardStatus::Claimed
              : data->IsClaimable(absolute_day) ? ERewardStatus::Claimable
                                                : ERewardStatus::NotClaimable);
  }
  SetUpFrame(absolute_day);
}

std::string UIDaily7Item::GetFrameBgSprite(int absolute_day) const {
  if (liFrameBgSprites.size() < 3) return {};
  if (absolute_day % 7 == 0) return liFrameBgSprites[2];
  return liFrameBgSprites[absolute_day % 2 == 1 ? 0 : 1];
}

void UIDaily7Item::SetUpFrame(int absolute_day) {
  if (ember::ui::Image* frame = imgClaimable.Get()) {
    if (std::string sprite = GetFrameBgSprite(absolute_day); !sprite.empty()) frame->SetSprite(sprite);
  }
}

// ---- Milestones

void UIDailyLoginProgressReward::Awake() {
  UIProgressReward::Awake();
  WireClaim();
}

void UIDailyLoginProgressReward::Setup(const DailyLoginProgressStepDataConfig& config, int required_days) {
  stepDataConfig = &config;
  _day = required_days;
  if (txtRequired) txtRequired->SetText(std::to_string(required_days));
  const UserDailyLogin7Data* data = DailyLoginManager::Login7Data();
  if (LoginDays() < required_days)
    SetStatus(ERewardStatus::NotClaimable);
  else if (data && data->HasClaimedProgressDay(required_days))
    SetStatus(ERewardStatus::Claimed);
  else
    SetStatus(ERewardStatus::Claimable);
}

void UIDailyLoginProgressReward::OnClickClaim() {
  UserDailyLogin7Data* data = DailyLoginManager::Login7Data();
  if (!data || !stepDataConfig || data->HasClaimedProgressDay(_day)) return;
  UIManager& screens = UIManager::Ins();
  if (LoginDays() < _day) {
    auto* rect = GetNode().GetComponent<ember::ui::Rect>();
    CanvasProgressRewardInfo* bubble = screens.OpenUI<CanvasProgressRewardInfo>();
    if (bubble && rect) bubble->ShowProgressRewardInfo(stepDataConfig->reward, *rect);
    return;
  }
  if (!data->MarkDayProgressClaimed(_day)) return;
  UserResource::AddGameResource(stepDataConfig->reward);
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData("AddGameResource");
  if (CanvasRewardRecap* recap = screens.OpenUI<CanvasRewardRecap>())
    recap->ShowRewardRecap(stepDataConfig->reward);
  SetStatus(ERewardStatus::Claimed);
  CanvasDailyLogin::OnClaimReward().Invoke();
}

// ---- The screen

ember::Event<>& CanvasDailyLogin::OnClaimReward() {
  static ember::Event<> event;
  return event;
}

void CanvasDailyLogin::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&CanvasDailyLogin::lightSweepBtnClaim>("lightSweepBtnClaim", true));
  info.fields.push_back(MakeField<&CanvasDailyLogin::lightSweepBtnClaimX2>("lightSweepBtnClaimX2", true));
}

void CanvasDailyLogin::OnInit() {
  UICanvas::OnInit();
  ember::Lifetime life(*this);
  if (btnClaim) btnClaim->onClick.Add(life, [this] { OnClickClaim(); });
  if (btnClaimX2) btnClaimX2->onClick.Add(life, [this] { OnClickClaimX2(); });
  if (btnClose) btnClose->onClick.Add(life, [this] { CloseDirectly(); });
  UserLoginService::OnNewUtcDay(life, [this](DateTime) {
    if (GetNode().ActiveInHierarchy()) LoadData();
  });
  LoadData();
}

void CanvasDailyLogin::Open() {
  UICanvas::Open();
  LoadData();
}

void CanvasDailyLogin::Update() { UpdateDisplayTime(); }

void CanvasDailyLogin::UpdateDisplayTime() {
  if (ember::ui::Label* text = txtTimer.Get())
    text->SetText(TimeHelperUtc::FormatCountdown(TimeManagerUTC::UntilNextDay()));
}

void CanvasDailyLogin::LoadData() {
  LoadDailyLoginProgress();
  LoadDailyLogin();
}

void CanvasDailyLogin::LoadDailyLoginProgress() {
  const DailyLoginGlobalDataConfig* config = DailyLoginManager::Config7();
  if (!DailyLoginManager::Login7Data() || !config) return;
  const int login_days = LoginDays();
  UpdateRewardProgress(login_days);
  const int cells = static_cast<int>(uiDailyLoginProgressRewards.size());
  const int page = config->GetPageProgressByDay(login_days, cells);
  const auto rows = config->GetDailyLoginProgressStepDataConfig(login_days, cells);
  for (int i = 0; i < cells; ++i) {
    UIDailyLoginProgressReward* cell = uiDailyLoginProgressRewards[i].Get();
    if (!cell) continue;
    const bool shown = i < static_cast<int>(rows.size()) && rows[i];
    cell->GetNode().SetActive(shown);
    if (shown) cell->Setup(*rows[i], config->Step() * (cells * (page - 1) + i + 1));
  }
}

void CanvasDailyLogin::UpdateRewardProgress(int login_days) {
  if (ember::ui::Label* text = txtDailyLoginClaimed.Get()) text->SetText(std::to_string(login_days));
  const DailyLoginGlobalDataConfig* config = DailyLoginManager::Config7();
  const int page_days = config ? static_cast<int>(uiDailyLoginProgressRewards.size()) * config->Step() : 0;
  float value = 0;
  if (login_days > 0 && page_days > 0)
    value = login_days % page_days == 0 ? 1.0f : static_cast<float>(login_days % page_days) / page_days;
  if (ember::ui::BarFill* bar = sliderProgress.Get()) bar->SetValue(value);
}

void CanvasDailyLogin::LoadDailyLogin() {
  const UserDailyLogin7Data* data = DailyLoginManager::Login7Data();
  const DailyLoginGlobalDataConfig* config = DailyLoginManager::Config7();
  if (!data || !config) return;
  const int today = data->GetToday();
  const int page = config->GetPageByDay(today);
  const std::vector<DailyLoginDataConfig>* rows = config->GetDailyLoginDataConfigs(today);
  if (!rows) {
    for (const auto& item : uiDaily7Items) {
      if (item) item->GetNode().SetActive(false);
    }
    SetButtons(false, false);
    return;
  }
  for (std::size_t i = 0; i < uiDaily7Items.size(); ++i) {
    UIDaily7Item* item = uiDaily7Items[i].Get();
    if (!item) continue;
    item->GetNode().SetActive(i < rows->size());
    if (i < rows->size())
      item->Setup((*rows)[i], static_cast<int>(i) + (page - 1) * config->TotalReward() + 1);
  }
  SetButtons(HasClaimableRewardDaily(), HasClaimableX2());
}

void CanvasDailyLogin::SetButtons(bool claim, bool claim_x2) {
  if (btnClaim) btnClaim->SetInteractable(claim);
  if (btnClaimX2) btnClaimX2->SetInteractable(claim_x2);
  if (UILightSweep* sweep = lightSweepBtnClaim.Get())
    claim ? sweep->PlayLightSweep() : sweep->StopLightSweep();
  if (UILightSweep* sweep = lightSweepBtnClaimX2.Get())
    claim_x2 ? sweep->PlayLightSweep() : sweep->StopLightSweep();
}

bool CanvasDailyLogin::HasClaimableRewardDaily() const {
  const UserDailyLogin7Data* data = DailyLoginManager::Login7Data();
  const DailyLoginGlobalDataConfig* config = DailyLoginManager::Config7();
  return data && config &&
         DailyLoginManager::HasClaimable(*data, config->IsExpired(data->GetTotalClaimedDays() + 1));
}

bool CanvasDailyLogin::HasClaimableX2() const {
  const UserDailyLogin7Data* data = DailyLoginManager::Login7Data();
  const DailyLoginGlobalDataConfig* config = DailyLoginManager::Config7();
  return data && config &&
         DailyLoginManager::HasClaimableX2(*data, config->IsExpired(data->GetTotalClaimedDays() + 1));
}

void CanvasDailyLogin::OnClickClaimX2() {
  GameServiceManager* services = GameServiceManager::Find();
  if (!services) {
    ShowClaimX2Ad();
    return;
  }
  services->ExecuteOnlineAction(ember::Lifetime(*this), [self = ember::Ref<CanvasDailyLogin>(this)] {
    if (self) self->ShowClaimX2Ad();
  });
}

void CanvasDailyLogin::ShowClaimX2Ad() {
  ember::Ref<CanvasDailyLogin> self(this);
  ShowRewardedAd(self, _isShowingClaimX2Ad, "daily_login_x2", [self] {
    if (self) self->ClaimX2();
  });
}

void CanvasDailyLogin::ClaimX2() {
  if (!HasClaimableX2()) return;
  if (HasClaimableRewardDaily())
    Claim(2, true);
  else
    ClaimExtraX2();
  DailyLoginManager::ReportAdWatched();
}

void CanvasDailyLogin::Claim(int multiReward, bool markX2Claimed) {
  UserDailyLogin7Data* data = DailyLoginManager::Login7Data();
  const DailyLoginGlobalDataConfig* config = DailyLoginManager::Config7();
  SetButtons(false, false);
  if (!data || !config) return;
  if (markX2Claimed && data->HasClaimedX2Today()) return;
  const DateTime now = TimeManagerUTC::UtcNow();
  if (!data->MarkDayClaimed(now)) return;
  if (markX2Claimed && !data->MarkX2DayClaimed(now)) return;
  const int day = data->GetTotalClaimedDays();
  const DailyLoginDataConfig* row = config->GetDailyLoginDataConfig(day);
  if (!config->GetIndexByDay(day) || !row) return;
  LoadData();
  DailyLoginManager::ClaimRewards(row->rewards, multiReward);
  OnClaimReward().Invoke();
}

void CanvasDailyLogin::ClaimExtraX2() {
  UserDailyLogin7Data* data = DailyLoginManager::Login7Data();
  const DailyLoginGlobalDataConfig* config = DailyLoginManager::Config7();
  if (btnClaimX2) btnClaimX2->SetInteractable(false);
  if (UILightSweep* sweep = lightSweepBtnClaimX2.Get()) sweep->StopLightSweep();
  if (!data || !config || !data->HasClaimedToday()) return;
  if (!data->MarkX2DayClaimed(TimeManagerUTC::UtcNow())) return;
  const DailyLoginDataConfig* row = config->GetDailyLoginDataConfig(data->GetTotalClaimedDays());
  if (!row) return;
  DailyLoginManager::ClaimRewards(row->rewards, 1);
  OnClaimReward().Invoke();
}

}  // namespace emberwall
