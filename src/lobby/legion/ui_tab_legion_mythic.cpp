/*
 * Keeps an owned and a not-owned grid of hero cells in line with the save. Setup empties both and
 * builds them again, passing the owned ids to the hero table to get the rest. An unlock signal
 * takes a shorter path that adds one cell above and removes one below, leaving the others alone.
 * The counter is worked out from the save and the table, never from the cells.
 */
#include "lobby/legion/ui_tab_legion_mythic.h"

#include <algorithm>

#include "config/hero_basic_stat_global_data_config.h"
#include "engine/async/waits.h"
#include "lobby/legion/ui_legion_hero_selector.h"
#include "player/legion_queries.h"

namespace emberwall {

// ---- UILegionMythicSector

UILegionHeroSelector* UILegionMythicSector::Add(const std::string& hero_id) {
  // Appends at the end without looking for a cell with the same id, so a caller that may repeat an
  // id has to try Find first. The grid is switched on even if no cell could be made.
  if (!heroSelector || !rectTfGrid) return nullptr;
  UILegionHeroSelector* cell = SpawnHeroCell(*heroSelector, *rectTfGrid, hero_id);
  if (cell) selectors.emplace_back(cell);
  rectTfGrid->SetActive(true);
  return cell;
}

bool UILegionMythicSector::Remove(const std::string& hero_id) {
  for (auto it = selectors.begin(); it != selectors.end(); ++it) {
    UILegionHeroSelector* cell = it->Get();
    if (!cell || cell->HeroId() != hero_id) continue;
    cell->GetNode().SetActive(false);
    cell->GetNode().Destroy();
    // Erasing invalidates the iterator, so the method returns at once and removes at most one cell
    // per call.
    selectors.erase(it);
    return true;
  }
  return false;
}

UILegionHeroSelector* UILegionMythicSector::Find(const std::string& hero_id) const {
  for (const auto& ref : selectors) {
    if (UILegionHeroSelector* cell = ref.Get(); cell && cell->HeroId() == hero_id) return cell;
  }
  return nullptr;
}

// Gone cells are left out, so a position in this list need not match the same position in
// selectors.
std::vector<std::string> UILegionMythicSector::HeroIds() const {
  std::vector<std::string> ids;
  for (const auto& ref : selectors) {
    if (UILegionHeroSelector* cell = ref.Get()) ids.push_back(cell->HeroId());
  }
  return ids;
}

// ---- UITabLegionMythic

namespace {

void Clear(UILegionMythicSector* sector) {
  if (!sector) return;
  // HeroIds() returns a separate list that lasts for the whole loop, so Remove can erase from
  // selectors meanwhile.
  for (const std::string& id : sector->HeroIds()) sector->Remove(id);
}

int GetHeroPieceCount(const std::string& hero_id) {
  UserLegionData* legion = PlayerLegion();
  // No save, an empty id and a hero without a record all count as 0 pieces, which puts such heroes
  // last in the not-owned grid.
  LegionSaveDataPtr record =
      legion && !hero_id.empty() ? legion->GetLegionSaveDataByIdNoFallback(hero_id) : nullptr;
  return record ? record->pieces : 0;
}

// Most pieces first, then by id.
bool CompareNotOwnedHero(const std::string& a, const std::string& b) {
  int pieces_a = GetHeroPieceCount(a);
  int pieces_b = GetHeroPieceCount(b);
  return pieces_a != pieces_b ? pieces_a > pieces_b : a < b;
}

}  // namespace

void UITabLegionMythic::Initialization() {
  UIView::Initialization();
  unlocked_ =
      GameEvents::OnHeroUnlocked().Add([self = ember::Ref<UITabLegionMythic>(this)](HeroUnlockedSignal s) {
        if (UITabLegionMythic* tab = self.Get()) tab->RebuildLayoutAsync(s.heroId);
      });
  if (heroCollectionLse && txtHeroCollection) {
    heroCollectionLse->OnUpdateString.Add(ember::Lifetime(*this), [this](const std::string& text) {
      if (txtHeroCollection) txtHeroCollection->SetText(text);
    });
  }
}

void UITabLegionMythic::OnDestroy() {
  GameEvents::OnHeroUnlocked().Remove(unlocked_);
  UIView::OnDestroy();
}

void UITabLegionMythic::Show(bool instant) {
  UIView::Show(instant);
  Setup();
}

void UITabLegionMythic::Setup() {
  UserLegionData* legion = PlayerLegion();
  const HeroBasicStatGlobalDataConfig* heroes = HeroTable();
  // Both grids are emptied before the data check, so missing data leaves them blank; the counter
  // then keeps its last text.
  Clear(ownedSector.Get());
  Clear(notOwnedSector.Get());
  if (!legion || !heroes) return;

  std::vector<std::string> owned = legion->GetOwnedMythicHeroIds();
  std::sort(owned.begin(), owned.end());
  if (UILegionMythicSector* sector = ownedSector.Get()) {
    for (const std::string& id : owned) sector->Add(id);
    // Add has already switched the grid on if there was anything to add, so this matters for the
    // empty case, where it turns the grid off.
    if (sector->rectTfGrid) sector->rectTfGrid->SetActive(!owned.empty());
  }

  std::vector<std::string> not_owned;
  for (const HeroBasicStatDataConfig* row : heroes->GetHeroNotOwnedDataConfigs(owned))
    not_owned.push_back(row->id);
  std::stable_sort(not_owned.begin(), not_owned.end(), CompareNotOwnedHero);
  if (UILegionMythicSector* sector = notOwnedSector.Get()) {
    for (const std::string& id : not_owned) sector->Add(id);
  }
  UpdateTotalLegions();
}

// Takes the id by value, so the coroutine has its own copy and does not lean on the signal that
// carried it.
ember::Task<> UITabLegionMythic::RebuildLayoutAsync(std::string hero_id) {
  UILegionMythicSector* owned = ownedSector.Get();
  // The Find test keeps a repeated signal from adding a second cell. The new cell goes last, out
  // of id order: with a and c shown, unlocking b gives a, c, b until the next Setup sorts them to
  // a, b, c.
  if (owned && !owned->Find(hero_id) && HeroRecord(hero_id)) owned->Add(hero_id);
  if (UILegionMythicSector* not_owned = notOwnedSector.Get()) not_owned->Remove(hero_id);
  co_await ember::NextFrame();  // the grids lay the moved cell out
  // The count follows the move rather than waiting for the tab's next build.
  UpdateTotalLegions();
}

void UITabLegionMythic::UpdateTotalLegions() {
  UserLegionData* legion = PlayerLegion();
  const HeroBasicStatGlobalDataConfig* heroes = HeroTable();
  if (!legion || !heroes) return;
  // The order matters to the localized text: owned first, then the table's total, so 3 owned of 12
  // passes "3" and "12".
  std::vector<std::string> arguments = {
      std::to_string(legion->GetOwnedMythicHeroIds().size()),
      std::to_string(heroes->GetAllHeroStatDataConfigWithTier(HeroTier::Mythic).size())};
  if (LocalizeStringEvent* counter = heroCollectionLse.Get()) {
    // The arguments must be set before the refresh. The finished text reaches the label through
    // the OnUpdateString handler added in Initialization.
    counter->SetArguments(arguments);
    counter->RefreshString();
  }
}

// Looks in the owned grid alone, so Refresh does nothing for a hero that is not yet owned.
UILegionHeroSelector* UITabLegionMythic::GetHeroSelector(const std::string& hero_id) const {
  return ownedSector ? ownedSector->Find(hero_id) : nullptr;
}

void UITabLegionMythic::Refresh(const std::string& hero_id) {
  if (UILegionHeroSelector* cell = GetHeroSelector(hero_id)) cell->Show(hero_id, true);
}

}  // namespace emberwall
