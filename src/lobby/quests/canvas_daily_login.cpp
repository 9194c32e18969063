/*
 * Fills the calendar cells from the config tables and the player's saved progress, and turns
 * clicks on the claim buttons into marked days, paid rewards and an event. Each calendar's
 * LoadData is the one way to redraw: it works out the page of today, hands every cell its table
 * row with an absolute day number, and ends by setting the two claim buttons. The base screen owns
 * the claim steps and reaches its own calendar's data, table and event through virtual methods.
 * The saved calendar data, reached through DailyLoginManager, is the shared state, so a claim
 * marks it first and redraws or pays afterwards. The milestone chests count login days instead of
 * claimed days and handle their own claims.
 */
#include "lobby/quests/canvas_daily_login.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "config/daily_login_global_data_config.h"
#include "config/login_reward_global_data_config.h"
#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "engine/ui/rect.h"
#include "foundation/localization.h"
#include "foundation/text_arguments.h"
#include "foundation/time_helper.h"
#include "foundation/time_manager_utc.h"
#include "lobby/quests/canvas_progress_reward_info.h"
#include "lobby/quests/daily_login_manager.h"
#include "player/daily_login_calendar.h"
#include "player/user_data_manager.h"
#include "player/user_login_data.h"
#include "player/user_login_service.h"
#include "player/user_resource.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/widget_setters.h"
#include "shell/game_service_manager.h"
#include "shell/rewarded_ad.h"

namespace emberwall {
namespace {

// Without login data the count is 0, which leaves milestones unreached and the progress bar empty
// instead of failing.
int LoginDays() {
  const UserLoginData* login = DailyLoginManager::LoginData();
  return login ? login->GetTotalLoginDays() : 0;
}

}  // namespace

// ---- Day cells

void UIDailyLogin::UpdateTextDay() {
  if (ember::ui::Label* text = txtDay.Get()) {
    text->SetText(FillArguments(ExtensionLocalization::GetString("Lobby", "LoginDay", "Day {0}"),
                                {std::to_string(day)}));
  }
}

// Each handler switches the cell's layers for one state. Cells are set up again at every reload,
// so a handler also turns off what an earlier state may have left on.
void UIDailyLogin::SetStatus(ERewardStatus newStatus) {
  status = newStatus;
  switch (newStatus) {
    case ERewardStatus::Claimed: HandleStatusClaimed(); return;
    case ERewardStatus::NotClaimable: HandleStatusNotClaimable(); return;
    case ERewardStatus::Claimable: HandleStatusClaimable(); return;
    // None, the value a cell starts with, also ends here, so a cell must be given one of the three
    // real states.
    default: throw std::out_of_range("newStatus");
  }
}

// The claimable layer stays on beneath the claimed layer and the tick. The root's scale goes back
// to 1 in case the cell was enlarged.
void UIDailyLogin::HandleStatusClaimed() {
  SetShown(goClaimable, true);
  SetShown(goClaimed, true);
  SetShown(goTick, true);
  SetShown(goCurrentDay, false);
  if (ember::Node* root = tfRoot.Get()) root->SetScale({1, 1});
}

void UIDailyLogin::HandleStatusNotClaimable() {
  SetShown(goNotClaimable, true);
  SetShown(goClaimable, false);
  SetShown(goClaimed, false);
  SetShown(goTick, false);
  SetShown(goCurrentDay, false);
}

void UIDailyLogin::HandleStatusClaimable() {
  SetShown(goClaimable, true);
  SetShown(goCurrentDay, true);
  SetShown(goNotClaimable, false);
  SetShown(goClaimed, false);
  SetShown(goTick, false);
}

void UIDailyLogin::SetupDay(const DailyLoginDataConfig& config, int absolute_day, int length,
                            const DailyLoginCalendar* data) {
  // The cell keeps the address of the row, not a copy, so the config table has to outlive the
  // cell.
  dataConfig = &config;
  // Wraps the absolute day into the page, counting from 1: with a length of 7, day 7 stays 7 and
  // day 8 becomes 1. Subtracting 1 before the modulo keeps the last day from becoming 0, and the
  // max keeps a length of 0 from dividing by zero.
  day = (absolute_day - 1) % std::max(length, 1) + 1;
  UpdateTextDay();
  for (std::size_t j = 0; j < uiGameResources.size(); ++j) {
    UIGameResource* cell = uiGameResources[j].Get();
    if (!cell) continue;
    // A day may pay fewer rewards than the cell has slots, or hold an empty entry. Those slots are
    // hidden, so a reused cell shows nothing from its former day.
    const bool shown = j < config.rewards.size() && config.rewards[j];
    cell->GetNode().SetActive(shown);
    if (shown) cell->Setup(ShownResourceOf(*config.rewards[j]));
  }
  if (data) {
    // Claimed is tested first and wins over Claimable. Both questions take the absolute day, not
    // the printed one, since the printed number repeats on every page.
    SetStatus(data->IsClaimed(absolute_day)     ? ERewardStatus::Claimed
              : data->IsClaimable(absolute_day) ? ERewardStatus::Claimable
                                                : ERewardStatus::NotClaimable);
  }
}

// The table's row count is the page length. A missing or empty table falls back to 7, so the
// printed day still wraps sensibly.
void UIDaily7Item::Setup(const DailyLoginDataConfig& config, int absolute_day) {
  const DailyLoginGlobalDataConfig* table = DailyLoginManager::Config7();
  SetupDay(config, absolute_day, table && table->TotalReward() > 0 ? table->TotalReward() : 7,
           DailyLoginManager::Login7Data());
  SetUpFrame(absolute_day);
}

void UIDaily28Item::Setup(const DailyLoginDataConfig& config, int absolute_day) {
  const LoginRewardGlobalDataConfig* table = DailyLoginManager::Config28();
  SetupDay(config, absolute_day, table && table->TotalReward() > 0 ? table->TotalReward() : 28,
           DailyLoginManager::Login28Data());
  SetUpFrame(absolute_day);
}

void UIDaily3Item::Setup(const DailyLoginDataConfig& config, int absolute_day) {
  const LoginRewardGlobalDataConfig* table = DailyLoginManager::Config3();
  SetupDay(config, absolute_day, table && table->TotalReward() > 0 ? table->TotalReward() : 3,
           DailyLoginManager::Login3Data());
  // Runs after SetupDay but reads the calendar data again by itself, so the text follows the saved
  // claims and not the cell's status field.
  UpdateStatusText(absolute_day);
}

void UIDaily3Item::UpdateStatusText(int actualDate) {
  ember::ui::Label* text = txtStatus.Get();
  const UserDailyLogin3Data* data = DailyLoginManager::Login3Data();
  if (!text || !data) return;
  const bool claimed = data->IsClaimed(actualDate);
  // Switched on as well as off, because the same cell may show an unclaimed day after a claimed
  // one.
  text->GetNode().SetActive(!claimed);
  if (claimed) return;
  // Days left until this one: with today at 2, day 3 gives 1 and reads as tomorrow, day 4 gives 2
  // and uses the counted text. Zero or less reads as today.
  const int k = actualDate - data->GetToday();
  if (k < 1)
    text->SetText(ExtensionLocalization::GetString("Lobby", "LoginClaimToday", "Claim today"));
  else if (k == 1)
    text->SetText(ExtensionLocalization::GetString("Lobby", "LoginClaimTomorrow", "Claim tomorrow"));
  else
    text->SetText(
        FillArguments(ExtensionLocalization::GetString("Lobby", "LoginClaimInDays", "Claim in {0} days"),
                      {std::to_string(k)}));
}

// The seventh-day test comes first, since such days are also odd or even: day 7 and day 14 both
// take the third sprite. Parity follows the absolute day, so on the second page of a seven-day
// table the first cell is day 8 and gets the even frame. With fewer than three sprites the result
// is empty and SetUpFrame leaves the image as it is.
std::string UIDailyFramedItem::GetFrameBgSprite(int absolute_day) const {
  if (liFrameBgSprites.size() < 3) return {};
  if (absolute_day % 7 == 0) return liFrameBgSprites[2];
  return liFrameBgSprites[absolute_day % 2 == 1 ? 0 : 1];
}

void UIDailyFramedItem::SetUpFrame(int absolute_day) {
  if (ember::ui::Image* frame = imgClaimable.Get()) {
    if (std::string sprite = GetFrameBgSprite(absolute_day); !sprite.empty()) frame->SetSprite(sprite);
  }
}

// ---- Milestones

void UIDailyLoginProgressReward::Awake() {
  UIProgressReward::Awake();
  WireClaim();
}

// The order of the tests matters: too few login days gives NotClaimable before the saved claims
// are looked at. Missing calendar data with enough login days shows as Claimable, but OnClickClaim
// then does nothing.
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
  // A chest already claimed ignores the click, so neither the bubble nor a second payment can
  // follow.
  if (!data || !stepDataConfig || data->HasClaimedProgressDay(_day)) return;
  UIManager& screens = UIManager::Ins();
  if (LoginDays() < _day) {
    // The bubble is given this chest's own rectangle along with the reward. Without that component
    // it opens but is not filled.
    auto* rect = GetNode().GetComponent<ember::ui::Rect>();
    CanvasProgressRewardInfo* bubble = screens.OpenUI<CanvasProgressRewardInfo>();
    if (bubble && rect) bubble->ShowProgressRewardInfo(stepDataConfig->reward, *rect);
    return;
  }
  // The claim is marked before the reward is added, and a refused mark stops here, so one
  // milestone cannot pay twice. The save comes after both and so covers the mark and the reward
  // together.
  if (!data->MarkDayProgressClaimed(_day)) return;
  UserResource::AddGameResource(stepDataConfig->reward);
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData("AddGameResource");
  if (CanvasRewardRecap* recap = screens.OpenUI<CanvasRewardRecap>())
    recap->ShowRewardRecap(stepDataConfig->reward);
  SetStatus(ERewardStatus::Claimed);
  // This is the same event the seven-day screen raises for a day claim, so its listeners hear of
  // both kinds.
  CanvasDailyLogin::OnClaimReward().Invoke();
}

// ---- The screens

void CanvasLoginCalendar::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&CanvasLoginCalendar::btnClose>("btnClose", true));
  info.fields.push_back(MakeField<&CanvasLoginCalendar::btnSubClose>("btnSubClose", true));
  info.fields.push_back(MakeField<&CanvasLoginCalendar::lightSweepBtnClaim>("lightSweepBtnClaim", true));
  info.fields.push_back(MakeField<&CanvasLoginCalendar::lightSweepBtnClaimX2>("lightSweepBtnClaimX2", true));
}

// The handlers are tied to the screen's lifetime because they capture it. The new-day handler
// skips a hidden screen, which Open will reload anyway.
void CanvasLoginCalendar::OnInit() {
  UICanvas::OnInit();
  ember::Lifetime life(*this);
  if (btnClaim) btnClaim->onClick.Add(life, [this] { OnClickClaim(); });
  if (btnClaimX2) btnClaimX2->onClick.Add(life, [this] { OnClickClaimX2(); });
  for (const auto& close : {btnClose, btnSubClose}) {
    if (ember::ui::Button* button = close.Get()) button->onClick.Add(life, [this] { CloseDirectly(); });
  }
  UserLoginService::OnNewUtcDay(life, [this](DateTime) {
    if (GetNode().ActiveInHierarchy()) LoadData();
  });
  LoadData();
}

void CanvasLoginCalendar::Open() {
  UICanvas::Open();
  LoadData();
}

void CanvasLoginCalendar::Update() { UpdateDisplayTime(); }

void CanvasLoginCalendar::UpdateDisplayTime() {
  if (ember::ui::Label* text = txtTimer.Get())
    text->SetText(TimeHelperUtc::FormatCountdown(TimeManagerUTC::UntilNextDay()));
}

// The light sweep follows the button: it plays only while the button can be pressed.
void CanvasLoginCalendar::SetButtons(bool claim, bool claim_x2) {
  if (btnClaim) btnClaim->SetInteractable(claim);
  if (btnClaimX2) btnClaimX2->SetInteractable(claim_x2);
  if (UILightSweep* sweep = lightSweepBtnClaim.Get())
    claim ? sweep->PlayLightSweep() : sweep->StopLightSweep();
  if (UILightSweep* sweep = lightSweepBtnClaimX2.Get())
    claim_x2 ? sweep->PlayLightSweep() : sweep->StopLightSweep();
}

// The day asked about is the one after the last claimed: with 6 days claimed, it checks whether
// day 7 lies past the end.
bool CanvasLoginCalendar::HasClaimable() const {
  const DailyLoginCalendar* data = RewardData();
  return data && DailyLoginManager::HasClaimable(*data, IsExpired(data->GetTotalClaimedDays() + 1));
}

bool CanvasLoginCalendar::HasClaimableX2() const {
  const DailyLoginCalendar* data = RewardData();
  return data && DailyLoginManager::HasClaimableX2(*data, IsExpired(data->GetTotalClaimedDays() + 1));
}

// With a service manager the ad goes through its online action, otherwise it is shown at once. The
// callback may run later, so it holds a Ref and checks that the screen still exists.
void CanvasLoginCalendar::OnClickClaimX2() {
  GameServiceManager* services = GameServiceManager::Find();
  if (!services) {
    ShowClaimX2Ad();
    return;
  }
  services->ExecuteOnlineAction(ember::Lifetime(*this), [self = ember::Ref<CanvasLoginCalendar>(this)] {
    if (self) self->ShowClaimX2Ad();
  });
}

void CanvasLoginCalendar::ShowClaimX2Ad() {
  ember::Ref<CanvasLoginCalendar> self(this);
  ShowRewardedAd(self, _isShowingClaimX2Ad, Placement(), [self] {
    if (self) self->ClaimX2();
  });
}

// Runs when the ad has paid off. The state is checked again because it may have changed while the
// ad was showing, for instance at a new UTC day. If today's day is still unclaimed, it is claimed
// now at double value; if it was claimed before, only the second share is paid.
void CanvasLoginCalendar::ClaimX2() {
  if (!HasClaimableX2()) return;
  if (HasClaimable())
    Claim(2, true);
  else
    ClaimExtraX2();
  DailyLoginManager::ReportAdWatched();
}

// Claims the next day and pays its rewards times multiReward. The data is marked first, then the
// cells are redrawn, then the reward is paid and the event raised, so listeners find the day
// already claimed.
void CanvasLoginCalendar::Claim(int multiReward, bool markX2Claimed) {
  DailyLoginCalendar* data = RewardData();
  // Both buttons go off before anything else, so a second press cannot start another claim.
  // LoadData later sets them again from the new state.
  SetButtons(false, false);
  if (!data) return;
  // Tested before the day is marked, so a double already used today does not use up a day.
  if (markX2Claimed && data->HasClaimedX2Today()) return;
  const DateTime now = TimeManagerUTC::UtcNow();
  if (!data->MarkDayClaimed(now)) return;
  if (markX2Claimed && !data->MarkX2DayClaimed(now)) return;
  // Read after marking, so the total is the number of the day just claimed.
  const int day = data->GetTotalClaimedDays();
  const DailyLoginDataConfig* row = RowOfDay(day);
  if (!row) return;
  OnDayClaimed(day);
  LoadData();
  DailyLoginManager::ClaimRewards(row->rewards, multiReward);
  ClaimEvent().Invoke();
}

// Pays the second share for a day already claimed today. The multiplier is 1 because the first
// share was paid by the earlier claim, making two in all. The last claimed day is the one being
// doubled, so the total is used without adding 1.
void CanvasLoginCalendar::ClaimExtraX2() {
  DailyLoginCalendar* data = RewardData();
  if (btnClaimX2) btnClaimX2->SetInteractable(false);
  if (UILightSweep* sweep = lightSweepBtnClaimX2.Get()) sweep->StopLightSweep();
  if (!data || !data->HasClaimedToday()) return;
  if (!data->MarkX2DayClaimed(TimeManagerUTC::UtcNow())) return;
  const DailyLoginDataConfig* row = RowOfDay(data->GetTotalClaimedDays());
  if (!row) return;
  DailyLoginManager::ClaimRewards(row->rewards, 1);
  ClaimEvent().Invoke();
}

// ---- Seven days

ember::Event<>& CanvasDailyLogin::OnClaimReward() {
  static ember::Event<> event;
  return event;
}

DailyLoginCalendar* CanvasDailyLogin::RewardData() const { return DailyLoginManager::Login7Data(); }

// A missing table counts as past the end.
bool CanvasDailyLogin::IsExpired(int day) const {
  const DailyLoginGlobalDataConfig* config = DailyLoginManager::Config7();
  return !config || config->IsExpired(day);
}

const DailyLoginDataConfig* CanvasDailyLogin::RowOfDay(int day) const {
  const DailyLoginGlobalDataConfig* config = DailyLoginManager::Config7();
  if (!config || !config->GetIndexByDay(day)) return nullptr;
  return config->GetDailyLoginDataConfig(day);
}

void CanvasDailyLogin::LoadData() {
  LoadDailyLoginProgress();
  LoadDailyLogin();
}

// Chooses the page of milestones by login days, and hides the cells the page has no row for.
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
    // Days needed for this chest, counted across pages: with a step of 7 and 4 cells, the first
    // chest of page 2 needs 7 * (4 * 1 + 0 + 1) = 35 days.
    if (shown) cell->Setup(*rows[i], config->Step() * (cells * (page - 1) + i + 1));
  }
}

void CanvasDailyLogin::UpdateRewardProgress(int login_days) {
  if (ember::ui::Label* text = txtDailyLoginClaimed.Get()) text->SetText(std::to_string(login_days));
  const DailyLoginGlobalDataConfig* config = DailyLoginManager::Config7();
  const int page_days = config ? static_cast<int>(uiDailyLoginProgressRewards.size()) * config->Step() : 0;
  float value = 0;
  // The bar shows progress within one page of chests. With 4 cells and a step of 7 a page is 28
  // days: day 14 gives 0.5, day 30 gives 2/28, and day 28 gives 1 and not 0, so a finished page
  // shows full until the next login day.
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
  // No rows for today's page: every cell is hidden and both buttons go off, so nothing from an
  // earlier load stays on screen.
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
  SetButtons(HasClaimable(), HasClaimableX2());
}

// ---- Three and twenty-eight days

bool CanvasLoginRewardCalendar::IsExpired(int day) const {
  const LoginRewardGlobalDataConfig* config = Config();
  return !config || config->IsExpired(day);
}

// The index is checked against the table's size before use, and the result points into the table,
// so callers must not keep it longer than the table lives.
const DailyLoginDataConfig* CanvasLoginRewardCalendar::RowOfDay(int day) const {
  const LoginRewardGlobalDataConfig* config = Config();
  const std::optional<int> index = config ? config->GetIndexByDay(day) : std::nullopt;
  if (!index || *index < 0 || *index >= config->TotalReward()) return nullptr;
  return &config->DailyLoginDataConfigs()[*index];
}

namespace {

// Each cell i of the page of today shows row i with its absolute day; cells past the table hide.
template <typename Cell>
void LoadCells(const LoginRewardGlobalDataConfig& config, const DailyLoginCalendar& data,
               const std::vector<ember::Ref<Cell>>& cells) {
  const int page = config.GetPageByDay(data.GetToday());
  const int count = config.TotalReward();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    Cell* cell = cells[i].Get();
    if (!cell) continue;
    const bool shown = static_cast<int>(i) < count;
    cell->GetNode().SetActive(shown);
    // The row repeats on every page while the absolute day goes on: with 28 rows, the first cell
    // of page 2 takes row 0 and day 29.
    if (shown) cell->Setup(config.DailyLoginDataConfigs()[i], static_cast<int>(i) + (page - 1) * count + 1);
  }
}

// Turns the absolute day into its place on the page and marks that cell only. A day without an
// index, or beyond the cells, changes nothing.
template <typename Cell>
void MarkCellClaimed(const LoginRewardGlobalDataConfig* config, const std::vector<ember::Ref<Cell>>& cells,
                     int day) {
  const std::optional<int> index = config ? config->GetIndexByDay(day) : std::nullopt;
  if (!index || *index < 0 || *index >= static_cast<int>(cells.size())) return;
  if (Cell* cell = cells[*index].Get()) cell->SetStatus(ERewardStatus::Claimed);
}

}  // namespace

ember::Event<>& CanvasDaily3Login::OnClaimReward() {
  static ember::Event<> event;
  return event;
}

DailyLoginCalendar* CanvasDaily3Login::RewardData() const { return DailyLoginManager::Login3Data(); }
const LoginRewardGlobalDataConfig* CanvasDaily3Login::Config() const { return DailyLoginManager::Config3(); }

void CanvasDaily3Login::LoadData() {
  const DailyLoginCalendar* data = RewardData();
  const LoginRewardGlobalDataConfig* config = Config();
  if (!data || !config) return;
  LoadCells(*config, *data, uiDaily3Items);
  SetButtons(HasClaimable(), HasClaimableX2());
}

void CanvasDaily3Login::OnDayClaimed(int day) { MarkCellClaimed(Config(), uiDaily3Items, day); }

ember::Event<>& CanvasDaily28Login::OnClaimReward() {
  static ember::Event<> event;
  return event;
}

DailyLoginCalendar* CanvasDaily28Login::RewardData() const { return DailyLoginManager::Login28Data(); }
const LoginRewardGlobalDataConfig* CanvasDaily28Login::Config() const {
  return DailyLoginManager::Config28();
}

void CanvasDaily28Login::LoadData() {
  const DailyLoginCalendar* data = RewardData();
  const LoginRewardGlobalDataConfig* config = Config();
  if (!data || !config) return;
  LoadCells(*config, *data, uiDaily28Items);
  // The scroll is not awaited, so the buttons are set without waiting for it to finish.
  SetupLayoutToCurrentDay(data->GetToday(), useSmoothScrollToCurrentDay);
  SetButtons(HasClaimable(), HasClaimableX2());
}

void CanvasDaily28Login::OnDayClaimed(int day) { MarkCellClaimed(Config(), uiDaily28Items, day); }

// Puts the row's centre at the viewport's middle, shifted by the offset, as a share of the
// scrollable height. Content 1000, viewport 400, row at 500 and offset 0 give (500 - 200) / 600 =
// 0.5. A row at 100 would give a negative value and is clamped to 0. Content no taller than the
// viewport returns early, which also avoids dividing by zero.
float CanvasDaily28Login::ScrollTarget(float content_height, float viewport_height, float row_y,
                                       float offset) {
  const float scrollable = content_height - viewport_height;
  if (scrollable <= 0) return 0;
  const float target = (std::abs(row_y) - (viewport_height * 0.5f + offset)) / scrollable;
  return std::clamp(target, 0.0f, 1.0f);
}

ember::Task<> CanvasDaily28Login::SetupLayoutToCurrentDay(int today, bool useSmoothScroll) {
  // The screen can be destroyed during the wait, so a Ref is taken before it and resolved again
  // after it.
  ember::Ref<CanvasDaily28Login> self(this);
  co_await ember::Frames(1);
  CanvasDaily28Login* screen = self.Get();
  if (!screen || screen->rows.empty() || !screen->scrollRect || !screen->content) co_return;
  const LoginRewardGlobalDataConfig* config = screen->Config();
  const int index = config ? config->GetIndexByDay(today).value_or(0) : 0;
  // Four days share a row: index 9 lands in row 2. The clamp keeps a table longer than the grid on
  // the last row, and a day without an index uses the first.
  const int row_index = std::clamp(index / 4, 0, static_cast<int>(screen->rows.size()) - 1);
  ember::Node* row = screen->rows[row_index].Get();
  auto* content_rect = screen->content->GetComponent<ember::ui::Rect>();
  auto* view_rect = screen->scrollRect->GetNode().GetComponent<ember::ui::Rect>();
  auto* row_rect = row ? row->GetComponent<ember::ui::Rect>() : nullptr;
  if (!content_rect || !view_rect || !row_rect) co_return;
  // The layout is rebuilt before the bounds are read, so that the positions below are current.
  content_rect->Rebuild();
  const ember::Box content_box = content_rect->UiBounds();
  const ember::Box row_box = row_rect->UiBounds();
  // Distance from the content's top edge down to the row's centre: a top at 1000 and a row from
  // 700 to 800 give 250.
  const float row_y = content_box.max.y - (row_box.min.y + row_box.max.y) * 0.5f;
  const float target =
      ScrollTarget(content_box.Size().y, view_rect->UiBounds().Size().y, row_y, screen->scrollOffset);
  if (useSmoothScroll)
    co_await screen->SmoothScroll(target);
  else
    screen->ApplyScrollPositionNextFrame(target);
}

ember::Task<> CanvasDaily28Login::SmoothScroll(float target) {
  constexpr float kDuration = 0.3f;
  // The coroutine holds the scroll view itself and no longer uses the screen after this line, so
  // only the view has to be checked after each wait.
  ember::Ref<ember::ui::ScrollView> scroll = scrollRect;
  if (!scroll) co_return;
  const float start = scroll->NormalizedPosition().y;
  float t = 0;
  while (t < kDuration) {
    t += static_cast<float>(ember::Engine::Current().Time().delta);
    if (!scroll) co_return;
    // Moves in a straight line from start to target. The clamp keeps a long last frame from
    // overshooting.
    scroll->ScrollTo({0, start + std::clamp(t / kDuration, 0.0f, 1.0f) * (target - start)});
    co_await ember::NextFrame();
  }
  if (scroll) scroll->ScrollTo({0, target});
}

ember::Task<> CanvasDaily28Login::ApplyScrollPositionNextFrame(float normalizedPos) {
  ember::Ref<ember::ui::ScrollView> scroll = scrollRect;
  if (!scroll) co_return;
  // Stops any movement still under way, so it does not carry the list off the position set at the
  // end of the frame.
  scroll->StopMovement();
  co_await ember::EndOfFrame();
  if (scroll) scroll->ScrollTo({0, normalizedPos});
}

}  // namespace emberwall
