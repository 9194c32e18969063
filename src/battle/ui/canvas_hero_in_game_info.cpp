/*
 * Fills a panel about one hero from three sources: the configuration tables, the player's save and
 * the live hero on the chosen board cell. Setup stores the hero, then shows the general part and
 * after it the abilities, in that order because the first reads the saved level and star that the
 * second uses. Choosing an ability cell raises a shared event, which brings control back to
 * SetupDescriptionAbility to rewrite the description. The panel closes itself after a set time or
 * on a press outside its content.
 */
#include "battle/ui/canvas_hero_in_game_info.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/board/character_group.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/ui/ui_hero_ability_in_game.h"
#include "config/color_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/hero_ability_description_global_data_config.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/hero_level_info_global_data_config.h"
#include "config/hero_level_unlock_global_data_config.h"
#include "config/sprite_global_data_config.h"
#include "config/value_text.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/data/clone.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_input.h"
#include "foundation/localization.h"
#include "player/legion_save_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_legion_data.h"

namespace emberwall {
namespace {

void SetText(const ember::Ref<ember::ui::Label>& label, const std::string& text) {
  if (ember::ui::Label* found = label.Get()) found->SetText(text);
}

// An empty sprite name leaves the present picture in place rather than blanking it.
void SetSprite(const ember::Ref<ember::ui::Image>& image, const std::string& sprite) {
  if (ember::ui::Image* found = image.Get(); found && !sprite.empty()) found->SetSprite(sprite);
}

ember::ui::UiInput& Input() { return ember::Engine::Current().Service<ember::ui::UiInput>(); }

}  // namespace

// Builds the attack text from whole numbers. A base of 120 with a bonus of 30 reads 120 +30, with
// a bonus of -15 it reads 120 -15, and with none just 120. Only the second part is coloured. The
// colours come without the leading hash, which is added here.
std::string FormatAttackWithBonus(long long base, long long bonus, const std::string& bonusHex,
                                  const std::string& lossHex) {
  if (bonus == 0) return fmt::format("{}", base);
  // The sign is written by hand and the amount without its own, so a loss does not get two minus
  // signs.
  return fmt::format("{}<color=#{}> {}{}</color>", base, bonus >= 1 ? bonusHex : lossHex,
                     bonus > 0 ? "+" : "-", std::llabs(bonus));
}

void CanvasHeroInGameInfo::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = CanvasHeroInGameInfo;
  info.fields.push_back(MakeField<&C::txtName>("txtName"));
  info.fields.push_back(MakeField<&C::txtLevel>("txtLevel"));
  info.fields.push_back(MakeField<&C::txtTier>("txtTier"));
  info.fields.push_back(MakeField<&C::txtElement>("txtElement"));
  info.fields.push_back(MakeField<&C::txtAtk>("txtAtk"));
  info.fields.push_back(MakeField<&C::txtAtkSpeed>("txtAtkSpeed"));
  info.fields.push_back(MakeField<&C::imgHeroIcon>("imgHeroIcon", true));
  info.fields.push_back(MakeField<&C::imgFrameTier>("imgFrameTier", true));
  info.fields.push_back(MakeField<&C::imgFrameTierColor>("imgFrameTierColor", true));
  info.fields.push_back(MakeField<&C::imgElementIcon>("imgElementIcon", true));
  info.fields.push_back(MakeField<&C::tfContent>("tfContent", true));
  info.fields.push_back(MakeField<&C::uiHeroAbilityPrefab>("uiHeroAbilityPrefab", true));
  info.fields.push_back(MakeField<&C::tfAbilityContainer>("tfAbilityContainer", true));
  info.fields.push_back(MakeField<&C::goAbilityContainer>("goAbilityContainer", true));
  info.fields.push_back(MakeField<&C::txtNameAbility>("txtNameAbility", true));
  info.fields.push_back(MakeField<&C::txtTypeAbility>("txtTypeAbility", true));
  info.fields.push_back(MakeField<&C::txtDescriptionAbility>("txtDescriptionAbility", true));
}

void CanvasHeroInGameInfo::Start() {
  UICanvas::Start();
  // The event is shared by all ability cells, not owned by this screen. The listener therefore has
  // to be taken off in OnDestroy, or the event would keep calling a screen that is gone.
  UIHeroAbilityInGame::OnSelection().Add(*this, &CanvasHeroInGameInfo::SetupDescriptionAbility);
}

void CanvasHeroInGameInfo::OnDestroy() {
  UIHeroAbilityInGame::OnSelection().Remove(*this, &CanvasHeroInGameInfo::SetupDescriptionAbility);
  UICanvas::OnDestroy();
}

void CanvasHeroInGameInfo::OnEnable() {
  UICanvas::OnEnable();
  // Presses made up to now count as seen; otherwise the tap that opened the panel could be taken
  // for one outside it and close it at once.
  _seenPresses = Input().PressCount();
  _openedAt = ember::Engine::Current().Time().time;
}

void CanvasHeroInGameInfo::Update() {
  // The time limit is checked first and ends the update, so a press in that same frame is not
  // looked at.
  if (ember::Engine::Current().Time().time - _openedAt >= timeClose) {
    CloseDirectly();
    return;
  }
  const ember::ui::UiInput& input = Input();
  // Presses are noticed by their running count: seen 7 and now 8 means a new one. If several came
  // since the last frame, only the position the input reports now is tested.
  if (input.PressCount() == _seenPresses) return;
  _seenPresses = input.PressCount();
  const auto* content = tfContent ? tfContent->GetComponent<ember::ui::Rect>() : nullptr;
  // Without a content box there is no inside, so any press closes the panel.
  if (!content || !content->ContainsUi(input.PressPosition())) CloseDirectly();
}

void CanvasHeroInGameInfo::Setup(const std::string& heroId, CharacterGroup& cell) {
  id = heroId;
  currentCg = &cell;
  // Repeats what OnEnable does, because a panel that is already open can be given another hero;
  // the new hero then gets the full time, and the tap that chose it does not close the panel.
  _seenPresses = Input().PressCount();
  _openedAt = ember::Engine::Current().Time().time;
  ShowGeneral(cell);
  ShowAbilities();
}

void CanvasHeroInGameInfo::ShowAbilities() {
  // The previous hero's cells go first, and the list is emptied with them, so that a selection
  // coming from an old cell is no longer recognised as this panel's.
  for (const ember::Ref<UIHeroAbilityInGame>& cell : uiHeroAbilities) {
    if (UIHeroAbilityInGame* found = cell.Get()) found->GetNode().Destroy();
  }
  uiHeroAbilities.clear();
  GlobalDataConfigLoader* tables =
      GlobalDataConfigLoader::Exists() ? &GlobalDataConfigLoader::Ins() : nullptr;
  const HeroAbilityDescriptionGlobalDataConfig* abilities =
      tables ? tables->HeroAbilityDescConfig() : nullptr;
  // Each lookup depends on the one before it, and a missing table simply leads to no row. The
  // panel then shows no abilities instead of failing.
  const HeroAbilityDescriptionDataConfig* row =
      abilities && !id.empty() ? abilities->GetHeroAbilityDescriptionDataConfig(id) : nullptr;
  const HeroLevelUnlockGlobalDataConfig* unlockTable = tables ? tables->HeroLevelUnlockConfig() : nullptr;
  const HeroLevelUnlockDataConfig* levelUnlocks =
      unlockTable ? unlockTable->GetHeroLevelUnlockDataConfig(id) : nullptr;
  UIHeroAbilityInGame* prefab = uiHeroAbilityPrefab.Get();
  ember::Node* container = tfAbilityContainer.Get();
  if (row && prefab && container) {
    for (const auto& behaviour : row->abilityDescriptionBehaviours) {
      if (!behaviour) continue;
      ember::Node& node = ember::Clone(prefab->GetNode(), *container);
      node.SetActive(true);
      UIHeroAbilityInGame* cell = node.GetComponent<UIHeroAbilityInGame>();
      if (!cell) continue;
      // With no unlock row for the hero, the cell is told -1 in place of a level.
      const int unlockLevel =
          levelUnlocks ? behaviour->GetUnlockLevelForAbility(levelUnlocks->levelUnlockBehaviours) : -1;
      cell->Setup(id, behaviour, savedLevel, unlockLevel);
      uiHeroAbilities.emplace_back(cell);
    }
  }
  // Covers every way of ending up with no cells: no row, no prefab, no container or only empty
  // entries.
  if (uiHeroAbilities.empty()) {
    if (ember::Node* block = goAbilityContainer.Get()) block->SetActive(false);
    return;
  }
  UIHeroAbilityInGame* first = uiHeroAbilities.front().Get();
  // The first ability is chosen by a direct call, not through the event, so the panel opens with a
  // description already showing.
  SetupDescriptionAbility(first);
}

void CanvasHeroInGameInfo::SetupDescriptionAbility(UIHeroAbilityInGame* cell) {
  const HeroAbilityDescriptionBehaviour* behaviour = cell ? cell->Behaviour() : nullptr;
  // The event also carries cells of other screens, so the sender is looked for among the cells
  // made here. A null cell passes the next check on purpose and ends in hiding the block.
  const bool owned = cell && std::any_of(uiHeroAbilities.begin(), uiHeroAbilities.end(),
                                         [cell](const auto& shown) { return shown.Get() == cell; });
  ember::Node* block = goAbilityContainer.Get();
  if (cell && !owned) return;  // a cell that this screen did not make
  if (id.empty() || !behaviour) {
    if (block) block->SetActive(false);
    return;
  }
  // All cells are told which one was chosen, the chosen one included, so that each can update its
  // own look.
  for (const ember::Ref<UIHeroAbilityInGame>& shown : uiHeroAbilities) {
    if (UIHeroAbilityInGame* found = shown.Get()) found->OnSelectionAction(cell);
  }
  // Needed because an earlier hero without abilities may have left the block hidden.
  if (block) block->SetActive(true);
  GlobalDataConfigLoader* tables =
      GlobalDataConfigLoader::Exists() ? &GlobalDataConfigLoader::Ins() : nullptr;
  const HeroLevelUnlockGlobalDataConfig* unlockTable = tables ? tables->HeroLevelUnlockConfig() : nullptr;
  // These are the star unlocks, a different row from the level unlocks that ShowAbilities gives to
  // the cells.
  const HeroLevelUnlockDataConfig* starUnlocks =
      unlockTable ? unlockTable->GetHeroStarUnlockDataConfig(id) : nullptr;
  const HeroLevelInfoGlobalDataConfig* info = tables ? tables->HeroLevelInfoConfig() : nullptr;
  SetText(txtNameAbility, behaviour->GetAbilityName());
  SetText(txtTypeAbility, behaviour->GetAbilityTypeString());
  SetText(txtDescriptionAbility,
          GetAbilityDescription(*behaviour, savedLevel, savedStar,
                                starUnlocks ? starUnlocks->levelUnlockBehaviours : LevelUnlockBehaviourList(),
                                info ? info->GetHeroStarInfoDataConfigByID(id) : nullptr,
                                TableColorHex("cTextHighlight")));
}

std::string CanvasHeroInGameInfo::GetAbilityDescription(const HeroAbilityDescriptionBehaviour& behaviour,
                                                        int level, int star,
                                                        const LevelUnlockBehaviourList& unlocks,
                                                        const HeroStarInfoDataConfig* starInfo,
                                                        const std::string& highlightHex) {
  // The description for the level comes first, and the star upgrades are added below it. Without
  // star data, it is the whole text.
  std::string text = behaviour.GetDescription(level, unlocks);
  if (!starInfo) return text;
  std::vector<const HeroStarInfoData*> lines;
  for (const HeroStarInfoData& line : starInfo->starInfoDataList) {
    // Takes the lines of this ability that the hero's stars have reached. With 3 stars, lines
    // asking for 1 and 3 are kept and one asking for 5 is left out.
    if (line.keyAbility == behaviour.descriptionKey && line.requestValue <= star) lines.push_back(&line);
  }
  // Lowest star first; the stable sort keeps lines that ask for the same star in table order.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const auto* a, const auto* b) { return a->requestValue < b->requestValue; });
  const std::string colour = "<color=#" + highlightHex + ">";
  for (const HeroStarInfoData* line : lines) {
    std::string upgrade = ExtensionLocalization::GetString(
        ExtensionLocalization::HERO_ABILITY_STAR_UPGRADE_TABLE, line->keyDescription, "");
    // An empty result or the key itself means that there is no text for the line, so it is left
    // out rather than shown as a raw key.
    if (upgrade.empty() || upgrade == line->keyDescription) continue;
    // The search goes on behind the colour just put in, so inserted text is not searched again and
    // the loop comes to an end.
    for (std::size_t at = upgrade.find(STR_REPLACE_COLOR); at != std::string::npos;
         at = upgrade.find(STR_REPLACE_COLOR, at + colour.size()))
      upgrade.replace(at, std::string_view(STR_REPLACE_COLOR).size(), colour);
    // The line break is added only between texts, so an ability without a description of its own
    // does not start with an empty line.
    if (!text.empty()) text += "\n";
    text += upgrade;
  }
  return text;
}

void CanvasHeroInGameInfo::ShowGeneral(CharacterGroup& cell) {
  GlobalDataConfigLoader* tables =
      GlobalDataConfigLoader::Exists() ? &GlobalDataConfigLoader::Ins() : nullptr;
  const HeroBasicStatGlobalDataConfig* stats = tables ? tables->HeroStatConfig() : nullptr;
  const HeroBasicStatDataConfig* row = stats && !id.empty() ? stats->GetBasicStatById(id) : nullptr;
  const SpriteGlobalDataConfig* sprites = tables ? tables->SpriteConfig() : nullptr;
  const ColorGlobalDataConfig* colors = tables ? tables->ColorConfig() : nullptr;
  SetText(txtName, id.empty() ? std::string() : HeroBasicStatGlobalDataConfig::GetHeroNameById(id));
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  LegionSaveDataPtr saved =
      data && data->LegionData && stats ? data->LegionData->GetLegionSaveDataById(id, *stats) : nullptr;
  // A hero that is not in the save is shown at level 1 with no stars. Both values are kept, as the
  // ability cells and descriptions read them later.
  savedLevel = saved ? saved->level : 1;
  savedStar = saved ? saved->star : 0;
  SetText(txtLevel, fmt::format("{}", savedLevel));
  if (sprites) {
    const HeroIconSpriteDataConfig* icon = sprites->GetHeroIconSpriteDataConfigById(id);
    // A hero without an icon row gets the default icon.
    SetSprite(imgHeroIcon, icon ? sprites->GetHeroIconById(id) : sprites->DefaultHeroIcon());
  }
  if (row) {
    if (sprites) {
      SetSprite(imgFrameTier, sprites->GetFrameAvatar(row->tier));
      SetSprite(imgElementIcon, sprites->GetElementIcon(row->element));
    }
    if (ember::ui::Image* tint = imgFrameTierColor.Get(); tint && colors)
      tint->color = colors->GetColorByHeroTier(row->tier);
    SetText(txtTier, row->GetTier());
    SetText(txtElement, row->GetElementType());
    if (ember::ui::Label* element = txtElement.Get(); element && colors)
      element->color = colors->GetColorByElement(row->element);
  }
  // Attack and speed come from the hero standing on the cell, so they include what the run has
  // changed. Without a hero or its modifier, both are shown as zero.
  HeroBase* hero = cell.HeroRepresentative();
  HeroBasicStatModifier* modifier = hero ? hero->StatModifier() : nullptr;
  const double base = modifier ? modifier->BaseDamage().ToDouble() : 0;
  // The bonus is what the final damage has over the base. The two are rounded separately: a base
  // of 100.4 and a final damage of 100.8 give 100 and a bonus of 0, so no coloured part appears.
  const double bonus = modifier ? (modifier->FinalDamage() - modifier->BaseDamage()).ToDouble() : 0;
  SetText(txtAtk, FormatAttackWithBonus(std::llround(base), std::llround(bonus), TableColorHex("cTextBonus"),
                                        TableColorHex("cTextNotEnough")));
  const float speed = modifier ? modifier->FinalAtkSpeed() : 0.f;
  std::string speedText = fmt::format("{:.3f}", speed);
  // Drops closing zeros but keeps one digit after the point: 1.250 becomes 1.25 and 2.000 becomes
  // 2.0. The test for the point matters from 10 upwards, where 10.0 is still longer than three
  // characters and would otherwise lose its last digit.
  while (speedText.size() > 3 && speedText.back() == '0' && speedText[speedText.size() - 2] != '.')
    speedText.pop_back();
  SetText(txtAtkSpeed, speedText);
}

}  // namespace emberwall
