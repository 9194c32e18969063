/*
 * Creates the achievement records of a new save and moves a record from step to step as its
 * rewards are claimed. Progress is a lifetime count that carries over between steps.
 */
#include "player/user_achievement_data.h"

namespace emberwall {

void UserAchievementData::Initialize(const AchievementRows& rows, int starting_mythic_heroes,
                                     const BigNumber& collect_mythic_target) {
  for (const auto& [row_id, target] : rows) {
    auto achievement = std::make_shared<Achievement>();
    achievement->Init(row_id, target);
    achievements.push_back(std::move(achievement));
  }
  for (const auto& achievement : achievements) {
    // The loop stops after the first CollectMythic record, so a second one would start with no
    // progress.
    if (achievement->target != EAchievementTarget::CollectMythic) continue;
    achievement->AddProgress(starting_mythic_heroes);
    if (achievement->currentProgress >= collect_mythic_target.ToInt()) {
      achievement->SetStatus(EQuestStatus::Completed);
    }
    break;
  }
}

void UserAchievementData::TryClaimAchievementReward(const std::shared_ptr<Achievement>& achievement,
                                                    int last_step,
                                                    const std::function<BigNumber(int step)>& step_target) {
  if (!achievement || achievement->IsStatus(EQuestStatus::Claimed)) return;
  if (achievement->IsLastStep()) {
    achievement->SetStatus(EQuestStatus::Claimed);
    return;
  }
  // The step goes up before either test, so both judge the new step. With last_step 2, a claim at
  // step 1 moves to step 2 and flags it as last; the next claim closes the record.
  achievement->step += 1;
  if (achievement->step >= last_step) achievement->SetLastStep(true);
  bool reached = BigNumber(achievement->currentProgress) >= step_target(achievement->step);
  achievement->SetStatus(reached ? EQuestStatus::Completed : EQuestStatus::InProgress);
}

}  // namespace emberwall
