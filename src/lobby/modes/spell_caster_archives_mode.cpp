// The spell caster archives: a dungeon gate fought for potions against its boss.
#include "battle/flow/modes/dungeon_gate_level_manager.h"
#include "battle/flow/modes/spell_caster_archives_manager.h"
#include "battle/waves/dungeon_gate_mob_manager.h"
#include "foundation/game_modes.h"
#include "lobby/modes/canvas_spell_caster_archives.h"
#include "lobby/modes/mode_lobby_screen.h"

namespace emberwall {
namespace {

// Registers the mode from a namespace-scope constant, so its constructor does the work without any
// call from elsewhere. The types and the screen opener are given by address: nothing is created or
// opened here. Designated initialisers must keep the order in which the struct declares its
// members.
const GameModeRegistration kSpellCasterArchives({
    .mode = EGamePlayMode::SpellCasterArchives,
    .level = &SpellCasterLevelManager::StaticType,
    .mob = &SpellCasterMobManager::StaticType,
    .service = &SpellCasterArchivesManager::StaticType,
    .navigation = ENavigation::Caster,
    .resultShowsWaves = false,
    .resultBonus = false,
    .bonusResource = EResourceType::Potion,
    .openLobbyScreen = &OpenModeLobbyScreen<CanvasSpellCasterArchives>,
});

}  // namespace
}  // namespace emberwall
