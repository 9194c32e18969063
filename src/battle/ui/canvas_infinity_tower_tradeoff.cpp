/*
 * Offers the infinity tower's trade-offs as cards, applies the one picked, and lists those already
 * taken. SetupTradeOffs draws the rows, pauses the run and starts a timed reveal; taps count only
 * once the reveal is over. A tapped card goes through OnChoose to the screen's Choose, which
 * activates the trade-off and closes the screen after a delay. An offer number and a cancellation
 * source keep the waiting steps of an old offer from touching a new one. The second screen fills
 * its list from a pool of icons, and a tapped icon shows its details.
 */
#include "battle/ui/canvas_infinity_tower_tradeoff.h"

#include "battle/flow/game_manager.h"
#include "battle/flow/modes/infinity_tower_level_manager.h"
#include "battle/flow/modes/infinity_tower_manager.h"
#include "config/global_data_config_loader.h"
#include "config/infinity_tower_global_data_config.h"
#include "config/sprite_global_data_config.h"
#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/skeleton_graphic.h"
#include "foundation/extension_random.h"
#include "foundation/localization.h"
#include "foundation/object_pool.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/feedback/utility_feedback.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

// An unknown name gives the fallback, whatever ParseEase may have left in the variable by then.
ember::Ease EaseNamed(const std::string& name, ember::Ease fallback) {
  ember::Ease ease = fallback;
  return ember::ParseEase(name, ease) ? ease : fallback;
}

void SetBackgroundHeight(const ember::Ref<ember::ui::Image>& background, int height) {
  ember::ui::Image* image = background.Get();
  auto* rect = image ? image->GetNode().GetComponent<ember::ui::Rect>() : nullptr;
  if (rect) rect->size.y = static_cast<float>(height);
}

// Looked up anew at each use and null when there is no tower, so the callers check it.
InfinityTowerManager* Tower() { return InfinityTowerManager::Find(); }

}  // namespace

// ---- One card ------------------------------------------------------------------------------------------

void UIInfinityTowerTradeoff::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = UIInfinityTowerTradeoff;
  info.fields.push_back(MakeField<&C::eleIcon>("eleIcon"));
  info.fields.push_back(MakeField<&C::icon>("icon"));
  info.fields.push_back(MakeField<&C::imgBg>("imgBg"));
  info.fields.push_back(MakeField<&C::tmpBuff>("tmpBuff"));
  info.fields.push_back(MakeField<&C::tmpDeBuff>("tmpDeBuff"));
  info.fields.push_back(MakeField<&C::btnChoose>("btnChoose"));
  info.fields.push_back(MakeField<&C::goLine>("goLine"));
  info.fields.push_back(MakeField<&C::tfRoot>("tfRoot"));
  info.fields.push_back(MakeField<&C::dimed>("dimed"));
  info.fields.push_back(MakeField<&C::sgSmoke>("sgSmoke", true));
  info.fields.push_back(MakeField<&C::sgLock>("sgLock", true));
  info.fields.push_back(MakeField<&C::feedbackHide>("feedbackHide", true));
  info.fields.push_back(MakeField<&C::feedbackShowDebuff>("feedbackShowDebuff", true));
}

void UIInfinityTowerTradeoff::Start() {
  CachedBehaviour::Start();
  if (ember::ui::Button* button = btnChoose.Get())
    button->onClick.Add(*this, &UIInfinityTowerTradeoff::OnChoose);
}

// The tweens work on this card's root, so they are stopped before the card goes.
void UIInfinityTowerTradeoff::OnDestroy() {
  _tweenShow.Kill();
  _sequenceChoose.Kill();
  CachedBehaviour::OnDestroy();
}

// Cards are reused from offer to offer, so everything an earlier one may have left is reset here.
// The tweens go first: a scale tween still running would overwrite the zero scale set by
// EnableContent or DisableContent. A null row means that the draw had too few trade-offs for this
// card, which then shows up empty and locked.
void UIInfinityTowerTradeoff::Setup(const InfinityTowerTradeoffDataConfig* row) {
  _tweenShow.Kill();
  _sequenceChoose.Kill();
  locked_ = false;
  // A card locked in an earlier offer starts this one clear.
  SetDimed(false);
  SetShown(sgSmoke, false);
  SetShown(sgLock, false);
  // Stays off until ShowCardsAsync has brought in all the cards.
  SetInteractable(false);
  dataConfig = row;
  isAvailable_ = row != nullptr;
  if (!row) {
    DisableContent();
    LockCard();
    return;
  }
  EnableContent();
  if (const SpriteGlobalDataConfig* sprites = GlobalDataConfigLoader::Ins().SpriteConfig())
    eleIcon->SetSprite(sprites->GetInfinityTowerCardSprite(row->cardType));
  icon->SetSprite(row->sprIcon);
  tmpBuff->SetText(row->GetBuffDescription());
  tmpDeBuff->SetText(row->GetDebuffDescription());
  // Starts at the height for the buff text alone; ShowDebuff changes it when the second text
  // appears.
  SetBackgroundHeight(imgBg, hideDebuffBgLength);
}

void UIInfinityTowerTradeoff::EnableContent() {
  SetShown(eleIcon, true);
  SetShown(icon, true);
  SetShown(tmpBuff, true);
  SetShown(tmpDeBuff, false);
  SetShown(goLine, false);
  // The root is active but at scale zero, so the card is there and unseen until OnShow grows it.
  tfRoot->SetActive(true);
  tfRoot->SetScale({0, 0});
}

void UIInfinityTowerTradeoff::DisableContent() {
  SetShown(eleIcon, false);
  SetShown(icon, false);
  SetShown(tmpBuff, false);
  SetShown(tmpDeBuff, false);
  SetShown(goLine, false);
  tfRoot->SetActive(true);
  tfRoot->SetScale({0, 0});
}

// The lock holds until the next Setup. With a rig the card dims only when the closing animation
// has played through; without one it dims at once, so a locked card can be told apart either way.
void UIInfinityTowerTradeoff::LockCard() {
  SetInteractable(false);
  locked_ = true;
  ember::ui::SkeletonGraphic* lock = sgLock.Get();
  if (!lock || !lock->HasRig()) {
    SetDimed(true);
    return;
  }
  lock->GetNode().SetActive(true);
  // The offer pauses the run, so the animation goes by real time.
  lock->realtime = true;
  lock->Instance().State().ClearTracks();
  auto start = lock->Play(STR_LOCK_START, false, 0);
  // Queued on the same track as the start animation, so the loop follows it instead of replacing
  // it.
  lock->Instance().State().AddAnimation(0, STR_LOCK_LOOP, true, 0);
  ember::Ref<UIInfinityTowerTradeoff> self(this);
  if (start) {
    // Held through a Ref, so a completion that comes after the card has gone does nothing.
    start->on_complete.Add(*this, [self](ember::anim::TrackEntry&) {
      if (UIInfinityTowerTradeoff* card = self.Get()) card->SetDimed(true);
    });
  }
}

void UIInfinityTowerTradeoff::PlayAnim() {
  ember::ui::SkeletonGraphic* smoke = sgSmoke.Get();
  if (smoke && smoke->HasRig()) {
    smoke->GetNode().SetActive(true);
    smoke->realtime = true;
    smoke->Instance().State().ClearTracks();
    smoke->Play(STR_OPEN_ANIM, false, 0);
  }
  // The card grows in with the smoke's opening, whether or not the smoke has an event to time it.
  OnShow();
}

// The second text appears as the growing starts, not when it ends. An empty card grows in as well
// but keeps its texts hidden, because isAvailable_ is false.
void UIInfinityTowerTradeoff::OnShow() {
  _tweenShow.Kill();
  _tweenShow =
      ember::ScaleTo(*tfRoot, {1, 1}, animShowDuration, EaseNamed(animShowEase, ember::Ease::OutBack))
          .SetRealtime();
  if (isAvailable_) ShowDebuff();
}

void UIInfinityTowerTradeoff::ShowDebuff() {
  SetShown(tmpDeBuff, true);
  SetShown(goLine, true);
  SetBackgroundHeight(imgBg, showDebuffBgLength);
  if (UtilityFeedback* feedback = feedbackShowDebuff.Get()) feedback->PlayFeedbacksInstant();
}

void UIInfinityTowerTradeoff::OnHide() {
  if (UtilityFeedback* feedback = feedbackHide.Get()) feedback->PlayFeedbacksInstant();
}

void UIInfinityTowerTradeoff::SetDimed(bool isDimed) { SetShown(dimed, isDimed); }

void UIInfinityTowerTradeoff::SetInteractable(bool isInteractable) {
  if (ember::ui::Button* button = btnChoose.Get()) button->SetInteractable(isInteractable);
}

bool UIInfinityTowerTradeoff::IsInteractable() const {
  const ember::ui::Button* button = btnChoose.Get();
  return button && button->IsInteractable();
}

// The screen's TakesTaps closes the gap that the button state leaves: during the reveal, and after
// a pick, a tap gets no further than this check. An empty or locked card is refused here too, even
// if its button were on.
void UIInfinityTowerTradeoff::OnChoose() {
  UIManager* screens = UIManager::Find();
  CanvasInfinityTowerTradeoff* screen = screens ? screens->GetUI<CanvasInfinityTowerTradeoff>() : nullptr;
  if (!screen || !screen->TakesTaps() || !isAvailable_ || locked_ || !dataConfig) return;
  OnChooseAnim();
  screen->Choose(*this);
}

// Grows to scaleUpAmount and back to 1, each step taking animChooseDuration, so at 0.1 the whole
// move lasts 0.2 seconds. It is kept as a tween so that Setup and OnDestroy can stop it, and runs
// in real time because the run is paused.
void UIInfinityTowerTradeoff::OnChooseAnim() {
  if (AudioMixerManager* audio = AudioMixerManager::Find()) audio->PlayAudioOneShot(EAudioType::PickCard);
  _sequenceChoose.Kill();
  ember::Sequence pick{ember::Lifetime(*tfRoot)};
  ember::Ease ease = EaseNamed(animChooseEase, ember::Ease::OutQuad);
  pick.Append(ember::ScaleTo(*tfRoot, {scaleUpAmount, scaleUpAmount}, animChooseDuration, ease));
  pick.Append(ember::ScaleTo(*tfRoot, {1, 1}, animChooseDuration, ease));
  _sequenceChoose = pick.AsTween();
  _sequenceChoose.SetRealtime();
}

// ---- The screen ----------------------------------------------------------------------------------------

void CanvasInfinityTowerTradeoff::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = CanvasInfinityTowerTradeoff;
  info.fields.push_back(MakeField<&C::tradeoffItems>("tradeoffItems"));
  info.fields.push_back(MakeField<&C::btnRefresh>("btnRefresh"));
  info.fields.push_back(MakeField<&C::txtRefreshCount>("txtRefreshCount", true));
}

void CanvasInfinityTowerTradeoff::OnInit() {
  UICanvas::OnInit();
  // Cleared first, so a repeated OnInit cannot leave two handlers and spend two refreshes on one
  // tap.
  btnRefresh->onClick.Clear();
  btnRefresh->onClick.Add(*this, &CanvasInfinityTowerTradeoff::Refresh);
}

void CanvasInfinityTowerTradeoff::OnDestroy() {
  _reveal.Cancel();
  UICanvas::OnDestroy();
}

// The refresh button depends on this flag, so the two are changed together; setting takesTaps_
// directly would leave the button out of date.
void CanvasInfinityTowerTradeoff::SetTakesTaps(bool takes) {
  takesTaps_ = takes;
  SetupRefreshButton();
}

void CanvasInfinityTowerTradeoff::SetupTradeOffs() {
  InfinityTowerManager* tower = Tower();
  if (!tower) return;
  std::vector<const InfinityTowerTradeoffDataConfig*> rows = tower->GetRandomTradeoffs(3);
  // Tested after the draw, so that a level which has ended by then is noticed. Returning here
  // leaves the cards, the offer number and the pause as they were.
  if (const InfinityTowerLevelManager* level = tower->LevelManager(); level && level->IsEndgame()) return;
  // Stops a reveal still under way, which would otherwise go on to enable the cards of this new
  // offer too early.
  _reveal.Cancel();
  // DisableOtherCardsAsync compares this number after its wait. A pick made in offer 4 finds 5 if
  // a new offer came meanwhile, and leaves the screen open.
  ++offer_;
  SetTakesTaps(false);
  selectedCard_ = {};
  tradeoffConfigs = rows;
  _availableTradeOffs.clear();
  for (std::size_t i = 0; i < tradeoffItems.size(); ++i) {
    UIInfinityTowerTradeoff* card = tradeoffItems[i].Get();
    if (!card) continue;
    // With two rows for three cards, the last card gets null and is not counted among the
    // available ones.
    const InfinityTowerTradeoffDataConfig* row = i < rows.size() ? rows[i] : nullptr;
    card->Setup(row);
    if (row) _availableTradeOffs.emplace_back(card);
  }
  GameManager::Ins().SetPauseState(true);
  // A new source is needed, since the token of the cancelled one would end this reveal after its
  // first card.
  _reveal = ember::CancellationSource();
  ShowCardsAsync(_reveal.Token()).WithCancellation(_reveal.Token());
}

// Brings in the cards one by one and waits after each, the last included, so three cards take
// three delays before a tap counts. An empty entry in the list costs its delay as well.
ember::Task<> CanvasInfinityTowerTradeoff::ShowCardsAsync(ember::CancellationToken token) {
  for (const auto& ref : tradeoffItems) {
    if (UIInfinityTowerTradeoff* card = ref.Get()) card->PlayAnim();
    co_await ember::DelayRealtime(timeDelayShowCard);
    // By now a newer offer may have refilled the lists used below, so a cancelled reveal must stop
    // before it reads them.
    if (token.IsCancelled()) co_return;
  }
  // Comes before the random lock: LockCard turns its card's button off, and enabling afterwards
  // would turn it on again.
  for (const auto& ref : _availableTradeOffs)
    if (UIInfinityTowerTradeoff* card = ref.Get()) card->SetInteractable(true);
  InfinityTowerManager* tower = Tower();
  if (tower && tower->HasTradeoff(EInfinityTowerTradeoffType::NeutralVolatileGrowth)) DisableRandomTradeOff();
  SetTakesTaps(true);
}

// Keeps at least one card to take. With two available one is locked and one stays; with a single
// one nothing is locked, as the player could not go on.
void CanvasInfinityTowerTradeoff::DisableRandomTradeOff() {
  if (_availableTradeOffs.size() <= 1) return;
  if (UIInfinityTowerTradeoff* card = GetRandomElement(_availableTradeOffs).Get()) card->LockCard();
}

// A refresh needs an open offer, a refresh left and more than three trade-offs remaining, three
// being the size of a draw: at 4 the button works, at 3 it does not. The label shows 0 for a
// negative amount or a missing tower.
void CanvasInfinityTowerTradeoff::SetupRefreshButton() {
  InfinityTowerManager* tower = Tower();
  const bool can =
      takesTaps_ && tower && tower->CurrentRefreshAmount() >= 1 && tower->RemainingTradeoffCount() > 3;
  if (ember::ui::Button* button = btnRefresh.Get()) button->SetInteractable(can);
  if (ember::ui::Label* count = txtRefreshCount.Get())
    count->SetText(std::to_string(tower ? std::max(0, tower->CurrentRefreshAmount()) : 0));
}

// Repeats the button's conditions, so a call from elsewhere is held to the same rule. The
// manager's refresh runs before the new draw, which is made from the state it leaves.
void CanvasInfinityTowerTradeoff::Refresh() {
  InfinityTowerManager* tower = Tower();
  if (!takesTaps_ || !tower || tower->CurrentRefreshAmount() <= 0 || tower->RemainingTradeoffCount() <= 3)
    return;
  tower->RefreshTradeOff();
  SetupTradeOffs();
}

// Taps are shut off first, which limits an offer to one pick. The closing task is started before
// ActiveTradeoff so that it notes this offer's number, even if the activation brings up the next
// offer before it returns.
void CanvasInfinityTowerTradeoff::Choose(UIInfinityTowerTradeoff& card) {
  InfinityTowerManager* tower = Tower();
  if (!takesTaps_ || !tower || !card.DataConfig()) return;
  SetTakesTaps(false);
  selectedCard_ = &card;
  DisableOtherCardsAsync();
  tower->ActiveTradeoff(*card.DataConfig());
}

ember::Task<> CanvasInfinityTowerTradeoff::DisableOtherCardsAsync() {
  UIInfinityTowerTradeoff* picked = selectedCard_.Get();
  const int offer = offer_;
  // Every button goes off, but only the cards not picked play their hide feedback; the picked one
  // is left to its choose animation.
  for (const auto& ref : tradeoffItems) {
    UIInfinityTowerTradeoff* card = ref.Get();
    if (!card) continue;
    card->SetInteractable(false);
    if (card != picked) card->OnHide();
  }
  // Real time again: the pause lasts until this task lifts it below, so a wait on game time could
  // hold the screen open.
  co_await ember::DelayRealtime(delayHideCanvas);
  // A new offer made meanwhile (a next floor with nothing to fight is cleared at once) keeps the screen.
  if (offer != offer_) co_return;
  CloseDirectly();
  GameManager::Ins().SetPauseState(false);
}

// ---- The list of taken trade-offs ------------------------------------------------------------------------

void UIInfinityTowerTradeOffDescription::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UIInfinityTowerTradeOffDescription::imgIcon>("imgIcon"));
  info.fields.push_back(MakeField<&UIInfinityTowerTradeOffDescription::btnDesc>("btnDesc"));
}

void UIInfinityTowerTradeOffDescription::Start() {
  CachedBehaviour::Start();
  btnDesc->onClick.Add(*this, [this] { OnClickDescriptionButton.Invoke(); });
}

// Items go back to the pool by being hidden, and Setup of the list adds a handler at each use.
// Without this clearing, a reused icon would also call the handlers of the trade-offs it showed
// before.
void UIInfinityTowerTradeOffDescription::OnDisable() {
  OnClickDescriptionButton.Clear();
  CachedBehaviour::OnDisable();
}

// Keeps a pointer to the row, not a copy, so the row has to outlive the item's use of it.
void UIInfinityTowerTradeOffDescription::Setup(const InfinityTowerTradeoffDataConfig& row) {
  config_ = &row;
  imgIcon->SetSprite(row.sprIcon);
}

void CanvasInfinityTowerTradeOffDescription::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = CanvasInfinityTowerTradeOffDescription;
  info.fields.push_back(MakeField<&C::poolTradeoffItem>("poolTradeoffItem"));
  info.fields.push_back(MakeField<&C::tradeoffItemPrefab>("tradeoffItemPrefab"));
  info.fields.push_back(MakeField<&C::goDesc>("goDesc"));
  info.fields.push_back(MakeField<&C::goEmpty>("goEmpty", true));
  info.fields.push_back(MakeField<&C::goHint>("goHint", true));
  info.fields.push_back(MakeField<&C::txtBuff>("txtBuff"));
  info.fields.push_back(MakeField<&C::txtDeBuff>("txtDeBuff"));
  info.fields.push_back(MakeField<&C::txtEle>("txtEle"));
  info.fields.push_back(MakeField<&C::imgEleIcon>("imgEleIcon"));
  info.fields.push_back(MakeField<&C::btnClose>("btnClose"));
}

void CanvasInfinityTowerTradeOffDescription::OnInit() {
  UICanvas::OnInit();
  btnClose->onClick.Clear();
  btnClose->onClick.Add(*this, &CanvasInfinityTowerTradeOffDescription::CloseDirectly);
  PreparePool();
}

// The icons are made from the hidden template and laid out by the list itself: a pool left to its own
// container would put them at the world's origin, off the screen.
void CanvasInfinityTowerTradeOffDescription::PreparePool() {
  poolTradeoffItem->SetPrefab(tradeoffItemPrefab->GetNode());
  poolTradeoffItem->SetContainer(poolTradeoffItem->GetNode());
}

// Hiding is what frees an item here: the nodes are kept for later use, and OnDisable drops their
// handlers.
void CanvasInfinityTowerTradeOffDescription::ReleaseAll() {
  for (const auto& ref : listTradeoff)
    if (UIInfinityTowerTradeOffDescription* item = ref.Get()) item->GetNode().SetActive(false);
  listTradeoff.clear();
}

void CanvasInfinityTowerTradeOffDescription::Setup(const std::vector<std::string>& ids) {
  // The climb may fill the list before the screen's first start.
  if (!poolTradeoffItem->Prefab()) PreparePool();
  ReleaseAll();
  SetShown(goDesc, false);
  const InfinityTowerGlobalDataConfig* table = InfinityTowerManager::InfinityTowerConfig();
  // An id that the table does not know is skipped, so the list can be shorter than the ids given.
  for (const std::string& id : ids) {
    const InfinityTowerTradeoffDataConfig* row = table ? table->GetTradeOffById(id) : nullptr;
    auto* item = row ? poolTradeoffItem->GetObjectFromPool<UIInfinityTowerTradeOffDescription>() : nullptr;
    if (!item) continue;
    item->GetNode().SetActive(true);
    item->Setup(*row);
    listTradeoff.emplace_back(item);
    ember::Ref<CanvasInfinityTowerTradeOffDescription> self(this);
    // The row pointer is captured by value, so each icon keeps its own trade-off after the loop
    // has moved on. The screen is held through a Ref and may be gone when the tap comes.
    item->OnClickDescriptionButton.Add(*item, [self, row] {
      if (CanvasInfinityTowerTradeOffDescription* screen = self.Get()) screen->SetDescription(*row);
    });
  }
  // Exactly one of the two is asked to show: the empty note without icons, the hint with them. The
  // hint stays until SetDescription replaces it with the details.
  SetShown(goEmpty, listTradeoff.empty());
  SetShown(goHint, !listTradeoff.empty());
}

void CanvasInfinityTowerTradeOffDescription::SetDescription(const InfinityTowerTradeoffDataConfig& row) {
  SetShown(goDesc, true);
  SetShown(goHint, false);
  if (const SpriteGlobalDataConfig* sprites = GlobalDataConfigLoader::Ins().SpriteConfig())
    imgEleIcon->SetSprite(sprites->GetInfinityTowerCardSprite(row.cardType));
  // The card type's name in the player's language ("Neutral" for a card of no element).
  txtEle->SetText(ExtensionLocalization::GetEnumString(ExtensionLocalization::ELEMENT_TYPE_TABLE,
                                                       row.cardType, ember::EnumName(row.cardType)));
  txtBuff->SetText(row.GetBuffDescription());
  txtDeBuff->SetText(row.GetDebuffDescription());
}

// The items are released before the base class closes the screen. The pause is lifted here
// although Setup does not set it, and Find allows for a game manager that no longer exists.
void CanvasInfinityTowerTradeOffDescription::CloseDirectly() {
  ReleaseAll();
  if (GameManager* game = GameManager::Find()) game->SetPauseState(false);
  UICanvas::CloseDirectly();
}

}  // namespace emberwall
