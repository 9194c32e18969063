/*
 * Runs the general module: the spin button with its price and free spins, and the lucky and mythic
 * buttons with their counts. OnSpawned checks the references, subscribes to the run's values and
 * paints the faces; OnDespawned undoes this. A press on spin goes to a tutorial's scripted spin or
 * to a random one, and both end in ExecuteSpin, which takes the payment. The slot machine reports
 * back through SetSpinInteractable, which locks the button. The remaining methods let the
 * tutorials and the screen show, light up and locate the buttons.
 */
#include "battle/ui/ui_in_game_general.h"

#include <fmt/format.h>

#include "battle/board/hero_board_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/run_screens.h"
#include "battle/run/hero_manager.h"
#include "battle/run/in_game_spin_manager.h"
#include "battle/tutorials/tutorial_game_play1_manager.h"
#include "battle/tutorials/tutorial_game_play2_manager.h"
#include "battle/ui/canvas_in_game_lucky.h"
#include "battle/ui/canvas_mythic_recipe.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "battle/ui/in_run_tutorials.h"
#include "battle/ui/ui_in_game_slot_machine.h"
#include "config/audio_global_data_config.h"
#include "config/color_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/tutorial_game_play_global_data_config_v2.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/skeleton_graphic.h"
#include "foundation/event_dispatcher.h"
#include "foundation/extension_random.h"
#include "player/user_resource.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/feedback/utility_feedback.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

void PlayInstant(const ember::Ref<UtilityFeedback>& feedback) {
  if (UtilityFeedback* found = feedback.Get()) found->PlayFeedbacksInstant();
}

void PlaySound(EAudioType sound) {
  if (AudioMixerManager* audio = AudioMixerManager::Find()) audio->PlayAudioOneShot(sound);
}

// Brings a feature button in from nothing at the origin: the layout puts it back in its place, it grows to
// its size and its unlock feedback punches it once it stands. It grows in real time: the tutorial that shows
// the mythic button does so with the run stopped.
void PopIn(ember::ui::Button* button, const ember::Ref<UtilityFeedback>& feedback) {
  // A null button is accepted, so the callers can pass an optional reference straight on.
  if (!button) return;
  ember::Node& node = button->GetNode();
  node.SetActive(true);
  node.SetScale({0, 0});
  node.SetWorldPosition({0, 0});
  // The feedback is captured by value, because the tween finishes after this function has
  // returned.
  ember::ScaleTo(node, {1, 1}, 0.35, ember::Ease::OutBack).SetRealtime().OnComplete([feedback] {
    PlayInstant(feedback);
  });
}

// A gameplay tutorial's run before the second tutorial has shown the lucky and mythic buttons.
bool IsTutorialRunBeforeFeatureButtons() {
  // Without a GameManager the answer is false, and OnSpawned leaves both buttons as they are.
  const GameManager* game = GameManager::Find();
  return game && game->IsTutorial() && !IsGamePlayTutorial2Done();
}

}  // namespace

void UIInGameGeneral::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UIInGameGeneral::btnSpin>("btnSpin"));
  info.fields.push_back(MakeField<&UIInGameGeneral::goFreeSpin>("goFreeSpin", true));
  info.fields.push_back(MakeField<&UIInGameGeneral::goSpin>("goSpin", true));
  info.fields.push_back(MakeField<&UIInGameGeneral::goPrice>("goPrice", true));
  info.fields.push_back(MakeField<&UIInGameGeneral::txtSummonPrice>("txtSummonPrice", true));
  info.fields.push_back(MakeField<&UIInGameGeneral::txtFreeSpinAmount>("txtFreeSpinAmount", true));
  info.fields.push_back(MakeField<&UIInGameGeneral::goLightSweep>("goLightSweep", true));
  info.fields.push_back(MakeField<&UIInGameGeneral::rectTfLight>("rectTfLight", true));
  info.fields.push_back(MakeField<&UIInGameGeneral::goSpinFake>("goSpinFake", true));
  info.fields.push_back(MakeField<&UIInGameGeneral::spinFx>("spinFx", true));
  info.fields.push_back(MakeField<&UIInGameGeneral::fbSpinUnlock>("fbSpinUnlock", true));
  info.fields.push_back(MakeField<&UIInGameGeneral::fbSpinEnable>("fbSpinEnable", true));
  info.fields.push_back(MakeField<&UIInGameGeneral::fbBtnLuckyUnlock>("fbBtnLuckyUnlock", true));
  info.fields.push_back(MakeField<&UIInGameGeneral::fbBtnMythicUnlock>("fbBtnMythicUnlock", true));
  info.fields.push_back(MakeField<&UIInGameGeneral::btnMythic>("btnMythic", true));
  info.fields.push_back(MakeField<&UIInGameGeneral::btnLucky>("btnLucky", true));
  info.fields.push_back(MakeField<&UIInGameGeneral::goMythicCanMerge>("goMythicCanMerge", true));
  info.fields.push_back(MakeField<&UIInGameGeneral::goLuckyAvailable>("goLuckyAvailable", true));
  info.fields.push_back(MakeField<&UIInGameGeneral::imgMythic>("imgMythic", true));
  info.fields.push_back(MakeField<&UIInGameGeneral::imgSoul>("imgSoul", true));
  info.fields.push_back(
      MakeField<&UIInGameGeneral::txtMythicCanMergeAmount>("txtMythicCanMergeAmount", true));
  info.fields.push_back(MakeField<&UIInGameGeneral::txtLuckyAvailable>("txtLuckyAvailable", true));
}

bool UIInGameGeneral::HasFeatureButtons() const {
  // The fields are described as optional, yet the module works only with all of them. Both sprite
  // lists need two entries: index 0 is the face when something is available, index 1 when nothing
  // is.
  return btnMythic && btnLucky && goMythicCanMerge && goLuckyAvailable && imgMythic && imgSoul &&
         txtMythicCanMergeAmount && txtLuckyAvailable && liMythic.size() >= 2 && liLucky.size() >= 2;
}

void UIInGameGeneral::OnSpawned() {
  UIInGameSlotMachine* machine = slotMachine.Get();
  if (!machine) {
    ember::LogError("[UIInGameGeneral] SlotMachine is NULL");
    return;
  }
  // Checked before anything is subscribed: OnSpawned uses btnLucky and btnMythic below without a
  // further test. A module that stops here has no click handlers and _spawned stays false.
  if (!HasFeatureButtons()) {
    ember::LogError("[UIInGameGeneral] Feature button references are incomplete");
    return;
  }
  // In the gameplay tutorials' runs the spin button stays hidden until the first tutorial shows it, the lucky
  // and mythic buttons until the second does.
  if (IsTutorialRunBeforeFeatureButtons()) {
    btnLucky->GetNode().SetActive(false);
    btnMythic->GetNode().SetActive(false);
  }
  if (const GameManager* game = GameManager::Find();
      game && game->IsGameMode(EGamePlayMode::Tutorial) && !IsGamePlayTutorial1Done())
    btnSpin->GetNode().SetActive(false);
  // From here on there is something to undo, and OnDespawned goes by this flag.
  _spawned = true;
  _spinLock = machine->OnSpinInteractableChanged.Add(*this, &UIInGameGeneral::SetSpinInteractable);
  // The event tells only of changes, so the machine's present state is read once here in case it
  // is already turning.
  _isSpinLocked = machine->IsSpinning();
  RefreshSpinButtonState();

  InGameSpinManager& spin = InGameSpinManager::Ins();
  LevelManager& level = LevelManager::Ins();
  // Becomes the second number of the "(2/3)" label, so it has to be set before freeSpinCount is
  // subscribed to and UpdateFreeSpin prints it. Spawned with 3 free spins, the label reads
  // "(3/3)", and "(2/3)" after one.
  _maxFreeSpinCount = spin.GetFreeSpinCount();
  // The order spin, mythic, lucky is relied on by OnDespawned, which pairs these ids with the
  // buttons by index.
  _clicks = {btnSpin->onClick.Add(*this, &UIInGameGeneral::OnClickSpin),
             btnMythic->onClick.Add(*this, &UIInGameGeneral::OnClickShowMythic),
             btnLucky->onClick.Add(*this, &UIInGameGeneral::OnClickShowLucky)};

  // A resource that is not there is passed over; the module then simply does not follow it.
  if (InGameResource* coins = UserResource::GetInGameResource(EInGameResourceType::Coin))
    _disposables.push_back(
        coins->Amount.Subscribe(*this, [this](const BigNumber& amount) { OnCoinChanged(amount); }));
  _disposables.push_back(spin.freeSpinCount.Subscribe(*this, [this](const int& n) { UpdateFreeSpin(n); }));
  _disposables.push_back(
      level.SummonPrice().Subscribe(*this, [this](const int& p) { UpdateSummonPrice(p); }));
  if (InGameResource* spirit = UserResource::GetInGameResource(EInGameResourceType::Spirit))
    _disposables.push_back(
        spirit->Amount.Subscribe(*this, [this](const BigNumber& amount) { SetTextLuckyAvailable(amount); }));
  _disposables.push_back(HeroManager::Ins().mythicCanMerge.Subscribe(
      *this, [this](const int& n) { SetTextMergeMythicAmount(n); }));

  // Paints the spin button's face from the present values, whether or not a subscription has
  // already reported them. The last call also colours the price when there is no coin resource to
  // follow.
  UpdateFreeSpin(spin.GetFreeSpinCount());
  UpdateSummonPrice(level.GetSummonPrice());
  UpdateSummonAvailabilityUI();
}

void UIInGameGeneral::OnDespawned() {
  // Comes before the _spawned check, so a sweep is stopped even on a module whose OnSpawned gave
  // up early.
  StopLightSweep();
  // Makes a second despawn, or one after a failed spawn, do nothing more.
  if (!_spawned) return;
  _spawned = false;
  if (UIInGameSlotMachine* machine = slotMachine.Get()) machine->OnSpinInteractableChanged.Remove(_spinLock);
  // Same order as _clicks. A button that is already gone gives null and is skipped.
  ember::ui::Button* buttons[] = {btnSpin.Get(), btnMythic.Get(), btnLucky.Get()};
  for (std::size_t i = 0; i < _clicks.size(); ++i) {
    if (buttons[i]) buttons[i]->onClick.Remove(_clicks[i]);
  }
  _clicks.clear();
  Unsubscribe();
}

// The run's values outlive the module's subscriptions only by a frame at most: the listeners die with the
// module anyway, and dropping them here keeps a despawned module silent.
void UIInGameGeneral::Unsubscribe() {
  // The resources and managers are looked up anew and checked, since a despawn may come when some
  // of them no longer exist.
  InGameResource* coins = UserResource::GetInGameResource(EInGameResourceType::Coin);
  InGameResource* spirit = UserResource::GetInGameResource(EInGameResourceType::Spirit);
  for (ember::ListenerId id : _disposables) {
    if (coins) coins->Amount.Unsubscribe(id);
    if (spirit) spirit->Amount.Unsubscribe(id);
    if (InGameSpinManager* spin = InGameSpinManager::Find()) spin->freeSpinCount.Unsubscribe(id);
    if (LevelManager* level = LevelManager::Find()) level->SummonPrice().Unsubscribe(id);
    if (HeroManager* heroes = HeroManager::Find()) heroes->mythicCanMerge.Unsubscribe(id);
  }
  _disposables.clear();
}

// ---- Button faces ----------------------------------------------------------------------------------------

void UIInGameGeneral::SetSpinInteractable(bool canInteract) {
  // The machine reports whether a press is allowed, while the field stores the opposite.
  _isSpinLocked = !canInteract;
  RefreshSpinButtonState();
}

void UIInGameGeneral::RefreshSpinButtonState() {
  if (ember::ui::Button* button = btnSpin.Get()) button->SetInteractable(!_isSpinLocked);
}

void UIInGameGeneral::UpdateFreeSpin(int amount) {
  // One free spin is enough to switch the face: the free label and count replace the spin label
  // and the price. At 0 the count label is hidden and its text left alone.
  bool free = amount >= 1;
  SetShown(goFreeSpin, free);
  if (ember::ui::Label* text = txtFreeSpinAmount.Get()) {
    text->GetNode().SetActive(free);
    if (free) text->SetText(fmt::format("({}/{})", amount, _maxFreeSpinCount));
  }
  SetShown(goSpin, !free);
  SetShown(goPrice, !free);
  // Free spins and price can both bear on whether a summon is affordable, so each of their updates
  // ends by colouring the price again.
  UpdateSummonAvailabilityUI();
}

void UIInGameGeneral::UpdateSummonPrice(int price) {
  if (ember::ui::Label* text = txtSummonPrice.Get()) text->SetText(fmt::format("<sprite index=7> {}", price));
  UpdateSummonAvailabilityUI();
}

void UIInGameGeneral::UpdateSummonAvailabilityUI() {
  ember::ui::Label* text = txtSummonPrice.Get();
  LevelManager* level = LevelManager::Find();
  // Needs both the label and the LevelManager; without either the colour stays as it was.
  if (!text || !level) return;
  text->color = level->IsEnoughCoinsToSummon() ? ember::Color::White() : NotEnoughTextColour();
}

// The new amount is not used: the LevelManager decides whether the coins are enough, so the colour
// follows the same check as a press on the button.
void UIInGameGeneral::OnCoinChanged(const BigNumber&) { UpdateSummonAvailabilityUI(); }

void UIInGameGeneral::SetTextMergeMythicAmount(int amount) {
  bool any = amount > 0;
  SetShown(goMythicCanMerge, any);
  // With 2 heroes to merge this shows liMythic[0] and the text "2"; with 0 it shows liMythic[1]
  // and leaves the old text, as the available mark is hidden.
  if (ember::ui::Image* image = imgMythic.Get(); image && liMythic.size() >= 2)
    image->SetSprite(liMythic[any ? 0 : 1]);
  if (ember::ui::Label* text = txtMythicCanMergeAmount.Get(); text && any)
    text->SetText(fmt::format("{}", amount));
}

void UIInGameGeneral::SetTextLuckyAvailable(const BigNumber& spirit) {
  // The mark, the sprite and the text all go by this one whole number, so they cannot disagree.
  int n = spirit.ToInt();
  bool any = n > 0;
  SetShown(goLuckyAvailable, any);
  if (ember::ui::Image* image = imgSoul.Get(); image && liLucky.size() >= 2)
    image->SetSprite(liLucky[any ? 0 : 1]);
  if (ember::ui::Label* text = txtLuckyAvailable.Get(); text && any) text->SetText(fmt::format("{}", n));
}

void UIInGameGeneral::OnClickShowLucky() {
  HeroBoardManager::Ins().DeselectHero();
  if (CanvasInGameLucky* screen = OpenRunScreen<CanvasInGameLucky>()) screen->ResetPanelSlot();
}

void UIInGameGeneral::OnClickShowMythic() {
  HeroBoardManager::Ins().DeselectHero();
  CanvasMythicRecipe* screen = OpenRunScreen<CanvasMythicRecipe>();
  if (!screen) return;
  // Order matters: the old recipe is cleared and the list sorted before the first recipe is
  // opened.
  screen->ClearMythicRecipe();
  screen->SortCompletion();
  screen->OpenFirstRecipes();
}

// ---- The spin road ------------------------------------------------------------------------------------

void UIInGameGeneral::OnClickSpin() {
  HeroBoardManager::Ins().DeselectHero();
  // Ends the press before either kind of spin, so nothing is charged or counted; the player gets a
  // notice and a sound instead.
  if (!LevelManager::Ins().IsEnoughCoinsToSummon()) {
    if (CanvasNotificationInGame* notices = OpenRunScreen<CanvasNotificationInGame>())
      notices->ShowNotify(EInGameNotificationType::NotEnoughCoinToSummon);
    PlaySound(EAudioType::InGameSpinNotEnough);
    return;
  }
  // The gameplay tutorials play their scripted spins first.
  if (!TryTutorialSpin()) NormalSpin();
}

// Returns true when the press has been dealt with, which includes a press that was ignored, and
// false when a normal spin should follow. The first tutorial has precedence; the second is looked
// up only when the first is absent or completed.
bool UIInGameGeneral::TryTutorialSpin() {
  TutorialGamePlay1Manager* first =
      TutorialGamePlay1Manager::IsTutorialRun() ? TutorialGamePlay1Manager::Find() : nullptr;
  if (first && first->IsCompleted()) first = nullptr;
  TutorialGamePlay2Manager* second = first ? nullptr : TutorialGamePlay2Manager::Live();
  // No tutorial left, or one past its fixed results, hands the press over to NormalSpin.
  if (first ? first->IsNotFixedSpinResult() : !second || second->IsNotFixedSpinResult()) return false;
  UIInGameSlotMachine* machine = slotMachine.Get();
  // A press while the machine still turns is not a spin.
  if (!machine || machine->IsSpinning()) return true;
  const TutorialGamePlayGlobalDataConfigV2* config = GlobalDataConfigLoader::Ins().TutorialGamePlayV2Config();
  // The tutorial's own spin count is the index of the scripted row: at count 2 the row of index 2
  // is read, and 3 is stored afterwards for the next press.
  const int count = first ? first->FirstSpinCount() : second->FirstSpinCount();
  const TutorialSpinResultDataConfig* row = !config ? nullptr
                                            : first ? config->GetSpinResultByIndex(count)
                                                    : config->GetSpinResultTut2ByIndex(count);
  // A missing config or row becomes None, so the cases below can read the row without a null
  // check.
  switch (row ? row->inGameResourceType : EInGameResourceType::None) {
    case EInGameResourceType::Coin: machine->ShowResultSummonCoin(row->tier); break;
    case EInGameResourceType::Card: machine->ShowResultSummonCard(row->tier); break;
    case EInGameResourceType::Hero:
      // Who comes next is asked of the running tutorial; the second one also wants the row's tier
      // for that.
      machine->ShowResultSummonHero(first ? first->GetNextHeroId() : second->GetNextHeroId(row->tier),
                                    row->tier);
      break;
    default: break;
  }
  first ? first->SetFirstSpinCount(count + 1) : second->SetFirstSpinCount(count + 1);
  // Scripted spins count in the spin manager and are paid for in ExecuteSpin just as random ones
  // are.
  InGameSpinManager::Ins().SetSpinCount();
  ExecuteSpin();
  return true;
}

void UIInGameGeneral::NormalSpin() {
  UIInGameSlotMachine* machine = slotMachine.Get();
  if (!machine) return;
  InGameSpinManager& spin = InGameSpinManager::Ins();
  EInGameResourceType result = spin.GetRandomInGameResourceType();
  // TrySpin may refuse. Counting and payment come after it, so a refused spin costs nothing.
  if (!machine->TrySpin(result)) return;
  spin.SetSpinCount();
  ExecuteSpin();
}

// Settles a spin that the machine has already been given, so both callers must start the machine
// first. It does not check the coins itself: OnClickSpin has done that.
void UIInGameGeneral::ExecuteSpin() {
  RandomizeSpinFx();
  InGameSpinManager& spin = InGameSpinManager::Ins();
  // Free spins are used up before coins. They leave the summon price as it is; only a paid spin
  // raises it.
  if (spin.GetFreeSpinCount() < 1) {
    LevelManager& level = LevelManager::Ins();
    // Read before IncreaseSummoningCost, so the coins taken and the amount recorded by SpendCoin
    // are both this spin's price and not the next one's.
    int price = level.GetSummonPrice();
    UserResource::ConsumeInGameResource(EInGameResourceType::Coin, BigNumber(price));
    spin.SpendCoin(BigNumber(price));
    level.IncreaseSummoningCost();
  } else {
    spin.ConsumeFreeSpin();
  }
  PlaySound(EAudioType::InGameSpin);
  // Posted last, when the payment is done and the price has moved on.
  EventDispatcher::Instance().PostEvent(EventID::SummonHeroBySpin, HeroManager::Ins().heroesSummoned);
}

void UIInGameGeneral::RandomizeSpinFx() {
  ember::ui::SkeletonGraphic* fx = spinFx.Get();
  if (!fx || fxNames.empty()) return;
  fx->GetNode().SetActive(true);
  if (!fx->HasRig()) return;
  // The effect is replayed on the same graphic, so the last animation and the pose it left are
  // cleared before a new one is drawn from fxNames.
  fx->Instance().State().ClearTrack(0);
  fx->Instance().SetToSetupPose();
  auto entry = fx->Play(GetRandomElement(fxNames), false, 0);
  if (!entry) return;
  ember::Ref<ember::ui::SkeletonGraphic> kept(fx);
  // Hides the graphic once the animation has played through. The Ref is checked, as the graphic
  // may be gone by then.
  entry->on_complete.Add(*fx, [kept](ember::anim::TrackEntry&) {
    if (ember::ui::SkeletonGraphic* shown = kept.Get()) shown->GetNode().SetActive(false);
  });
}

// ---- What the screen and the tutorials ask ---------------------------------------------------------------

void UIInGameGeneral::RegisterAnchors(UIAnchorBuffer& buffer) {
  // The slot of the buffer is written only if the button exists; otherwise it keeps what the
  // caller put there.
  if (ember::ui::Button* button = btnSpin.Get())
    buffer[static_cast<std::size_t>(EUIAnchor::SpinButton)] =
        button->GetNode().GetComponent<ember::ui::Rect>();
}

void UIInGameGeneral::PlayLightSweep(float startPosX, float endPosX, float duration, float interval,
                                     ember::Ease ease) {
  ember::ui::Rect* light = rectTfLight.Get();
  ember::Node* band = goLightSweep.Get();
  if (!light || !band) return;
  // The light is put at its start before the band is shown, so it does not flash up where the last
  // sweep ended.
  light->offset.x = startPosX;
  band->SetActive(true);
  // Only one sweep runs at a time; without this an earlier loop would go on writing the same
  // offset.
  _seqLightSweep.Kill();
  ember::Ref<ember::ui::Rect> kept(light);
  ember::Sequence sequence(*this);
  // One round is the move plus the pause: with a duration of 1 and an interval of 2 the light
  // starts again every 3 seconds, until StopLightSweep kills it.
  sequence
      .Append(ember::TweenFloat(*this, startPosX, endPosX, duration,
                                [kept](float x) {
                                  if (ember::ui::Rect* rect = kept.Get()) rect->offset.x = x;
                                })
                  .SetEase(ease))
      .AppendInterval(interval);
  _seqLightSweep = sequence.AsTween().SetLoops(-1);
}

void UIInGameGeneral::StopLightSweep() {
  _seqLightSweep.Kill();
  _seqLightSweep = {};
  SetShown(goLightSweep, false);
}

void UIInGameGeneral::EnableSpinButton(bool enable) {
  // Sets the button directly and leaves _isSpinLocked alone, so the machine's next report
  // overrides what is set here.
  if (ember::ui::Button* button = btnSpin.Get()) button->SetInteractable(enable);
}
void UIInGameGeneral::ShowFakeSpin(bool show) { SetShown(goSpinFake, show); }
void UIInGameGeneral::PlaySpinButtonUnlock() {
  // Brings back the button that OnSpawned hides before the first tutorial is done; the feedback
  // needs it visible.
  btnSpin->GetNode().SetActive(true);
  PlayInstant(fbSpinUnlock);
}
// Unlike the overload with a flag, this plays the feedback only and does not make the button
// tappable.
void UIInGameGeneral::EnableSpinButton() { PlayInstant(fbSpinEnable); }

ember::Vec2 UIInGameGeneral::ButtonMythicPosition() const {
  ember::ui::Button* button = btnMythic.Get();
  // A missing button gives the origin, which a caller cannot tell from a button standing there.
  return button ? button->WorldPosition() : ember::Vec2{};
}
ember::Vec2 UIInGameGeneral::ButtonLuckyPosition() const {
  ember::ui::Button* button = btnLucky.Get();
  return button ? button->WorldPosition() : ember::Vec2{};
}
void UIInGameGeneral::EnableInteractButtonMythic(bool enable) {
  if (ember::ui::Button* button = btnMythic.Get()) button->SetInteractable(enable);
}
void UIInGameGeneral::EnableInteractButtonLucky(bool enable) {
  if (ember::ui::Button* button = btnLucky.Get()) button->SetInteractable(enable);
}
// Together with ShowButtonLucky this undoes the hiding in OnSpawned. Neither changes whether the
// button can be tapped; that is set through the EnableInteract methods above.
void UIInGameGeneral::ShowButtonMythic() { PopIn(btnMythic.Get(), fbBtnMythicUnlock); }
void UIInGameGeneral::ShowButtonLucky() { PopIn(btnLucky.Get(), fbBtnLuckyUnlock); }

}  // namespace emberwall
