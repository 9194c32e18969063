// UserResource is the one door through which the game grants, charges and checks the player's meta
// resources, and runs the energy and recon timers. It keeps no state: it works on the save's wallet, recon,
// profile and (once they exist) collection sections, and asks for a debounced save after each change.
//
// Grants return what was actually granted, for the screens to show. Consume does not check and may leave a
// negative holding; TryConsume checks first. The wallet's checks round the holding to a whole number.
#pragma once

#include <vector>

#include "config/game_resource.h"
#include "engine/core/event.h"
#include "foundation/big_number.h"
#include "foundation/date_time.h"

namespace emberwall {

class LegionSaveData;
class UserData;
class UserResourceData;
class ReconData;

class UserResource {
 public:
  // The live save and its sections, or null before the login.
  static UserData* Data();
  static UserResourceData* Wallet();
  static ReconData* Recon();

  // ---- Grants
  static void AddGameResource(EResourceType resource_type, const BigNumber& amount);
  static GameResourcePtr AddGameResource(const GameResourcePtr& resource);
  static GameResourceList AddGameResource(const GameResourceList& resources);
  static GameResourceList AddRandomEssenceResources(const GameResourcePtr& resource);
  // Ignored for energy, which only its own rules change.
  static void SetGameResource(EResourceType resource_type, const BigNumber& amount);

  // ---- Charges and checks
  static void Consume(EResourceType resource_type, const BigNumber& amount);
  static void Consume(const GameResourcePtr& resource);
  static void Consume(const GameResourceList& resources);
  // Takes `amount` pieces from the hero's record when it holds that many; false, taking nothing, otherwise.
  static bool ConsumeCardPiece(LegionSaveData& record, int amount);
  static bool TryConsume(EResourceType resource_type, const BigNumber& amount);
  static bool TryConsume(const GameResourcePtr& resource);
  static bool TryConsume(const GameResourceList& resources);
  static void ConsumeGameResource(const GameResourcePtr& resource);
  static void OnResourceConsumed(EResourceType resource_type, const BigNumber& amount);
  static bool IsEnoughResource(const GameResourcePtr& resource);
  // What the wallet holds of the item's kind (its element's essence, its hero's pieces).
  static BigNumber HeldAmount(const GameResourcePtr& resource);
  // The items of a price the wallet cannot pay, each as a plain item of its type holding the amount still
  // missing.
  static GameResourceList Shortfall(const GameResourceList& price);
  static bool IsEnoughResources(const GameResourceList& resources);
  static bool IsEnoughResource(EResourceType resource_type, const BigNumber& amount);
  static GameResourcePtr GetResource(EResourceType resource_type);

  // ---- The current run's resources. They live with the run (battle/run), which defines these; before a
  // run has started there is nothing to add to, nothing is enough and the resource asked for is null.
  // Amounts given as a type and a number are rounded half to even first; resources keep their full amount.
  static void AddInGameResource(EInGameResourceType type, const BigNumber& amount);
  static void AddInGameResource(const InGameResource& resource);
  static void AddInGameResource(const std::vector<InGameResource>& resources);
  static void ConsumeInGameResource(EInGameResourceType type, const BigNumber& amount);
  static bool IsInGameEnoughResource(EInGameResourceType type, const BigNumber& amount);
  static InGameResource* GetInGameResource(EInGameResourceType type);
  static bool IsInGameResourceType(const InGameResource& resource, EInGameResourceType type) {
    return resource.GetResourceType() == type;
  }

  // ---- Energy
  static bool IsFullyRestoreEnergy();
  static void StartRestoreEnergy();
  static void ContinueToRestoreEnergy(DateTime start_time);
  static void CancelRestoreEnergy();
  // The tick: every whole tick since it was due, capped at the maximum.
  static void RestoreEnergy();

  // ---- Recon
  static ember::Event<>& OnReconRewardChange();
  // The recon feature opened: a new window from now, keeping today's quick-recon counters.
  static void SetupRecon();
  static void StartRecon();
  static bool IsFullyRecon();
  static bool IsSmallReconComplete();
  static bool IsBigReconComplete();
  static bool IsReconTimerComplete(const DateTime& last_added, double interval);
  static void StartSmallRecon();
  static void StartBigRecon();
  static void ContinueToRecon(const DateTime& small_start, const DateTime& big_start);
  static void CancelSmallRecon();
  static void CancelBigRecon();
  static void CancelRecon();
  static void AddSmallReward();
  static void AddBigReward();
  // Grants the stash and opens a new window; returns what was granted, for the recap screen.
  static GameResourceList ClaimRecon();
  static GameResourceList QuickRecon();
  static void RefreshQuickReconDaily();
};

}  // namespace emberwall
