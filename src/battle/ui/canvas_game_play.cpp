/*
 * Keeps the heads-up screen in step with the run. OnInit shows the present values and subscribes
 * handlers to the coins, spirit, wall and hero counts, and from then on each change reaches a
 * handler that rewrites its text and plays its effect. A rise in coins or spirit also pops a gain
 * over the counter, measured against the amount last seen. Separately, reward calls send pooled
 * icons flying to the counters without touching the amounts. The modules of the run's mode are
 * cloned under the screen before the anchors are collected, and the tutorial calls reach the spin
 * button through whichever module offers that effect.
 */
#include "battle/ui/canvas_game_play.h"

#include <fmt/format.h>

#include <stdexcept>

#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/run_screens.h"
#include "battle/run/hero_manager.h"
#include "battle/ui/battlefield_to_ui.h"
#include "battle/ui/canvas_floating_object.h"
#include "battle/ui/ui_in_game.h"
#include "battle/ui/ui_in_game_general.h"
#include "battle/ui/ui_in_game_resource.h"
#include "battle/ui/ui_in_game_setting.h"
#include "battle/ui/ui_in_game_slot_machine.h"
#include "battle/ui/ui_in_game_wave_progress.h"
#include "battle/wall/player_wall_controller.h"
#include "config/color_global_data_config.h"
#include "config/sub_chapter_wave_data_config.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/data/clone.h"
#include "engine/scene/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "foundation/number_text.h"
#include "foundation/object_pool.h"
#include "foundation/random_draw.h"
#include "player/user_resource.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/camera/haptic_manager.h"
#include "presentation/feedback/utility_feedback.h"
#include "presentation/feedback/utility_sequence_player.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/image_progress.h"

namespace emberwall {
namespace {

// Stops the feedback before playing it, so that a change arriving while the last pulse still runs
// starts the pulse afresh.
void PlayInstant(const ember::Ref<UtilityFeedback>& feedback) {
  if (UtilityFeedback* found = feedback.Get()) {
    found->StopFeedback();
    found->PlayFeedbacksInstant();
  }
}

// Looks the wall up anew on each call and gives null when there is no level, so callers check the
// result before using it.
PlayerWallController* RunWall() {
  LevelManager* level = LevelManager::Find();
  return level ? level->PlayerWall() : nullptr;
}

}  // namespace

// Adds the references to the type's description; the plain values are in the DESCRIBE list of the
// header. The quoted name is separate from the member, so renaming a member does not rename the
// described field.
void CanvasGamePlay::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = CanvasGamePlay;
  info.fields.push_back(MakeField<&C::uiInGamePrefabs>("uiInGamePrefabs", true));
  info.fields.push_back(MakeField<&C::tfCenter>("tfCenter", true));
  info.fields.push_back(MakeField<&C::imgIconCoin>("imgIconCoin", true));
  info.fields.push_back(MakeField<&C::imgIconSoul>("imgIconSoul", true));
  info.fields.push_back(MakeField<&C::rectTfIconCoin>("rectTfIconCoin", true));
  info.fields.push_back(MakeField<&C::coinFlashing>("coinFlashing", true));
  info.fields.push_back(MakeField<&C::pool>("pool", true));
  info.fields.push_back(MakeField<&C::resourceIconPrefab>("resourceIconPrefab", true));
  info.fields.push_back(MakeField<&C::txtCoin>("txtCoin", true));
  info.fields.push_back(MakeField<&C::txtSpirit>("txtSpirit", true));
  info.fields.push_back(MakeField<&C::txtSlot>("txtSlot", true));
  info.fields.push_back(MakeField<&C::txtWallHp>("txtWallHp", true));
  info.fields.push_back(MakeField<&C::imgHeart>("imgHeart", true));
  info.fields.push_back(MakeField<&C::wallHpProgress>("wallHpProgress", true));
  info.fields.push_back(MakeField<&C::animatedBar>("animatedBar", true));
  info.fields.push_back(MakeField<&C::feedbackIconWall>("feedbackIconWall", true));
  info.fields.push_back(MakeField<&C::fbTakeCoin>("fbTakeCoin", true));
  info.fields.push_back(MakeField<&C::fbTakeSoul>("fbTakeSoul", true));
  info.fields.push_back(MakeField<&C::sequenceIconSlot>("sequenceIconSlot", true));
  info.fields.push_back(MakeField<&C::btnSummon>("btnSummon", true));
  info.fields.push_back(MakeField<&C::goFunctionTop>("goFunctionTop", true));
  info.fields.push_back(MakeField<&C::goFunctionBottom>("goFunctionBottom", true));
  info.fields.push_back(MakeField<&C::uiInGameSetting>("uiInGameSetting", true));
  info.fields.push_back(MakeField<&C::slotMachine>("slotMachine", true));
  info.fields.push_back(MakeField<&C::waveProgress>("waveProgress", true));
  info.fields.push_back(MakeField<&C::tfUIInGameContainer>("tfUIInGameContainer", true));
}

// ---- Start-up
// -----------------------------------------------------------------------------------------------

void CanvasGamePlay::OnInit() {
  UICanvas::OnInit();
  // The pool keeps a template it already has; the screen's own prefab only fills an empty place.
  if (GameObjectPoolController* icons = pool.Get(); icons && !icons->Prefab() && resourceIconPrefab)
    icons->SetPrefab(*resourceIconPrefab);
  InGameResource* coins = UserResource::GetInGameResource(EInGameResourceType::Coin);
  InGameResource* spirit = UserResource::GetInGameResource(EInGameResourceType::Spirit);
  // The last-seen amounts start from what the run already holds. Left at their initial value, the
  // first change would pop the whole balance as a gain.
  if (coins) _coinAmount = coins->GetAmount();
  if (spirit) _spiritAmount = spirit->GetAmount();
  SetTextPlayerWallHp();
  if (coins) UpdateTextCoinAmount(coins->GetAmount());

  // Each resource gets two handlers, one for the counter and one for the pop-up. They share no
  // state: the counter uses just the new amount, and only the pop-up handler moves the last-seen
  // amount, so either may run first.
  if (coins) {
    coins->Amount.Subscribe(*this, [this](const BigNumber& amount) { UpdateTextCoinAmount(amount); });
    coins->Amount.Subscribe(*this, [this](const BigNumber& amount) { ShowTextCoin(amount); });
  }
  if (spirit) {
    spirit->Amount.Subscribe(*this, [this](const BigNumber& amount) { ShowTextSpirit(amount); });
    spirit->Amount.Subscribe(*this, [this](const BigNumber& amount) { SetTextSpiritAmount(amount); });
  }
  if (PlayerWallController* wall = RunWall())
    wall->currentWallHp.Subscribe(*this, [this](const BigNumber& hp) { UpdatePlayerWallHp(hp); });
  HeroManager& heroes = HeroManager::Ins();
  heroes.maxHeroCanSummon.Subscribe(*this, [this](const int& max) { SetTextMaxHeroCanSummonAmount(max); });
  heroes.heroesSummonedCount.Subscribe(*this, [this](const int& count) { SetTextHeroSummonedAmount(count); });

  GetReferencesAsync();
  // Modules come before the anchors because RegistryAnchor walks the nodes under this screen as
  // they stand at that moment. In the other order, the anchors of modules about to be cloned would
  // be left out.
  SpawnModules();
  RegistryAnchor();
  if (UIInGameSlotMachine* machine = slotMachine.Get()) machine->Initialize();
}

void CanvasGamePlay::CleanUp() {
  UICanvas::CleanUp();
  // The tween is stopped and its handle emptied before the modules are let go.
  _tweenShowButtonMythic.Kill();
  _tweenShowButtonMythic = {};
  DespawnModules();
}

ember::Task<void> CanvasGamePlay::GetReferencesAsync() {
  // OnInit does not wait for this task. The icon positions are read once, ten frames on, and kept,
  // so later movement of the counters is not followed.
  co_await ember::Frames(10);
  _mainCamera = ember::scene::Camera::Main();
  if (ember::ui::Image* soul = imgIconSoul.Get()) _iconSoulPosition = soul->WorldPosition();
  if (ember::ui::Image* coin = imgIconCoin.Get()) _iconCoinPosition = coin->WorldPosition();
  // Set last, after the camera and both positions, because AddResourceWorldPoint takes it as the
  // sign that all of them have been read.
  _hasReferences = true;
}

// ---- Counters
// -----------------------------------------------------------------------------------------------

void CanvasGamePlay::UpdateTextCoinAmount(const BigNumber& amount) {
  if (ember::ui::Label* text = txtCoin.Get())
    text->SetText(GroupThousands(amount.ToInt()));  // the cell's own icon shows it is coins
  // Plays for any change of the amount, spending included, and also for the first fill in OnInit.
  PlayInstant(fbTakeCoin);
}

void CanvasGamePlay::SetTextSpiritAmount(const BigNumber& amount) {
  if (ember::ui::Label* text = txtSpirit.Get()) text->SetText(GroupThousands(amount.ToInt()));
  PlayInstant(fbTakeSoul);
}

void CanvasGamePlay::ShowTextCoin(const BigNumber& amount) {
  // Only a rise pops a gain: going from 120 to 150 shows 30.
  if (_coinAmount < amount) ShowGainText(txtCoin, amount - _coinAmount, true);
  // The last-seen amount follows drops as well. After 150 falls to 100, a rise to 130 shows 30;
  // without this step it would be compared with 150 and show nothing.
  _coinAmount = amount;
}

void CanvasGamePlay::ShowTextSpirit(const BigNumber& amount) {
  // Works as ShowTextCoin does, with a last-seen amount of its own.
  if (_spiritAmount < amount) ShowGainText(txtSpirit, amount - _spiritAmount, false);
  _spiritAmount = amount;
}

void CanvasGamePlay::ShowGainText(const ember::Ref<ember::ui::Label>& counter, const BigNumber& gain,
                                  bool coin) {
  ember::ui::Label* text = counter.Get();
  // Checked before the floating screen is asked for, so a missing counter does not open that
  // screen for nothing.
  if (!text) return;
  CanvasFloatingObjectMain* floating = OpenRunScreen<CanvasFloatingObjectMain>();
  if (!floating) return;
  ember::Vec2 size = text->GetRect().Size();
  // Places the gain above the counter by 1.2 times the counter's height, after the adjustable
  // offset. A text 40 high with no offset puts it 48 higher.
  ember::Vec2 position = text->WorldPosition() + offset + ember::Vec2(0, 1.2f * size.y);
  if (coin)
    floating->ShowCoinText(position, gain, size);
  else
    floating->ShowSpiritText(position, gain, size);
}

void CanvasGamePlay::SetTextHeroSummonedAmount(int count) {
  HeroManager& heroes = HeroManager::Ins();
  if (ember::ui::Label* text = txtSlot.Get()) {
    // The count comes from the event and the maximum is read from the manager at this moment,
    // giving a text such as 7/8.
    text->SetText(fmt::format("{}/{}", count, heroes.maxHeroCanSummon.Value()));
    text->color = heroes.IsReachMaxHeroCanSummon() ? NotEnoughTextColour() : ember::Color::White();
  }
  // The pulse plays whenever the count changes, down as well as up.
  if (UtilitySequencePlayer* pulse = sequenceIconSlot.Get()) pulse->PlaySequence();
}

void CanvasGamePlay::SetTextMaxHeroCanSummonAmount(int max) {
  if (ember::ui::Label* text = txtSlot.Get())
    text->SetText(fmt::format("{}/{}", HeroManager::Ins().heroesSummonedCount.Value(), max));
}

// ---- The wall
// -----------------------------------------------------------------------------------------------

void CanvasGamePlay::SetTextPlayerWallHp() {
  PlayerWallController* wall = RunWall();
  if (!wall) return;
  // Kept in a member because the text below needs it, and UpdatePlayerWallHp falls back on the
  // stored value when no wall is found.
  maxWallHp = wall->MaxHp();
  if (ember::ui::Label* text = txtWallHp.Get())
    text->SetText(wall->currentWallHp.Value().ToStringUI() + "/" + maxWallHp.ToStringUI());
  GetSpriteHeart();
  // Called from OnInit too, so a wall that is already in danger when the screen opens sets off the
  // shake at once.
  GetVibrate();
}

// The maximum is read on every change: a run rule that lowers it (Impaired, a trade-off) sets the new
// maximum and then the hit points, and the text must show the pair as it now stands.
void CanvasGamePlay::UpdatePlayerWallHp(const BigNumber& hp) {
  if (PlayerWallController* wall = RunWall()) maxWallHp = wall->MaxHp();
  if (ember::ui::Label* text = txtWallHp.Get()) text->SetText(hp.ToStringUI() + "/" + maxWallHp.ToStringUI());
  GetSpriteHeart();
  // A maximum of zero or less gives an empty bar instead of a division by zero. Otherwise 150 of
  // 200 gives 0.75, and both bars take that same ratio.
  float ratio = maxWallHp <= BigNumber() ? 0.0f : static_cast<float>((hp / maxWallHp).ToDouble());
  if (ImageProgress* bar = wallHpProgress.Get()) bar->UpdateByProgress(ratio);
  if (ember::ui::BarFill* bar = animatedBar.Get()) bar->SetValue(ratio);
  if (UtilityFeedback* feedback = feedbackIconWall.Get()) feedback->PlayFeedbacksDelay();
  GetVibrate();
}

// The heart turns at `pointAmount` hit points, an amount, not a percent.
void CanvasGamePlay::GetSpriteHeart() {
  ember::ui::Image* heart = imgHeart.Get();
  PlayerWallController* wall = RunWall();
  // Both sprites must be present, since either index may be used; with fewer, the heart keeps the
  // picture it has.
  if (!heart || !wall || liIcoHeart.size() < 2) return;
  // The bound counts as low: with the default of 50, 50 hit points pick entry 0 and 51 pick entry
  // 1, whatever the maximum is.
  bool low = wall->currentWallHp.Value() <= BigNumber(pointAmount);
  heart->SetSprite(liIcoHeart[low ? 0 : 1]);
}

// Danger is `pointAmount` percent of the maximum or less; its effects play on entering it.
void CanvasGamePlay::GetVibrate() {
  PlayerWallController* wall = RunWall();
  if (!wall) return;
  maxWallHp = wall->MaxHp();
  currentWallHp = wall->currentWallHp.Value();
  // The maximum is tested first, so nothing is divided by zero and a wall without hit points to
  // lose is not in danger. With a maximum of 200 and the default of 50, 100 hit points give
  // exactly 50 and count as danger, while 101 give 50.5 and do not.
  bool danger = maxWallHp > BigNumber() &&
                (currentWallHp / maxWallHp).ToDouble() * 100 <= static_cast<double>(pointAmount);
  // Compares with the state at the last call, so further hits inside the danger range stay quiet.
  // With a maximum of 200, falling from 120 to 100 plays the effects, 80 does not, healing to 110
  // leaves the range, and a fall to 90 plays them again.
  if (danger && !_wasInDangerState) {
    if (CameraManager* camera = CameraManager::Find()) camera->Shaker();
    if (HapticManager* haptic = HapticManager::Find()) haptic->PlayHaptic();
  }
  // Stored on each call that finds a wall, also when danger ends; otherwise the effects could play
  // only once in a run.
  _wasInDangerState = danger;
}

// ---- Fly-ins
// ------------------------------------------------------------------------------------------------

void CanvasGamePlay::ShowInGameResourceReward(EInGameResourceType resourceType, int amount) {
  // Rejects the type before anything flies, so a bad call leaves no icons behind.
  if (static_cast<int>(resourceType) > static_cast<int>(EInGameResourceType::Spirit))
    throw std::out_of_range("resourceType");
  // Caps the number of icons, not the reward. With the default cap of 5, an amount of 12 sends 5
  // icons and an amount of 3 sends 3; zero or less sends none.
  int n = std::min(claimResourceAmount, amount);
  ember::Vec2 start = tfCenter ? tfCenter->WorldPosition() : ember::Vec2{};
  if (resourceType == EInGameResourceType::Coin) ShowCoinReward(start, n);
  if (resourceType == EInGameResourceType::Spirit) ShowSoulReward(start, n);
}

void CanvasGamePlay::ShowCoinReward(ember::Vec2 start, int amount) {
  // All coins leave from the same point, and each one flashes the counter's icon when it lands.
  for (int i = 0; i < amount; ++i) FlyIcon(EInGameResourceType::Coin, start, _iconCoinPosition, true);
}

void CanvasGamePlay::ShowSoulReward(ember::Vec2 start, int amount) {
  // Each spirit icon starts at its own random point within one unit of the start, so they do not
  // lie on top of each other. Their landing brings no flash.
  for (int i = 0; i < amount; ++i)
    FlyIcon(EInGameResourceType::Spirit, start + RandomInsideUnitCircle(), _iconSoulPosition, false);
}

void CanvasGamePlay::AddResourceWorldPoint(EInGameResourceType resource, int amount, ember::Vec2 worldPos) {
  ember::scene::Camera* camera = _mainCamera.Get();
  // Before the references are in, the targets are still zero and icons would fly to the origin, so
  // the call is dropped rather than delayed.
  if (!_hasReferences || !camera || !pool) return;
  ember::Vec2 start = BattlefieldToUi(camera, worldPos);
  // One icon for each unit of the amount: claimResourceAmount does not limit this path, so a large
  // amount takes as many icons from the pool.
  for (int i = 0; i < amount; ++i) FlyIcon(resource, start, GetUIPosition(resource), false);
}

ember::Vec2 CanvasGamePlay::GetUIPosition(EInGameResourceType resource) const {
  if (resource == EInGameResourceType::Spirit) return _iconSoulPosition;
  if (resource == EInGameResourceType::Coin) return _iconCoinPosition;
  // Any other resource has no counter here and gets the origin.
  return {};
}

void CanvasGamePlay::FlyIcon(EInGameResourceType type, ember::Vec2 start, ember::Vec2 target,
                             bool flashCoin) {
  GameObjectPoolController* icons = pool.Get();
  if (!icons) return;
  UIInGameResource* icon = icons->GetObjectFromPool<UIInGameResource>();
  if (!icon) return;
  std::function<void()> arrive;
  // Without the flash, the callback stays empty and is handed over that way. With it, the screen
  // is held through a Ref and looked up when the icon lands, since the flight can outlast the
  // screen.
  if (flashCoin)
    arrive = [self = ember::Ref<CanvasGamePlay>(this)] {
      if (CanvasGamePlay* screen = self.Get()) screen->FlashingIconCoin();
    };
  icon->Setup(type, start, target, std::move(arrive));
}

void CanvasGamePlay::FlashingIconCoin() {
  // Several coins can land close together. Ending the flash in progress keeps two tweens from
  // driving the same scale and alpha.
  _tweenIconCoinFlashing.Kill();
  ember::Node* icon = rectTfIconCoin.Get();
  ember::ui::CanvasGroup* flash = coinFlashing.Get();
  ember::Sequence sequence(*this);
  if (icon) {
    // The icon jumps to the larger size at once, and only the way back to normal is animated.
    icon->SetScale({flashingScaleUpAmount, flashingScaleUpAmount});
    sequence.Append(ember::ScaleTo(*icon, {1, 1}, flashingScaleDuration, ember::Ease::OutBack));
  }
  if (flash) {
    ember::Ref<ember::ui::CanvasGroup> kept(flash);
    // Joined, so the fade runs beside the shrinking instead of after it. The group is looked up on
    // each step because it may go away during the fade.
    sequence.Join(ember::TweenFloat(*this, 1, 0, flashingAlphaDuration, [kept](float alpha) {
      if (ember::ui::CanvasGroup* group = kept.Get()) group->alpha = alpha;
    }));
  }
  _tweenIconCoinFlashing = sequence.AsTween();
}

// ---- Modules
// ------------------------------------------------------------------------------------------------

void CanvasGamePlay::SpawnModules() {
  ember::Node* container = tfUIInGameContainer.Get();
  if (!container) return;
  EGamePlayMode mode = GameManager::Ins().GamePlayMode();
  for (const ember::Ref<UIInGame>& prefab : uiInGamePrefabs) {
    UIInGame* source = prefab.Get();
    // The mode is asked of the template, so a module that does not belong to this run is not even
    // cloned.
    if (!source || !source->SupportMode(mode)) continue;
    ember::Node& node = ember::Clone(source->GetNode(), *container);
    node.SetActive(true);
    UIInGame* module = node.GetComponent<UIInGame>();
    if (!module) continue;
    // The slot machine and the context are handed over before OnSpawned, so the module can already
    // use them there.
    if (auto* general = dynamic_cast<UIInGameGeneral*>(module)) general->slotMachine = slotMachine;
    if (auto* consumer = dynamic_cast<IUIContextConsumer*>(module)) consumer->InjectContext(*this);
    // The module itself is stored and the interface is found again by a cast when needed. If two
    // modules offer the same effect, the later one in the list is used.
    if (dynamic_cast<ISpinUIEffect*>(module)) _spinEffect = module;
    if (dynamic_cast<IFeatureButtonUIEffect*>(module)) _featureButtonEffect = module;
    module->OnSpawned();
    _spawnedModules.push_back(module);
  }
}

void CanvasGamePlay::DespawnModules() {
  for (const ember::Ref<UIInGame>& module : _spawnedModules) {
    // A module that is already gone is skipped; the others hear OnDespawned before the list and
    // the two effect references are emptied.
    if (UIInGame* live = module.Get()) live->OnDespawned();
  }
  _spawnedModules.clear();
  _spinEffect = nullptr;
  _featureButtonEffect = nullptr;
}

UIInGameSlotMachine* CanvasGamePlay::SlotMachine() const { return slotMachine.Get(); }

// Null when the mode's modules include none with a spin button, which is why each caller below
// tests it and otherwise does nothing.
ISpinUIEffect* CanvasGamePlay::SpinEffect() const { return dynamic_cast<ISpinUIEffect*>(_spinEffect.Get()); }

IFeatureButtonUIEffect* CanvasGamePlay::FeatureButtonEffect() const {
  return dynamic_cast<IFeatureButtonUIEffect*>(_featureButtonEffect.Get());
}

ember::Node* CanvasGamePlay::TfSoul() const {
  ember::ui::Label* text = txtSpirit.Get();
  return text ? &text->GetNode() : nullptr;
}

// ---- Anchors and the tutorials' operations ----------------------------------------------------------------

void CanvasGamePlay::RegistryAnchor() {
  // Emptied first, so an anchor whose provider is no longer in play does not survive from an
  // earlier collection.
  _anchorBuffer = {};
  std::vector<IUIAnchorProvider*> providers;
  GetNode().GetComponentsInChildren(providers);
  // The module templates kept under the screen provide anchors too; only the modules in play count.
  for (IUIAnchorProvider* provider : providers) {
    const auto* module = dynamic_cast<const ember::Component*>(provider);
    // A provider that is not a component has no node to test and is taken as it is.
    if (!module || module->GetNode().ActiveInHierarchy()) provider->RegisterAnchors(_anchorBuffer);
  }
}

ember::Vec2 CanvasGamePlay::GetSpinTutorialPosition() {
  // Collects again only when the button is not known, for instance because its module was inactive
  // during the last collection.
  if (!GetUIAnchor(EUIAnchor::SpinButton)) RegistryAnchor();
  // Read where the button is now: the screen may have been laid out again since the anchors were taken.
  ember::ui::Rect* anchor = GetUIAnchor(EUIAnchor::SpinButton);
  if (!anchor) return {};
  // Rebuilds the layout before the bounds are read. If there is no button at all, the caller has
  // already been given the zero position.
  anchor->Rebuild();
  return anchor->UiBounds().Centre();
}

ember::ui::Rect* CanvasGamePlay::GetUIAnchor(EUIAnchor anchor) const {
  auto index = static_cast<std::size_t>(anchor);
  // An index outside the buffer and a place that nobody filled both give null.
  return index < _anchorBuffer.size() ? _anchorBuffer[index].Get() : nullptr;
}

void CanvasGamePlay::SetupForTutorial() {
  if (UIInGameSetting* settings = uiInGameSetting.Get()) settings->SetUIForTutorial();
}

void CanvasGamePlay::PlayLightSweep() {
  if (ISpinUIEffect* spin = SpinEffect())
    spin->PlayLightSweep(startPosX, endPosX, duration, interval, easeLightSweep);
}

void CanvasGamePlay::StopLightSweep() {
  if (ISpinUIEffect* spin = SpinEffect()) spin->StopLightSweep();
}

void CanvasGamePlay::EnableInteractButtonSpin(bool enable) {
  if (ISpinUIEffect* spin = SpinEffect()) {
    spin->EnableSpinButton(enable);
    spin->ShowFakeSpin(!enable);
  }
}

void CanvasGamePlay::ShowButtonSpinTutorial() {
  if (ISpinUIEffect* spin = SpinEffect()) spin->PlaySpinButtonUnlock();
}

void CanvasGamePlay::ShowButtonSpin() {
  if (ISpinUIEffect* spin = SpinEffect()) spin->EnableSpinButton();
}

void CanvasGamePlay::ShowButtonSummon() {
  ember::ui::Button* button = btnSummon.Get();
  if (!button) return;
  ember::Node& node = button->GetNode();
  node.SetActive(true);
  // Starts from nothing, so the half-second tween grows the button into view; an earlier run of
  // the tween is ended before the new one begins.
  node.SetScale({0, 0});
  _tweenShowButtonMythic.Kill();
  _tweenShowButtonMythic = ember::ScaleTo(node, {1, 1}, 0.5, easeAnim);
}

void CanvasGamePlay::EnableButtonSummon(bool enable) {
  if (ember::ui::Button* button = btnSummon.Get()) button->SetInteractable(enable);
}

void CanvasGamePlay::HideUITutorial() {
  if (ember::Node* top = goFunctionTop.Get()) top->SetActive(false);
  if (ember::Node* bottom = goFunctionBottom.Get()) bottom->SetActive(false);
}

}  // namespace emberwall
