/*
 * Holds the table of game modes, filled by registrations and read by the lookups.
 */
#include "foundation/game_modes.h"

#include <map>
#include <stdexcept>
#include <string>

#include "engine/data/enum.h"

namespace emberwall {

namespace {

// A function-local static, so the map exists for the first registration whatever order the files
// initialise in.
std::map<EGamePlayMode, GameModeRecord>& Registry() {
  static std::map<EGamePlayMode, GameModeRecord> records;
  return records;
}

}  // namespace

GameModeRegistration::GameModeRegistration(const GameModeRecord& record) {
  if (!Registry().emplace(record.mode, record).second)
    throw std::logic_error("game mode registered twice: " + std::string(ember::EnumName(record.mode)));
}

// The pointer stays valid: std::map nodes do not move when others are inserted, and nothing here
// erases.
const GameModeRecord* FindGameMode(EGamePlayMode mode) {
  auto found = Registry().find(mode);
  return found == Registry().end() ? nullptr : &found->second;
}

const GameModeRecord& GameModeOf(EGamePlayMode mode) {
  static const GameModeRecord none;
  const GameModeRecord* record = FindGameMode(mode);
  return record ? *record : none;
}

std::vector<const GameModeRecord*> AllGameModes() {
  std::vector<const GameModeRecord*> all;
  for (const auto& [mode, record] : Registry()) all.push_back(&record);
  return all;
}

}  // namespace emberwall
