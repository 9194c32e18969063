/*
 * Registers the table of a new player's starting state and checks its content. The rule reports
 * each bad entry with its place in the list and carries on, so one run shows them all.
 */
#include "config/user_global_data_config.h"

#include "config/global_data_config_reader.h"
#include "config/table_checks.h"

namespace emberwall {

EMBER_TABLE(UserConfig, UserGlobalDataConfig, "UserGlobalDataConfig", AtStart, 31)

// A new player's wallet holds currencies only: the lobby tutorial resets heroes and pieces.
TABLE_RULE(NewPlayerStart) {
  const auto* user = tables.Get<UserGlobalDataConfig>("UserGlobalDataConfig");
  if (!user) return;
  const std::string file = "UserGlobalDataConfig.json";
  // The only list that must not be empty; no starting resources or features is accepted.
  if (user->heroesUnlockedIds.empty())
    report.Problem(file, "heroesUnlockedIds", "expected the starting heroes");
  for (std::size_t i = 0; i < user->startingResources.size(); ++i) {
    const GameResourcePtr& item = user->startingResources[i];
    // Null has to be ruled out first, because the next branch calls the item. Unlike the tutorial
    // reward rule, this one reports it.
    if (!item) {
      report.Problem(file, Place("startingResources", i), "expected an item, found null");
    } else if (item->IsType(EResourceType::HeroPiece) || item->IsType(EResourceType::Hero) ||
               item->IsType(EResourceType::RandomHeroPiece)) {
      report.Problem(file, Place("startingResources", i),
                     "expected no heroes: starting heroes are heroesUnlockedIds");
    }
  }
  for (std::size_t i = 0; i < user->startingFeatures.size(); ++i) {
    // None is an enum value that names no feature, so it would be an entry that opens nothing.
    if (user->startingFeatures[i] == EFeatureUnlock::None) {
      report.Problem(file, Place("startingFeatures", i), "expected a feature, not None");
    }
  }
}

}  // namespace emberwall
