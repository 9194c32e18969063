// The player's legion and the hero tables as the collection screens read them, and the two "can pay for the
// next step" questions behind their red dots. Every accessor is null while the save or the tables are not
// there (a screen built in a test, or before start-up ends), and the questions then answer false.
#pragma once

#include <string>

#include "player/user_legion_data.h"

namespace emberwall {

class HeroBasicStatGlobalDataConfig;
class HeroUpgradeCostGlobalDataConfig;

UserLegionData* PlayerLegion();
const HeroBasicStatGlobalDataConfig* HeroTable();
const HeroUpgradeCostGlobalDataConfig* HeroUpgradeCosts();

// The stored record, else the table's default (not stored); null for an id the table lacks.
LegionSaveDataPtr HeroRecord(const std::string& hero_id);
bool IsHeroOwned(const std::string& hero_id);
// Below the tier's maximum and the next step's price held.
bool HasUpgradeLevel(const LegionSaveData& record);
bool HasUpgradeStar(const LegionSaveData& record);
// Pieces held over the first hero-piece item of `cost`, in 0..1; 1 for a price of 0 pieces, 0 without one.
float PieceProgress(const LegionSaveData& record, const GameResourceList& cost);
GameResourcePtr FirstHeroPieceItem(const GameResourceList& cost);
// The pieces the hero's next star asks for: the goal every screen sets an owned hero's pieces against. None
// for a hero not owned, at its tier's highest star, or without the tables.
GameResourcePtr NextStarPieces(const LegionSaveData& record);

}  // namespace emberwall
