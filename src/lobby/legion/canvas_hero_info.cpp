/*
 * Fills the hero screen from the config tables and the player's legion data, all keyed by id_.
 * Setup takes a new hero and builds everything, while Refresh redraws the parts that change for
 * the same hero. The arrows go through NavigateHero, which finds id_ in a freshly built order and
 * calls Setup again with its neighbour. The recipe row is planned as plain slots by RecipeSlots,
 * then cloned into nodes that recipe_nodes_ keeps track of until ClearRecipeInfo destroys them.
 */
#include "lobby/legion/canvas_hero_info.h"

#include <algorithm>

#include "config/color_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/hero_rig_global_data_config.h"
#include "config/hero_upgrade_cost_global_data_config.h"
#include "config/sprite_global_data_config.h"
#include "engine/data/clone.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "foundation/enum_table.h"
#include "foundation/localization.h"
#include "lobby/legion/recruit_redirect.h"
#include "lobby/legion/ui_hero_info_icon.h"
#include "lobby/legion/ui_legion_hero_selector.h"
#include "lobby/legion/ui_upgrade_level_hero.h"
#include "lobby/legion/ui_upgrade_star_hero.h"
#include "player/legion_queries.h"
#include "presentation/widgets/ui_button.h"
#include "presentation/widgets/ui_stars.h"

namespace emberwall {

void CanvasHeroInfo::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&CanvasHeroInfo::tfHeroInfoIconContainer>("tfHeroInfoIconContainer", true));
  info.fields.push_back(
      ember::detail::MakeField<&CanvasHeroInfo::uiHeroInfoIconPrefab>("uiHeroInfoIconPrefab", true));
  info.fields.push_back(
      ember::detail::MakeField<&CanvasHeroInfo::imgPlusIconPrefab>("imgPlusIconPrefab", true));
  info.fields.push_back(
      ember::detail::MakeField<&CanvasHeroInfo::imgEqualIconPrefab>("imgEqualIconPrefab", true));
  info.fields.push_back(
      ember::detail::MakeField<&CanvasHeroInfo::goEssenceUpgrade>("goEssenceUpgrade", true));
  info.fields.push_back(ember::detail::MakeField<&CanvasHeroInfo::goTxtUpgrade>("goTxtUpgrade", true));
}

void CanvasHeroInfo::OnInit() {
  UICanvas::OnInit();
  // Turns a member function into a click listener, skipping a button that is not set. The two tab
  // buttons below need an argument for Show, so they have lambdas of their own.
  auto bind = [this](const ember::Ref<ember::ui::Button>& button, void (CanvasHeroInfo::*action)()) {
    if (button) button->onClick.Add(ember::Lifetime(*this), [this, action] { (this->*action)(); });
  };
  bind(btnUnlock, &CanvasHeroInfo::OnClickUnlock);
  bind(btnClose, &CanvasHeroInfo::CloseDirectly);
  bind(btnPreviousHero, &CanvasHeroInfo::OnClickPreviousHero);
  bind(btnNextHero, &CanvasHeroInfo::OnClickNextHero);
  if (buttonShowUILevel)
    buttonShowUILevel->onClick.Add(ember::Lifetime(*this), [this] {
      if (uiUpgradeLevelHero) uiUpgradeLevelHero->Show(true);
    });
  if (buttonShowUIStar)
    buttonShowUIStar->onClick.Add(ember::Lifetime(*this), [this] {
      if (uiUpgradeStarHero) uiUpgradeStarHero->Show(true);
    });
}

void CanvasHeroInfo::Setup(const std::string& hero_id) {
  // The id has to be set first, because every step below reads id_ and takes no hero of its own.
  // The panels get their owner before SetupTabs fills them.
  id_ = hero_id;
  if (uiUpgradeLevelHero) uiUpgradeLevelHero->SetOwner(this);
  if (uiUpgradeStarHero) uiUpgradeStarHero->SetOwner(this);
  SetupGeneral();
  SetupTabs();
  RefreshUpgradeNotifications();
  SetupRecipeInfo();
  std::vector<std::string> order = BuildNavigationHeroIds();
  auto found = std::find(order.begin(), order.end(), id_);
  // A hero missing from the order gives -1, which turns both arrows off.
  SetNavigationButtons(found == order.end() ? -1 : static_cast<int>(found - order.begin()),
                       static_cast<int>(order.size()));
}

// For the same hero after a change such as an unlock. The recipe depends on the hero's table row
// alone, so it is not rebuilt here.
void CanvasHeroInfo::Refresh() {
  SetupGeneral();
  SetupTabs();
  RefreshUpgradeNotifications();
}

void CanvasHeroInfo::SetupGeneral() {
  const HeroBasicStatDataConfig* row = HeroTable() ? HeroTable()->GetBasicStatById(id_) : nullptr;
  // An id without a table row leaves the general part and the portrait as they are.
  if (!row) return;
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const ColorGlobalDataConfig* colors = tables ? tables->ColorConfig() : nullptr;
  const SpriteGlobalDataConfig* sprites = tables ? tables->SpriteConfig() : nullptr;
  if (txtName) txtName->SetText(HeroBasicStatGlobalDataConfig::GetHeroNameById(id_));
  if (txtTier) txtTier->SetText(ExtensionLocalization::GetEnumString("HeroTier", row->tier, ""));
  if (txtElement) {
    txtElement->SetText(ExtensionLocalization::GetEnumString("ElementType", row->element, ""));
    if (colors) txtElement->color = colors->GetColorByElement(row->element);
  }
  if (txtOrigin) txtOrigin->SetText(ExtensionLocalization::GetEnumString("HeroOrigin", row->origin, ""));
  if (imgTierFrame && colors) imgTierFrame->color = colors->GetColorByHeroTier(row->tier);
  if (imgElement && sprites) imgElement->SetSprite(sprites->GetElementIcon(row->element));
  if (uiMarkFavorite) {
    UserLegionData* legion = PlayerLegion();
    // The mark is set up just for an owned Mythic hero; for others its node is hidden.
    bool owned_mythic = legion && legion->HasAnyHeroMythic(id_);
    uiMarkFavorite->GetNode().SetActive(owned_mythic);
    if (owned_mythic) uiMarkFavorite->Setup(id_);
  }
  SetupPortrait();
  RefreshStars();
}

void CanvasHeroInfo::SetupPortrait() {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const HeroRigGlobalDataConfig* rigs = tables ? tables->HeroRigConfig() : nullptr;
  const HeroRigDataConfig* rig = rigs ? rigs->GetHeroRigDataConfig(id_) : nullptr;
  // A rig without a table entry leaves the portrait alone. A scale factor of zero or less is not
  // applied.
  if (!animHero || !rig) return;
  animHero->SetRig(rig->skeletonData);
  if (rig->infoScaleFactor > 0) animHero->scale = rig->infoScaleFactor;
  animHero->Play("idle", true);
}

void CanvasHeroInfo::RefreshStars() {
  LegionSaveDataPtr record = HeroRecord(id_);
  const HeroUpgradeCostGlobalDataConfig* costs = HeroUpgradeCosts();
  if (!uiStars || !record || !costs) return;
  // A hero can have a record without being owned, and then shows no stars: a record with 2 stars
  // still reads 0 out of the tier's maximum.
  int star = IsHeroOwned(id_) ? record->star : 0;
  uiStars->Show(UIStarsData{star, costs->GetHeroMaxStar(record->tier), 0}, true);
}

void CanvasHeroInfo::SetupTabs() {
  // The level panel is shown while the star panel just receives its data, so each Setup or Refresh
  // starts on the level tab. No tap led there, so the button's toggle is set to match below.
  if (uiUpgradeLevelHero) uiUpgradeLevelHero->Show(id_, false);
  if (uiUpgradeStarHero) uiUpgradeStarHero->SetData(id_);
  if (buttonShowUILevel) {
    if (auto* toggle = buttonShowUILevel->GetNode().GetComponent<UIButton>()) toggle->SetToggle(true);
  }
  if (btnUnlock) btnUnlock->GetNode().SetActive(!IsHeroOwned(id_));
}

void CanvasHeroInfo::RefreshUpgradeNotifications() {
  // An empty id or a hero not owned gives a null record. Both tests below then stop before they
  // dereference it, and both dots go out.
  LegionSaveDataPtr record = id_.empty() || !IsHeroOwned(id_) ? nullptr : HeroRecord(id_);
  bool level = record && HasUpgradeLevel(*record);
  bool star = record && HasUpgradeStar(*record);
  auto set = [](const ember::Ref<UINotification>& dot, bool wanted) {
    if (!dot) return;
    if (wanted) {
      dot->SetNotification(ENotificationType::Upgrade);
    } else {
      dot->HideNotification();
    }
  };
  set(uiNotification, level);
  set(uiNotificationStar, star);
  // Holds the sum of the two dots, for HasNotification to answer without working it out again.
  has_notification_ = level || star;
}

void CanvasHeroInfo::OnClickUpgrade() {
  // The maximum level is checked here, before the tap is passed on to the level panel.
  if (uiUpgradeLevelHero && !uiUpgradeLevelHero->IsMaxLevel()) uiUpgradeLevelHero->OnClickUpgrade();
}

void CanvasHeroInfo::OnClickUnlock() {
  UserLegionData* legion = PlayerLegion();
  const HeroUpgradeCostGlobalDataConfig* costs = HeroUpgradeCosts();
  // When the unlock succeeds the hero is owned, and Refresh hides the unlock button, fills the
  // stars and sets the dots. In any other case, missing data included, the screen closes before
  // the player is sent to recruit.
  if (legion && costs && legion->TryUnlockHeroWithPieces(id_, *costs)) {
    Refresh();
    return;
  }
  CloseDirectly();
  RedirectToRecruit();
}

// The recipe's clones belong to one showing of the hero, so they go when the screen closes; the
// next Setup builds new ones.
void CanvasHeroInfo::CloseDirectly() {
  UICanvas::CloseDirectly();
  ClearRecipeInfo();
}

// Two ids and one Epic tier give seven slots: id, plus, id, plus, tier, equal, result. If the
// second id is empty, total is still 3 but icons reaches 2, which gives id, plus, tier, result.
std::vector<RecipeSlot> CanvasHeroInfo::RecipeSlots(const HeroBasicStatDataConfig& row) {
  using Kind = RecipeSlot::Kind;
  std::vector<RecipeSlot> slots;
  if (row.tier != HeroTier::Mythic) {
    slots.push_back({Kind::Result, row.id, row.tier});
    return slots;
  }
  const HeroRecipeRequirement& recipe = row.recipeRequirement;
  std::size_t total = recipe.requiredIds.size() + recipe.requiredTiers.size();
  if (total < 1) return slots;
  std::size_t icons = 0;
  // The plus goes in front of every icon but the first, so a skipped id leaves no stray sign at
  // either end.
  auto add = [&](RecipeSlot slot) {
    if (icons > 0) slots.push_back({Kind::Plus, {}, HeroTier::Common});
    slots.push_back(std::move(slot));
    ++icons;
  };
  for (const std::string& id : recipe.requiredIds) {
    if (!id.empty()) add({Kind::Hero, id, HeroTier::Common});
  }
  for (HeroTier tier : recipe.requiredTiers) add({Kind::Tier, {}, tier});
  // The icons match the total when no id was empty; the result follows in either case.
  if (icons == total) slots.push_back({Kind::Equal, {}, HeroTier::Common});
  slots.push_back({Kind::Result, row.id, row.tier});
  return slots;
}

void CanvasHeroInfo::SetupRecipeInfo() {
  // The old row goes first, even when the checks below end the method; otherwise the previous
  // hero's recipe would stay or the new one would be added after it.
  ClearRecipeInfo();
  const HeroBasicStatDataConfig* row = HeroTable() ? HeroTable()->GetBasicStatById(id_) : nullptr;
  if (!row || !tfHeroInfoIconContainer || !uiHeroInfoIconPrefab) return;
  for (const RecipeSlot& slot : RecipeSlots(*row)) {
    // Heroes, tiers and the result share the icon template, and each sign has its own. A sign
    // without a template is skipped and the rest of the row is still built.
    ember::Node* from = slot.kind == RecipeSlot::Kind::Plus    ? imgPlusIconPrefab.Get()
                        : slot.kind == RecipeSlot::Kind::Equal ? imgEqualIconPrefab.Get()
                                                               : &uiHeroInfoIconPrefab->GetNode();
    if (!from) continue;
    ember::Node& node = ember::Clone(*from, *tfHeroInfoIconContainer);
    // The clone is switched on here, so the template itself can stay hidden.
    node.SetActive(true);
    recipe_nodes_.emplace_back(&node);
    UIHeroInfoIcon* icon = node.GetComponent<UIHeroInfoIcon>();
    // A clone without a UIHeroInfoIcon, as a plain sign would be, needs no more than its place in
    // the row.
    if (!icon) continue;
    // A tier slot has no hero id, so it is set up by its tier; the others go by id, with the flag
    // true for the result.
    if (slot.kind == RecipeSlot::Kind::Tier) {
      icon->Setup(slot.tier);
    } else {
      icon->Setup(slot.heroId, slot.kind == RecipeSlot::Kind::Result);
    }
  }
}

void CanvasHeroInfo::RefreshLevelUpgradeResourceData() {
  // No level panel or no resource counts as not essence, so the plain label shows. The two are
  // exclusive: one is on when the other is off.
  GameResourcePtr item = uiUpgradeLevelHero ? uiUpgradeLevelHero->GetDisplayUpgradeResource() : nullptr;
  bool essence = item && item->IsType(EResourceType::Essence);
  if (goEssenceUpgrade) {
    if (essence) {
      goEssenceUpgrade->Show(item, true);
    } else {
      goEssenceUpgrade->Hide(true);
    }
  }
  if (goTxtUpgrade) goTxtUpgrade->SetActive(!essence);
}

void CanvasHeroInfo::ClearRecipeInfo() {
  for (const ember::Ref<ember::Node>& ref : recipe_nodes_) {
    // A node may already be gone, in which case its reference gives null. Hiding it before Destroy
    // takes it out of the row whenever the destruction itself takes effect.
    if (ember::Node* node = ref.Get()) {
      node->SetActive(false);
      node->Destroy();
    }
  }
  recipe_nodes_.clear();
}

ember::Vec2 CanvasHeroInfo::BtnUpgradePosition() const {
  // Without a point to aim at, the result is a zero vector.
  return btnUpgradePoint ? ember::ui::CentreOf(*btnUpgradePoint) : ember::Vec2{};
}

// With an owned Epic, an owned Rare and a locked Mythic, the order is Epic, Rare, Mythic:
// ownership comes before tier. The ids are sorted within a tier, so the order does not depend on
// how the table lists them.
std::vector<std::string> CanvasHeroInfo::BuildNavigationHeroIds() {
  const HeroBasicStatGlobalDataConfig* heroes = HeroTable();
  if (!heroes) return {};
  std::vector<std::string> owned, locked;
  for (HeroTier tier :
       {HeroTier::Mythic, HeroTier::Legend, HeroTier::Epic, HeroTier::Rare, HeroTier::Common}) {
    std::vector<std::string> ids = heroes->GetHeroIdsByTier(tier);
    std::sort(ids.begin(), ids.end());
    // The ownership test reads the id before push_back moves it out.
    for (std::string& id : ids) (IsHeroOwned(id) ? owned : locked).push_back(std::move(id));
  }
  owned.insert(owned.end(), locked.begin(), locked.end());
  return owned;
}

void CanvasHeroInfo::NavigateHero(int offset) {
  // The order is built anew for each step, since an unlock moves a hero from the locked part to
  // the owned one.
  std::vector<std::string> order = BuildNavigationHeroIds();
  auto found = std::find(order.begin(), order.end(), id_);
  int index = found == order.end() ? -1 : static_cast<int>(found - order.begin());
  int target = index + offset;
  // The index needs its own test: a hero not found is at -1, and a step of +1 would make the
  // target 0 and jump to the first hero. A step past either end just sets the arrows again.
  if (index < 0 || target < 0 || target >= static_cast<int>(order.size())) {
    SetNavigationButtons(index, static_cast<int>(order.size()));
    return;
  }
  const std::string hero_id = order[static_cast<std::size_t>(target)];
  // The screen changes over first, then the legion data records the viewed hero and the listeners
  // of OnViewedHero are told.
  Setup(hero_id);
  if (UserLegionData* legion = PlayerLegion()) legion->SetViewedHero(hero_id);
  UILegionHeroSelector::OnViewedHero().Invoke(hero_id);
}

// With 3 heroes, index 0 allows next, 1 allows both and 2 allows previous; -1 allows neither.
void CanvasHeroInfo::SetNavigationButtons(int index, int count) {
  if (btnPreviousHero) btnPreviousHero->interactable = index > 0;
  if (btnNextHero) btnNextHero->interactable = index >= 0 && index < count - 1;
}

}  // namespace emberwall
