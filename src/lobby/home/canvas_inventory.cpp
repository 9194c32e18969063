/*
 * Rebuilds the bag's grid from the save at each opening. OpenInventory() empties the previous
 * state, three steps append to _resources in display order, and each entry is then drawn in a
 * pooled cell before the blanks are added. The order is fixed: the number of blanks depends on the
 * final size of _resources, and a cell's place in the grid on how many cells were taken before it.
 */
#include "lobby/home/canvas_inventory.h"

#include <algorithm>
#include <memory>
#include <string>

#include "config/artifact_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "engine/core/node.h"
#include "foundation/object_pool.h"
#include "player/legion_save_data.h"
#include "player/user_artifact_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_legion_data.h"
#include "player/user_resource_data.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/ui_game_resource.h"

namespace emberwall {
namespace {

// Null when there is no data manager, so the accessors built on it can return null and their
// callers must check.
UserData* LiveData() {
  UserDataManager* manager = UserDataManager::Find();
  return manager ? manager->GetUserData() : nullptr;
}

// Highest tier first; equal tiers keep the order the save lists them in.
template <typename Item>
void SortByTierDescending(std::vector<std::pair<HeroTier, Item>>& items) {
  // The comparison has to stay strict: with >=, two equal tiers would each come before the other,
  // which std::stable_sort does not allow.
  std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
    return static_cast<int>(a.first) > static_cast<int>(b.first);
  });
}

}  // namespace

void CanvasInventory::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&CanvasInventory::btnClose>("btnClose", true));
}

// The pointer still belongs to the user data, so it is fetched again for each use and not stored.
UserResourceData* CanvasInventory::UserResourceData() {
  UserData* data = LiveData();
  return data ? data->ResourceData.get() : nullptr;
}

UserLegionData* CanvasInventory::UserLegionData() {
  UserData* data = LiveData();
  return data ? data->LegionData.get() : nullptr;
}

UserArtifactData* CanvasInventory::UserArtifactData() {
  UserData* data = LiveData();
  return data ? data->ArtifactData.get() : nullptr;
}

void CanvasInventory::OnInit() {
  CanvasTooltip::OnInit();
  if (ember::ui::Button* button = btnClose.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { CloseDirectly(); });
}

void CanvasInventory::OpenInventory() {
  // The old cells go back to the pool before their references are dropped. Clearing cells_ also
  // restarts the grid positions at 0.
  if (GameObjectPoolController* pool = resourcePoolController.Get()) pool->DisableAllObjectInPool();
  cells_.clear();
  _resources.clear();
  SetupResources();
  SetupLegions();
  SetupArtifacts();
  for (const GameResourcePtr& item : _resources) {
    if (UIGameResource* cell = TakeCell()) cell->Setup(ShownResourceOf(*item));
  }
  SetupBlankResources();
}

void CanvasInventory::SetupResources() {
  // The word class is needed here and in the two methods below, because inside this class the
  // plain name means the static accessor and not the type.
  class UserResourceData* wallet = UserResourceData();
  if (!wallet) return;
  for (const GameResourcePtr& item : wallet->gameResources) {
    // The wallet's own objects are listed, not copies of them, so the bag must not modify its
    // entries. Empty slots and amounts of zero get no cell.
    if (item && item->GetAmount() > BigNumber(0)) _resources.push_back(item);
  }
}

void CanvasInventory::SetupLegions() {
  class UserLegionData* legion = UserLegionData();
  GlobalDataConfigLoader* loader = GlobalDataConfigLoader::Find();
  const HeroBasicStatGlobalDataConfig* heroes = loader ? loader->HeroStatConfig() : nullptr;
  if (!legion) return;
  std::vector<std::pair<HeroTier, LegionSaveDataPtr>> held;
  for (const LegionSaveDataPtr& record : legion->GetLegionDataList()) {
    if (!record || record->GetPieces() <= 0) continue;
    // Without the hero table all records count as Common, and the stable sort then leaves them in
    // the save's order.
    held.emplace_back(heroes ? heroes->GetHeroTierById(record->id) : HeroTier::Common, record);
  }
  SortByTierDescending(held);
  for (const auto& [tier, record] : held)
    _resources.push_back(std::make_shared<GameResourceHeroPiece>(record->id, BigNumber(record->GetPieces())));
}

void CanvasInventory::SetupArtifacts() {
  class UserArtifactData* artifacts = UserArtifactData();
  GlobalDataConfigLoader* loader = GlobalDataConfigLoader::Find();
  const ArtifactGlobalDataConfig* table = loader ? loader->ArtifactConfig() : nullptr;
  if (!artifacts) return;
  std::vector<std::pair<HeroTier, ArtifactSaveDataPtr>> held;
  for (const ArtifactSaveDataPtr& record : artifacts->GetArtifactDataList()) {
    if (!record || record->pieces <= 0) continue;
    // Unlike heroes, artifact records carry a tier of their own, which stands in when the table is
    // missing.
    held.emplace_back(table ? table->GetArtifactTierById(record->id) : record->tier, record);
  }
  SortByTierDescending(held);
  for (const auto& [tier, record] : held) {
    _resources.push_back(
        std::make_shared<GameResourceArtifactPiece>(std::to_string(record->id), BigNumber(record->pieces)));
  }
}

void CanvasInventory::SetupBlankResources() {
  // With 7 items this is 10 - 7 % 5 = 8 blanks, making 15 cells in three full rows. With 0 or 5
  // items it is 10 blanks.
  const int blanks = BlankCount(static_cast<int>(_resources.size()));
  for (int i = 0; i < blanks; ++i) {
    if (UIGameResource* cell = TakeCell()) cell->SetupBlank();
  }
}

UIGameResource* CanvasInventory::TakeCell() {
  GameObjectPoolController* pool = resourcePoolController.Get();
  if (!pool) return nullptr;
  // The pool is configured only while it has no prefab. One that already has a prefab keeps both
  // that and its container.
  if (!pool->Prefab() && cellPrefab) {
    pool->SetPrefab(*cellPrefab);
    if (cellParent) pool->SetContainer(*cellParent);
  }
  // With nothing to copy there is no cell; callers skip a null and carry on.
  if (!pool->Prefab()) return nullptr;
  ember::Node& node = pool->GetObjectFromPool();
  node.SetActive(true);
  // Pooled cells come back in the order they were made: keep the grid in the order they are handed out.
  node.SetSiblingIndex(cells_.size());
  node.SetName("cell" + std::to_string(cells_.size()));
  UIGameResource* cell = node.GetComponent<UIGameResource>();
  if (cell) cells_.push_back(cell);
  return cell;
}

}  // namespace emberwall
