// The questions behind the lobby's red dots: whether an owned artifact or hero can take its next upgrade
// with what the player holds now, whether the artifact chest can be opened, and the mark each of the home
// tabs shows from them. Everything answers false (or no mark) while the save or the tables are missing.
#pragma once

namespace emberwall {

enum class ENotificationType : int;

bool HasAnyUpgradeAvailableArtifact();
// A key in hand opens the artifact chest.
bool AvailableToGachaArtifact();
// An owned hero whose next level or star is paid for.
bool HasAnyUpgradeAvailableHero();

// Upgrade for an affordable artifact upgrade, else New for a new artifact or a key to spend.
ENotificationType ArtifactTabNotification();
// Upgrade for an affordable hero upgrade, else New for a hero not yet looked at.
ENotificationType LegionTabNotification();
// New while a fortress-wall talent can be learned.
ENotificationType FortressTabNotification();

}  // namespace emberwall
