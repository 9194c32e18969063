// The golden dwarf warehouse: a dungeon gate fought for gold against its boss.
#include "battle/flow/modes/dungeon_gate_level_manager.h"
#include "battle/flow/modes/golden_dwarf_manager.h"
#include "battle/waves/dungeon_gate_mob_manager.h"
#include "foundation/game_modes.h"
#include "lobby/modes/canvas_golden_dwarf_warehouse.h"
#include "lobby/modes/mode_lobby_screen.h"

namespace emberwall {
namespace {

const GameModeRegistration kGoldenDwarf({
    .mode = EGamePlayMode::GoldenDwarfWarehouse,
    .level = &GoldenDwarfLevelManager::StaticType,
    .mob = &GoldenDwarfMobManager::StaticType,
    .service = &GoldenDwarfManager::StaticType,
    .navigation = ENavigation::Golden,
    .resultShowsWaves = false,
    .resultBonus = false,
    .openLobbyScreen = &OpenModeLobbyScreen<CanvasGoldenDwarfWarehouse>,
});

}  // namespace
}  // namespace emberwall
