/*
 * Works out the lobby's marks afresh on each call from the save and the managers, keeping no state
 * of its own. The yes-or-no questions feed the tab functions, where an upgrade outranks anything
 * new. The run's result screens get their answers through a provider registered when the program
 * starts, which reuses these questions.
 */
#include "lobby/home/lobby_red_dots.h"

#include "battle/ui/result/lobby_shortcut_dots.h"
#include "lobby/fortress/fortress_wall_manager.h"
#include "lobby/gacha/artifact_chest.h"
#include "lobby/gacha/recruit_new_manager.h"
#include "player/legion_queries.h"
#include "player/user_artifact_data.h"
#include "player/user_data.h"
#include "player/user_resource.h"
#include "presentation/widgets/ui_notification.h"

namespace emberwall {

bool HasAnyUpgradeAvailableArtifact() {
  UserData* data = UserResource::Data();
  if (!data || !data->ArtifactData) return false;
  // Stops at the first artifact that can be upgraded; null records are passed over.
  for (const ArtifactSaveDataPtr& record : data->ArtifactData->GetArtifactDataList()) {
    if (record && CanUpgradeArtifact(*record)) return true;
  }
  return false;
}

bool AvailableToGachaArtifact() {
  return UserResource::IsEnoughResource(EResourceType::KeyGacha, BigNumber(1));
}

bool HasAnyUpgradeAvailableHero() {
  UserLegionData* legion = PlayerLegion();
  if (!legion) return false;
  for (const LegionSaveDataPtr& record : legion->GetLegionDataList()) {
    // The hero must be unlocked before its costs matter; then either a level or a star is enough.
    if (record && legion->HasUnlockHero(record->id) && (HasUpgradeLevel(*record) || HasUpgradeStar(*record)))
      return true;
  }
  return false;
}

ENotificationType ArtifactTabNotification() {
  // Only one mark can be shown, so an affordable upgrade hides a new artifact or a waiting key.
  if (HasAnyUpgradeAvailableArtifact()) return ENotificationType::Upgrade;
  UserData* data = UserResource::Data();
  const bool anyNew = data && data->ArtifactData && data->ArtifactData->HasAnyNewArtifact();
  // The || binds tighter than the ?:, so either reason alone gives New.
  return anyNew || AvailableToGachaArtifact() ? ENotificationType::New : ENotificationType::None;
}

ENotificationType LegionTabNotification() {
  if (HasAnyUpgradeAvailableHero()) return ENotificationType::Upgrade;
  UserLegionData* legion = PlayerLegion();
  // Mythic and other heroes are asked about separately; one new hero in either group is enough.
  const bool anyNew = legion && (legion->HasAnyNewMythicHero() || legion->HasAnyNewUnMythicHero());
  return anyNew ? ENotificationType::New : ENotificationType::None;
}

ENotificationType FortressTabNotification() {
  FortressWallManager* tree = FortressWallManager::Find();
  // Without the manager there is no mark.
  return tree && tree->HasLearnableNode() ? ENotificationType::New : ENotificationType::None;
}

namespace {

// The run's result screens mark their shortcuts from the same questions as the home tabs.
LobbyShortcutDots ResultShortcutDots() {
  LobbyShortcutDots dots;
  dots.recruitNew = RecruitNewManager::IsNotify();
  // Unlike the home tab, this leaves out new artifacts: with a new one but no upgrade and no key,
  // the tab shows New and this gives None.
  dots.artifact = HasAnyUpgradeAvailableArtifact() ? ENotificationType::Upgrade
                  : AvailableToGachaArtifact()     ? ENotificationType::New
                                                   : ENotificationType::None;
  // FortressTabNotification returns only New or None, so the comparison turns it back into a plain
  // yes or no.
  dots.fortressLearnable = FortressTabNotification() == ENotificationType::New;
  return dots;
}
// The initialiser registers the provider for its side effect, before anything asks; the comma then
// makes the constant true.
[[maybe_unused]] const bool kAnswersResultShortcuts =
    (ReadLobbyShortcutDots::Provide(&ResultShortcutDots), true);

}  // namespace

}  // namespace emberwall
