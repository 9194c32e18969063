/*
 * Fills a screen that lists the player's owned mythic heroes and shows the recipe of one of them,
 * with a button that summons it. The list is built once, sorted by completion, and its first cell
 * is then selected. CheckHeroRecipe redraws the recipe half for one hero: it stores the id,
 * replaces the slot cells and plus signs, and ends in ShowCompletion, which decides whether a
 * summon is possible. OnClickSummon relies on that stored id and decision, so a recipe has to be
 * shown before a summon can happen.
 */
#include "battle/ui/canvas_mythic_recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/board/hero_board_manager.h"
#include "battle/flow/run_screens.h"
#include "battle/run/hero_manager.h"
#include "battle/tutorials/tutorial_game_play1_manager.h"
#include "battle/tutorials/tutorial_game_play2_manager.h"
#include "battle/ui/canvas_notification_in_game.h"
#include "battle/ui/in_run_tutorials.h"
#include "battle/ui/ui_hero_material.h"
#include "battle/ui/ui_hero_mythic_recipe.h"
#include "config/color_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/hero_upgrade_cost_global_data_config.h"
#include "config/sprite_global_data_config.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/data/clone.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "foundation/enum_table.h"
#include "foundation/localization.h"
#include "foundation/object_pool.h"
#include "player/legion_save_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_legion_data.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/localize_string_event.h"
#include "presentation/widgets/ui_stars.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

// Null when the loader does not exist; callers then leave out what depends on the tables instead
// of failing.
GlobalDataConfigLoader* Tables() {
  return GlobalDataConfigLoader::Exists() ? &GlobalDataConfigLoader::Ins() : nullptr;
}

// Null if the save manager, the user data or the legion data is absent. The pointer is borrowed
// from the user data, so it is fetched again for each use and not kept.
UserLegionData* Legion() {
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  return data ? data->LegionData.get() : nullptr;
}

void SetText(const ember::Ref<ember::ui::Label>& label, const std::string& text) {
  if (ember::ui::Label* found = label.Get()) found->SetText(text);
}

// The index is 0 or 1, so a list with fewer than two sprites is ignored and the image keeps the
// sprite it has.
void SetSprite(const ember::Ref<ember::ui::Image>& image, const std::vector<std::string>& pair, int index) {
  ember::ui::Image* found = image.Get();
  if (found && pair.size() >= 2) found->SetSprite(pair[static_cast<std::size_t>(index)]);
}

}  // namespace

// Binds the node references by name. OnInit and CheckHeroRecipe dereference btnClose, btnSummon,
// uiHeroMaterialPrefab, uiHeroMaterialPool and rectTfRecipeContainer, so these have to be bound
// before either runs.
void CanvasMythicRecipe::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = CanvasMythicRecipe;
  info.fields.push_back(MakeField<&C::btnClose>("btnClose"));
  info.fields.push_back(MakeField<&C::btnCloseCorner>("btnCloseCorner", true));
  info.fields.push_back(MakeField<&C::btnSummon>("btnSummon"));
  info.fields.push_back(MakeField<&C::imgBtnSummon>("imgBtnSummon", true));
  info.fields.push_back(MakeField<&C::txtHeroName>("txtHeroName"));
  info.fields.push_back(MakeField<&C::txtTier>("txtTier", true));
  info.fields.push_back(MakeField<&C::txtOrigin>("txtOrigin", true));
  info.fields.push_back(MakeField<&C::txtElement>("txtElement", true));
  info.fields.push_back(MakeField<&C::txtProgress2>("txtProgress2", true));
  info.fields.push_back(MakeField<&C::imgMythic>("imgMythic", true));
  info.fields.push_back(MakeField<&C::imgTierFrame>("imgTierFrame", true));
  info.fields.push_back(MakeField<&C::imgElementIcon>("imgElementIcon", true));
  info.fields.push_back(MakeField<&C::imgBackSlider>("imgBackSlider", true));
  info.fields.push_back(MakeField<&C::imgFill>("imgFill", true));
  info.fields.push_back(MakeField<&C::uiStars>("uiStars", true));
  info.fields.push_back(MakeField<&C::txtProgressLse>("txtProgressLse", true));
  info.fields.push_back(MakeField<&C::slider>("slider", true));
  info.fields.push_back(MakeField<&C::goMythicUnitResult>("goMythicUnitResult"));
  info.fields.push_back(MakeField<&C::rectTfRecipeContainer>("rectTfRecipeContainer"));
  info.fields.push_back(MakeField<&C::uiHeroMaterialPool>("uiHeroMaterialPool"));
  info.fields.push_back(MakeField<&C::uiHeroMaterialPrefab>("uiHeroMaterialPrefab"));
  info.fields.push_back(MakeField<&C::imgIconPlusPrefab>("imgIconPlusPrefab", true));
  info.fields.push_back(MakeField<&C::rectTfIconPlusContainer>("rectTfIconPlusContainer", true));
  info.fields.push_back(MakeField<&C::tfMythicHeroOwnedContainer>("tfMythicHeroOwnedContainer"));
  info.fields.push_back(MakeField<&C::uiHeroMythicRecipePrefab>("uiHeroMythicRecipePrefab"));
  info.fields.push_back(MakeField<&C::goBlockSummon>("goBlockSummon", true));
  info.fields.push_back(MakeField<&C::goBlockMythicOwned>("goBlockMythicOwned", true));
  info.fields.push_back(MakeField<&C::rectTfRecipeContainerTut>("rectTfRecipeContainerTut", true));
  info.fields.push_back(MakeField<&C::rectTfButtonSummonTut>("rectTfButtonSummonTut", true));
}

// The completion line writes itself into its label; the first recipe is shown before the screen's OnInit.
void CanvasMythicRecipe::Awake() {
  UICanvas::Awake();
  if (LocalizeStringEvent* percent = txtProgressLse.Get()) percent->ShowInOwnLabel(*this);
}

void CanvasMythicRecipe::OnInit() {
  UICanvas::OnInit();
  btnClose->onClick.Add(*this, [this] { CloseDirectly(); });
  if (ember::ui::Button* corner = btnCloseCorner.Get())
    corner->onClick.Add(*this, [this] { CloseDirectly(); });
  btnSummon->onClick.Add(*this, &CanvasMythicRecipe::OnClickSummon);
  // CheckHeroRecipe takes its slot cells from this pool, so the prefab and container are set
  // before BuildList selects the first hero.
  if (GameObjectPoolController* pool = uiHeroMaterialPool.Get()) {
    pool->SetPrefab(uiHeroMaterialPrefab->GetNode());
    pool->SetContainer(*rectTfRecipeContainer);
  }
  BuildList();
}

void CanvasMythicRecipe::BuildList() {
  // A second call would add every hero twice. The flag is raised before the save is read, so a
  // call that finds no legion data also counts as the one build.
  if (_listBuilt) return;
  _listBuilt = true;
  UserLegionData* legion = Legion();
  if (!legion) return;
  for (const std::string& mythic : legion->GetOwnedMythicHeroIds()) {
    ember::Node& node = ember::Clone(uiHeroMythicRecipePrefab->GetNode(), *tfMythicHeroOwnedContainer);
    node.SetActive(true);
    auto* cell = node.GetComponent<UIHeroMythicRecipe>();
    cell->Setup(mythic);
    mythicHeroList.push_back(cell);
  }
  // With no owned mythic hero there is nothing to sort or select, and the tutorial setup is passed
  // over too. Otherwise the sort has to come before the selection, so that the recipe opened is
  // the one nearest completion.
  if (mythicHeroList.empty()) return;
  SortCompletion();
  OpenFirstRecipes();
  SetupTutorial();
}

// Before the first tutorial is done the tutorial leads the taps: nothing is blocked.
void CanvasMythicRecipe::SetupTutorial() {
  // Once the tutorial is done, both blocking nodes stay in the state they already have.
  if (IsGamePlayTutorial1Done()) return;
  SetShown(goBlockSummon, false);
  SetShown(goBlockMythicOwned, false);
}

// Empties both lists as well as the nodes, because CheckHeroRecipe takes each new cell's position
// from the size of uiHeroMaterials and PlacePlusIcons pairs whatever that list holds. Leftover
// entries would shift the new recipe and add plus signs between old cells.
void CanvasMythicRecipe::ClearMythicRecipe() {
  SetShown(goMythicUnitResult, false);
  for (const auto& cell : uiHeroMaterials) {
    if (UIHeroMaterial* live = cell.Get()) live->GetNode().Destroy();
  }
  uiHeroMaterials.clear();
  for (const auto& plus : imgPlusIcons) {
    if (ember::ui::Image* live = plus.Get()) live->GetNode().Destroy();
  }
  imgPlusIcons.clear();
}

// Puts the highest percent first and moves the container back to its zero offset. References that
// no longer resolve are dropped on the way, so the list may come out shorter.
void CanvasMythicRecipe::SortCompletion() {
  if (auto* rect =
          tfMythicHeroOwnedContainer ? tfMythicHeroOwnedContainer->GetComponent<ember::ui::Rect>() : nullptr)
    rect->offset = {0, 0};
  std::vector<UIHeroMythicRecipe*> cells;
  for (const auto& cell : mythicHeroList) {
    if (UIHeroMythicRecipe* live = cell.Get()) cells.push_back(live);
  }
  // Stable, so heroes with equal percents keep their earlier order: 40, 80, 40 becomes 80, then
  // the first 40, then the second.
  std::stable_sort(cells.begin(), cells.end(), [](const UIHeroMythicRecipe* a, const UIHeroMythicRecipe* b) {
    return a->GetPercent() > b->GetPercent();
  });
  mythicHeroList.assign(cells.begin(), cells.end());
  // The sort only reordered the list; the sibling indexes bring the nodes on screen into the same
  // order.
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->GetNode().SetSiblingIndex(i);
}

// Goes through the cell's own click handler, so the opening selection takes the same path as that
// handler.
void CanvasMythicRecipe::OpenFirstRecipes() {
  if (mythicHeroList.empty()) return;
  if (UIHeroMythicRecipe* first = mythicHeroList.front().Get()) first->OnClickSelect();
}

// The completion passed in only helps decide whether the hero can be summoned; the figures on
// screen are counted from the slots here. The id is stored first because ShowDetails and
// OnClickSummon read it.
void CanvasMythicRecipe::CheckHeroRecipe(const std::string& heroId, float completion) {
  id = heroId;
  ClearMythicRecipe();
  SetShown(goMythicUnitResult, true);
  GlobalDataConfigLoader* tables = Tables();
  const HeroBasicStatGlobalDataConfig* stats = tables ? tables->HeroStatConfig() : nullptr;
  // Without the table the row is null, and ShowDetails then stops after the name and portrait.
  _basicStatDataConfig = stats ? stats->GetBasicStatById(heroId) : nullptr;
  // The hero manager reuses its slot list: keep a copy.
  std::vector<HeroManager::RecipeSlotInfo> slots;
  if (HeroManager* heroes = HeroManager::Find()) slots = heroes->BuildRecipeSlotsById(heroId);
  int filled = 0;
  for (const HeroManager::RecipeSlotInfo& slot : slots) {
    UIHeroMaterial* cell = uiHeroMaterialPool->GetObjectFromPool<UIHeroMaterial>();
    if (!cell) continue;
    cell->SetupSlot(slot);
    cell->GetNode().SetActive(true);
    // The size before the push gives 0, 1, 2 and so on, which keeps the cells in recipe order
    // whatever sibling position the pooled object had.
    cell->GetNode().SetSiblingIndex(uiHeroMaterials.size());
    uiHeroMaterials.push_back(cell);
    filled += slot.owned ? 1 : 0;
  }
  // Runs after the loop because each plus sign needs the final places of both its neighbours.
  PlacePlusIcons();
  ShowDetails(_basicStatDataConfig);
  ShowCompletion(completion, filled, static_cast<int>(slots.size()));
  // Clears the selection mark on the whole list, so a mark set before this call is lost; the
  // chosen cell has to be marked afterwards.
  for (const auto& cell : mythicHeroList) {
    if (UIHeroMythicRecipe* live = cell.Get()) live->SetActiveSelect(false);
  }
}

// A plus sign halfway between each two neighbouring slots.
void CanvasMythicRecipe::PlacePlusIcons() {
  auto* row = rectTfRecipeContainer->GetComponent<ember::ui::Rect>();
  // The cells were only just added, so the row is laid out now; otherwise the bounds read below
  // could be out of date.
  if (row) row->Rebuild();
  ember::ui::Image* prefab = imgIconPlusPrefab.Get();
  ember::Node* container = rectTfIconPlusContainer.Get();
  if (!prefab || !container || uiHeroMaterials.size() < 2) return;
  auto* space = container->GetComponent<ember::ui::Rect>();
  // One plus fewer than there are cells: four slots give three signs. The bound is written as i +
  // 1 < size so that i + 1 is a valid index.
  for (std::size_t i = 0; i + 1 < uiHeroMaterials.size(); ++i) {
    auto* left = uiHeroMaterials[i]->GetNode().GetComponent<ember::ui::Rect>();
    auto* right = uiHeroMaterials[i + 1]->GetNode().GetComponent<ember::ui::Rect>();
    if (!left || !right || !space) break;
    // The average of the two centres: at x 100 and 220 the sign goes to 160. The bounds are in UI
    // space, so the point is converted to the icon container's local space before use.
    const ember::Vec2 middle = (left->UiBounds().Centre() + right->UiBounds().Centre()) * 0.5f;
    ember::Node& node = ember::Clone(prefab->GetNode(), *container);
    node.SetActive(true);
    if (auto* rect = node.GetComponent<ember::ui::Rect>()) {
      const ember::Vec2 local = space->UiToLocal(middle);
      // Only x follows the slots; y stays as the prefab has it.
      rect->offset = {local.x, rect->offset.y};
    }
    imgPlusIcons.push_back(node.GetComponent<ember::ui::Image>());
  }
}

// The name and portrait need only the stored id, so they are filled in even when the row is null;
// everything after that reads the row.
void CanvasMythicRecipe::ShowDetails(const HeroBasicStatDataConfig* row) {
  SetText(txtHeroName, HeroBasicStatGlobalDataConfig::GetHeroNameById(id));
  GlobalDataConfigLoader* tables = Tables();
  const SpriteGlobalDataConfig* sprites = tables ? tables->SpriteConfig() : nullptr;
  if (ember::ui::Image* portrait = imgMythic.Get(); portrait && sprites) {
    // An empty icon name leaves the current portrait in place.
    if (const std::string& icon = sprites->GetHeroIconById(id); !icon.empty()) portrait->SetSprite(icon);
  }
  if (!row) return;
  if (UIStars* stars = uiStars.Get()) {
    UserLegionData* legion = Legion();
    const HeroBasicStatGlobalDataConfig* heroes = tables ? tables->HeroStatConfig() : nullptr;
    auto saved = legion && heroes ? legion->GetLegionSaveDataById(id, *heroes) : nullptr;
    const HeroUpgradeCostGlobalDataConfig* costs = tables ? tables->HeroUpgradeCostConfig() : nullptr;
    // A hero with no save entry shows 0 stars, and the maximum is 0 when the cost table is absent.
    stars->Show(UIStarsData{saved ? saved->star : 0, costs ? costs->GetHeroMaxStar(row->tier) : 0, 0}, true);
  }
  SetText(txtTier, ExtensionLocalization::GetEnumString("HeroTier", row->tier, ""));
  SetText(txtOrigin, ExtensionLocalization::GetEnumString("HeroOrigin", row->origin, ""));
  SetText(txtElement, ExtensionLocalization::GetEnumString("ElementType", row->element, ""));
  const ColorGlobalDataConfig* colors = tables ? tables->ColorConfig() : nullptr;
  if (colors) {
    if (ember::ui::Label* element = txtElement.Get())
      element->color = colors->GetColorByElement(row->element);
    if (ember::ui::Image* frame = imgTierFrame.Get()) frame->color = colors->GetColorByHeroTier(row->tier);
  }
  if (ember::ui::Image* icon = imgElementIcon.Get(); icon && sprites) {
    if (const std::string& sprite = sprites->GetElementIcon(row->element); !sprite.empty())
      icon->SetSprite(sprite);
  }
}

// The percent, the count and the bar all read the slots the board fills, so the three always agree.
void CanvasMythicRecipe::ShowCompletion(float completion, int filled, int slots) {
  // A recipe without slots counts as 0, which avoids dividing by zero.
  const float share = slots > 0 ? static_cast<float>(filled) / static_cast<float>(slots) : 0.f;
  if (LocalizeStringEvent* percent = txtProgressLse.Get()) {
    // Truncated, not rounded, so 100 appears only when every slot is filled: 2 of 3 gives 66.
    percent->SetArguments({std::to_string(static_cast<int>(std::trunc(share * 100)))});
    percent->RefreshString();
  }
  SetText(txtProgress2, fmt::format("{}/{}", filled, slots));
  if (ember::ui::Slider* bar = slider.Get()) bar->SetValue(share, true);
  HeroManager* heroes = HeroManager::Find();
  // Kept until the next recipe is shown; a tap on the summon button reads this value and does not
  // work it out again.
  isSummonable = completion >= 1 && heroes && heroes->CanSummonedMythicHero();
  // The lists are ordered differently: the button's sprite for a possible summon is at index 0,
  // while both slider lists have theirs at index 1.
  SetSprite(imgBtnSummon, liBtnSprite, isSummonable ? 0 : 1);
  SetSprite(imgBackSlider, liBgSlider, isSummonable ? 1 : 0);
  SetSprite(imgFill, liFillSlider, isSummonable ? 1 : 0);
}

void CanvasMythicRecipe::OnClickSummon() {
  // The button still takes taps when no summon is possible, and answers with a notice; the screen
  // stays open.
  if (!isSummonable) {
    if (CanvasNotificationInGame* notices = OpenRunScreen<CanvasNotificationInGame>())
      notices->ShowNotifyCantSummonMythic();
    return;
  }
  // Inside a gameplay tutorial only its one scripted summon is made, and it ends the tutorial's step first.
  TutorialGamePlay1Manager* first = TutorialGamePlay1Manager::IsTutorialRun() && !IsGamePlayTutorial1Done()
                                        ? TutorialGamePlay1Manager::Find()
                                        : nullptr;
  // The second tutorial is looked at only when the first is not running. In either one, a tap
  // after the scripted summon returns early, without a summon and without closing the screen.
  if (first) {
    if (first->IsSummonedMythic) return;
    // Set before the step is completed, so a tap handled during that call already finds the summon
    // marked as made.
    first->IsSummonedMythic = true;
    first->CompleteCurrentStep();
  } else if (TutorialGamePlay2Manager* second = TutorialGamePlay2Manager::Live()) {
    if (second->IsSummonedMythic) return;
    second->IsSummonedMythic = true;
    second->CompleteCurrentStep();
  }
  HeroManager::Ins().SummonMythicHeroInGame(id);
  CloseDirectly();
}

// The argument is inverted because the node is a block: enabling the button hides it. The button's
// own interactable state is not touched.
void CanvasMythicRecipe::EnableInteractButtonSummon(bool enable) { SetShown(goBlockSummon, !enable); }
void CanvasMythicRecipe::EnableInteractMythicOwned(bool enable) { SetShown(goBlockMythicOwned, !enable); }

// Both buttons close the screen, so they are switched together; leaving the corner one on would
// still offer a way out.
void CanvasMythicRecipe::EnableInteractButtonClose(bool enable) {
  if (ember::ui::Button* close = btnClose.Get()) close->SetInteractable(enable);
  if (ember::ui::Button* corner = btnCloseCorner.Get()) corner->SetInteractable(enable);
}

}  // namespace emberwall
