/*
 * Runs the recruit screen: one press pays, rolls, grants and saves the draw, and what follows on
 * screen only presents a result that is already settled. RewardsRecruit does that accounting,
 * fills the cards and starts the chest; the chest's completion callback then starts OpenRecruit, a
 * coroutine that reveals the cards, shows newly unlocked heroes and plays conversions.
 * is_recruit_opening_ blocks a second draw meanwhile, open_run_id_ tells a suspended coroutine
 * that its run is over, and skip_requested_ with open_cts_ shortens the waits. Open must come
 * before a draw, since it subscribes to the unlock signals that fill show_new_queue_. Reset
 * returns the screen to its idle state.
 */
#include "lobby/gacha/canvas_recruit_new.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/ui/rect.h"
#include "foundation/localization.h"
#include "foundation/number_text.h"
#include "foundation/time_helper.h"
#include "foundation/time_manager_utc.h"
#include "lobby/gacha/recruit_new_manager.h"
#include "lobby/gacha/ui_reward_recruit.h"
#include "lobby/home/canvas_home.h"
#include "lobby/home/canvas_resource.h"
#include "lobby/legion/canvas_legion_probability.h"
#include "lobby/legion/canvas_unlock_hero.h"
#include "lobby/quests/quest_manager.h"
#include "lobby/shop/canvas_black_market.h"
#include "lobby/shop/canvas_exchange.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/screens/canvas_insufficient_resource.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/widget_setters.h"
#include "shell/game_service_manager.h"

namespace emberwall {
namespace {

const ember::Color kAffordable{1, 1, 1, 1};
const ember::Color kUnaffordable{1, 0, 0, 1};

}  // namespace

// ---- Buy button
// ---------------------------------------------------------------------------------------------

void UIButtonBuy::DescribeMore(ember::TypeInfo& info) {
  // The entries are appended, so whatever info.fields already holds stays in place.
  info.fields.push_back(
      ember::detail::MakeField<&UIButtonBuy::txtResourceConsume>("txtResourceConsume", true));
  info.fields.push_back(
      ember::detail::MakeField<&UIButtonBuy::txtResourceCurrent>("txtResourceCurrent", true));
  info.fields.push_back(
      ember::detail::MakeField<&UIButtonBuy::imgResourceConsume>("imgResourceConsume", true));
  info.fields.push_back(ember::detail::MakeField<&UIButtonBuy::goEnough>("goEnough", true));
  info.fields.push_back(ember::detail::MakeField<&UIButtonBuy::goNotEnough>("goNotEnough", true));
  info.fields.push_back(ember::detail::MakeField<&UIButtonBuy::uiLightSweep>("uiLightSweep", true));
}

// A null game_resource means the button has no price. is_enough is judged separately by the
// caller, so a free button can still be shown as not available.
void UIButtonBuy::Setup(const GameResourcePtr& game_resource, bool is_enough) {
  SetShown(goEnough, is_enough);
  SetShown(goNotEnough, !is_enough);
  if (uiLightSweep) {
    if (is_enough) {
      uiLightSweep->PlayLightSweep();
    } else {
      uiLightSweep->StopLightSweep();
    }
  }
  // The amount and icon are hidden, and the text stays white even when is_enough is false.
  // RefreshBuyButtons relies on this running before ShowAdCharges, which may overwrite the word
  // with a countdown.
  if (!game_resource) {
    if (txtResourceConsume) {
      txtResourceConsume->SetText(ExtensionLocalization::GetString("BaseString", "UI_FREE", "Free"));
      txtResourceConsume->color = kAffordable;
    }
    if (txtResourceCurrent) txtResourceCurrent->GetNode().SetActive(false);
    if (imgResourceConsume) imgResourceConsume->GetNode().SetActive(false);
    return;
  }
  ember::Color colour = is_enough ? kAffordable : kUnaffordable;
  if (txtResourceConsume) {
    txtResourceConsume->SetText(GroupThousands(game_resource->GetAmount().ToInt()));
    txtResourceConsume->color = colour;
  }
  // The node is switched on again because an earlier call without a price may have hidden it. A
  // resource the player has no entry for is shown as 0.
  if (txtResourceCurrent) {
    GameResourcePtr held = UserResource::GetResource(game_resource->GetResourceType());
    txtResourceCurrent->GetNode().SetActive(true);
    txtResourceCurrent->SetText(GroupThousands(held ? held->GetAmount().ToInt() : 0));
    txtResourceCurrent->color = colour;
  }
  if (imgResourceConsume) {
    imgResourceConsume->GetNode().SetActive(true);
    imgResourceConsume->SetSprite(ResourceArt::Current().IconSprite(*ShownResourceOf(*game_resource)));
  }
}

// ---- The screen
// ---------------------------------------------------------------------------------------------

ember::Event<const std::string&>& CanvasRecruitNew::OnRecruit() {
  // A function-local static is built on first use, so a listener may subscribe at any point of
  // startup and still reach the same single event.
  static ember::Event<const std::string&> event;
  return event;
}

// Raised at the end of OpenRecruit, so a draw that RewardsRecruit refuses does not reach it.
ember::Event<>& CanvasRecruitNew::OnRecruitAnimationFinished() {
  static ember::Event<> event;
  return event;
}

void CanvasRecruitNew::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&CanvasRecruitNew::btnRewardsInfo>("btnRewardsInfo", true));
  info.fields.push_back(ember::detail::MakeField<&CanvasRecruitNew::goBanner>("goBanner", true));
  info.fields.push_back(ember::detail::MakeField<&CanvasRecruitNew::goProgress>("goProgress", true));
  info.fields.push_back(ember::detail::MakeField<&CanvasRecruitNew::lseProgress>("lseProgress", true));
  info.fields.push_back(ember::detail::MakeField<&CanvasRecruitNew::txtAdsLeft>("txtAdsLeft", true));
}

void CanvasRecruitNew::Awake() {
  UICanvas::Awake();
  // Here rather than in OnInit: the first opening shows the idle chest before OnInit runs.
  skeleton.Bind(chest, {STR_IDLE, {STR_OPEN_COMMON, STR_OPEN_LEGION, STR_OPEN_MYTHIC}}, revealSoundID,
                [self = ember::Ref<CanvasRecruitNew>(this)] {
                  // The callback can come after the screen is gone; the Ref is tested so that a
                  // late completion is dropped.
                  if (self) self->OnOpenComplete();
                });
}

void CanvasRecruitNew::OnInit() {
  UICanvas::OnInit();
  RecruitNewManager::Ins().EnsureInitialized();
  RefreshBuyButtons();
  // The handlers below capture a bare this, which holds only because each is registered with a
  // lifetime tied to this screen.
  ember::Lifetime life(*this);
  if (btnClose) btnClose->onClick.Add(life, [this] { CloseDirectly(); });
  if (btnContinue) btnContinue->onClick.Add(life, [this] { OnClickContinue(); });
  if (btnSkip) btnSkip->onClick.Add(life, [this] { SkipOpen(); });
  if (btnExChange) {
    btnExChange->onClick.Add(life, [] {
      if (UIManager* screens = UIManager::Find()) screens->OpenUI<CanvasExchange>();
    });
  }
  if (btnBlackMarket) {
    btnBlackMarket->onClick.Add(life, [] {
      UIManager* screens = UIManager::Find();
      // The top bar changes only once the market has really opened; otherwise it would show the
      // market's resources over this screen.
      if (!screens || !screens->OpenUI<CanvasBlackMarket>()) return;
      if (CanvasResource* bar = screens->OpenUI<CanvasResource>())
        bar->SetVisibleResourceType(CanvasHome::VisibleResourcesBlackMarket(), false);
    });
  }
  CanvasExchange::OnExchanged().Add(life, [this] { RefreshExchangeNotification(); });
  if (blackMarketNotification) blackMarketNotification->SetNotification(ENotificationType::New);
  if (btnRewardsInfo) {
    btnRewardsInfo->onClick.Add(life, [] {
      if (UIManager* screens = UIManager::Find()) screens->OpenUI<CanvasLegionProbability>();
    });
  }
  if (btnRewardsRecruitAds && btnRewardsRecruitAds->button) {
    btnRewardsRecruitAds->button->onClick.Add(life, [this] {
      // With a service manager the draw is handed over as a callback and starts only when that is
      // called, possibly later, hence the Ref. With none, it starts at once.
      GameServiceManager* services = GameServiceManager::Find();
      if (!services) {
        RewardsRecruit(ERecruitMode::Ads);
        return;
      }
      services->ExecuteOnlineAction(ember::Lifetime(*this), [self = ember::Ref<CanvasRecruitNew>(this)] {
        if (self) self->RewardsRecruit(ERecruitMode::Ads);
      });
    });
  }
  if (btnRewardsRecruitX1 && btnRewardsRecruitX1->button)
    btnRewardsRecruitX1->button->onClick.Add(life, [this] { RewardsRecruit(ERecruitMode::X1); });
  if (btnRewardsRecruitX10 && btnRewardsRecruitX10->button)
    btnRewardsRecruitX10->button->onClick.Add(life, [this] { RewardsRecruit(ERecruitMode::X10); });
  if (TimeManagerUTC* clock = TimeManagerUTC::Find()) {
    clock->OnNewUtcDay(life, [this](DateTime) {
      // A hidden screen can skip the day change because Open refreshes the buttons itself.
      if (GetNode().ActiveInHierarchy()) RefreshBuyButtons();
    });
  }
  // The label gets its text through OnUpdateString. RefreshBuyButtons above has already refreshed
  // the string, but before this listener existed, so the SetupProgress call at the end is what
  // first fills the label.
  if (lseProgress) {
    if (auto* label = lseProgress->GetNode().GetComponent<ember::ui::Label>()) {
      ember::Ref<ember::ui::Label> text(label);
      lseProgress->OnUpdateString.Add(ember::Lifetime(*this), [text](const std::string& value) {
        if (text) text->SetText(value);
      });
    }
  }
  SetupProgress();
}

void CanvasRecruitNew::Open() {
  UICanvas::Open();
  RecruitNewManager::Ins().EnsureInitialized();
  // Each opening puts back the main menu's bar as the one to return to. A caller with another wish
  // must therefore call SetReturnVisibleResourceType after Open, not before.
  return_visible_resource_types_ = CanvasHome::VisibleResourcesMainMenu();
  return_visible_avatar_ = true;
  RefreshBuyButtons();
  RefreshExchangeNotification();
  Reset();
  show_new_queue_.clear();
  // Dropping the old subscription first keeps a second Open without a close from leaving two
  // handlers.
  UnsubscribeAll();
  ember::Ref<CanvasRecruitNew> self(this);
  hero_unlocked_ = GameEvents::OnHeroUnlocked().Add([self](HeroUnlockedSignal signal) {
    if (!self || signal.heroId.empty()) return;
    // Heroes are only collected here and shown later by OpenRecruit. A hero signalled twice is
    // queued once and so gets one popup.
    auto& queue = self->show_new_queue_;
    if (std::find(queue.begin(), queue.end(), signal.heroId) == queue.end()) queue.push_back(signal.heroId);
  });
}

void CanvasRecruitNew::RefreshExchangeNotification() {
  if (UINotification* dot = exchangeNotification.Get())
    dot->SetNotification(CanvasExchange::HasExchangeableHeroPiece() ? ENotificationType::New
                                                                    : ENotificationType::None);
}

void CanvasRecruitNew::UnsubscribeAll() {
  // The handle is tested and then cleared, so a repeated call does nothing.
  if (hero_unlocked_) GameEvents::OnHeroUnlocked().Remove(hero_unlocked_);
  hero_unlocked_.reset();
}

void CanvasRecruitNew::CloseDirectly() {
  // Comes first so that a reveal still waiting finds its run outdated and does not go on to touch
  // a closed screen. Nothing is lost by closing in mid-reveal, as the rewards were granted before
  // the chest opened.
  EndRun();
  UICanvas::CloseDirectly();
  UnsubscribeAll();
  if (AudioMixerManager* audio = AudioMixerManager::Find())
    audio->PlayAudioByGameTheme(EAudioGameThemeType::MainMenu);
  // An empty list falls back to the main menu's set. The choice is used once: the lines below
  // restore the default for the next closing.
  ShowTopBar(return_visible_resource_types_.empty() ? CanvasHome::VisibleResourcesMainMenu()
                                                    : return_visible_resource_types_,
             return_visible_avatar_);
  return_visible_resource_types_ = CanvasHome::VisibleResourcesMainMenu();
  return_visible_avatar_ = true;
}

void CanvasRecruitNew::SetReturnVisibleResourceType(std::vector<EResourceType> visible_resource_types,
                                                    bool is_visible_avatar) {
  return_visible_resource_types_ = std::move(visible_resource_types);
  return_visible_avatar_ = is_visible_avatar;
}

void CanvasRecruitNew::ShowTopBar(const std::vector<EResourceType>& types, bool avatar) {
  UIManager* screens = UIManager::Find();
  if (!screens) return;
  // OpenUI is called even if the bar was on screen before, because RewardsRecruit closes it for
  // the length of a draw.
  if (CanvasResource* bar = screens->OpenUI<CanvasResource>()) bar->SetVisibleResourceType(types, avatar);
}

// The ad button only while a charge is left: past the day's last one a press would recruit nothing.
void CanvasRecruitNew::SetRecruitButtonsInteractable(bool on) {
  for (const auto& buy : {btnRewardsRecruitAds, btnRewardsRecruitX1, btnRewardsRecruitX10}) {
    // With on true and no ad charge left, the x1 and x10 buttons become active and the ad button
    // stays shut. With on false all three are shut.
    const bool shut = buy == btnRewardsRecruitAds && !RecruitNewManager::IsEnoughAds();
    if (buy && buy->button) buy->button->SetInteractable(on && !shut);
  }
}

void CanvasRecruitNew::EndRun() {
  skip_requested_ = false;
  is_recruit_opening_ = false;
  // The id moves on before the cancel. A coroutine of run 3 that the cancel wakes then finds the
  // id at 4 and leaves, instead of carrying on as if its wait had merely been skipped.
  ++open_run_id_;
  if (open_cts_) open_cts_->Cancel();
  open_cts_.reset();
  SetRecruitButtonsInteractable(true);
}

// Serves both a fresh opening and a refused draw, so it has to undo everything RewardsRecruit
// hides or locks at its start. Anything newly hidden there needs its counterpart here.
void CanvasRecruitNew::Reset() {
  EndRun();
  SetShown(goProgress, true);
  SetShown(btnClose, true);
  SetShown(goGroupInfos, true);
  ShowTopBar(CanvasHome::VisibleResourcesRecruit(), false);
  SetShown(goContainer, false);
  SetShown(goSingleContainer, false);
  SetShown(goGridContainer, false);
  SetShown(btnContinue, false);
  SetShown(btnSkip, false);
  SetShown(goGroupButtonRecruits, true);
  SetShown(goBanner, true);
  SetShown(goBlackMarket, true);
  SetShown(goExChange, true);
  SetRecruitButtonsInteractable(true);
  skeleton.Idle();
}

void CanvasRecruitNew::RefreshBuyButtons() {
  RecruitNewManager& manager = RecruitNewManager::Ins();
  if (btnRewardsRecruitAds) {
    btnRewardsRecruitAds->Setup(nullptr, manager.IsEnoughAds());
    // During a run all buttons are locked, and RewardsRecruit calls this method in the middle of
    // one; without the flag that call would unlock the ad button early.
    if (btnRewardsRecruitAds->button && !is_recruit_opening_)
      btnRewardsRecruitAds->button->SetInteractable(manager.IsEnoughAds());
  }
  ShowAdCharges();
  // One variable serves both prices: each check fills it with its own cost, so each Setup has to
  // follow its check directly.
  GameResourcePtr cost;
  if (btnRewardsRecruitX1) {
    bool enough = manager.IsEnoughX1(cost);
    btnRewardsRecruitX1->Setup(cost, enough);
  }
  if (btnRewardsRecruitX10) {
    bool enough = manager.IsEnoughX10(cost);
    btnRewardsRecruitX10->Setup(cost, enough);
  }
  SetupProgress();
}

// What the ad charges come to: the count left today, and once none is, the time until tomorrow's in place of
// "Free" on the greyed button.
void CanvasRecruitNew::ShowAdCharges() {
  const int left = RecruitNewManager::RecruitAdsRemaining();
  // With 2 charges left of 5 a day this reads "2/5".
  if (txtAdsLeft) txtAdsLeft->SetText(fmt::format("{}/{}", left, RecruitNewManager::RecruitAdsPerDay()));
  ember::ui::Label* cost = btnRewardsRecruitAds ? btnRewardsRecruitAds->txtResourceConsume.Get() : nullptr;
  if (cost && left <= 0) cost->SetText(TimeHelperUtc::FormatCountdown(TimeManagerUTC::UntilNextDay()));
}

void CanvasRecruitNew::Update() {
  // Runs every frame, but rewrites the labels only while no charge is left, which keeps the
  // countdown moving.
  if (!RecruitNewManager::IsEnoughAds()) ShowAdCharges();
}

void CanvasRecruitNew::SetupProgress() {
  if (!lseProgress) return;
  auto [current, total] = RecruitNewManager::Ins().GetCurrentProgress();
  // The text gets what is still missing, not what is done: at 30 of 100 the argument is "70". The
  // refresh must follow, since it is what sends the new string to the listener set in OnInit.
  lseProgress->SetArguments({std::to_string(total - current)});
  lseProgress->RefreshString();
}

void CanvasRecruitNew::RewardsRecruit(ERecruitMode mode) {
  // Tested and set before any payment, so a second press during a draw costs nothing and rolls
  // nothing.
  if (is_recruit_opening_) return;
  skip_requested_ = false;
  is_recruit_opening_ = true;
  ++open_run_id_;
  SetShown(btnClose, false);
  SetShown(goGroupInfos, false);
  SetShown(goProgress, false);
  if (UIManager* screens = UIManager::Find()) screens->CloseUI<CanvasResource>();
  SetShown(goGroupButtonRecruits, false);
  SetShown(goBanner, false);
  SetShown(goBlackMarket, false);
  SetShown(goExChange, false);
  SetRecruitButtonsInteractable(false);
  SetShown(btnContinue, false);
  SetShown(btnSkip, false);

  RecruitNewManager& manager = RecruitNewManager::Ins();
  GameResourcePtr cost;
  // Reset comes first, so the screen is usable again behind the notice. Without a known missing
  // resource the notice is left out.
  auto refuse = [this](const GameResourcePtr& missing) {
    Reset();
    UIManager* screens = UIManager::Find();
    if (!screens || !missing) return;
    if (auto* notice = screens->OpenUI<CanvasInsufficientResource>()) notice->Open(missing, this);
  };
  switch (mode) {
    case ERecruitMode::X10:
      // Check and payment are two steps here, while the other modes do both in one call. The check
      // must stay ahead of Consume, and it also supplies the cost to consume.
      if (!manager.IsEnoughX10(cost)) {
        refuse(cost);
        return;
      }
      UserResource::Consume(cost);
      break;
    case ERecruitMode::X1:
      if (!manager.TryConsumeRecruitX1(cost)) {
        refuse(cost);
        return;
      }
      break;
    case ERecruitMode::Ads:
      // An ad draw has no price, so there is no missing resource to report and the screen just
      // returns to idle.
      if (!manager.TryConsumeRecruitAds()) {
        Reset();
        return;
      }
      // Counted only after the charge has been taken, so a refused ad draw brings no quest
      // progress.
      if (QuestManager* quests = QuestManager::Find()) {
        quests->NotifyDailyQuest(EDailyQuestTarget::WatchAds, 1, true);
        quests->NotifyWeeklyQuest(EWeeklyQuestTarget::WatchAds, 1, true);
        quests->NotifyAchievement(EAchievementTarget::WatchAds, 1, true);
      }
      break;
  }
  manager.UpdateNotify();
  rewards_ = manager.RandomRewards(mode == ERecruitMode::X10 ? 10 : 1);
  if (rewards_.empty()) {
    Reset();
    return;
  }
  std::vector<bool> flags;
  // Granting must precede ShowCards, which needs the flags, and the chest, so that the result no
  // longer depends on the animation being watched to its end.
  AddRecruitRewardsAndBuildConvertFlags(rewards_, flags);
  ShowCards(mode, flags);
  skeleton.Open(OpenAnimationFor(rewards_));
  if (AudioMixerManager* audio = AudioMixerManager::Find(); audio && !openSoundID.empty())
    audio->PlayAudioOneShot(openSoundID);
  // Payment and rewards have both changed the balances by now, so the prices and held amounts are
  // drawn anew.
  RefreshBuyButtons();
  // The event carries an empty string here, so a listener learns that a draw took place but not
  // what it gave.
  OnRecruit().Invoke(std::string());
}

GameResourceList CanvasRecruitNew::AddRecruitRewardsAndBuildConvertFlags(const GameResourceList& rewards,
                                                                         std::vector<bool>& flags) {
  flags.clear();
  GameResourceList granted_all;
  if (rewards.empty()) return granted_all;
  for (const GameResourcePtr& reward : rewards) {
    if (!reward) {
      // A null reward still gets a flag, because ShowCards matches flags to rewards by index. The
      // returned list gets no entry for it: hero, null, pieces gives three flags but two granted
      // items.
      flags.push_back(false);
      continue;
    }
    GameResourcePtr granted = UserResource::AddGameResource(reward);
    granted_all.push_back(granted);
    // A reward counts as converted only if it was not pieces when rolled and came back from
    // AddGameResource as pieces. Rolled pieces that stay pieces are not flagged, and with
    // isConvert off nothing is.
    bool was_pieces = dynamic_cast<const GameResourceHeroPiece*>(reward.get()) != nullptr;
    bool became_pieces = granted && (dynamic_cast<const GameResourceHeroPiece*>(granted.get()) ||
                                     granted->IsType(EResourceType::HeroPiece));
    flags.push_back(!was_pieces && isConvert && became_pieces);
  }
  // At once rather than debounced: the results are in the file before the chest opens, with their price.
  if (UserDataManager* save = UserDataManager::Find())
    save->SaveUserDataImmediate("AddRecruitRewardsAndBuildConvertFlags");
  return granted_all;
}

const char* CanvasRecruitNew::OpenAnimationFor(const GameResourceList& rewards) {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const HeroBasicStatGlobalDataConfig* heroes = tables ? tables->HeroStatConfig() : nullptr;
  bool legend = false;
  for (const GameResourcePtr& reward : rewards) {
    std::string id;
    if (auto* hero = dynamic_cast<const GameResourceHero*>(reward.get())) id = hero->HeroId.Value();
    if (auto* pieces = dynamic_cast<const GameResourceHeroPiece*>(reward.get())) id = pieces->HeroId.Value();
    // Rewards without a hero do not affect the choice, and without the hero table none does, so
    // the common opening plays.
    if (id.empty() || !heroes) continue;
    HeroTier tier = heroes->GetHeroTierById(id);
    // Mythic ends the search, but Legend is only remembered, since a mythic may still follow:
    // Legend, then Mythic gives the mythic opening. The tier is read from the reward as rolled, so
    // a hero converted to pieces still counts.
    if (tier == HeroTier::Mythic) return STR_OPEN_MYTHIC;
    legend |= tier == HeroTier::Legend;
  }
  return legend ? STR_OPEN_LEGION : STR_OPEN_COMMON;
}

void CanvasRecruitNew::ShowCards(ERecruitMode mode, const std::vector<bool>& flags) {
  auto flag = [&flags](std::size_t i) { return i < flags.size() && flags[i]; };
  if (mode == ERecruitMode::X10) {
    SetShown(goSingleContainer, false);
    SetShown(goGridContainer, true);
    // The loop goes over the cards, not the rewards, so cards left from an earlier draw are
    // hidden: with 10 cards and 8 rewards, cards 0 to 7 are filled and 8 and 9 switched off.
    for (std::size_t i = 0; i < uiRewardRecruits.size(); ++i) {
      UIRewardRecruit* card = uiRewardRecruits[i].Get();
      if (!card) continue;
      bool used = i < rewards_.size();
      card->GetNode().SetActive(used);
      if (used) card->Setup(rewards_[i], flag(i));
    }
    return;
  }
  SetShown(goGridContainer, false);
  SetShown(goSingleContainer, true);
  if (UIRewardRecruit* card = uiRewardRecruitSingle.Get()) {
    card->GetNode().SetActive(true);
    // front() needs at least one reward; RewardsRecruit has returned already if the list is empty.
    card->Setup(rewards_.front(), flag(0));
  }
}

// The id is passed by value, so the coroutine keeps its own number while open_run_id_ moves on.
void CanvasRecruitNew::OnOpenComplete() { OpenRecruit(open_run_id_); }

void CanvasRecruitNew::SkipOpen() {
  if (!is_recruit_opening_) return;
  // The flag is set before the cancel, because code woken by the cancel reads it to tell that the
  // player skipped.
  skip_requested_ = true;
  if (open_cts_) open_cts_->Cancel();
}

std::vector<UIRewardRecruit*> CanvasRecruitNew::ActiveSlots() const {
  std::vector<UIRewardRecruit*> slots;
  // The container decides, not the cards: after an x10 draw the grid cards stay active in
  // themselves though their container is hidden, and would otherwise be taken for part of a single
  // draw.
  if (goSingleContainer && goSingleContainer->ActiveSelf()) {
    if (uiRewardRecruitSingle) slots.push_back(uiRewardRecruitSingle.Get());
    return slots;
  }
  for (const auto& card : uiRewardRecruits) {
    if (card && card->GetNode().ActiveSelf()) slots.push_back(card.Get());
  }
  return slots;
}

ember::Task<bool> CanvasRecruitNew::DelaySkippable(double seconds, ember::CancellationToken token) {
  double end = ember::Engine::Current().Time().time + seconds;
  co_await ember::WaitUntil(
      [token, end] { return token.IsCancelled() || ember::Engine::Current().Time().time >= end; });
  // True only if the full time passed with no cancel and no skip. A wait of 0.5 begun at 12.0 ends
  // at 12.5 with true, or earlier with false; an already cancelled token ends it at the first
  // check.
  co_return !token.IsCancelled() && !skip_requested_;
}

ember::Task<> CanvasRecruitNew::OpenRecruit(int run) {
  if (!IsRunCurrent(run)) co_return;
  if (open_cts_) open_cts_->Cancel();
  open_cts_.emplace();
  skip_requested_ = false;
  ember::CancellationToken token = open_cts_->Token();
  // Refs rather than the raw pointers from ActiveSlots, because a card may disappear while the
  // coroutine is suspended; hence the null tests in the loops.
  std::vector<ember::Ref<UIRewardRecruit>> slots;
  for (UIRewardRecruit* card : ActiveSlots()) slots.emplace_back(card);
  if (!slots.empty()) {
    SetShown(btnSkip, true);
    SetShown(goContainer, true);
    for (const auto& slot : slots) {
      if (!slot) continue;
      co_await slot->UpdateStatusAsync(ERewardRecruitStatus::Reveal, token);
      // The screen may have been closed or reset during the wait, so the run is checked before any
      // member is used further.
      if (!IsRunCurrent(run)) co_return;
      std::string hero = slot->GetHeroId();
      auto queued = std::find(show_new_queue_.begin(), show_new_queue_.end(), hero);
      // The unlock popup follows the hero's own card, and only for a hero in the queue. After a
      // skip it is left out and the hero stays queued for the signal at the end.
      if (!hero.empty() && queued != show_new_queue_.end() && !skip_requested_) {
        UIManager* screens = UIManager::Find();
        if (CanvasUnlockHero* popup = screens ? screens->OpenUI<CanvasUnlockHero>() : nullptr) {
          popup->NewSetUp(hero);
          co_await popup->WaitForCloseAsync().Task();
        }
        if (!IsRunCurrent(run)) co_return;
        // Searches again by value instead of using the iterator found before the popup, which a
        // change to the queue during the wait could have invalidated. Removing the hero also
        // prevents a second popup for a later card of the same one.
        show_new_queue_.erase(std::remove(show_new_queue_.begin(), show_new_queue_.end(), hero),
                              show_new_queue_.end());
      }
      if (skip_requested_) break;
      if (!co_await DelaySkippable(DELAY_REVEAL, token)) break;
    }
    if (!IsRunCurrent(run)) co_return;
    if (skip_requested_) {
      // Goes over all cards, not just the rest: one interrupted in mid-reveal has to end up
      // revealed as well.
      for (const auto& slot : slots) {
        if (slot) slot->UpdateStatus(ERewardRecruitStatus::Reveal);
      }
    } else {
      co_await DelaySkippable(DELAY_SKIP, token);
    }
    // After a skip the token is already cancelled, so this pause ends at its first check.
    co_await DelaySkippable(DELAY_NEXT_CONVERT, token);
    if (!IsRunCurrent(run)) co_return;
    for (const auto& slot : slots) {
      // A fresh token, since the run's own may have been cancelled by a skip, and the conversion
      // should still play.
      if (slot) co_await slot->UpdateStatusAsync(ERewardRecruitStatus::Convert, ember::CancellationToken());
    }
  }
  if (!IsRunCurrent(run)) co_return;
  // What is left are heroes whose popup was not shown, such as after a skip; they are announced by
  // signal instead.
  for (const std::string& hero : show_new_queue_) GameEvents::Fire(ShowHeroNewSignal(hero));
  show_new_queue_.clear();
  // Cleared before the finished event goes out, so its listeners find the screen ready for another
  // draw.
  is_recruit_opening_ = false;
  ember::LogInfo("[Recruit] results shown");
  // The close button is not brought back here; Reset does that.
  SetShown(btnContinue, true);
  SetShown(btnSkip, false);
  SetShown(goGroupButtonRecruits, true);
  SetShown(goProgress, true);
  SetRecruitButtonsInteractable(true);
  ShowTopBar(CanvasHome::VisibleResourcesRecruit(), false);
  OnRecruitAnimationFinished().Invoke();
  open_cts_.reset();
}

// The three position getters return the centre of a button, or a zero vector if it is not
// assigned, which a caller cannot tell from a real position at the origin.
ember::Vec2 CanvasRecruitNew::RecruitX1Position() const {
  return btnRewardsRecruitX1 ? ember::ui::CentreOf(btnRewardsRecruitX1->GetNode()) : ember::Vec2{};
}

ember::Vec2 CanvasRecruitNew::RecruitX10Position() const {
  return btnRewardsRecruitX10 ? ember::ui::CentreOf(btnRewardsRecruitX10->GetNode()) : ember::Vec2{};
}

ember::Vec2 CanvasRecruitNew::ClosePosition() const {
  return btnClose ? ember::ui::CentreOf(btnClose->GetNode()) : ember::Vec2{};
}

}  // namespace emberwall
