/*
 * Draws the battle pass in the shop and turns taps into claims and purchases. Data flows one way:
 * each view reads the pass manager again in its Refresh, and a claim or purchase ends in a
 * callback that refreshes the view that asked for it. The pass screen draws nothing until
 * SetupOffer has given it a config and the packages for sale. Callbacks hold weak references,
 * because a view can be destroyed before its answer arrives. The screen and the shop card each
 * poll a countdown that refreshes them when the season changes, so Refresh has to reset that
 * countdown.
 */
#include "lobby/shop/canvas_battle_pass.h"

#include <algorithm>

#include "config/battle_pass_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/sprite_global_data_config.h"
#include "engine/async/waits.h"
#include "engine/data/clone.h"
#include "engine/ui/rect.h"
#include "foundation/big_number.h"
#include "foundation/extension_text.h"
#include "foundation/localization.h"
#include "foundation/number_text.h"
#include "foundation/time_helper.h"
#include "lobby/shop/battle_pass_manager.h"
#include "lobby/shop/event_package.h"
#include "lobby/shop/iap_offer_unlock_manager.h"
#include "lobby/shop/offer_packages.h"
#include "player/user_battle_pass_data.h"
#include "player/user_resource_manager.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

constexpr float kCountdownPoll = 0.25f;

// The manager is looked up again for each use and may be absent, so callers test the result before
// using it.
BattlePassManager* Pass() { return BattlePassManager::Find(); }

void SetText(const ember::Ref<ember::ui::Label>& label, const std::string& text) {
  if (ember::ui::Label* live = label.Get()) live->SetText(text);
}

void SetButton(const ember::Ref<ember::ui::Button>& button, bool shown, bool interactable) {
  if (ember::ui::Button* live = button.Get()) {
    live->GetNode().SetActive(shown);
    live->SetInteractable(interactable);
  }
}

std::string Ratio(int value, int of) { return GroupThousands(value) + "/" + GroupThousands(of); }

// An empty grant opens no recap, so callers can pass on whatever they received.
void ShowGranted(const GameResourceList& granted) {
  if (granted.empty()) return;
  UIManager* screens = UIManager::Find();
  if (CanvasRewardRecap* recap = screens ? screens->OpenUI<CanvasRewardRecap>() : nullptr)
    recap->ShowRewardRecap(granted);
}

void OpenExpInfo(const ember::Ref<ember::ui::Button>& button) {
  if (ember::ui::Button* live = button.Get()) ResourceTooltip::Open(EResourceType::PassExp, live->GetNode());
}

// Returns null when the config tables are not there, and callers then leave the cell's own frame
// as it is. The pointer refers to the config's string and is not a copy, so use it at once and do
// not store it.
const std::string* TrackFrame(const std::string& track_id) {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const SpriteGlobalDataConfig* sprites = tables ? tables->SpriteConfig() : nullptr;
  if (!sprites) return nullptr;
  return &sprites->GetFrameAvatar(static_cast<HeroTier>(BattlePassTrackFrameTier(track_id)));
}

// Each cell is hidden before it is destroyed, so it is out of view whenever the node is really
// removed. Emptying the list makes a second call harmless.
void DestroyCells(std::vector<ember::Ref<UIGameResource>>& cells) {
  for (const ember::Ref<UIGameResource>& cell : cells) {
    if (UIGameResource* live = cell.Get()) {
      live->GetNode().SetActive(false);
      live->GetNode().Destroy();
    }
  }
  cells.clear();
}

// One cell per item, under `parent` (or the owner itself), with the track's frame when one is given.
void MakeCells(std::vector<ember::Ref<UIGameResource>>& cells, const GameResourceList& items,
               const ember::Ref<ember::Node>& prefab, ember::Node& parent, const std::string* frame) {
  // Cells are added to the list without clearing it, so a caller that redraws runs DestroyCells
  // first.
  if (!prefab) return;
  for (const GameResourcePtr& item : items) {
    if (!item) continue;
    ember::Node& made = ember::Clone(*prefab, parent);
    made.SetActive(true);
    if (auto* cell = made.GetComponent<UIGameResource>()) {
      cell->Setup(ShownResourceOf(*item));
      if (frame) cell->SetFrameSprite(*frame);
      cells.push_back(cell);
    }
  }
}

}  // namespace

// ---- Shared texts

int BattlePassTrackFrameTier(const std::string& track_id) {
  if (track_id == "battle_pass_elite") return 2;
  if (track_id == "battle_pass_deluxe") return 3;
  return 0;
}

// The goal is the first row whose requirement lies above the experience, so the rows have to be in
// ascending order. With requirements 0, 100 and 250, experience 120 gives "120/250" and a bar at
// 0.48. Experience 300 passes every row, so the last one stays the goal, the text is just "300"
// and the bar is full.
void BattlePassExpHeader::Show(const BattlePassDataConfig* config) const {
  BattlePassManager* pass = Pass();
  if (!pass || !config) return;
  const int level = pass->GetLevel(config);
  const int exp = pass->GetExp(config);
  const BattlePassLevelReward* target = nullptr;
  const BattlePassLevelReward* last = nullptr;
  for (const BattlePassLevelReward& row : config->levelRewards) {
    // Rows that need no experience cannot be a goal and are passed over.
    if (row.requiredExp <= 0) continue;
    last = &row;
    if (!target && exp < row.requiredExp) target = &row;
  }
  if (!target) target = last;
  const int goal = target ? target->requiredExp : exp;
  SetText(txtLevel, std::to_string(level));
  SetText(txtExp, exp < goal ? Ratio(exp, goal) : GroupThousands(exp));
  if (ember::ui::BarFill* bar = sliderExp.Get()) {
    // At least 1, so a table without goals and a player without experience do not divide by zero.
    const int span = std::max(1, goal);
    bar->SetValue(static_cast<float>(std::clamp(exp, 0, span)) / static_cast<float>(span));
  }
}

// With a callback, a finished season calls it and leaves the text alone; with an empty one, the
// text goes blank. The Refresh methods pass an empty callback, because the polling callback is
// Refresh itself and would call itself again for as long as no time is left.
void BattlePassCountdown::Show(ember::ui::Label* text, const BattlePassDataConfig* config,
                               const std::function<void()>& on_expired) {
  if (!text) return;
  BattlePassManager* pass = Pass();
  const TimeSpan left = pass ? pass->GetRemainingTime(config) : TimeSpan{};
  if (left.ticks <= 0 && on_expired) {
    on_expired();
    return;
  }
  text->SetText(left.ticks > 0 ? TimeHelperUtc::FormatCountdown(left) : std::string());
}

// The day a season was activated serves as its identity; -1 stands for no valid config or no data.
int BattlePassCountdown::SeasonStart(const BattlePassDataConfig* config) {
  const BattlePassManager* pass = Pass();
  const UserBattlePassData* data = pass && BattlePassManager::IsValid(config) ? pass->Data(config) : nullptr;
  return data ? data->activatedDayIndex : -1;
}

void BattlePassCountdown::Reset(const BattlePassDataConfig* config) {
  counter_ = 0;
  season_start_ = SeasonStart(config);
}

// Time gathers until the poll interval is reached and then restarts from zero. Without a label
// nothing is counted, so expiry is not noticed either.
void BattlePassCountdown::Tick(float dt, ember::ui::Label* text, const BattlePassDataConfig* config,
                               const std::function<void()>& on_expired) {
  if (!text) return;
  counter_ += dt;
  if (counter_ < kCountdownPoll) return;
  counter_ = 0;
  // This comes before the time left, which would already belong to the new season. The callback
  // has to lead to Reset, otherwise the stored start stays old and the callback fires again at
  // each poll.
  if (on_expired && SeasonStart(config) != season_start_) {
    on_expired();
    return;
  }
  // A season without end has no countdown to run out: it is never refreshed for that.
  const BattlePassManager* pass = Pass();
  // An endless season gets an empty callback, so having no time left blanks the text instead of
  // redrawing the screen four times a second.
  const bool endless = config && config->durationDays < 0 && pass && pass->HasActiveSeason(config);
  Show(text, config, endless ? std::function<void()>() : on_expired);
}

// ---- A level row

void UIBattlePassLevels::Refresh() {
  RefreshProgress();
  BattlePassManager* pass = Pass();
  // Without a manager or config the level counts as 0. A row at the current level is highlighted,
  // rows above it are dimmed, and rows below it get neither mark.
  const int current = pass && Data() ? pass->GetLevel(Data()) : 0;
  SetShown(goCurrent, Data() && current == Level());
  SetShown(goDimed, Data() && current < Level());
  RefreshRewards();
}

// Shows progress inside this level alone, measured from its own requirement to that of the next.
// If level 2 needs 100 and level 3 needs 250, experience 160 gives row 2 "60/150" and a bar at
// 0.4. Rows already passed clamp to full and rows not yet reached clamp to zero.
void UIBattlePassLevels::RefreshProgress() {
  const BattlePassDataConfig* config = Data();
  BattlePassManager* pass = Pass();
  if (!config || !pass || Level() < 1) return;
  // The top level has nothing to fill towards: its bar and count are hidden.
  const bool below_top = Level() < BattlePassManager::GetMaxLevel(config);
  if (ember::ui::BarFill* bar = sliderExp.Get()) bar->GetNode().SetActive(below_top);
  if (ember::ui::Label* count = txtExp.Get()) count->GetNode().SetActive(below_top);
  const BattlePassLevelReward* row = config->GetRewardByLevel(Level());
  const int base = row ? row->requiredExp : 0;
  int next = base;
  // Takes the first later level in table order, so levelRewards has to be sorted by level. If
  // there is none, next stays equal to base and the span becomes 1.
  for (const BattlePassLevelReward& later : config->levelRewards) {
    if (later.level > Level()) {
      next = later.requiredExp;
      break;
    }
  }
  const int span = std::max(1, next - base);
  const int value = std::clamp(pass->GetExp(config) - base, 0, span);
  SetText(txtLevel, std::to_string(Level()));
  SetText(txtExp, Ratio(value, span));
  if (ember::ui::BarFill* bar = sliderExp.Get())
    bar->SetValue(static_cast<float>(value) / static_cast<float>(span));
}

// Cells and tracks are paired by index: cell 0 shows the first track id, cell 1 the second. Cells
// beyond the last track are hidden, so a prefab may hold more cells than the season has tracks.
void UIBattlePassLevels::RefreshRewards() {
  const BattlePassDataConfig* config = Data();
  BattlePassManager* pass = Pass();
  const std::vector<std::string> tracks =
      config ? BattlePassManager::GetTrackIds(config) : std::vector<std::string>();
  for (std::size_t i = 0; i < uiRewardItems.size(); ++i) {
    UIRewardStatusGameResource* cell = uiRewardItems[i].Get();
    if (!cell) continue;
    // Without a config the track list is empty, so the index test also keeps a null config from
    // being used here.
    const BattlePassLevelReward* row =
        i < tracks.size() && pass ? config->GetRewardByLevel(tracks[i], Level()) : nullptr;
    // A cell shows just the first reward of its level; a level that pays nothing on this track
    // hides the cell.
    if (!row || row->rewards.empty() || !row->rewards.front()) {
      cell->GetNode().SetActive(false);
      continue;
    }
    // Copied, because the claim action below outlives the local track list.
    const std::string track = tracks[i];
    cell->GetNode().SetActive(true);
    cell->SetData(ShownResourceOf(*row->rewards.front()), pass->GetLevelStatus(track, config, Level()));
    if (const std::string* frame = TrackFrame(track)) cell->SetFrameSprite(*frame);
    // The row may be destroyed by a rebuild before the tap or before the grant arrives, so it is
    // checked at both moments. The recap is shown even if the row has gone by then.
    ember::Ref<UIBattlePassLevels> self(this);
    cell->SetClaimAction([self, track] {
      UIBattlePassLevels* row_view = self.Get();
      BattlePassManager* manager = Pass();
      if (!row_view || !manager) return;
      manager->TryClaimLevel(track, row_view->Data(), row_view->Level(),
                             [self](const GameResourceList& granted) {
                               ShowGranted(granted);
                               if (UIBattlePassLevels* live = self.Get()) live->Refresh();
                             });
    });
  }
}

// ---- The extra-reward panel

void UIBattlePassExtraReward::Awake() {
  UIView::Awake();
  if (btnClaim) btnClaim->onClick.Add(ember::Lifetime(*this), [this] { OnClickClaim(); });
}

// Figures are read again from the last config given, so the panel does not appear with old counts.
void UIBattlePassExtraReward::Show(bool instant) {
  Refresh(config_);
  UIView::Show(instant);
}

// Splits the experience past the top level into whole rewards and a remainder. With 100 per
// reward, a cap of 5, experience 230 and 1 claimed, RewardCount is 2 and CurrentExp is 130: the
// text reads "130/100" while the bar stops at full. Once 2 are claimed it reads "30/100".
void UIBattlePassExtraReward::Refresh(const BattlePassDataConfig* config) {
  config_ = config;
  BattlePassManager* pass = Pass();
  // Cleared first, so that a null config or an absent manager shows zeros and not the previous
  // figures.
  ExtraExp = CurrentExp = RewardCount = ClaimedRewardCount = ClaimableRewardCount = 0;
  IsMaxRewardReached = false;
  int per = 1;
  int cap = 0;
  if (config && pass) {
    per = std::max(1, config->extraRewardRequiredExp);
    cap = std::max(0, config->maxExtraRewardClaimCount);
    ExtraExp = pass->GetExtraExp(config);
    // A cap below 1 means there is nothing to earn: it counts as reached and the reward counts
    // stay zero.
    if (config->maxExtraRewardClaimCount < 1) {
      IsMaxRewardReached = true;
    } else {
      // Experience beyond the last reward is cut off, so with 5 rewards of 100 it stops counting
      // at 500.
      const int clamped = std::clamp(ExtraExp, 0, cap * per);
      RewardCount = clamped / per;
      ClaimedRewardCount = pass->GetExtraRewardClaimedCount(config);
      ClaimableRewardCount = pass->GetExtraRewardClaimableCount(config);
      CurrentExp = std::max(0, clamped - per * ClaimedRewardCount);
      IsMaxRewardReached = RewardCount >= cap;
    }
  }
  SetText(txtProgress, Ratio(CurrentExp, per));
  if (ember::ui::BarFill* bar = sliderExp.Get())
    bar->SetValue(static_cast<float>(std::clamp(CurrentExp, 0, per)) / static_cast<float>(per));
  SetText(txtRewardCount, Ratio(RewardCount, cap));
  if (ember::ui::Label* info = lseInfo.Get()) {
    info->SetText(FormatDescription(ExtensionLocalization::GetString("Shop", "PassExtraInfo", ""),
                                    {static_cast<float>(per), static_cast<float>(cap)}));
  }
  // The button stays usable with nothing to claim, because a tap then opens the explanation.
  // Whether a claim waits is shown by goClaimable instead.
  const bool has_reward = config && !config->extraRewards.empty();
  SetButton(btnClaim, has_reward, has_reward);
  SetShown(goClaimable, ClaimableRewardCount > 0);
}

// A successful claim ends here; with nothing to claim, or when the claim is refused, the tap falls
// through to the explanation screen. The config is copied into a local so that the callback does
// not need the panel to reach it.
void UIBattlePassExtraReward::OnClickClaim() {
  BattlePassManager* pass = Pass();
  ember::Ref<UIBattlePassExtraReward> self(this);
  const BattlePassDataConfig* config = config_;
  if (pass && pass->GetExtraRewardClaimableCount(config) > 0 &&
      pass->TryClaimExtraReward(
          config,
          [self, config](const GameResourceList& granted) {
            ShowGranted(granted);
            if (UIBattlePassExtraReward* live = self.Get()) live->Refresh(config);
          },
          1)) {
    return;
  }
  UIManager* screens = UIManager::Find();
  if (auto* info = screens ? screens->OpenUI<CanvasBattlePassExtraRewards>() : nullptr) info->Setup(config);
}

// ---- The pass screen

std::string UIBattlePassTrackView::TrackId() const { return BattlePassManager::GetValidTrackId(trackId); }

void CanvasBattlePass::OnInit() {
  CanvasOfferScreen::OnInit();
  ember::Lifetime life(*this);
  if (btnClose) btnClose->onClick.Add(life, [this] { CloseDirectly(); });
  if (btnClaimAll) btnClaimAll->onClick.Add(life, [this] { ClaimAll(); });
  if (btnExpDetail) btnExpDetail->onClick.Add(life, [this] { OpenExpInfo(btnExpDetail); });
  if (scrollRectLevels) {
    scrollRectLevels->onScrolled.Add(life, [this](ember::Vec2) {
      // Scrolling done by AutoScrollAsync must not count as the player's, or the extra-reward
      // panel could appear without a touch.
      if (!data_ || auto_scrolling_) return;
      has_scrolled_ = true;
      RefreshExtraReward(true);
    });
  }
  for (const ember::Ref<UIBattlePassTrackView>& view : trackViews) {
    UIBattlePassTrackView* live = view.Get();
    if (!live) continue;
    // The id is resolved once and captured by both handlers, so changing trackId on the view later
    // does not change what its buttons do.
    const std::string track = live->TrackId();
    if (live->btnShowPurchase)
      live->btnShowPurchase->onClick.Add(life, [this, track] { OpenPurchase(track); });
    if (live->btnClaim) live->btnClaim->onClick.Add(life, [this, track] { ClaimTrack(track); });
  }
}

void CanvasBattlePass::OnDestroy() {
  // Makes a scroll still waiting for its frame give up.
  ++scroll_generation_;
  for (const ember::Ref<UIBattlePassLevels>& row : rows_) {
    if (UIBattlePassLevels* live = row.Get()) live->GetNode().Destroy();
  }
  rows_.clear();
  row_levels_.clear();
  CanvasOfferScreen::OnDestroy();
}

// Gives the screen its config, without which Refresh, the claims and the scroll handler do
// nothing. A null list is accepted and leaves the buy buttons disabled. packages_ holds pointers
// to entries, so those entries have to outlive their use here.
void CanvasBattlePass::SetupOffer(const std::vector<EventPackageEntry>* packages) {
  data_ = BattlePassManager::Config();
  packages_ = packages ? BattlePassPackagesByTrack(*packages)
                       : std::vector<std::pair<std::string, const EventPackageEntry*>>();
  Refresh();
}

// The id is normalised before the search, so callers may pass it as written on a view. Null means
// no package sells the track.
const EventPackageEntry* CanvasBattlePass::PackageOf(const std::string& track_id) const {
  const std::string track = BattlePassManager::GetValidTrackId(track_id);
  for (const auto& [id, package] : packages_) {
    if (id == track) return package;
  }
  return nullptr;
}

// The order matters. Rows are rebuilt before the auto-scroll, which searches them, and the
// countdown is reset after the pass has been read, so a season begun by that reading is the one
// recorded. Clearing has_scrolled_ hides the extra-reward panel again below the top level.
void CanvasBattlePass::Refresh() {
  if (!data_) return;
  has_scrolled_ = false;
  RebuildRows();
  RefreshTrackViews();
  BattlePassExpHeader{txtLevel, txtExp, sliderExp}.Show(data_);
  RefreshExtraReward(false);
  BattlePassManager* pass = Pass();
  // Uses the same test as ClaimAll, so the button is enabled just when that method has a track to
  // try.
  bool claimable = false;
  if (pass) {
    for (const std::string& track : BattlePassManager::GetTrackIds(data_))
      claimable |= pass->IsTrackUnlocked(track, data_) && pass->CanClaim(track, data_);
  }
  if (btnClaimAll) btnClaimAll->SetInteractable(claimable);
  // Not awaited: the scrolling happens a frame later, after this method has returned.
  AutoScrollAsync();
  countdown_.Reset(data_);
  BattlePassCountdown::Show(txtTime.Get(), data_, {});
}

void CanvasBattlePass::RebuildRows() {
  // A scroll that was waiting to measure the old rows must not go on with the new ones.
  ++scroll_generation_;
  for (const ember::Ref<UIBattlePassLevels>& row : rows_) {
    if (UIBattlePassLevels* live = row.Get()) {
      live->GetNode().SetActive(false);
      live->GetNode().Destroy();
    }
  }
  rows_.clear();
  row_levels_.clear();
  if (!uiLevelViewPrefab || !data_) return;
  ember::Node& parent = tfLevelContainer ? *tfLevelContainer : GetNode();
  for (const BattlePassLevelReward& level : data_->levelRewards) {
    ember::Node& made = ember::Clone(*uiLevelViewPrefab, parent);
    made.SetName("level" + std::to_string(level.level));
    made.SetActive(true);
    if (auto* row = made.GetComponent<UIBattlePassLevels>()) {
      row->Show(data_, level.level, true);
      // rows_ and row_levels_ grow together, since AutoScrollTarget finds an index in one and
      // AutoScrollAsync uses it in the other.
      rows_.push_back(row);
      row_levels_.push_back(level.level);
    }
  }
}

void CanvasBattlePass::RefreshTrackViews() {
  BattlePassManager* pass = Pass();
  for (const ember::Ref<UIBattlePassTrackView>& view : trackViews) {
    UIBattlePassTrackView* live = view.Get();
    if (!live || !pass) continue;
    const std::string track = live->TrackId();
    const EventPackageEntry* package = PackageOf(track);
    const bool unlocked = pass->IsTrackUnlocked(track, data_);
    // A locked track without a package, or with one that cannot be activated now, still shows its
    // buy button, but disabled. An unlocked track shows the claim button in its place.
    const bool sellable = package && EventPackageManager::Ins().CanActivatePackage(package);
    SetButton(live->btnShowPurchase, !unlocked, sellable);
    SetButton(live->btnClaim, unlocked, pass->CanClaim(track, data_));
    SetText(live->txtPrice, PackagePriceText(package));
  }
}

// At the top level the panel is always shown; below it, the player has to scroll near the foot.
// With a threshold of 0.05, position 0.96 leaves 0.04 and shows it, while 0.90 leaves 0.10 and
// hides it.
void CanvasBattlePass::RefreshExtraReward(bool from_scroll) {
  UIBattlePassExtraReward* panel = uiExtraReward.Get();
  BattlePassManager* pass = Pass();
  if (!panel || !pass) return;
  bool shown = pass->GetLevel(data_) >= BattlePassManager::GetMaxLevel(data_);
  if (!shown && has_scrolled_ && scrollRectLevels) {
    // The list's position runs from 0 at the top to 1 at the foot.
    shown = 1.0f - scrollRectLevels->NormalizedPosition().y <= showExtraRewardScrollThreshold;
  }
  if (shown) {
    panel->Refresh(data_);
    // During scrolling a visible panel is just refreshed, so Show does not run again with every
    // movement.
    if (!panel->GetNode().ActiveSelf() || !from_scroll) panel->Show(true);
  } else if (panel->GetNode().ActiveSelf()) {
    panel->Hide(true);
  }
}

// Picks the first row with something to claim, or else the last row with something claimed,
// looking at unlocked tracks alone. If levels 1 and 2 are claimed and 3 and 4 are claimable, the
// result is index 2; once all four are claimed it is 3. -1 leaves the list where it is.
int CanvasBattlePass::AutoScrollTarget() const {
  BattlePassManager* pass = Pass();
  if (!pass) return -1;
  const std::vector<std::string> tracks = BattlePassManager::GetTrackIds(data_);
  auto any = [&](int level, ERewardStatus status) {
    return std::any_of(tracks.begin(), tracks.end(), [&](const std::string& track) {
      return pass->IsTrackUnlocked(track, data_) && pass->GetLevelStatus(track, data_, level) == status;
    });
  };
  for (std::size_t i = 0; i < row_levels_.size(); ++i) {
    if (any(row_levels_[i], ERewardStatus::Claimable)) return static_cast<int>(i);
  }
  // The index is unsigned, so it is tested before it is lowered: three rows are visited as 2, 1, 0
  // and the loop ends without wrapping.
  for (std::size_t i = row_levels_.size(); i-- > 0;) {
    if (any(row_levels_[i], ERewardStatus::Claimed)) return static_cast<int>(i);
  }
  return -1;
}

ember::Task<> CanvasBattlePass::AutoScrollAsync() {
  if (!GetNode().ActiveInHierarchy() || !scrollRectLevels || rows_.empty()) co_return;
  // Each run takes a new number, so when several refreshes fall in one frame just the latest run
  // scrolls.
  const int generation = ++scroll_generation_;
  ember::Ref<CanvasBattlePass> self(this);
  co_await ember::Frames(1);
  // The screen may have been destroyed during the wait, so from here on members are reached
  // through self once it has been tested.
  if (!self || self->scroll_generation_ != generation) co_return;
  ember::ui::ScrollView* view = self->scrollRectLevels.Get();
  if (!view) co_return;
  // The rows are new, so the container is laid out before their positions are read.
  if (auto* rect = self->tfLevelContainer ? self->tfLevelContainer->GetComponent<ember::ui::Rect>() : nullptr)
    rect->Rebuild();
  const int target = self->AutoScrollTarget();
  if (target < 0) co_return;
  UIBattlePassLevels* row = self->rows_[static_cast<std::size_t>(target)].Get();
  if (!row) co_return;
  // Held while ScrollTo moves the list, so the scroll handler ignores that movement. Nothing is
  // awaited before it is cleared, so it cannot stay set.
  self->auto_scrolling_ = true;
  view->StopMovement();
  // The content fits in the view, so there is no distance to divide by.
  if (view->MaxPosition().y <= 0) {
    view->ScrollTo({0, 0});
  } else {
    // The row's centre in the middle of the view, as far as the ends allow.
    const ember::ui::Rect* row_rect = row->GetNode().GetComponent<ember::ui::Rect>();
    // Rows below the container's origin have a negative y, so the sign is turned to get a distance
    // downwards.
    const float row_top = -row->GetNode().Position().y;
    const float half = row_rect ? row_rect->Size().y * 0.5f : 0;
    // With the row's top at 600, a row height of 100 and a view height of 400, d is 600 + 50 - 200
    // = 450. If the list can move by 1000, it scrolls to 0.45. A row at the very top gives -150,
    // which clamps to 0.
    const float d = row_top + half - view->ViewSize().y * 0.5f;
    view->ScrollTo({0, std::clamp(d / view->MaxPosition().y, 0.0f, 1.0f)});
  }
  self->auto_scrolling_ = false;
}

void CanvasBattlePass::Update() {
  countdown_.Tick(DeltaTime(), txtTime.Get(), data_, [this] { Refresh(); });
}

// Without a package there is nothing to confirm, so no window opens. A completed purchase redraws
// this screen if it still exists.
void CanvasBattlePass::OpenPurchase(const std::string& track_id) {
  const EventPackageEntry* package = PackageOf(track_id);
  UIManager* screens = UIManager::Find();
  if (!package || !screens) return;
  ember::Ref<CanvasBattlePass> self(this);
  if (auto* confirm = screens->OpenUI<CanvasBattlePassConfirmPurchase>()) {
    confirm->Setup(data_, track_id, package, [self] {
      if (CanvasBattlePass* live = self.Get()) live->Refresh();
    });
  }
}

void CanvasBattlePass::ClaimTrack(const std::string& track_id) {
  BattlePassManager* pass = Pass();
  if (!data_ || !pass) return;
  ember::Ref<CanvasBattlePass> self(this);
  const bool claimed = pass->TryClaim(track_id, data_, [self](const GameResourceList& granted) {
    ShowGranted(granted);
    if (CanvasBattlePass* live = self.Get()) live->Refresh();
  });
  // A refused claim means the buttons may show an old state, so they are drawn again.
  if (!claimed) Refresh();
}

void CanvasBattlePass::ClaimAll() {
  BattlePassManager* pass = Pass();
  if (!data_ || !pass) return;
  // Grants of all tracks are gathered here, so the player sees one merged recap instead of one per
  // track, and the screen is redrawn once at the end.
  GameResourceList all;
  for (const std::string& track : BattlePassManager::GetTrackIds(data_)) {
    if (!pass->IsTrackUnlocked(track, data_) || !pass->CanClaim(track, data_)) continue;
    pass->TryClaim(track, data_, [&all](const GameResourceList& granted) {
      all.insert(all.end(), granted.begin(), granted.end());
    });
  }
  if (!all.empty()) ShowGranted(UserResourceManager::MergeAllResources(all));
  Refresh();
}

// ---- Buying a track

void CanvasBattlePassConfirmPurchase::OnInit() {
  UICanvas::OnInit();
  ember::Lifetime life(*this);
  if (btnClose) btnClose->onClick.Add(life, [this] { CloseDirectly(); });
  if (btnPurchase) btnPurchase->onClick.Add(life, [this] { Purchase(); });
}

void CanvasBattlePassConfirmPurchase::OnDestroy() {
  ClearRewards();
  UICanvas::OnDestroy();
}

// The config and package are kept as plain pointers and are not owned. The track id is normalised,
// as it also picks the rewards and forms the title's text key.
void CanvasBattlePassConfirmPurchase::Setup(const BattlePassDataConfig* data, const std::string& track_id,
                                            const EventPackageEntry* package,
                                            std::function<void()> on_purchased) {
  data_ = data;
  track_id_ = BattlePassManager::GetValidTrackId(track_id);
  package_ = package;
  on_purchased_ = std::move(on_purchased);
  Refresh();
}

void CanvasBattlePassConfirmPurchase::Refresh() {
  RefreshPurchaseButton();
  RefreshRewards();
  // The key is built from the id: battle_pass_elite looks up "PassTrack_battle_pass_elite".
  SetText(txtTitle, ExtensionLocalization::GetString("Shop", "PassTrack_" + track_id_, ""));
}

void CanvasBattlePassConfirmPurchase::RefreshPurchaseButton() {
  BattlePassManager* pass = Pass();
  // Both sides have to agree: the pass must allow the track, and the package must be open to
  // activation.
  const bool can_buy = package_ && pass && pass->CanPurchaseTrack(track_id_, data_) &&
                       EventPackageManager::Ins().CanActivatePackage(package_);
  if (btnPurchase) btnPurchase->SetInteractable(can_buy);
  SetText(txtPrice, PackagePriceText(package_));
}

void CanvasBattlePassConfirmPurchase::ClearRewards() { DestroyCells(cells_); }

// Lists what the track pays over all its levels, merged into one set of cells. Old cells go first,
// so a track without rows leaves the list empty.
void CanvasBattlePassConfirmPurchase::RefreshRewards() {
  ClearRewards();
  const std::vector<BattlePassLevelReward>* rows = data_ ? data_->GetLevelRewards(track_id_) : nullptr;
  if (!uiGameResourcePrefab || !rows) return;
  GameResourceList items;
  for (const BattlePassLevelReward& row : *rows)
    items.insert(items.end(), row.rewards.begin(), row.rewards.end());
  MakeCells(cells_, UserResourceManager::MergeAllResources(items), uiGameResourcePrefab,
            tfRewardContainer ? *tfRewardContainer : GetNode(), TrackFrame(track_id_));
}

void CanvasBattlePassConfirmPurchase::Purchase() {
  if (!package_) return;
  ember::Ref<CanvasBattlePassConfirmPurchase> self(this);
  // The answer may come after the window has closed, in which case nothing is done. on_purchased_
  // belongs to the window, so it runs before the window closes itself.
  const bool started = EventPackageManager::Ins().TryActivatePackage(package_, [self] {
    CanvasBattlePassConfirmPurchase* live = self.Get();
    if (!live) return;
    if (live->on_purchased_) live->on_purchased_();
    live->CloseDirectly();
  });
  // A purchase that did not start leaves the window open, with the button brought up to date.
  if (!started) RefreshPurchaseButton();
}

// ---- What the extra reward is

void CanvasBattlePassExtraRewards::OnInit() {
  UICanvas::OnInit();
  ember::Lifetime life(*this);
  if (btnClose) btnClose->onClick.Add(life, [this] { CloseDirectly(); });
  if (btnGotIt) btnGotIt->onClick.Add(life, [this] { CloseDirectly(); });
}

void CanvasBattlePassExtraRewards::OnDestroy() {
  DestroyCells(cells_);
  UICanvas::OnDestroy();
}

// Opening fills the window from the current config, so it has content even if no Setup call
// follows.
void CanvasBattlePassExtraRewards::Open() {
  UICanvas::Open();
  Setup(BattlePassManager::Config());
}

void CanvasBattlePassExtraRewards::Setup(const BattlePassDataConfig* data) {
  // A null config falls back to the current one, so the panel can pass on whatever it holds.
  data_ = data ? data : BattlePassManager::Config();
  Refresh();
}

void CanvasBattlePassExtraRewards::Refresh() {
  DestroyCells(cells_);
  BattlePassManager* pass = Pass();
  if (!data_ || !pass) return;
  SetText(txtRewardCount,
          Ratio(pass->GetExtraRewardEarnedCount(data_), std::max(0, data_->maxExtraRewardClaimCount)));
  // No track frame is given, as the extra reward belongs to no single track.
  MakeCells(cells_, data_->extraRewards, uiGameResourcePrefab,
            tfRewardContainer ? *tfRewardContainer : GetNode(), nullptr);
}

// ---- The card in the shop

void UIBattlePassOffer::Start() {
  UIView::Start();
  ember::Lifetime life(*this);
  if (btnOpenOffer) btnOpenOffer->onClick.Add(life, [this] { OpenOffer(); });
  if (btnExpDetail) btnExpDetail->onClick.Add(life, [this] { OpenExpInfo(btnExpDetail); });
  // Until this is set, OnEnable leaves the drawing to Start, which attaches the buttons first.
  started_ = true;
  data_ = BattlePassManager::Config();
  Refresh();
}

void UIBattlePassOffer::OnEnable() {
  UIView::OnEnable();
  if (!started_) return;
  // The config is fetched again, as it may differ from the one held when the card was last shown.
  data_ = BattlePassManager::Config();
  Refresh();
}

void UIBattlePassOffer::Refresh() {
  BattlePassManager* pass = Pass();
  // Open while the pass's offer is unlocked, or while a season it started runs on; the card's first showing
  // of an open pass starts its season.
  IAPOfferUnlockManager* offers = IAPOfferUnlockManager::Find();
  const bool unlocked = offers && offers->IsOfferUnlocked(EIAPType::BattlePass);
  // A running season keeps the card open even when the offer itself is not unlocked, so rewards
  // already earned stay within reach.
  const bool open = pass && BattlePassManager::IsValid(data_) && (unlocked || pass->HasActiveSeason(data_));
  GetNode().SetActive(open);
  if (!open) return;
  BattlePassExpHeader{txtLevel, txtExp, sliderExp}.Show(data_);
  if (btnOpenOffer) btnOpenOffer->SetInteractable(true);
  if (UINotification* dot = notification.Get()) {
    if (pass->CanClaimAnyReward(data_))
      dot->SetNotification(ENotificationType::New);
    else
      dot->HideNotification();
  }
  countdown_.Reset(data_);
  BattlePassCountdown::Show(txtTime.Get(), data_, {});
}

void UIBattlePassOffer::Update() {
  countdown_.Tick(DeltaTime(), txtTime.Get(), data_, [this] { Refresh(); });
}

void UIBattlePassOffer::OpenOffer() {
  UIManager* screens = UIManager::Find();
  CanvasBattlePass* screen = screens ? screens->OpenUI<CanvasBattlePass>() : nullptr;
  // If the screen could not be opened, the card at least brings its own state up to date.
  if (!screen) {
    Refresh();
    return;
  }
  // The screen has no data until this call, so it follows the opening directly.
  screen->SetupOffer(OfferPackagesConfig::PackagesOf(EIAPType::BattlePass));
  // What is claimed or bought inside the screen changes the card's level and dot, so the watch
  // redraws the card.
  opened_.Watch(*screen, ember::Lifetime(*this), [this] { Refresh(); });
}

void UIBattlePassOffer::OnDestroy() {
  opened_.Forget();
  UIView::OnDestroy();
}

}  // namespace emberwall
