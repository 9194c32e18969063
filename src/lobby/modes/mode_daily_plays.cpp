#include "lobby/modes/mode_daily_plays.h"

#include <utility>

#include "engine/core/node.h"
#include "engine/ui/label.h"
#include "foundation/time_helper.h"
#include "foundation/time_manager_utc.h"
#include "player/quest_progress.h"
#include "shell/rewarded_ad.h"

namespace emberwall {

ModeDailyPlays::ModeDailyPlays(ember::Ref<ember::Object> owner, std::string adPlacement, Side side)
    : owner_(owner), adPlacement_(std::move(adPlacement)), side_(std::move(side)) {}

void ModeDailyPlays::OnClickFreePlay() {
  if (side_.starting()) return;
  std::unique_ptr<DailyPlays> plays = side_.plays();
  if (!plays) return;
  plays->ResetDaily();
  if (plays->HasFreePlay()) {
    side_.play(false);
  } else if (plays->HasAdsPlay()) {
    ShowPlayAd();
  } else {
    side_.refresh();
  }
}

void ModeDailyPlays::OnClickAdsPlay() {
  if (side_.starting()) return;
  std::unique_ptr<DailyPlays> plays = side_.plays();
  if (!plays) return;
  plays->ResetDaily();
  if (plays->HasFreePlay() || !plays->HasAdsPlay()) {
    side_.refresh();
    return;
  }
  ShowPlayAd();
}

void ModeDailyPlays::ShowPlayAd() {
  // The plays live in the owning screen: the owner's handle says whether they still do.
  ShowRewardedAd(owner_, showingAd_, adPlacement_, [owner = owner_, this] {
    if (!owner) return;
    std::unique_ptr<DailyPlays> plays = side_.plays();
    if (!plays || !plays->HasAdsPlay()) {
      side_.refresh();
      return;
    }
    if (QuestProgress* quests = QuestProgress::Current()) {
      quests->NotifyDailyQuest(EDailyQuestTarget::WatchAds, 1, true);
      quests->NotifyWeeklyQuest(EWeeklyQuestTarget::WatchAds, 1, true);
      quests->NotifyAchievement(EAchievementTarget::WatchAds, 1, true);
    }
    side_.play(true);
  });
}

bool ModeDailyPlays::Take(bool ad) {
  std::unique_ptr<DailyPlays> plays = side_.plays();
  if (plays && (ad ? plays->TakeAdsPlay() : plays->TakeFreePlay())) return true;
  side_.refresh();
  return false;
}

void ModeDailyPlays::Tick(ember::ui::Label* restoreTime, double unscaledDelta) {
  untilTick_ -= unscaledDelta;
  if (untilTick_ > 0) return;
  untilTick_ = 1;
  ShowRestoreTime(restoreTime);
}

void ModeDailyPlays::ShowRestoreTime(ember::ui::Label* restoreTime) {
  if (!restoreTime || !restoreTime->GetNode().ActiveInHierarchy()) return;
  restoreTime->SetText(TimeHelperUtc::FormatCountdown(TimeManagerUTC::UntilNextDay()));
}

}  // namespace emberwall
