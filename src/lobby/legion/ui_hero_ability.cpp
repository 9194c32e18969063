/*
 * Shows a hero's abilities as a row of cells and opens a card with the details of the one tapped.
 * UIHeroAbilityGroup builds a cell per ability; a tap goes through the group to repaint the
 * outlines, then fills and opens CanvasAbilityInfo. The card builds its rows from the config
 * tables and places itself and its arrow beside the cell, once at once and again at the end of the
 * frame. A shared static event tells the groups that the card has closed. Texts, levels and locks
 * are derived from the tables and the hero's record on each refresh.
 */
#include "lobby/legion/ui_hero_ability.h"

#include <algorithm>

#include "config/color_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/hero_ability_description_global_data_config.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/hero_level_info_global_data_config.h"
#include "config/hero_level_unlock_global_data_config.h"
#include "config/hero_upgrade_cost_global_data_config.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/data/clone.h"
#include "foundation/extension_text.h"
#include "foundation/localization.h"
#include "player/legion_queries.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {
namespace {

GlobalDataConfigLoader* Tables() { return GlobalDataConfigLoader::Find(); }

// Null both when the tables aren't loaded and when the hero has no row, so callers need one check
// for both.
const HeroAbilityDescriptionDataConfig* DescriptionRow(const std::string& hero_id) {
  const HeroAbilityDescriptionGlobalDataConfig* table =
      Tables() ? Tables()->HeroAbilityDescConfig() : nullptr;
  return table ? table->GetHeroAbilityDescriptionDataConfig(hero_id) : nullptr;
}

// The hero is looked up first, because its tier is only asked for once it is known to exist. An
// unknown hero gets 0.
int MaxStarOf(const std::string& hero_id) {
  const HeroBasicStatGlobalDataConfig* heroes = HeroTable();
  const HeroUpgradeCostGlobalDataConfig* costs = HeroUpgradeCosts();
  if (!heroes || !costs || !heroes->GetBasicStatById(hero_id)) return 0;
  return costs->GetHeroMaxStar(heroes->GetHeroTierById(hero_id));
}

}  // namespace

AbilityCellState LobbyAbilityState(const std::string& hero_id,
                                   const HeroAbilityDescriptionBehaviour& behaviour) {
  AbilityCellState state;
  GlobalDataConfigLoader* tables = Tables();
  const HeroLevelUnlockGlobalDataConfig* unlocks = tables ? tables->HeroLevelUnlockConfig() : nullptr;
  const HeroLevelUnlockDataConfig* row = unlocks ? unlocks->GetHeroStarUnlockDataConfig(hero_id) : nullptr;
  // Ownership is tested apart from the record, since a locked hero that holds pieces can have a
  // record too. Such a hero keeps the default state.
  if (!row || !IsHeroOwned(hero_id)) return state;
  LegionSaveDataPtr record = HeroRecord(hero_id);
  if (!record) return state;
  int unlock_star = behaviour.GetUnlockLevelForAbility(row->levelUnlockBehaviours);
  // tables can't be null here: row was found through it.
  const HeroLevelInfoGlobalDataConfig* info = tables->HeroLevelInfoConfig();
  // The first level comes with the ability itself, so two skill upgrades reached by the hero's
  // star show as level 3.
  state.skillLevel =
      (info ? info->GetCountUpgradeSkillHeroByStar(hero_id, behaviour.descriptionKey, record->star) : 0) + 1;
  // Reaching the star is enough: with an unlock star of 4, a hero at 3 is locked and one at 4 is
  // not.
  state.locked = record->star < unlock_star;
  return state;
}

// The pointers lead into the config table's own list, so they hold only as long as that table
// stays loaded and unchanged.
std::vector<const HeroStarInfoData*> AbilityStarRows(const std::string& hero_id,
                                                     const std::string& key_ability) {
  std::vector<const HeroStarInfoData*> rows;
  const HeroLevelInfoGlobalDataConfig* info = Tables() ? Tables()->HeroLevelInfoConfig() : nullptr;
  const HeroStarInfoDataConfig* row = info ? info->GetHeroStarInfoDataConfigByID(hero_id) : nullptr;
  if (!row) return rows;
  for (const HeroStarInfoData& line : row->starInfoDataList) {
    if (line.keyAbility == key_ability) rows.push_back(&line);
  }
  // Table order needn't follow the stars. Stable sorting keeps rows of the same star in table
  // order: 5, 2a, 2b becomes 2a, 2b, 5.
  std::stable_sort(rows.begin(), rows.end(), [](const HeroStarInfoData* a, const HeroStarInfoData* b) {
    return a->requestValue < b->requestValue;
  });
  return rows;
}

// Finds the nearest star row above the given star and joins it with its ability's name and icon.
// Empty when no row lies above, or when the row's ability key matches no ability.
std::optional<UIHeroStarInfoData> NextStarUpgrade(const std::string& hero_id, int star) {
  const HeroLevelInfoGlobalDataConfig* info = Tables() ? Tables()->HeroLevelInfoConfig() : nullptr;
  const HeroStarInfoDataConfig* row = info ? info->GetHeroStarInfoDataConfigByID(hero_id) : nullptr;
  if (!row) return std::nullopt;
  const HeroStarInfoData* entry = nullptr;
  for (const HeroStarInfoData& line : row->starInfoDataList) {
    // No row can be nearer than star + 1, so the search stops there.
    if (line.requestValue == star + 1) {
      entry = &line;
      break;
    }
    // Otherwise the smallest higher value wins: at star 3, rows 2, 6 and 5 give 5. On a tie the
    // earlier row stays.
    if (line.requestValue > star && (!entry || line.requestValue < entry->requestValue)) entry = &line;
  }
  if (!entry) return std::nullopt;
  // A row may name another hero whose abilities describe it; an empty id means the hero asked for.
  // The result carries the id asked for in either case.
  const HeroAbilityDescriptionDataConfig* abilities =
      DescriptionRow(entry->heroId.empty() ? hero_id : entry->heroId);
  if (!abilities) return std::nullopt;
  for (const auto& behaviour : abilities->abilityDescriptionBehaviours) {
    if (!behaviour || behaviour->descriptionKey != entry->keyAbility) continue;
    return UIHeroStarInfoData{
        hero_id, behaviour->descriptionKey, entry->keyDescription,       entry->requestValue,
        star,    MaxStarOf(hero_id),        behaviour->GetAbilityName(), behaviour->iconSkill};
  }
  return std::nullopt;
}

// Fills in the colour of tags written as <color=>. Without a colour table, "<color=>10%</color>"
// becomes "<color=#FFD04A>10%</color>". The text is taken by value because it is edited in place.
std::string HighlightColorTags(std::string text) {
  const ColorGlobalDataConfig* colours = Tables() ? Tables()->ColorConfig() : nullptr;
  std::string tag = "<color=#" + (colours ? HexColor(colours->cTextHighlight) : std::string("FFD04A")) + ">";
  const std::string bare = "<color=>";
  // Searching on from behind the inserted tag means text already replaced isn't scanned again.
  for (std::size_t at = text.find(bare); at != std::string::npos; at = text.find(bare, at + tag.size()))
    text.replace(at, bare.size(), tag);
  return text;
}

// ---- The cell
// -----------------------------------------------------------------------------------------------

void UIHeroAbility::DescribeMore(ember::TypeInfo& info) {
  // The name is passed as plain text beside the member pointer, and the language doesn't check
  // that the two agree when a member is renamed.
  info.fields.push_back(ember::detail::MakeField<&UIHeroAbility::pointShowPopUp>("pointShowPopUp", true));
  info.fields.push_back(ember::detail::MakeField<&UIHeroAbility::txtLevelSkill>("txtLevelSkill", true));
  info.fields.push_back(ember::detail::MakeField<&UIHeroAbility::imgOutLine>("imgOutLine", true));
  info.fields.push_back(ember::detail::MakeField<&UIHeroAbility::goLock>("goLock", true));
}

void UIHeroAbility::Start() {
  if (btn) btn->onClick.Add(ember::Lifetime(*this), [this] { OnClickShowAbilityInfo(); });
  if (imgOutLine) imgOutLine->color = nomalColor;
}

// The id and ability are stored before Refresh, which returns early without them. The group
// pointer is kept so that a tap can reach the other cells.
void UIHeroAbility::Setup(const std::string& hero_id,
                          std::shared_ptr<const HeroAbilityDescriptionBehaviour> behaviour,
                          UIHeroAbilityGroup* group) {
  hero_id_ = hero_id;
  behaviour_ = std::move(behaviour);
  group_ = group;
  if (imgIcon && behaviour_) imgIcon->SetSprite(behaviour_->iconSkill);
  Refresh();
  if (imgOutLine) imgOutLine->color = nomalColor;
}

// Reads the state anew from the hero's record, so a cell can follow a star upgrade without being
// rebuilt. The icon isn't touched, as it depends on the ability alone.
void UIHeroAbility::Refresh() {
  if (hero_id_.empty() || !behaviour_) return;
  AbilityCellState state = LobbyAbilityState(hero_id_, *behaviour_);
  locked_ = state.locked;
  if (txtLevelSkill) txtLevelSkill->SetText(std::to_string(state.skillLevel));
  if (goLock) goLock->SetActive(locked_);
}

void UIHeroAbility::ResetAllOutlines() {
  if (!group_) return;
  group_->ResetAbilityOutlines(nomalColor);
  group_->SelectAbility(this);
}

void UIHeroAbility::ResetColor() {
  if (group_) group_->ResetAbilityOutlines(nomalColor);
}

// The outlines are reset first, because the reset repaints every cell of the group, this one
// included; done later it would wipe the selected colour. The card is filled before it is opened.
void UIHeroAbility::OnClickShowAbilityInfo() {
  ResetAllOutlines();
  if (imgOutLine) imgOutLine->color = sellectColor;
  UIManager* screens = UIManager::Find();
  CanvasAbilityInfo* info = screens ? screens->GetUI<CanvasAbilityInfo>() : nullptr;
  if (!info || !behaviour_) return;
  info->Setup();
  info->SetData(hero_id_, behaviour_->descriptionKey, pointShowPopUp.Get());
  info->Open();
}

// ---- The group
// ----------------------------------------------------------------------------------------------

ember::Event<>& UIHeroAbilityGroup::OnAbilityInfoClosed() {
  static ember::Event<> event;
  return event;
}

void UIHeroAbilityGroup::Awake() {
  // Tied to the group's lifetime, because the event outlives any one group.
  OnAbilityInfoClosed().Add(ember::Lifetime(*this), [this] { DeActiveCurrentHeroAbility(); });
}

// Also forgets the selected cell, which is among those destroyed.
void UIHeroAbilityGroup::Clear() {
  for (const auto& cell : ui_hero_abilities_) {
    if (!cell) continue;
    cell->GetNode().SetActive(false);
    cell->GetNode().Destroy();
  }
  ui_hero_abilities_.clear();
  current_hero_ability_ = nullptr;
}

void UIHeroAbilityGroup::Setup(const std::string& hero_id) {
  // Cleared before the checks, so a hero without a description row ends up with an empty group
  // instead of the previous hero's cells.
  Clear();
  const HeroAbilityDescriptionDataConfig* row = DescriptionRow(hero_id);
  if (!uiHeroAbilityPrefab || !tfAbilityContainer || !row) return;
  for (const auto& behaviour : row->abilityDescriptionBehaviours) {
    // Empty entries get no cell, so cell positions can differ from table positions: with entries
    // A, empty, B, the cell of B has index 1.
    if (!behaviour) continue;
    ember::Node& node = ember::Clone(uiHeroAbilityPrefab->GetNode(), *tfAbilityContainer);
    node.SetActive(true);
    auto* cell = node.GetComponent<UIHeroAbility>();
    if (!cell) continue;
    cell->Setup(hero_id, behaviour, this);
    ui_hero_abilities_.emplace_back(cell);
  }
}

void UIHeroAbilityGroup::Refresh() {
  for (const auto& cell : ui_hero_abilities_) {
    if (cell) cell->Refresh();
  }
}

// The position among the built cells, or -1 for a cell that isn't in this group.
int UIHeroAbilityGroup::GetAbilityIndex(const UIHeroAbility* cell) const {
  for (std::size_t i = 0; i < ui_hero_abilities_.size(); ++i) {
    if (ui_hero_abilities_[i].Get() == cell) return static_cast<int>(i);
  }
  return -1;
}

// Repaints all cells, not just the previous one, so the caller must colour the new selection after
// this call.
void UIHeroAbilityGroup::SelectAbility(UIHeroAbility* cell) {
  if (UIHeroAbility* previous = current_hero_ability_.Get()) ResetAbilityOutlines(previous->nomalColor);
  current_hero_ability_ = cell;
}

void UIHeroAbilityGroup::ResetAbilityOutlines(ember::Color colour) {
  for (const auto& cell : ui_hero_abilities_) {
    if (cell && cell->imgOutLine) cell->imgOutLine->color = colour;
  }
}

// Paints every outline opaque black when the card closes. The selected cell stays remembered, so
// the next SelectAbility still resets the outlines with that cell's normal colour.
void UIHeroAbilityGroup::DeActiveCurrentHeroAbility() { ResetAbilityOutlines({0, 0, 0, 1}); }

// ---- The card's rows
// ----------------------------------------------------------------------------------------

void UIHeroAbilityInfo::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UIHeroAbilityInfo::txtSkillName>("txtSkillName", true));
  info.fields.push_back(ember::detail::MakeField<&UIHeroAbilityInfo::imgIcon>("imgIcon", true));
  info.fields.push_back(ember::detail::MakeField<&UIHeroAbilityInfo::uiStars>("uiStars", true));
}

void UIHeroAbilityInfo::Refresh() {
  if (txtSkillName) txtSkillName->SetText(uiData.skillName);
  if (imgIcon && !uiData.icon.empty()) imgIcon->SetSprite(uiData.icon);
  if (uiStars) uiStars->Show(UIStarsData{0, uiData.maxStar, 0}, true);
  // An empty key gives an empty text without a lookup. The text is set either way, so an earlier
  // description doesn't remain.
  if (txtDescription) {
    std::string text =
        uiData.keyDescription.empty()
            ? std::string()
            : ExtensionLocalization::GetString("HeroAbilityDescription", uiData.keyDescription, "");
    txtDescription->SetText(HighlightColorTags(std::move(text)));
  }
}

void UIHeroStarInfo::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UIHeroStarInfo::goLock>("goLock", true));
  info.fields.push_back(ember::detail::MakeField<&UIHeroStarInfo::goUnlock>("goUnlock", true));
  info.fields.push_back(ember::detail::MakeField<&UIHeroStarInfo::txtSkillName>("txtSkillName", true));
  info.fields.push_back(ember::detail::MakeField<&UIHeroStarInfo::txtLevelSkill>("txtLevelSkill", true));
  info.fields.push_back(ember::detail::MakeField<&UIHeroStarInfo::uiStars>("uiStars", true));
  info.fields.push_back(ember::detail::MakeField<&UIHeroStarInfo::imgIcon>("imgIcon", true));
}

void UIHeroStarInfo::Refresh() {
  // currentRequest carries the hero's present star. At star 3 a row for star 4 is locked; at star
  // 4 it is open.
  bool locked = uiData.currentRequest < uiData.requestValue;
  if (goLock) goLock->SetActive(locked);
  if (goUnlock) goUnlock->SetActive(!locked);
  if (txtLevelSkill) {
    const HeroLevelInfoGlobalDataConfig* info = Tables() ? Tables()->HeroLevelInfoConfig() : nullptr;
    int count =
        info ? info->GetCountUpgradeSkillHeroByStar(uiData.heroId, uiData.keyAbility, uiData.currentRequest)
             : 0;
    txtLevelSkill->SetText(std::to_string(count + 2));
  }
  if (uiStars) uiStars->Show(UIStarsData{uiData.requestValue, uiData.maxStar, 0}, true);
  if (txtSkillName) txtSkillName->SetText(uiData.skillName);
  if (imgIcon && !uiData.icon.empty()) imgIcon->SetSprite(uiData.icon);
  if (txtDescription) {
    std::string text =
        uiData.keyDescription.empty()
            ? std::string()
            : ExtensionLocalization::GetString("HeroAbilityStarUpgrade", uiData.keyDescription, "");
    txtDescription->SetText(HighlightColorTags(std::move(text)));
  }
}

// ---- The card
// -----------------------------------------------------------------------------------------------

void CanvasAbilityInfo::SetData(const std::string& hero_id, const std::string& key_description,
                                ember::ui::Rect* source_rect) {
  if (rectTfContainer) {
    // Switched off first, so this frame's layout no longer counts the rows that go.
    ember::Node& parent = rectTfContainer->GetNode();
    // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
    // once.
    for (std::size_t i = parent.ChildCount(); i-- > 0;) {
      parent.Child(i).SetActive(false);
      parent.Child(i).Destroy();
    }
  }
  const HeroAbilityDescriptionDataConfig* row = DescriptionRow(hero_id);
  const HeroAbilityDescriptionBehaviour* behaviour = nullptr;
  if (row) {
    for (const auto& candidate : row->abilityDescriptionBehaviours) {
      if (candidate && candidate->descriptionKey == key_description) {
        behaviour = candidate.get();
        break;
      }
    }
  }
  if (!behaviour) return;
  if (rectTfContainer) rectTfContainer->offset = {0, 0};
  // A hero not owned is treated as star 0 even if it has a record, so every row that asks for star
  // 1 or more shows locked.
  LegionSaveDataPtr record = IsHeroOwned(hero_id) ? HeroRecord(hero_id) : nullptr;
  std::string name = behaviour->GetAbilityName();
  int max_star = MaxStarOf(hero_id);
  if (textName) textName->SetText(name);
  if (textType) textType->SetText(behaviour->GetAbilityTypeString());
  if (imgIcon) imgIcon->SetSprite(behaviour->iconSkill);
  if (uiHeroAbilityInfoPrefab && rectTfContainer) {
    ember::Node& node = ember::Clone(uiHeroAbilityInfoPrefab->GetNode(), rectTfContainer->GetNode());
    node.SetActive(true);
    if (auto* block = node.GetComponent<UIHeroAbilityInfo>())
      block->Show(UIHeroAbilityInfoData{behaviour->descriptionKey, name, behaviour->iconSkill, max_star},
                  true);
  }
  if (uiHeroStarInfoPrefab && rectTfContainer && HeroTable() && HeroTable()->GetBasicStatById(hero_id)) {
    for (const HeroStarInfoData* entry : AbilityStarRows(hero_id, key_description)) {
      ember::Node& node = ember::Clone(uiHeroStarInfoPrefab->GetNode(), rectTfContainer->GetNode());
      node.SetActive(true);
      if (auto* star_row = node.GetComponent<UIHeroStarInfo>()) {
        // The data is filled by position: the fourth value is the star the row asks for, the fifth
        // the star the hero has.
        star_row->Show(
            UIHeroStarInfoData{hero_id, behaviour->descriptionKey, entry->keyDescription, entry->requestValue,
                               record ? record->star : 0, max_star, name, behaviour->iconSkill},
            true);
      }
    }
  }
  UpdateArrowPosition(source_rect);
  // Cancelling the earlier pass first means that, when the card is filled twice in one frame, only
  // the last source cell is used for the delayed placement.
  if (arrow_cts_) arrow_cts_->Cancel();
  arrow_cts_.emplace();
  DelayUpdateArrowPosition(source_rect, arrow_cts_->Token()).WithCancellation(arrow_cts_->Token());
}

// Moves the card and arrow by the difference between where they are and where they belong. Running
// it again with an unchanged layout therefore adds nothing, which lets the delayed pass repeat it.
void CanvasAbilityInfo::UpdateArrowPosition(ember::ui::Rect* source_rect) {
  if (!source_rect || !tfArrow) return;
  source_rect->Rebuild();
  ember::Box source = source_rect->UiBounds();
  constexpr float kGap = 24;  // between the cell and the card, room for the pointer
  if (container) {
    ember::Box body = container->UiBounds();
    // Below the cell, pointing up at it; above it, pointing down, when the card would leave the screen.
    float shift = source.min.y - kGap - body.max.y;
    // For a cell from y 100 to 180 and a card from 0 to 300, shift is 100 - 24 - 300 = -224, which
    // puts the card's lower edge below 0. The card goes above instead: 180 + 24 - 0 = 204 becomes
    // its lower edge.
    bool above = body.min.y + shift < 0;
    if (above) shift = source.max.y + kGap - body.min.y;
    container->offset.y += shift;
    // The arrow hangs on the card edge that faces the cell: 0 is the lower edge, 1 the upper. Its
    // offset moves it 6 units into the card, so no gap shows between them.
    float edge = above ? 0.0f : 1.0f;
    tfArrow->anchor_min.y = tfArrow->anchor_max.y = edge;
    tfArrow->pivot = ember::Vec2{0.5f, 1.0f};
    tfArrow->offset.y = above ? 6.0f : -6.0f;
    tfArrow->GetNode().SetRotation(above ? 0.0f : 180.0f);
    // The arrow's bounds are read next and have to reflect the new anchor, offset and rotation.
    container->Rebuild();
  }
  ember::Box arrow = tfArrow->UiBounds();
  // Lines up the centres: a cell centred at 230 and an arrow at 180 move the arrow by 50. The card
  // itself isn't moved sideways.
  tfArrow->offset.x += (source.min.x + source.max.x) * 0.5f - (arrow.min.x + arrow.max.x) * 0.5f;
}

// Places the card again at the end of the frame, when the newly added rows can have changed its
// height. The source is held as a Ref and tested after the wait, since the cell may be gone by
// then.
ember::Task<> CanvasAbilityInfo::DelayUpdateArrowPosition(ember::Ref<ember::ui::Rect> source_rect,
                                                          ember::CancellationToken token) {
  co_await ember::EndOfFrame();
  // The token is tested before any member is used, because the card cancels it when it closes or
  // is destroyed.
  if (token.IsCancelled() || !source_rect) co_return;
  UpdateArrowPosition(source_rect.Get());
}

// Drops the pending placement before the groups are notified, so a closed card isn't moved
// afterwards.
void CanvasAbilityInfo::CloseDirectly() {
  CanvasTooltip::CloseDirectly();
  if (arrow_cts_) arrow_cts_->Cancel();
  arrow_cts_.reset();
  UIHeroAbilityGroup::NotifyAbilityInfoClosed();
}

// Covers a card destroyed without being closed: the waiting task would otherwise resume on an
// object that no longer exists.
void CanvasAbilityInfo::OnDestroy() {
  if (arrow_cts_) arrow_cts_->Cancel();
  arrow_cts_.reset();
  CanvasTooltip::OnDestroy();
}

}  // namespace emberwall
