/*
 * Runs the moment after a boss falls as one coroutine: wait, write the reward, show the banner,
 * then perhaps open the reward choice. The wait comes first, so the text and the banner appear
 * together once it is over.
 */
#include "battle/ui/ui_notify_boss_clear.h"

#include "battle/flow/game_manager.h"
#include "battle/ui/canvas_boss_slain_reward.h"
#include "battle/waves/mob_manager.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "presentation/feedback/utility_feedback.h"
#include "presentation/widgets/localize_string_event.h"

namespace emberwall {

void UINotifyBossClear::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UINotifyBossClear::txtRewardLSE>("txtRewardLSE"));
  info.fields.push_back(MakeField<&UINotifyBossClear::fbPlayer>("fbPlayer", true));
}

// A boss that paid no spirit (one whose bounty is coins) is only announced as defeated.
void UINotifyBossClear::UpdateText(int reward) {
  // A reward of 25 fills the arguments with the glyph and "25"; zero or less blanks both, which
  // also clears an earlier boss's amount.
  if (reward > 0) {
    txtRewardLSE->SetArguments({STR_SPIRIT, std::to_string(reward)});
  } else {
    txtRewardLSE->SetArguments({"", ""});
  }
  txtRewardLSE->RefreshString();
}

ember::Task<void> UINotifyBossClear::Setup(int reward, int currentBossWave) {
  co_await ember::Delay(waitForBossAnim);
  UpdateText(reward);
  GetNode().SetActive(true);
  UtilityFeedback* feedback = fbPlayer.Get();
  if (feedback) feedback->PlayFeedbacksInstant();
  const MobManager* mob = GameManager::Ins().GetMobManager();
  // Asked after the wait, so it reflects the field at that moment. A boss still alive ends the
  // sequence with the banner up and no choice; a missing mob manager counts as none alive.
  if (mob && mob->HasEnemyBossAlive()) co_return;
  // The choice waits for the banner's feedback to play out; without a feedback it opens at once.
  if (feedback) co_await ember::Delay(feedback->GetDuration());
  if (CanvasBossSlainReward* choice = CanvasBossSlainReward::OpenScreen())
    choice->SetupBossReward(currentBossWave);
}

}  // namespace emberwall
