// The list of stat modifiers a unit's stat component holds. Entries are shared: a rule keeps the record it
// handed over and changes or removes it later, and a pipeline appends the providers' own records.
#pragma once

#include <memory>
#include <vector>

#include "config/modify_stat_data.h"

namespace emberwall {

using ModifyStatDataList = std::vector<std::shared_ptr<ModifyStatData>>;

}  // namespace emberwall
