/*
 * Plays one spin from a result the caller has already decided to its payout. TrySpin takes the
 * machine, ShowResult rolls a tier, stages icons on the cells and appends the effects, coins,
 * summons and card offers, and CoSpinWithDelay turns the reels and then runs those actions in
 * order, so they wait for the reels to stop. _isSpinning lasts until the last action has run,
 * while the spin button is released separately, for big wins after the banner or the cells'
 * effects. The tutorials' scripted results skip TrySpin and start the reels through LayOutCells.
 */
#include "battle/ui/ui_in_game_slot_machine.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "battle/board/slot_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/run_screens.h"
#include "battle/heroes/hero_base.h"
#include "battle/run/hero_manager.h"
#include "battle/run/in_game_card_manager.h"
#include "battle/run/in_game_fortress_wall_manager.h"
#include "battle/run/in_game_spin_manager.h"
#include "battle/ui/canvas_game_play.h"
#include "battle/ui/canvas_in_game_card.h"
#include "battle/ui/canvas_notification.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "battle/ui/in_run_tutorials.h"
#include "battle/ui/ui_slot_machine_slot.h"
#include "config/audio_global_data_config.h"
#include "config/color_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/in_game_spin_global_data_config.h"
#include "config/quest_enums.h"
#include "config/tutorial_game_play_global_data_config_v2.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/skeleton_graphic.h"
#include "foundation/event_dispatcher.h"
#include "foundation/extension_random.h"
#include "foundation/extension_text.h"
#include "player/quest_progress.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/feedback/utility_feedback.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {
namespace {

using SlotRef = ember::Ref<UISlotMachineSlot>;

// A screen that is already made; null otherwise, so a machine without its screens stays quiet.
template <typename T>
T* LoadedScreen() {
  UIManager* screens = UIManager::Find();
  return screens && screens->IsLoaded<T>() ? screens->GetUI<T>() : nullptr;
}

void PlaySound(EAudioType sound) {
  if (AudioMixerManager* audio = AudioMixerManager::Find()) audio->PlayAudioOneShot(sound);
}

// Plays `clip` once on track 0 from the setup pose and hides the graphic when it ends.
void PlayOnceThenHide(ember::ui::SkeletonGraphic& fx, std::string_view clip) {
  fx.GetNode().SetActive(true);
  if (!fx.HasRig()) return;
  // The track is emptied and the rig put back in its setup pose, so a replay that cuts off an
  // earlier one starts clean instead of blending from a half-finished pose.
  fx.Instance().State().ClearTrack(0);
  fx.Instance().SetToSetupPose();
  auto entry = fx.Play(clip, false, 0);
  if (!entry) return;
  // The clip may end after the graphic is gone, so the callback goes through a Ref.
  ember::Ref<ember::ui::SkeletonGraphic> kept(fx);
  entry->on_complete.Add(fx, [kept](ember::anim::TrackEntry&) {
    if (ember::ui::SkeletonGraphic* shown = kept.Get()) {
      shown->GetNode().SetActive(false);
      if (shown->HasRig()) shown->Instance().State().ClearTrack(0);
    }
  });
}

}  // namespace

// Only the cells are required. The code checks each of the other references before use, so a
// layout without them still spins.
void UIInGameSlotMachine::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UIInGameSlotMachine::slotMachineSlots>("slotMachineSlots"));
  info.fields.push_back(MakeField<&UIInGameSlotMachine::spinFx>("spinFx", /*optional=*/true));
  info.fields.push_back(MakeField<&UIInGameSlotMachine::maskSpinFx>("maskSpinFx", /*optional=*/true));
  info.fields.push_back(MakeField<&UIInGameSlotMachine::imgSpinBg>("imgSpinBg", /*optional=*/true));
  info.fields.push_back(MakeField<&UIInGameSlotMachine::txtSpinLevel>("txtSpinLevel", /*optional=*/true));
  info.fields.push_back(
      MakeField<&UIInGameSlotMachine::feedbackSpinLevel>("feedbackSpinLevel", /*optional=*/true));
  info.fields.push_back(MakeField<&UIInGameSlotMachine::spinLevelFx>("spinLevelFx", /*optional=*/true));
  info.fields.push_back(MakeField<&UIInGameSlotMachine::goProbability>("goProbability", /*optional=*/true));
  info.fields.push_back(MakeField<&UIInGameSlotMachine::btnSpinLevel>("btnSpinLevel", /*optional=*/true));
  info.fields.push_back(MakeField<&UIInGameSlotMachine::txtLevel>("txtLevel", /*optional=*/true));
  info.fields.push_back(MakeField<&UIInGameSlotMachine::txtProbability>("txtProbability", /*optional=*/true));
}

// ---- Set-up
// -------------------------------------------------------------------------------------------------

void UIInGameSlotMachine::Initialize() {
  for (const SlotRef& cell : slotMachineSlots) {
    if (UISlotMachineSlot* found = cell.Get()) found->Setup();
  }
  // Nothing else here calls OnSpinLevelChanged, so the level text, the background and the level-up
  // effect depend on this subscription.
  InGameSpinManager::Ins().spinLevel.Subscribe(*this,
                                               [this](const int& level) { OnSpinLevelChanged(level); });
  if (ember::ui::Button* button = btnSpinLevel.Get())
    button->onClick.Add(*this, [this] { OnClickToggleProbability(); });
}

// ---- Spinning
// -----------------------------------------------------------------------------------------------

bool UIInGameSlotMachine::TrySpin(EInGameResourceType result) {
  // A refused spin returns false with nothing changed, so the caller can tell that it did not
  // start.
  if (_isSpinning) return false;
  // Set before ShowResult: LayOutCells ends in SpinSlotMachine, which returns at once while the
  // flag is set. The reels therefore start only in StartReels below, after the whole result has
  // been staged.
  _isSpinning = true;
  OnSpinInteractableChanged(false);
  ShowResult(result);
  StartReels();
  return true;
}

void UIInGameSlotMachine::ShowResult(EInGameResourceType result) {
  // Leftover actions would pay an earlier result again, and leftover cells would make LayOutCells
  // start the big-win routine even for a common win.
  _onSpinCompleteCallback.clear();
  _specialResultFx.clear();
  InGameSpinManager& spin = InGameSpinManager::Ins();
  // The tier is rolled before any layout. CoSpinWithDelay reads it from the manager again for its
  // sound, so it has to stay the same until the reels stop.
  spin.DiscoverRandomResourceTier();
  HeroTier tier = spin.ResourceTier();
  switch (result) {
    case EInGameResourceType::None:
      LayOutNoWin();
      AppendRelease(0);
      return;
    case EInGameResourceType::Coin: ShowCoinResult(tier); return;
    case EInGameResourceType::Hero: {
      // The hero is picked now but summoned by the last action appended, once the effects have
      // been started. With no hero to pick, the icons still show and nothing is summoned.
      HeroManager::Hero prefab = HeroManager::Ins().GetRandomHeroPrefabToSummonByTier(tier);
      ShowHeroResult(tier);
      if (prefab) Append([this, prefab] { SummonHero(prefab); });
      return;
    }
    case EInGameResourceType::Card: ShowCardResult(tier); return;
    default: throw std::out_of_range("result");
  }
}

void UIInGameSlotMachine::ShowCoinResult(HeroTier tier) {
  // Appended first, so the coins are credited as soon as the reels stop, before an effect or
  // banner starts.
  Append([tier] { InGameSpinManager::Ins().AddInGameResourceCoin(tier); });
  LayOutCells(EInGameResourceType::Coin, tier);
  switch (tier) {
    case HeroTier::Common: AppendRelease(0); return;
    case HeroTier::Rare: AppendRelease(0.1f); return;
    case HeroTier::Epic:
    case HeroTier::Legend:
      Append([this, tier] { SpinFx(tier); });
      AppendBanner(EInGameResourceType::Coin, tier);
      Append([tier] {
        PlaySound(tier == HeroTier::Epic ? EAudioType::InGameSpinCombo5Announce
                                         : EAudioType::InGameSpinCombo6Announce);
      });
      AppendOnBannerEnd([this] { EnableSpinButton(0.1f); });
      return;
    default: throw std::out_of_range("tier");
  }
}

// The two low tiers append the button's release themselves. Epic and Legend leave it to the
// banner's end and to CoSpecialResultFx, whichever comes first.
void UIInGameSlotMachine::ShowHeroResult(HeroTier tier) {
  switch (tier) {
    case HeroTier::Common:
      LayOutCells(EInGameResourceType::Hero, tier);
      AppendRelease(0);
      return;
    case HeroTier::Rare:
      LayOutCells(EInGameResourceType::Hero, tier);
      AppendRelease(0.1f);
      return;
    case HeroTier::Epic:
    case HeroTier::Legend:
      Append([this, tier] { SpinFx(tier); });
      AppendBanner(EInGameResourceType::Hero, tier);
      AppendOnBannerEnd([this] { EnableSpinButton(0.1f); });
      LayOutCells(EInGameResourceType::Hero, tier);
      return;
    default: AppendRelease(0); return;
  }
}

void UIInGameSlotMachine::ShowCardResult(HeroTier tier) {
  // A Mythic card is counted in the run's result without staging cells or offering a choice;
  // SlotRequire has no column for that tier either.
  if (tier == HeroTier::Mythic) {
    LevelManager::Ins().GetLevelResult().SetGainCard(HeroTier::Mythic, 1);
    AppendRelease(0);
    return;
  }
  LayOutCells(EInGameResourceType::Card, tier);
  // Before both gameplay tutorials are done the offer leaves out the tutorials' blacklisted cards.
  const TutorialGamePlayGlobalDataConfigV2* tutorial =
      GlobalDataConfigLoader::Ins().TutorialGamePlayV2Config();
  // With the first tutorial done and the second still open, the blacklist applies. The cards are
  // drawn here and captured by the actions below, so the offer shown after the spin is exactly
  // this draw.
  InGameCardManager::CardList cards =
      tutorial && !(IsGamePlayTutorial1Done() && IsGamePlayTutorial2Done())
          ? InGameCardManager::Ins().GetRandomCardsByTierTutorial(tier, 3, tutorial->blacklistCardIds)
          : InGameCardManager::Ins().GetRandomCardsByTier(tier, 3);
  if (tier == HeroTier::Common || tier == HeroTier::Rare) {
    Append([cards] {
      if (CanvasInGameCard* screen = OpenRunScreen<CanvasInGameCard>()) screen->SetupCards(cards);
    });
    AppendRelease(tier == HeroTier::Common ? 0.0f : 0.1f);
  } else {
    Append([this, tier] { SpinFx(tier); });
    Append([cards] {
      if (CanvasNotification* banner = LoadedScreen<CanvasNotification>()) banner->SetUpCardSelection(cards);
    });
    AppendBanner(EInGameResourceType::Card, tier);
    // This is the only release for a big card win, since CoSpecialResultFx leaves the button alone
    // for cards.
    AppendOnBannerEnd([this] { EnableSpinButton(0.1f); });
  }
  // Counted while the spin is being laid out, not when the player picks a card.
  LevelManager::Ins().GetLevelResult().SetGainCard(tier, 1);
}

void UIInGameSlotMachine::AppendBanner(EInGameResourceType type, HeroTier tier) {
  Append([type, tier] {
    // The run may have ended while the spin played out: then there is no banner to show.
    CanvasNotification* banner = OpenRunScreen<CanvasNotification>();
    if (!banner) return;
    if (tier == HeroTier::Legend)
      banner->ShowLegendaryNotification(type);
    else
      banner->ShowEpicNotification(type);
  });
}

// Belongs after AppendBanner: when the action runs it hooks onto the banner only if that screen is
// loaded, and otherwise the callback is dropped.
void UIInGameSlotMachine::AppendOnBannerEnd(Action action) {
  Append([action = std::move(action)] {
    if (CanvasNotification* banner = LoadedScreen<CanvasNotification>())
      banner->AddOnNotificationCallback(action);
  });
}

// The row is the kind's number less one and the column the tier's number: kind 2 with tier 3 reads
// row 1, column 3, which is legendHeroSlotRequire. Anything outside the table asks for no cells,
// which also keeps the index in bounds.
int UIInGameSlotMachine::SlotRequire(EInGameResourceType kind, HeroTier tier) const {
  const int* counts[3][4] = {
      {&commonCoinSlotRequire, &rareCoinSlotRequire, &epicCoinSlotRequire, &legendCoinSlotRequire},
      {&commonHeroSlotRequire, &rareHeroSlotRequire, &epicHeroSlotRequire, &legendHeroSlotRequire},
      {&commonCardSlotRequire, &rareCardSlotRequire, &epicCardSlotRequire, &legendCardSlotRequire}};
  int row = static_cast<int>(kind) - 1;
  int column = static_cast<int>(tier);
  if (row < 0 || row > 2 || column < 0 || column > 3) return 0;
  return *counts[row][column];
}

// Stages a win: a random set of cells, as many as SlotRequire asks for, shows the reward, and the
// rest get filler icons that go dark when the reels stop. With a requirement of 4 on six cells,
// four show the reward and two are fillers.
void UIInGameSlotMachine::LayOutCells(EInGameResourceType kind, HeroTier tier) {
  std::vector<SlotRef> chosen;
  std::vector<SlotRef> others;
  SplitRandom(slotMachineSlots, SlotRequire(kind, tier), chosen, others);
  bool special = tier == HeroTier::Epic || tier == HeroTier::Legend;
  for (const SlotRef& ref : chosen) {
    UISlotMachineSlot* cell = ref.Get();
    if (!cell) continue;
    if (kind == EInGameResourceType::Coin) cell->ShowCoinReward(tier);
    if (kind == EInGameResourceType::Hero) cell->ShowHeroReward(tier);
    if (kind == EInGameResourceType::Card) cell->ShowCardReward(tier);
    if (special) {
      // Cells of a big win get no action of their own; they are collected for CoSpecialResultFx,
      // which plays them one after another instead of all at once.
      _specialResultFx.push_back(ref);
      continue;
    }
    Append([this, ref, kind, tier] {
      UISlotMachineSlot* shown = ref.Get();
      if (!shown) return;
      if (SpinAnimationController* reel = shown->spinAnimationController.Get()) reel->PlayResultAnim();
      if (kind == EInGameResourceType::Coin) FlyCoins(*shown, tier);
    });
  }
  if (!_specialResultFx.empty()) {
    // Only coins fly out of the cells. For heroes and cards the tier is passed as Common, which
    // CoShowCoinReward takes to mean that nothing flies, so an epic hero still plays the cell
    // effects but sends no coins.
    HeroTier fxTier = kind == EInGameResourceType::Coin ? tier : HeroTier::Common;
    bool card = kind == EInGameResourceType::Card;
    Append([this, fxTier, card] { ember::StartRoutine(*this, CoSpecialResultFx(fxTier, card)); });
  }
  for (const SlotRef& ref : others) {
    UISlotMachineSlot* cell = ref.Get();
    if (!cell) continue;
    std::string duplicated;
    // Fillers must not form a triple of their own: once the first two show the same icon, a third
    // is told to leave out that icon as well as the winning kind.
    if (others.size() > 2 && others[0] && others[1] && others[0]->ResultSprite() == others[1]->ResultSprite())
      duplicated = others[0]->ResultSprite();
    cell->ShowRandomRewardExcept(kind, duplicated);
    Append([ref] {
      if (UISlotMachineSlot* shown = ref.Get()) shown->SetDarken(true);
    });
  }
  // The scripted results rely on this call to start the reels. Actions they append afterwards
  // still run, because CoSpinWithDelay reads the list only after its waits.
  SpinSlotMachine();
}

// A spin that pays nothing must not look like a win: every cell stages a fresh icon and no icon shows on
// three cells, so no triple of any kind stands on the machine.
void UIInGameSlotMachine::LayOutNoWin() {
  // Counts the cells staging each icon. After A, A, B the count of A is 2, so A is barred from the
  // remaining cells, while B may appear once more.
  std::map<std::string, int> shown;
  for (const SlotRef& ref : slotMachineSlots) {
    UISlotMachineSlot* cell = ref.Get();
    if (!cell) continue;
    std::vector<std::string> full;
    for (const auto& [icon, count] : shown) {
      if (count >= 2) full.push_back(icon);
    }
    cell->ShowNoRewardExcept(full);
    ++shown[cell->ResultSprite()];
    if (SpinAnimationController* reel = cell->spinAnimationController.Get()) reel->ShowFailedSpin();
  }
}

void UIInGameSlotMachine::SummonHero(const HeroManager::Hero& prefab) {
  HeroManager& heroes = HeroManager::Ins();
  // Room is judged when the reels have stopped, not when the spin began, so the board as it stands
  // now decides. Without room the hero is converted to a resource and the player gets a notice.
  if (!heroes.IsReachMaxHeroCanSummon() && prefab &&
      SlotManager::Ins().GetGroupCanPutHero(prefab->InstanceId)) {
    InGameSpinManager& spin = InGameSpinManager::Ins();
    // With the Spinner node, and while the run's first hero is still to come,
    // SummonDoubleRandomHero takes over and the prefab picked for this spin goes unused.
    if (InGameFortressWallManager::Ins().HasMajorNode(EMajorFortressWallNodeType::Spinner) &&
        !spin.FirstHeroSummoned()) {
      spin.SummonDoubleRandomHero();
      return;
    }
    heroes.SummonHero(prefab, heroes.summonStartPos);
    return;
  }
  heroes.ConvertHeroToResource(prefab);
  if (CanvasNotificationInGame* notices = OpenRunScreen<CanvasNotificationInGame>())
    notices->ShowNotify(EInGameNotificationType::IsFullSlot);
}

void UIInGameSlotMachine::FlyCoins(const UISlotMachineSlot& cell, HeroTier tier) {
  // The screen receives the tier's number plus one: a Common cell passes 1 and a Legend cell
  // passes 4.
  if (CanvasGamePlay* screen = LoadedScreen<CanvasGamePlay>())
    screen->ShowCoinReward(cell.WorldPosition(), static_cast<int>(tier) + 1);
}

void UIInGameSlotMachine::SpinFx(HeroTier tier) {
  ember::ui::SkeletonGraphic* fx = spinFx.Get();
  if (!fx) return;
  // A tier other than these two keeps whatever skin was set before.
  if (tier == HeroTier::Legend) fx->skin = "legend";
  if (tier == HeroTier::Epic) fx->skin = "epic";
  if (fx->HasRig()) fx->Instance().SetSkin(fx->skin);
  PlayOnceThenHide(*fx, "reward");
}

void UIInGameSlotMachine::SpinSlotMachine() {
  if (_isSpinning) return;
  _isSpinning = true;
  OnSpinInteractableChanged(false);
  StartReels();
}

void UIInGameSlotMachine::StartReels() {
  // A second routine would turn the same reels and share the same list of actions, so one that is
  // still running is left alone.
  if (_coSpin.Valid() && !_coSpin.Done()) return;
  _coSpin = ember::StartRoutine(*this, CoSpinWithDelay());
}

ember::Task<void> UIInGameSlotMachine::CoSpinWithDelay() {
  for (const SlotRef& ref : slotMachineSlots) {
    UISlotMachineSlot* cell = ref.Get();
    if (!cell) continue;
    cell->ClearResultReward();
    if (SpinAnimationController* reel = cell->spinAnimationController.Get()) reel->SpinByCoroutine();
  }
  co_await ember::Delay(0);
  float resultDuration = 0;
  // The reels start together but stop in turn, spinDelay apart, and only the last one's result
  // duration is waited for. With six cells and a spinDelay of 0.1, the sixth stops 0.5 seconds
  // after the first, and the actions follow 0.1 seconds plus that duration later.
  for (const SlotRef& ref : slotMachineSlots) {
    UISlotMachineSlot* cell = ref.Get();
    if (!cell) continue;
    if (SpinAnimationController* reel = cell->spinAnimationController.Get()) {
      reel->ShowFinalResult();
      resultDuration = reel->SpinResultDuration();
    }
    co_await ember::Delay(spinDelay);
  }
  co_await ember::Delay(resultDuration);
  PlaySpinCompleteSound(InGameSpinManager::Ins().ResourceTier());
  // The list is moved out first, so an action that appends or clears can't disturb the loop. The
  // explicit clear is needed because a moved-from vector is not guaranteed to be empty.
  std::vector<Action> actions = std::move(_onSpinCompleteCallback);
  _onSpinCompleteCallback.clear();
  for (Action& action : actions) action();
  // Released last, so a TrySpin made from inside one of the actions is still refused.
  _isSpinning = false;
}

// The tier alone picks the sound, so coins, heroes and cards of one tier sound alike. Epic and
// Legend also count towards a daily quest, when there is quest progress to notify.
void UIInGameSlotMachine::PlaySpinCompleteSound(HeroTier tier) {
  QuestProgress* quests = QuestProgress::Current();
  switch (tier) {
    case HeroTier::Common: PlaySound(EAudioType::InGameSpinCombo3); break;
    case HeroTier::Rare: PlaySound(EAudioType::InGameSpinCombo4); break;
    case HeroTier::Epic:
      PlaySound(EAudioType::InGameSpinCombo5);
      if (quests) quests->NotifyDailyQuest(EDailyQuestTarget::WinEpicSpin, 1, false);
      break;
    case HeroTier::Legend:
      PlaySound(EAudioType::InGameSpinCombo6);
      if (quests) quests->NotifyDailyQuest(EDailyQuestTarget::WinLegendarySpin, 1, false);
      break;
    default: break;
  }
}

ember::Task<void> UIInGameSlotMachine::CoSpecialResultFx(HeroTier tier, bool card) {
  // The mask stays off while the winning cells play, so their effects are not clipped, and comes
  // back on once the last effect has had its time.
  if (ember::ui::Mask* mask = maskSpinFx.Get()) mask->SetEnabled(false);
  float duration = 0;
  // A copy, because a new result clears _specialResultFx and this routine may still be waiting
  // between two cells.
  std::vector<SlotRef> cells = _specialResultFx;
  for (const SlotRef& ref : cells) {
    UISlotMachineSlot* cell = ref.Get();
    if (!cell) continue;
    SpinAnimationController* reel = cell->spinAnimationController.Get();
    if (reel) {
      reel->PlaySpecialResultAnim();
      duration = reel->SpecialResultDuration();
    }
    // Runs as a routine of its own, so its short wait before the coins fly doesn't hold up the
    // next cell.
    ember::StartRoutine(*this, CoShowCoinReward(ref, tier));
    co_await ember::Delay(reel ? reel->specialResultDelay : 0);
  }
  // Each pass overwrites the duration, so this waits for the last cell that has a reel.
  co_await ember::Delay(duration);
  if (ember::ui::Mask* mask = maskSpinFx.Get()) mask->SetEnabled(true);
  // Coin and hero wins get the button back here even if the banner is still up; a card win leaves
  // it to the banner's end.
  if (!card) EnableSpinButton(0.1f);
}

ember::Task<void> UIInGameSlotMachine::CoShowCoinReward(SlotRef cell, HeroTier tier) {
  if (tier == HeroTier::Common) co_return;
  co_await ember::Delay(0.1);
  // Looked up only after the wait, as the cell may be gone by then.
  if (UISlotMachineSlot* shown = cell.Get()) {
    FlyCoins(*shown, tier);
    SpinAnimationController* reel = shown->spinAnimationController.Get();
    co_await ember::Delay(reel ? reel->specialResultDelay : 0);
  }
}

void UIInGameSlotMachine::EnableSpinButton(float delay) { ReleaseAfter(delay); }

ember::Task<void> UIInGameSlotMachine::ReleaseAfter(float delay) {
  co_await ember::Delay(delay);
  OnSpinInteractableChanged(true);
}

// ---- Scripted results of the tutorials -------------------------------------------------------------------

void UIInGameSlotMachine::ShowResultSummonCoin(HeroTier tier) {
  LayOutCells(EInGameResourceType::Coin, tier);
  // The banner is the legendary one whatever tier the cells and the coins use.
  AppendBanner(EInGameResourceType::Coin, HeroTier::Legend);
  Append([tier] { InGameSpinManager::Ins().AddInGameResourceCoin(tier); });
  AppendOnBannerEnd([] {});
}

void UIInGameSlotMachine::ShowResultSummonCard(HeroTier tier) {
  LayOutCells(EInGameResourceType::Card, tier);
  const TutorialGamePlayGlobalDataConfigV2* tutorial =
      GlobalDataConfigLoader::Ins().TutorialGamePlayV2Config();
  const GameManager* game = GameManager::Find();
  // The second tutorial's card ids apply only in Tutorial2; any other mode, or no GameManager at
  // all, takes the first set. Without the tutorial config the list of ids is empty.
  const bool second = game && game->GamePlayMode() == EGamePlayMode::Tutorial2;
  InGameCardManager::CardList cards = InGameCardManager::Ins().GetCardByIds(
      tutorial ? (second ? tutorial->cardIdsTut2 : tutorial->cardIds) : std::vector<std::string>{});
  Append([this] { SpinFx(HeroTier::Epic); });
  Append([cards] {
    if (CanvasNotification* banner = LoadedScreen<CanvasNotification>()) banner->SetUpCardSelection(cards);
  });
  AppendBanner(EInGameResourceType::Card, HeroTier::Epic);
  AppendOnBannerEnd([] {});
}

void UIInGameSlotMachine::ShowResultSummonHero(const std::string& heroId, HeroTier tier) {
  // This path doesn't go through ShowResult, so cells kept from an earlier big win are dropped
  // here.
  _specialResultFx.clear();
  // With a full roster the script ends in an event alone: no reel turns and no summon is queued.
  if (HeroManager::Ins().IsReachMaxHeroCanSummon()) {
    EventDispatcher::Instance().PostEvent(EventID::FullSlotHero);
    return;
  }
  // Appended ahead of ShowHeroResult, so the hero arrives before the cells' effects start, whereas
  // ShowResult puts its summon last.
  Append([heroId] { InGameSpinManager::Ins().SummonHeroWithId(heroId); });
  ShowHeroResult(tier);
}

// ---- Spin level and chances ---------------------------------------------------------------------------

void UIInGameSlotMachine::OnSpinLevelChanged(int level) {
  if (ember::ui::Label* text = txtSpinLevel.Get()) text->SetText(fmt::format("{}", level));
  SetSlotMachineBackground(level);
  if (UtilityFeedback* feedback = feedbackSpinLevel.Get()) feedback->PlayFeedbacksInstant();
  if (ember::ui::SkeletonGraphic* fx = spinLevelFx.Get()) PlayOnceThenHide(*fx, STR_ANIM_LVLUP);
}

void UIInGameSlotMachine::SetSlotMachineBackground(int level) {
  ember::ui::Image* image = imgSpinBg.Get();
  // An empty list has to return here, because size() - 1 below would wrap round to a huge index.
  if (!image || sprSpinBgs.empty()) return;
  // Levels up to 3 take the first background, 4 to 6 the second, 7 to 9 the third and higher ones
  // the fourth. With fewer sprites the last one serves: level 8 asks for index 2, and with two
  // sprites it gets index 1.
  std::size_t band = level <= 3 ? 0 : level <= 6 ? 1 : level <= 9 ? 2 : 3;
  image->SetSprite(sprSpinBgs[std::min(band, sprSpinBgs.size() - 1)]);
}

void UIInGameSlotMachine::OnClickToggleProbability() {
  if (_isPopupVisible)
    HideProbability();
  else
    ShowProbability();
}

void UIInGameSlotMachine::ShowProbability() {
  _isPopupVisible = true;
  // Stops the timer of an earlier showing, which would otherwise close the popup opened now before
  // its time. HideProbability leaves that timer running, so closing and quickly reopening the
  // popup depends on this.
  _cts.Cancel();
  _cts = ember::CancellationSource();
  HideProbabilityLater(_cts.Token()).WithCancellation(_cts.Token());
  int level = InGameSpinManager::Ins().spinLevel.Value();
  if (ember::ui::Label* text = txtLevel.Get()) text->SetText(fmt::format("{}{}", STR_LEVEL, level));
  const auto* row = GlobalDataConfigLoader::Instance<InGameSpinGlobalDataConfig>("InGameSpinGlobalDataConfig")
                        .GetRandomSpinInGameResourceRarityProbability(level);
  if (!row) return;
  if (ember::ui::Label* text = txtProbability.Get())
    text->SetText(GetFormattedProbabilityText(row->rarityProbabilityValues));
  if (ember::Node* popup = goProbability.Get()) popup->SetActive(true);
}

// The token isn't read in the body; ShowProbability attaches it to the task through
// WithCancellation, which is what lets a new showing end this wait.
ember::Task<void> UIInGameSlotMachine::HideProbabilityLater(ember::CancellationToken) {
  co_await ember::Delay(timeDelayHideProbability);
  HideProbability();
}

void UIInGameSlotMachine::HideProbability() {
  _isPopupVisible = false;
  if (ember::Node* popup = goProbability.Get()) popup->SetActive(false);
}

std::string UIInGameSlotMachine::GetFormattedProbabilityText(const WeightedTable<HeroTier>& values) {
  static const std::pair<const char*, HeroTier> kLines[] = {{"3 Combo", HeroTier::Common},
                                                            {"4 Combo", HeroTier::Rare},
                                                            {"5 Combo", HeroTier::Epic},
                                                            {"6 Combo", HeroTier::Legend}};
  std::string text;
  for (std::size_t i = 0; i < 4; ++i) {
    // Entries of the same tier add up, and a tier missing from the table still gets its line, with
    // 0.00%.
    int weight = 0;
    for (const auto& entry : values.probabilityValues) {
      if (entry.objectValue == kLines[i].second) weight += entry.change;
    }
    text += FormatProbabilityLine(kLines[i].first, kLines[i].second, static_cast<float>(weight), i == 3);
  }
  return text;
}

std::string UIInGameSlotMachine::FormatProbabilityLine(const std::string& label, HeroTier tier, float percent,
                                                       bool isLast) {
  ember::Color colour = GlobalDataConfigLoader::Instance<ColorGlobalDataConfig>("ColorGlobalDataConfig")
                            .GetColorByHeroTier(tier);
  // Weights are read as hundredths of a percent, so 2550 prints as 25.50%. The figures are true
  // chances only while the table's weights add up to 10000. The last line leaves out the line
  // break, so the text doesn't end in an empty row.
  return fmt::format("<color=#{}>{}:<mspace=20>\u200a</mspace>{:.2f}%{}", HexColor(colour), label,
                     percent / 100, isLast ? "</color>" : "\n</color>");
}

}  // namespace emberwall
