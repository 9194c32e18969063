/*
 * Runs the tower's trade-offs and decides how each floor leads to the next. `PendingNextFloor`
 * opens the trade-off screen or the tower cards; the player's pick comes back through
 * `ActiveTradeoff` or the card screen's callback, and both end in `ClimbToNextFloor`, which moves
 * the level manager on. Taken trade-offs are held as table rows, types and ids, with their live
 * rules beside them. A separate tracker listens to the combat bus and the event dispatcher for as
 * long as the service is initialised.
 */
#include "battle/flow/modes/infinity_tower_manager.h"

#include <algorithm>

#include "battle/enemies/enemy_controller_base.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/modes/infinity_tower_level_manager.h"
#include "battle/flow/run_screens.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "battle/modifiers/tradeoffs/infinity_tower_tradeoff.h"
#include "battle/ui/canvas_in_game_card.h"
#include "battle/ui/canvas_infinity_tower_tradeoff.h"
#include "config/global_data_config_loader.h"
#include "config/in_game_card_global_data_config.h"
#include "config/infinity_tower_global_data_config.h"
#include "foundation/extension_random.h"

namespace emberwall {

// ---- The damaged-wall tracker ------------------------------------------------------------------------

void InfinityTowerDamagedWallTracker::Register() {
  // A second call must not subscribe again, or each hit would be handled twice and one
  // `Unregister` would not undo it.
  if (registered_) return;
  registered_ = true;
  GamePlayEventBus::OnWallDamagedDealt.Subscribe<&InfinityTowerDamagedWallTracker::OnWallDamaged>(this);
  slain_ = EventDispatcher::Instance().RegisterListener(
      EventID::EnemySlain, [this](const std::any& payload) { OnEnemySlain(payload); });
}

void InfinityTowerDamagedWallTracker::Unregister() {
  if (registered_) {
    GamePlayEventBus::OnWallDamagedDealt.Unsubscribe<&InfinityTowerDamagedWallTracker::OnWallDamaged>(this);
    EventDispatcher::Instance().RemoveListener(EventID::EnemySlain, slain_);
  }
  registered_ = false;
  slain_.reset();
  // The set holds bare pointers and no longer hears of deaths from here on, so it may not outlive
  // the subscriptions.
  _enemiesDamagedWall.clear();
}

void InfinityTowerDamagedWallTracker::OnWallDamaged(const WallDamagedEvent& e) {
  // An attacker that is gone or is no enemy casts to null and is left out. Repeated hits by one
  // enemy keep a single entry.
  if (const auto* enemy = dynamic_cast<const EnemyControllerBase*>(e.attacker.Get()))
    _enemiesDamagedWall.insert(enemy);
}

void InfinityTowerDamagedWallTracker::OnEnemySlain(const std::any& payload) {
  // A payload of another type gives null here and is ignored. The entry must go with the enemy,
  // since a later one could be created at the same address. After this call `HasEnemyDamagedWall`
  // answers false for the slain enemy, so a rule that asks about it has to ask earlier.
  if (const auto* enemy = std::any_cast<EnemyControllerBase*>(&payload)) _enemiesDamagedWall.erase(*enemy);
}

bool InfinityTowerDamagedWallTracker::HasEnemyDamagedWall(const EnemyControllerBase* enemy) const {
  return enemy && _enemiesDamagedWall.contains(enemy);
}

// ---- The service ---------------------------------------------------------------------------------------

InfinityTowerManager::~InfinityTowerManager() {
  // A run left without its clean-up must not leave rules on the combat bus.
  if (initialised_) CleanUp();
}

const InfinityTowerGlobalDataConfig* InfinityTowerManager::InfinityTowerConfig() {
  return GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().InfinityTowerConfig() : nullptr;
}

void InfinityTowerManager::Init() {
  Singleton::Init();
  if (initialised_) CleanUp();
  initialised_ = true;
  damagedWallTracker = std::make_shared<InfinityTowerDamagedWallTracker>();
  damagedWallTracker->Register();
  const InfinityTowerGlobalDataConfig* table = InfinityTowerConfig();
  currentRefreshAmount = table ? table->refreshTradeoff : 0;
}

void InfinityTowerManager::CleanUp() {
  if (damagedWallTracker) damagedWallTracker->Unregister();
  // `Rules` shares these pointers with callers, so emptying the list alone need not destroy a
  // rule; each is switched off first.
  for (const auto& rule : tradeoffs) rule->Unregister();
  tradeoffs.clear();
  initialised_ = false;
  Singleton::CleanUp();
}

void InfinityTowerManager::SetLevelManager(emberwall::LevelManager* level) {
  // Any other kind of level casts to null, and `ClimbToNextFloor` then does nothing.
  infinityTowerLevelManager = dynamic_cast<InfinityTowerLevelManager*>(level);
}

InfinityTowerLevelManager* InfinityTowerManager::LevelManager() const {
  return infinityTowerLevelManager.Get();
}

int InfinityTowerManager::RemainingTradeoffCount() const {
  const InfinityTowerGlobalDataConfig* table = InfinityTowerConfig();
  const int rows = table ? static_cast<int>(table->tradeoffDataConfigs.size()) : 0;
  // Ten rows with four taken leave 6. Without a table the result is 0 or below, which
  // `HasUnSelectedTradeoff` reads as none left.
  return rows - static_cast<int>(_selectedTradeoffDataConfigs.size());
}

bool InfinityTowerManager::HasUnSelectedTradeoff() const { return RemainingTradeoffCount() > 0; }

bool InfinityTowerManager::HasTradeoff(EInfinityTowerTradeoffType type) const {
  return std::find(selectedTradeOffTradeoffs.begin(), selectedTradeOffTradeoffs.end(), type) !=
         selectedTradeOffTradeoffs.end();
}

std::vector<const InfinityTowerTradeoffDataConfig*> InfinityTowerManager::GetRandomTradeoffs(
    int amount) const {
  const InfinityTowerGlobalDataConfig* table = InfinityTowerConfig();
  const int remaining = RemainingTradeoffCount();
  // For an amount of 3: with five rows left the offer is 3 rows and 3 empty entries, with two left
  // it is 2 rows and 1 empty entry.
  const int rows = remaining < amount ? remaining : amount;
  const int empties = remaining < amount ? amount - remaining : 3;
  std::vector<const InfinityTowerTradeoffDataConfig*> all;
  if (table)
    for (const InfinityTowerTradeoffDataConfig& row : table->tradeoffDataConfigs) all.push_back(&row);
  std::vector<const InfinityTowerTradeoffDataConfig*> offer =
      GetRandomDistinctExcept(all, _selectedTradeoffDataConfigs, rows);
  offer.insert(offer.end(), static_cast<std::size_t>(std::max(0, empties)), nullptr);
  return offer;
}

void InfinityTowerManager::ActiveTradeoff(const InfinityTowerTradeoffDataConfig& row) {
  selectedTradeOffIds.push_back(row.id);
  selectedTradeOffTradeoffs.push_back(row.tradeoffType);
  _selectedTradeoffDataConfigs.insert(&row);
  // A type the factory has no rule for still counts as taken, and the climb goes on.
  if (std::shared_ptr<InfinityTowerTradeoffBase> rule =
          InfinityTowerTradeoffFactory::Create(row.tradeoffType)) {
    tradeoffs.push_back(rule);
    rule->Register();
  }
  // Comes last, so the new rule is already registered when `NextFloor` is posted and the first
  // wave spawns.
  ClimbToNextFloor();
}

void InfinityTowerManager::ClimbToNextFloor() {
  InfinityTowerLevelManager* level = infinityTowerLevelManager.Get();
  // A pick can arrive after the level has ended or gone; no further floor may start then.
  if (!level || level->IsEndgame()) return;
  // The floor is loaded before `NextWave`, which spawns from the set and counter this call puts in
  // place.
  level->PendingNextFloor();
  level->NextWave();
}

void InfinityTowerManager::PendingNextFloor() {
  InfinityTowerLevelManager* level = infinityTowerLevelManager.Get();
  if (level && level->IsEndgame()) return;
  if (HasUnSelectedTradeoff()) {
    if (CanvasInfinityTowerTradeoff* screen = OpenRunScreen<CanvasInfinityTowerTradeoff>()) {
      screen->SetupTradeOffs();
      // The climb now waits for the pick, which comes back through `ActiveTradeoff`.
      return;
    }
  } else if (CanvasInGameCard* cards = OpenRunScreen<CanvasInGameCard>()) {
    // The card's own pick closes the screen and resumes the game; the climb goes on from there, after the
    // card's effect has ended its own pick.
    ember::Ref<InfinityTowerManager> self(this);
    // Set before the cards are filled in, because that step can already close the screen. The
    // reference is checked when the pick arrives, as the service may be gone by then.
    cards->SetOnOfferTaken([self] {
      if (InfinityTowerManager* tower = self.Get()) tower->ClimbToNextFloor();
    });
    cards->SetupTowerBuffs();
    if (UIManager::Ins().IsOpened<CanvasInGameCard>()) return;
    // No valid card: the screen closed at once, and nothing would start the next floor.
    cards->SetOnOfferTaken(nullptr);
  }
  // Also reached when neither screen could be opened, so the run does not stall between floors.
  ClimbToNextFloor();
}

std::vector<const InGameCardDataConfig*> InfinityTowerManager::GetRandomCardsByTier(HeroTier tier,
                                                                                    int amount) {
  // Emptied before the table check, so rows of an earlier draw never linger in the member.
  _validCards.clear();
  const InGameCardGlobalDataConfig* table =
      GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().InGameCardConfig() : nullptr;
  if (!table) return {};
  // Validity is tested at the moment of the draw, so the same tier can offer different cards later
  // in the run.
  for (const InGameCardDataConfig* row : table->GetAllTowerCardsDataConfigsByTier(tier))
    if (row && row->IsValidNow()) _validCards.push_back(row);
  return GetRandomElements(_validCards, amount);
}

}  // namespace emberwall
