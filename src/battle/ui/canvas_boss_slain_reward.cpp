/*
 * Pauses the run and offers three rewards, of which the player takes one before a countdown ends.
 * SetupBossReward first decides whether there is room for another hero; that flag,
 * _isHeroSlotFull, selects hero or resource offers and which of the two config pointers is set,
 * and the later steps branch on it. The slot buttons only mark a choice, while the select button
 * or the end of the countdown goes through OnClickSelect. The first two offers are granted at
 * once, the gamble after its animation, and both paths end in FinishChoice, which clears the
 * recipe rows, lifts the pause and closes the screen.
 */
#include "battle/ui/canvas_boss_slain_reward.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/board/slot_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/heroes/hero_base.h"
#include "battle/run/hero_manager.h"
#include "battle/ui/canvas_game_play.h"
#include "battle/wall/player_wall_controller.h"
#include "config/boss_slain_reward_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/sprite_global_data_config.h"
#include "config/sprite_tier_hero_config.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/data/clone.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/skeleton_graphic.h"
#include "foundation/error_reporting.h"
#include "foundation/extension_random.h"
#include "foundation/localization.h"
#include "foundation/object_pool.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_legion_data.h"
#include "player/user_resource.h"
#include "presentation/feedback/utility_feedback.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/localize_string_event.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

const HeroBasicStatGlobalDataConfig* Heroes() { return GlobalDataConfigLoader::Ins().HeroStatConfig(); }

// Gives an empty name while the sprite table is not loaded.
std::string HeroIcon(const std::string& id) {
  const SpriteGlobalDataConfig* sprites = SpriteGlobalDataConfig::Loaded();
  return sprites ? sprites->GetHeroIconById(id) : std::string();
}

// Falls back to Common without the hero table, so an unknown hero is never treated as mythic for
// that reason.
HeroTier TierOf(const std::string& id) {
  const HeroBasicStatGlobalDataConfig* heroes = Heroes();
  return heroes ? heroes->GetHeroTierById(id) : HeroTier::Common;
}

// Null when the manager, the user data or the legion data is absent; callers treat that as owning
// nothing.
const UserLegionData* Legion() {
  UserDataManager* users = UserDataManager::Find();
  UserData* data = users ? users->GetUserData() : nullptr;
  return data ? data->LegionData.get() : nullptr;
}

std::vector<std::string> OwnedHeroesOfTier(HeroTier tier) {
  const UserLegionData* legion = Legion();
  return legion ? legion->GetOwnedHeroByTier(tier) : std::vector<std::string>{};
}

// Without a HeroManager every hero counts as absent from the board.
bool OnBoard(const std::string& id) { return HeroManager::Exists() && HeroManager::Ins().HasHeroWithId(id); }

}  // namespace

// ---- An ingredient -------------------------------------------------------------------------------------

void UIHeroIngredientBossReward::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UIHeroIngredientBossReward::imgIcon>("imgIcon"));
  info.fields.push_back(MakeField<&UIHeroIngredientBossReward::imgTick>("imgTick"));
}

// A mythic is the goal of the recipe, so it is drawn in full colour without a tick. Any other hero
// gets the tick and full colour when it is on the board, and is greyed out when it is not.
void UIHeroIngredientBossReward::Setup(const std::string& id) {
  imgIcon->SetSprite(HeroIcon(id));
  const bool mythic = TierOf(id) == HeroTier::Mythic;
  const bool owned = mythic || OnBoard(id);
  imgTick->SetActive(!mythic && owned);
  imgIcon->color = owned ? ember::Color::White() : ember::Color{0.4f, 0.4f, 0.4f, 1};
  GetNode().SetActive(true);
}

// ---- A recipe row --------------------------------------------------------------------------------------

void UIHeroRecipeBossReward::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = UIHeroRecipeBossReward;
  info.fields.push_back(MakeField<&C::imgIconPlusPrefab>("imgIconPlusPrefab"));
  info.fields.push_back(MakeField<&C::imgIconEqualPrefab>("imgIconEqualPrefab"));
  info.fields.push_back(MakeField<&C::rectTfIconPlusContainer>("rectTfIconPlusContainer"));
  info.fields.push_back(MakeField<&C::uiHeroIngredientPool>("uiHeroIngredientPool"));
  info.fields.push_back(MakeField<&C::uiHeroIngredientPrefab>("uiHeroIngredientPrefab"));
}

// Expects the pieces first and the resulting mythic last, as GetMythicRecipeById builds the list.
// Cells are appended, so a reused row must go through Clear first, or the spacing below would be
// measured on old cells.
void UIHeroRecipeBossReward::Setup(const std::vector<std::string>& ids) {
  GetNode().SetActive(true);
  GameObjectPoolController& pool = *uiHeroIngredientPool;
  // The pool gets its prefab and container on first use only.
  if (!pool.Prefab()) {
    pool.SetPrefab(uiHeroIngredientPrefab->GetNode());
    pool.SetContainer(pool.GetNode());
  }
  for (const std::string& id : ids) {
    auto* cell = pool.GetObjectFromPool<UIHeroIngredientBossReward>();
    if (!cell) continue;
    cell->Setup(id);
    uiHeroIngredientPrefabs.emplace_back(cell);
    // The icon placement below reads the cells' positions, so the layout is rebuilt as cells are
    // added.
    if (auto* rect = pool.Container().GetComponent<ember::ui::Rect>()) rect->Rebuild();
  }
  // The spacing is measured between the first two cells; with fewer there is no gap to mark.
  if (uiHeroIngredientPrefabs.size() < 2) return;
  const auto* first = uiHeroIngredientPrefabs[0]->GetNode().GetComponent<ember::ui::Rect>();
  const auto* second = uiHeroIngredientPrefabs[1]->GetNode().GetComponent<ember::ui::Rect>();
  if (!first || !second) return;
  const float d = second->GetNode().Position().x - first->GetNode().Position().x;
  const float w = first->Size().x;
  const int gaps = static_cast<int>(ids.size()) - 1;
  for (int i = 0; i < gaps; ++i) {
    // The last gap stands before the result and takes the equal sign; the earlier ones take a
    // plus.
    const bool last = i == gaps - 1;
    ember::Node& icon =
        ember::Clone(last ? *imgIconEqualPrefab : *imgIconPlusPrefab, *rectTfIconPlusContainer);
    icon.SetActive(true);
    // The width cancels out, leaving the midpoint between neighbouring cells. With the first cell
    // at 0, a spacing of 120 and a width of 100, the icons land at 60, 180 and so on.
    if (auto* rect = icon.GetComponent<ember::ui::Rect>())
      rect->offset.x = first->GetNode().Position().x + (d + w) / 2 - w / 2 + d * i;
    imgPlusIcons.emplace_back(&icon);
  }
}

// Cells return to the pool, while the sign icons are plain clones and are destroyed. A second call
// finds both lists empty and does nothing, which matters because FinishChoice reaches a row
// through onSelected and again through ClearRecipe.
void UIHeroRecipeBossReward::Clear() {
  for (const auto& cell : uiHeroIngredientPrefabs) {
    if (UIHeroIngredientBossReward* live = cell.Get()) uiHeroIngredientPool->PutObjectToPool(live->GetNode());
  }
  uiHeroIngredientPrefabs.clear();
  for (const auto& icon : imgPlusIcons) {
    if (ember::Node* live = icon.Get()) live->Destroy();
  }
  imgPlusIcons.clear();
}

// ---- An offer ------------------------------------------------------------------------------------------

void UIHeroBossReward::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = UIHeroBossReward;
  // The fields passed true are optional, and the methods below test each of them before use; the
  // others are used directly.
  info.fields.push_back(MakeField<&C::imgIcon>("imgIcon"));
  info.fields.push_back(MakeField<&C::imgRarity>("imgRarity"));
  info.fields.push_back(MakeField<&C::imgFrame>("imgFrame"));
  info.fields.push_back(MakeField<&C::imgTitle>("imgTitle", true));
  info.fields.push_back(MakeField<&C::txtNameLSE>("txtNameLSE", true));
  info.fields.push_back(MakeField<&C::txtName>("txtName"));
  info.fields.push_back(MakeField<&C::txtNumber>("txtNumber"));
  info.fields.push_back(MakeField<&C::txtPercentage>("txtPercentage", true));
  info.fields.push_back(MakeField<&C::fbGamble>("fbGamble", true));
  info.fields.push_back(MakeField<&C::skeletonReward>("skeletonReward", true));
  info.fields.push_back(MakeField<&C::skeletonFail>("skeletonFail", true));
  // Registered so that they can be reached by name: when fbGamble plays, PlayGambleAnimation calls
  // neither of them itself.
  info.methods.push_back(EMBER_METHOD(C, ChangeIconToHero));
  info.methods.push_back(EMBER_METHOD(C, AnimationEnd));
}

// Routes the localized string into txtName. UpdateTextLSE depends on this link, since with a
// localize event it never writes the label itself.
void UIHeroBossReward::Awake() {
  CachedBehaviour::Awake();
  LocalizeStringEvent* name = txtNameLSE.Get();
  if (!name) return;
  ember::Ref<ember::ui::Label> label(txtName);
  name->OnUpdateString.Add(*this, [label](const std::string& value) {
    if (ember::ui::Label* shown = label.Get()) shown->SetText(value);
  });
}

void UIHeroBossReward::SetIcon(const std::string& sprite) { imgIcon->SetSprite(sprite); }

void UIHeroBossReward::SetTierFrame(HeroTier tier) {
  if (const SpriteTierHeroConfig* frames = GlobalDataConfigLoader::Ins().SpriteTierConfig())
    imgRarity->SetSprite(frames->GetSpriteFrameByTier(tier));
}

void UIHeroBossReward::ShowTitle(HeroTier tier) {
  ember::ui::Image* title = imgTitle.Get();
  if (!title) return;
  title->GetNode().SetActive(true);
  if (const SpriteGlobalDataConfig* sprites = SpriteGlobalDataConfig::Loaded())
    title->SetSprite(sprites->GetBossRewardTitleTier(tier));
}

// Hero offers show a name and resource offers an amount, never both.
void UIHeroBossReward::ShowNameOrNumber(bool name) {
  txtName->GetNode().SetActive(name);
  txtNumber->GetNode().SetActive(!name);
}

// Takes a percentage from 0 to 100, the same scale ResolveGamble draws on, so 35 reads "35%".
void UIHeroBossReward::SetPercentage(float percent) {
  if (ember::ui::Label* text = txtPercentage.Get()) text->SetText(fmt::format("{:.0f}%", percent));
}

// The id stored here is the hero that Activate will summon.
void UIHeroBossReward::Setup(const std::string& id, bool hasTitle) {
  targetId = id;
  isResource = false;
  SetIcon(HeroIcon(id));
  const HeroTier tier = TierOf(id);
  SetTierFrame(tier);
  if (hasTitle) ShowTitle(tier);
  txtName->SetText(HeroBasicStatGlobalDataConfig::GetHeroNameById(id));
  ShowNameOrNumber(true);
}

// Shows only the tier and the odds. The id stays empty until ResolveGamble draws a hero, because
// an empty id is what marks a lost hero gamble.
void UIHeroBossReward::SetupGamble(HeroTier tier, float percent) {
  isResource = false;
  isGambleWon = false;
  const auto index = static_cast<std::size_t>(tier);
  // The gamble icons are indexed by the tier's value; a tier beyond the list leaves the icon as it
  // was.
  if (index < imgGamble.size()) SetIcon(imgGamble[index]);
  SetTierFrame(tier);
  UpdateTextLSE(ExtensionLocalization::GetEnumString("HeroTier", tier, ""));
  SetPercentage(percent);
  ShowTitle(tier);
  // Drops any callback left by an earlier gamble, so it cannot fire for this one.
  OnAnimationComplete = nullptr;
  targetId.clear();
  ShowNameOrNumber(true);
}

// An earlier hero id may remain in targetId; it has no effect, because Activate tests isResource
// first.
void UIHeroBossReward::SetupResource(const InGameResource& resource) {
  isResource = true;
  targetResource = resource;
  if (const SpriteGlobalDataConfig* sprites = SpriteGlobalDataConfig::Loaded())
    SetIcon(sprites->GetInGameResourceIcon(resource.GetResourceType()));
  txtNumber->SetText(resource.GetAmount().ToString());
  if (ember::ui::Image* title = imgTitle.Get()) title->GetNode().SetActive(false);
  // Resources have no tier of their own and always wear the Legend frame.
  SetTierFrame(HeroTier::Legend);
  ShowNameOrNumber(false);
}

// Unlike a hero gamble the prize is known and shown beforehand, so winning is carried by
// isGambleWon instead of by targetId.
void UIHeroBossReward::SetupGambleResource(const InGameResource& resource, float percent) {
  isResource = true;
  isGambleWon = false;
  targetId.clear();
  targetResource = resource;
  if (const SpriteGlobalDataConfig* sprites = SpriteGlobalDataConfig::Loaded())
    SetIcon(sprites->GetInGameResourceIcon(resource.GetResourceType()));
  SetTierFrame(HeroTier::Legend);
  ShowTitle(HeroTier::Legend);
  txtNumber->SetText(resource.GetAmount().ToString());
  SetPercentage(percent);
  OnAnimationComplete = nullptr;
  ShowNameOrNumber(false);
}

// With a localize event the text goes in as its argument and comes back through the handler added
// in Awake; without one it is written straight to the label.
void UIHeroBossReward::UpdateTextLSE(const std::string& text) {
  if (LocalizeStringEvent* name = txtNameLSE.Get()) {
    name->SetArguments({text});
    name->RefreshString();
  } else {
    txtName->SetText(text);
  }
}

// Reveals the outcome that ResolveGamble has already stored. A resource counts as won by its flag,
// a hero by a non-empty id, so a winning draw that found no owned hero of the tier is shown as a
// failure.
void UIHeroBossReward::ChangeIconToHero() {
  const bool won = isResource ? isGambleWon : !targetId.empty();
  if (!won) {
    SetIcon(imgFail);
    PlayFailAnimation();
    return;
  }
  if (isResource) {
    if (const SpriteGlobalDataConfig* sprites = SpriteGlobalDataConfig::Loaded())
      SetIcon(sprites->GetInGameResourceIcon(targetResource.GetResourceType()));
    PlayRewardAnimation();
    return;
  }
  SetIcon(HeroIcon(targetId));
  // Replaces the tier name that SetupGamble put there.
  txtName->SetText(HeroBasicStatGlobalDataConfig::GetHeroNameById(targetId));
  PlayRewardAnimation();
}

void UIHeroBossReward::PlayFailAnimation() { PlayAnimation(skeletonFail.Get(), STR_ANIM_FAIL); }
void UIHeroBossReward::PlayRewardAnimation() { PlayAnimation(skeletonReward.Get(), STR_ANIM_REWARD); }

void UIHeroBossReward::PlayGambleAnimation() {
  if (UtilityFeedback* gamble = fbGamble.Get()) {
    gamble->PlayFeedbacksInstant();
    return;
  }
  // Without an authored gamble the reveal and the end come at once.
  ChangeIconToHero();
  // Comes after the reveal because it runs the completion callback, which closes the screen.
  AnimationEnd();
}

void UIHeroBossReward::PlayAnimation(ember::ui::SkeletonGraphic* skeleton, const std::string& name) {
  if (!skeleton) return;
  skeleton->GetNode().SetActive(true);
  // The run is paused while this screen is up, so the skeleton is set to play in real time.
  skeleton->realtime = true;
  if (!skeleton->HasRig()) return;
  // Clears what was playing before, so a repeated reveal starts afresh.
  skeleton->Instance().State().ClearTracks();
  skeleton->Play(name, false, 0);
}

void UIHeroBossReward::AnimationEnd() {
  // Works on a copy: the callback set by ResolveGamble resets OnAnimationComplete while it runs,
  // which would otherwise destroy the function being executed.
  if (std::function<void()> action = OnAnimationComplete) action();
}

// Grants the offer. A resource is added to the player's in-game resources and announced on the
// gameplay screen if that is loaded; a hero is summoned at the roster's start position.
void UIHeroBossReward::Activate() {
  if (isResource) {
    UserResource::AddInGameResource(targetResource);
    UIManager* screens = UIManager::Find();
    if (CanvasGamePlay* screen =
            screens && screens->IsLoaded<CanvasGamePlay>() ? screens->GetUI<CanvasGamePlay>() : nullptr)
      screen->ShowInGameResourceReward(targetResource.GetResourceType(), targetResource.GetAmount().ToInt());
    return;
  }
  // An empty id, as after a lost hero gamble, grants nothing.
  if (targetId.empty() || !HeroManager::Exists()) return;
  HeroManager& roster = HeroManager::Ins();
  if (HeroManager::Hero prefab = roster.GetHeroToSummonById(targetId))
    roster.SummonHero(prefab, roster.summonStartPos);
}

// ---- The screen ----------------------------------------------------------------------------------------

void CanvasBossSlainReward::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = CanvasBossSlainReward;
  info.fields.push_back(MakeField<&C::slotMythicRecipePriority>("slotMythicRecipePriority"));
  info.fields.push_back(MakeField<&C::slotMergePriority>("slotMergePriority"));
  info.fields.push_back(MakeField<&C::slotGamble>("slotGamble"));
  info.fields.push_back(MakeField<&C::btnMythicRecipePriority>("btnMythicRecipePriority"));
  info.fields.push_back(MakeField<&C::btnMergePriority>("btnMergePriority"));
  info.fields.push_back(MakeField<&C::btnGamble>("btnGamble"));
  info.fields.push_back(MakeField<&C::btnSelect>("btnSelect"));
  info.fields.push_back(MakeField<&C::tfRecipeBox>("tfRecipeBox"));
  info.fields.push_back(MakeField<&C::recipeContainer>("recipeContainer", true));
  info.fields.push_back(MakeField<&C::recipePool>("recipePool"));
  info.fields.push_back(MakeField<&C::recipePrefab>("recipePrefab"));
  info.fields.push_back(MakeField<&C::feedbackOpen>("feedbackOpen", true));
  info.fields.push_back(MakeField<&C::txtTimer>("txtTimer", true));
}

// Only opens the screen, and returns null without a UIManager. The offers, the pause and the
// countdown come from SetupBossReward, which the caller runs next.
CanvasBossSlainReward* CanvasBossSlainReward::OpenScreen() {
  UIManager* screens = UIManager::Find();
  return screens ? screens->OpenUI<CanvasBossSlainReward>() : nullptr;
}

void CanvasBossSlainReward::OnInit() {
  UICanvas::OnInit();
  btnMythicRecipePriority->onClick.Add(*this, &CanvasBossSlainReward::OnClickMythicRecipe);
  btnMergePriority->onClick.Add(*this, &CanvasBossSlainReward::OnClickMerge);
  btnGamble->onClick.Add(*this, &CanvasBossSlainReward::OnClickGamble);
  btnSelect->onClick.Add(*this, &CanvasBossSlainReward::OnClickSelect);
}

void CanvasBossSlainReward::Update() {
  if (!_isTimerRunning) return;
  // Uses unscaled time, because the countdown has to run while the game is paused.
  _timer = std::max(_timer - static_cast<float>(Time().unscaled_delta), 0.0f);
  WriteTimer();
  if (_timer > 0) return;
  StopTimer();
  // The draw replaces any slot the player had marked but not confirmed, then goes through the same
  // path as a press of the select button.
  _selectedReward = ember::Engine::Current().Rng().Range(1, 3);
  OnClickSelect();
}

// Rounds up, so 4.2 seconds left reads 5 and 0 appears only when the time is up.
void CanvasBossSlainReward::WriteTimer() {
  if (ember::ui::Label* text = txtTimer.Get())
    text->SetText(fmt::format("{}", static_cast<int>(std::ceil(std::max(_timer, 0.0f)))));
}

void CanvasBossSlainReward::StopTimer() { _isTimerRunning = false; }

// Stops the countdown first, so Update cannot make a choice for a screen that is closing.
void CanvasBossSlainReward::CloseDirectly() {
  StopTimer();
  UICanvas::CloseDirectly();
}

// Covers a screen that is disabled without going through CloseDirectly.
void CanvasBossSlainReward::OnDisable() {
  StopTimer();
  UICanvas::OnDisable();
}

// Builds the offers for the given boss count. The order matters: room and config first, then the
// checks that may close the screen, then the slots, and only at the end the pause, the buttons and
// the countdown.
void CanvasBossSlainReward::SetupBossReward(int bossCount) {
  StopTimer();
  const BossSlainRewardGlobalDataConfig* table = GlobalDataConfigLoader::Ins().BossSlainRewardConfig();
  _timer = table ? table->LimitedTimeDuration() : 0;
  WriteTimer();
  SlotManager* board = SlotManager::Find();
  // A new hero needs both an empty group on the board and a roster below its summoning limit; a
  // missing board counts as full.
  _isHeroSlotFull = !board || !board->GetEmptyCharacterGroup() ||
                    (HeroManager::Exists() && HeroManager::Ins().IsReachMaxHeroCanSummon());
  // At most one of these is set afterwards, the one matching _isHeroSlotFull. The merge and gamble
  // slots use it without a check, relying on the early return below.
  _config = nullptr;
  _configResource = nullptr;
  if (table) {
    if (_isHeroSlotFull)
      _configResource = table->GetBossSlainRewardResourceDataConfigByBossCount(bossCount);
    else
      _config = table->GetBossSlainRewardDataConfigByBossCount(bossCount);
  }
  LevelManager* level = LevelManager::Find();
  const PlayerWallController* wall = level ? level->PlayerWall() : nullptr;
  // With no config for this boss, at the end of the game or with the wall dead there is nothing to
  // offer. Leaving here, before the pause is set, keeps the run from being stopped by a closed
  // screen.
  if ((!_config && !_configResource) || (level && level->IsEndgame()) || (wall && wall->HasDead())) {
    CloseDirectly();
    return;
  }
  const UserLegionData* legion = Legion();
  // Read before the mythic slot is set up, which takes both its offer and its recipe rows from
  // this list.
  _ownedMythicList = legion ? legion->GetOwnedMythicHeroIds() : std::vector<std::string>{};
  // Returns the rows of an earlier reward to the pool; new ones are appended to the same list.
  ClearRecipe();
  _selectedId.clear();
  _mythicSlotReady = SetupSlotMythicRecipePriority();
  // Needs the rows just created, since the panel's height depends on whether there are any.
  FitPanelToRecipes();
  SetupSlotMergePriority();
  SetupSlotGamble();
  // Nothing is chosen yet. This also hides the recipe box that the mythic slot may have shown, so
  // it must come after the slots.
  EnableSelectedFrame(0);
  GameManager::Ins().SetPauseState(true);
  SetInteractable(btnMythicRecipePriority, _mythicSlotReady);
  SetInteractable(btnMergePriority, true);
  SetInteractable(btnGamble, true);
  // Stays off until ChooseHero marks a slot.
  SetInteractable(btnSelect, false);
  if (UtilityFeedback* open = feedbackOpen.Get()) open->PlayFeedbacksInstant();
  _isTimerRunning = true;
}

// Fills the first slot and returns whether it has something to offer, which decides if its button
// is live. A hero offer favours a piece that brings an owned mythic closer.
bool CanvasBossSlainReward::SetupSlotMythicRecipePriority() {
  ErrorReportingService::WatchCrashCandidate(
      STR_ISSUE, _isHeroSlotFull ? "resource_reward_setup" : "recipe_reward_setup");
  // Each missing dependency ends the same way: box hidden, button off, the stage reported, and
  // false returned.
  auto fail = [this](std::string_view stage) {
    SetShown(tfRecipeBox, false);
    SetInteractable(btnMythicRecipePriority, false);
    ErrorReportingService::WatchCrashCandidate(STR_ISSUE, stage);
    return false;
  };
  UIHeroBossReward* cell = slotMythicRecipePriority.Get();
  if (!cell || !btnMythicRecipePriority || !tfRecipeBox) return fail("missing_ui_reference");
  if (_isHeroSlotFull) {
    if (!_configResource) return fail("missing_resource_reward_config");
    cell->SetupResource(_configResource->slotMythicRecipePriority);
    tfRecipeBox->SetActive(false);
    return true;
  }
  const HeroBasicStatGlobalDataConfig* heroes = Heroes();
  if (!_config || !heroes || !HeroManager::Exists()) return fail("missing_recipe_dependencies");
  const HeroTier tier = _config->slotMythicRecipePriority;
  tfRecipeBox->SetActive(true);
  // Also fills _availableUnitForMythic, which the choices below read, so it must run before them.
  std::vector<std::string> targets = FilterOwnedMythicList();
  std::string hero;
  bool hasTitle = false;
  if (!targets.empty()) {
    // Picks the mythic nearest completion and takes its first missing piece of this tier; the next
    // two lines are fallbacks, from any useful piece to any hero of the tier.
    hero = GetRecipeByTier(GetHighestPercent(targets), tier);
    if (hero.empty() && !_availableUnitForMythic.empty()) hero = PickRandom(_availableUnitForMythic);
    if (hero.empty()) hero = heroes->GetRandomHeroIdByTier(tier);
  } else if (!_availableUnitForMythic.empty()) {
    // Every piece of this tier is already on the board, so the offer repeats one of them.
    hero = PickRandom(_availableUnitForMythic);
    hasTitle = true;
  } else {
    // No owned mythic asks for a piece of this tier (a player with no mythic): any hero of the tier, so
    // that the slot never offers nothing or the offer before.
    hero = heroes->GetRandomHeroIdByTier(tier);
    hasTitle = true;
  }
  cell->Setup(hero, hasTitle);
  ShowRecipesOf(hero);
  // No owned mythic uses this hero, so the box would be empty.
  if (recipeList.empty()) tfRecipeBox->SetActive(false);
  return !hero.empty();
}

void CanvasBossSlainReward::FitPanelToRecipes() {
  ember::Node* box = tfRecipeBox.Get();
  auto* boxRect = box ? box->GetComponent<ember::ui::Rect>() : nullptr;
  auto* panel = box && box->Parent() ? box->Parent()->GetComponent<ember::ui::Rect>() : nullptr;
  if (!boxRect || !panel) return;
  // The full height is remembered once, because the size is overwritten below and reading it again
  // would shrink the panel further on each call.
  if (_panelFullHeight <= 0) _panelFullHeight = panel->size.y;
  constexpr float kGapAboveBox = 20;
  const bool withRecipes = !_isHeroSlotFull && !recipeList.empty();
  // With a full height of 900 and a box of 240, a panel without recipes becomes 900 - 240 - 20 =
  // 640.
  panel->size.y = withRecipes ? _panelFullHeight : _panelFullHeight - boxRect->size.y - kGapAboveBox;
}

// Adds one row for each owned mythic whose recipe contains the hero.
void CanvasBossSlainReward::ShowRecipesOf(const std::string& id) {
  GameObjectPoolController& pool = *recipePool;
  if (!pool.Prefab()) {
    pool.SetPrefab(recipePrefab->GetNode());
    pool.SetContainer(pool.GetNode());
  }
  for (const std::string& mythic : GetMythicRecipeContainId(id)) {
    auto* row = pool.GetObjectFromPool<UIHeroRecipeBossReward>();
    if (!row) continue;
    // The list returned is the shared _recipe, which the next pass overwrites; Setup has finished
    // with it by then.
    row->Setup(GetMythicRecipeById(mythic));
    row->GetNode().SetActive(true);
    recipeList.emplace_back(row);
    ember::Ref<UIHeroRecipeBossReward> kept(row);
    // Each row wraps the handler before it, so a single call to onSelected clears all the rows in
    // the order they were added.
    onSelected = [previous = std::move(onSelected), kept] {
      if (previous) previous();
      if (UIHeroRecipeBossReward* live = kept.Get()) live->Clear();
    };
  }
}

void CanvasBossSlainReward::SetupSlotMergePriority() {
  UIHeroBossReward& cell = *slotMergePriority;
  if (_isHeroSlotFull) {
    cell.SetupResource(_configResource->slotMergePriority);
    return;
  }
  const HeroTier tier = _config->slotMergePriority;
  std::string hero;
  // Prefers a hero the board reports as ready to merge at this tier, and otherwise takes a random
  // owned one.
  if (SlotManager* board = SlotManager::Find()) hero = board->GetPotentialHeroIdToMerge(tier).value_or("");
  if (hero.empty()) {
    std::vector<std::string> owned = OwnedHeroesOfTier(tier);
    if (!owned.empty()) hero = PickRandom(owned);
  }
  cell.Setup(hero, true);
}

// Only displays the prize and the odds; the draw waits for ResolveGamble.
void CanvasBossSlainReward::SetupSlotGamble() {
  UIHeroBossReward& cell = *slotGamble;
  if (_isHeroSlotFull)
    cell.SetupGambleResource(_configResource->slotGamble, _configResource->slotGambleChance);
  else
    cell.SetupGamble(_config->slotGamble, _config->slotGambleChance);
}

// ---- Choosing ------------------------------------------------------------------------------------------

void CanvasBossSlainReward::ChooseHero(int selection, const std::string& id) {
  // Marks a slot without granting anything, so the player can still switch until the choice is
  // confirmed.
  _selectedId = id;
  SetInteractable(btnSelect, true);
  EnableSelectedFrame(selection);
}

void CanvasBossSlainReward::OnClickMythicRecipe() {
  ChooseHero(1, _isHeroSlotFull ? std::string() : slotMythicRecipePriority->targetId);
}

void CanvasBossSlainReward::OnClickMerge() {
  ChooseHero(2, _isHeroSlotFull ? std::string() : slotMergePriority->targetId);
}

void CanvasBossSlainReward::OnClickGamble() { ChooseHero(3, std::string()); }

// 1 is the mythic recipe slot, 2 the merge slot and 3 the gamble; any other number clears the
// choice.
void CanvasBossSlainReward::EnableSelectedFrame(int selection) {
  SetShown(slotMythicRecipePriority->imgFrame, selection == 1);
  SetShown(slotMergePriority->imgFrame, selection == 2);
  SetShown(slotGamble->imgFrame, selection == 3);
  _selectedReward = selection >= 1 && selection <= 3 ? selection : 0;
  // Recipes belong to the first slot's hero, so the box shows only while that slot is chosen and
  // has rows.
  SetShown(tfRecipeBox, selection == 1 && !_isHeroSlotFull && !recipeList.empty());
}

void CanvasBossSlainReward::OnClickSelect() {
  // The countdown must stop here: a gamble's animation may outlast it, and Update would then
  // choose a second time.
  StopTimer();
  // All buttons go dead before anything is granted, so another tap cannot claim a second reward.
  SetInteractable(btnMythicRecipePriority, false);
  SetInteractable(btnMergePriority, false);
  SetInteractable(btnGamble, false);
  SetInteractable(btnSelect, false);
  switch (_selectedReward) {
    case 1:
    case 2:
      (_selectedReward == 1 ? slotMythicRecipePriority : slotMergePriority)->Activate();
      FinishChoice();
      return;
    // Returns without finishing; the gamble's completion callback calls FinishChoice.
    case 3: ResolveGamble(); return;
    default: return;
  }
}

// Draws the result before the animation starts, stores it in the cell for ChangeIconToHero to
// reveal, and leaves the grant to the completion callback.
void CanvasBossSlainReward::ResolveGamble() {
  UIHeroBossReward& cell = *slotGamble;
  const float chance = _isHeroSlotFull ? _configResource->slotGambleChance : _config->slotGambleChance;
  // With a chance of 35 a roll of 30 wins and one of 60 loses.
  const bool won = ember::Engine::Current().Rng().Range(0.0f, 100.0f) <= chance;
  // Resets the cell to a loss, so only the winning branch below can leave a prize in it.
  cell.OnAnimationComplete = nullptr;
  cell.isGambleWon = false;
  cell.targetId.clear();
  if (won) {
    if (_isHeroSlotFull) {
      cell.isGambleWon = true;
    } else {
      std::vector<std::string> owned = OwnedHeroesOfTier(_config->slotGamble);
      if (!owned.empty()) cell.targetId = PickRandom(owned);
    }
    ember::Ref<UIHeroBossReward> kept(&cell);
    // The prize is granted when the animation ends, not when it is drawn.
    cell.OnAnimationComplete = [kept] {
      if (UIHeroBossReward* live = kept.Get()) live->Activate();
    };
  }
  ember::Ref<CanvasBossSlainReward> self(this);
  // Wraps the grant, which is empty on a loss, so the screen finishes either way and the prize is
  // handed over before it closes.
  cell.OnAnimationComplete = [reward = std::move(cell.OnAnimationComplete), self] {
    if (reward) reward();
    CanvasBossSlainReward* screen = self.Get();
    if (!screen) return;
    screen->slotGamble->OnAnimationComplete = nullptr;
    screen->FinishChoice();
  };
  // Must be last: without an authored feedback it runs the whole reveal and the callback before
  // returning.
  cell.PlayGambleAnimation();
}

void CanvasBossSlainReward::RunOnSelected() {
  // Empties onSelected before calling it, so the handlers run once.
  if (std::function<void()> clear = std::exchange(onSelected, nullptr)) clear();
}

void CanvasBossSlainReward::FinishChoice() {
  // Has to precede ClearRecipe, which discards onSelected.
  RunOnSelected();
  ClearRecipe();
  GameManager::Ins().SetPauseState(false);
  CloseDirectly();
}

// ---- Recipes -------------------------------------------------------------------------------------------

std::vector<std::string> CanvasBossSlainReward::FilterOwnedMythicList() {
  // Rebuilds two lists: the distinct recipe pieces of the slot's tier, and the owned mythics still
  // lacking such a piece on the board. If a mythic needs A and B of that tier and only A is on the
  // board, both pieces are listed and the mythic is a target.
  _availableUnitForMythic.clear();
  _recipe.clear();
  _targetList.clear();
  const HeroBasicStatGlobalDataConfig* heroes = Heroes();
  if (!heroes || !_config) return _targetList;
  const HeroTier tier = _config->slotMythicRecipePriority;
  for (const std::string& mythic : _ownedMythicList) {
    const std::vector<std::string>* recipe = heroes->GetHeroRecipeIds(mythic);
    if (!recipe || recipe->empty()) continue;
    for (const std::string& piece : *recipe) {
      if (heroes->GetHeroTierById(piece) != tier) continue;
      if (std::find(_availableUnitForMythic.begin(), _availableUnitForMythic.end(), piece) ==
          _availableUnitForMythic.end())
        _availableUnitForMythic.push_back(piece);
      // A mythic lacking several pieces is still listed once.
      if (std::find(_targetList.begin(), _targetList.end(), mythic) == _targetList.end() && !OnBoard(piece))
        _targetList.push_back(mythic);
    }
  }
  return _targetList;
}

// Returns the mythic with the most recipe progress. Starting from -1 lets 0 percent count, and a
// tie keeps the earlier id. When no progress is known, the first non-empty id is returned.
std::string CanvasBossSlainReward::GetHighestPercent(const std::vector<std::string>& ids) const {
  std::string best;
  float bestPercent = -1;
  std::string firstNonEmpty;
  for (const std::string& id : ids) {
    if (id.empty()) continue;
    if (firstNonEmpty.empty()) firstNonEmpty = id;
    if (!HeroManager::Exists()) continue;
    auto progress = HeroManager::Ins().TryGetMythicRecipeProgress(id);
    if (progress && progress->percent > bestPercent) {
      bestPercent = progress->percent;
      best = id;
    }
  }
  return best.empty() ? firstNonEmpty : best;
}

// Goes through the recipe in its own order and returns the first piece of the tier not on the
// board, or an empty string if there is none.
std::string CanvasBossSlainReward::GetRecipeByTier(const std::string& id, HeroTier tier) const {
  const HeroBasicStatGlobalDataConfig* heroes = Heroes();
  const std::vector<std::string>* recipe = heroes ? heroes->GetHeroRecipeIds(id) : nullptr;
  if (!recipe) return {};
  for (const std::string& piece : *recipe) {
    if (heroes->GetHeroTierById(piece) == tier && !OnBoard(piece)) return piece;
  }
  return {};
}

std::vector<std::string> CanvasBossSlainReward::GetMythicRecipeContainId(const std::string& id) const {
  std::vector<std::string> mythics;
  const HeroBasicStatGlobalDataConfig* heroes = Heroes();
  // An empty id belongs to no recipe, so a slot without a hero gets no rows.
  if (!heroes || id.empty()) return mythics;
  for (const std::string& mythic : _ownedMythicList) {
    const std::vector<std::string>* recipe = heroes->GetHeroRecipeIds(mythic);
    if (recipe && std::find(recipe->begin(), recipe->end(), id) != recipe->end()) mythics.push_back(mythic);
  }
  return mythics;
}

// Appends the mythic to its own pieces, so pieces A and B of mythic M give A, B, M, the order the
// row draws as a sum. The reference holds the result only until the next call.
const std::vector<std::string>& CanvasBossSlainReward::GetMythicRecipeById(const std::string& id) {
  _recipe.clear();
  const HeroBasicStatGlobalDataConfig* heroes = Heroes();
  if (const std::vector<std::string>* recipe = heroes ? heroes->GetHeroRecipeIds(id) : nullptr)
    _recipe = *recipe;
  _recipe.push_back(id);
  return _recipe;
}

void CanvasBossSlainReward::ClearRecipe() {
  for (const auto& row : recipeList) {
    if (UIHeroRecipeBossReward* live = row.Get()) {
      // The row gives its cells back to its own pool before it returns to recipePool, so a reused
      // row starts empty.
      live->Clear();
      recipePool->PutObjectToPool(live->GetNode());
    }
  }
  recipeList.clear();
  // The handlers refer to the rows just returned, so they are dropped as well.
  onSelected = nullptr;
}

}  // namespace emberwall
