// The save's achievements: one record per row of the achievement table, paired with the rows by position,
// made with the save and never rebuilt.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "config/quest_enums.h"
#include "engine/core/type_info.h"
#include "foundation/big_number.h"
#include "player/achievement.h"

namespace emberwall {

using AchievementRows = std::vector<std::pair<int, EAchievementTarget>>;  // (row id, target), table order

class UserAchievementData {
 public:
  std::vector<std::shared_ptr<Achievement>> achievements;

  // A new player's records; the first CollectMythic record starts at the Mythic heroes the player begins
  // with and is Completed at once when they reach `collect_mythic_target` (its step 0 target).
  void Initialize(const AchievementRows& rows, int starting_mythic_heroes,
                  const BigNumber& collect_mythic_target);
  // One step on: the claim at the last step closes the record, any other moves it to the next step, which
  // is Completed at once when the lifetime count already reaches it. `last_step` and `step_target` come
  // from the record's row.
  void TryClaimAchievementReward(const std::shared_ptr<Achievement>& achievement, int last_step,
                                 const std::function<BigNumber(int step)>& step_target);

  DESCRIBE(UserAchievementData, void, achievements)
};

}  // namespace emberwall
