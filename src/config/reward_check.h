// The rule every reward list of every table follows, for the tables' content checks: no null item, a kind
// named, and heroes, pieces and essence as the subclass that carries what they grant.
#pragma once

#include <string>

#include "config/game_resource.h"

namespace ember {
class ContentReport;
}

namespace emberwall {

void CheckRewardItems(const GameResourceList& items, const std::string& file, const std::string& place,
                      ember::ContentReport& report);

}  // namespace emberwall
