/*
 * Decides which of the day's plays a screen offers and carries a tap through to the start of a
 * run. The counters are fetched anew through `side_.plays()` for each operation, and a null result
 * means there is nothing to offer. A tap only asks for a play through `side_.play`; the count goes
 * down later, when the screen calls Take. Paths that cannot go on call `side_.refresh`, so the
 * buttons match the counters again.
 */
#include "lobby/modes/mode_daily_plays.h"

#include <utility>

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/text_arguments.h"
#include "foundation/time_helper.h"
#include "foundation/time_manager_utc.h"
#include "player/quest_progress.h"
#include "player/user_data_manager.h"
#include "presentation/widgets/widget_setters.h"
#include "shell/rewarded_ad.h"

namespace emberwall {
namespace {

void SetCount(const ember::Ref<ember::ui::Label>& label, int left, int perDay) {
  if (ember::ui::Label* live = label.Get())
    live->SetText(FillArguments("{0}/{1}", {std::to_string(left), std::to_string(perDay)}));
}

}  // namespace

ModeDailyPlays::ModeDailyPlays(ember::Ref<ember::Object> owner, std::string adPlacement, Side side)
    : owner_(owner), adPlacement_(std::move(adPlacement)), side_(std::move(side)) {}

void ModeDailyPlays::Show(const View& view, bool buttonsShown) {
  std::unique_ptr<DailyPlays> plays = side_.plays();
  if (!plays) return;
  plays->ResetDaily();
  const bool starting = side_.starting();
  const bool freeOn = plays->HasFreePlay() && plays->FreePerDay() > 0;
  // With 0 of 1 free plays and 2 of 3 ad plays left, the ad button is live and its count reads
  // 2/3. With 0 of 3 it stays visible but dead, and the countdown shows. A table with no ad plays
  // gives neither button nor countdown.
  const bool adsShown = !freeOn && plays->AdsPerDay() >= 1;
  const bool adsLeft = plays->HasAdsPlay();
  const bool adsOn = adsShown && adsLeft;
  const bool exhausted = adsShown && !adsLeft;
  // With a free play and 2 ad plays left, the count shows only if `adsCountWithFree` is set, since
  // `adsOn` is false then.
  const bool adsCountShown = view.adsCountWithFree ? adsLeft : adsOn;
  SetShown(view.freePlay, freeOn && buttonsShown);
  SetInteractable(view.freePlay, freeOn && !starting);
  SetShown(view.adsPlay, adsShown && buttonsShown);
  SetInteractable(view.adsPlay, adsOn && !starting);
  SetCount(view.freeCount, plays->FreeLeft(), plays->FreePerDay());
  SetShown(view.adsCount, adsCountShown);
  SetCount(view.adsCount, plays->AdsLeft(), plays->AdsPerDay());
  SetShown(view.adsEnough, adsCountShown);
  SetShown(view.adsNotEnough, exhausted);
  SetShown(view.adsRestoreTime, exhausted);
  ShowRestoreTime(view.adsRestoreTime.Get());
}

void ModeDailyPlays::OnNewUtcDay() {
  std::unique_ptr<DailyPlays> plays = side_.plays();
  if (plays && plays->ResetDaily()) {
    if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData("OnNewUtcDay");
  }
  side_.refresh();
}

void ModeDailyPlays::OnClickFreePlay() {
  if (side_.starting()) return;
  std::unique_ptr<DailyPlays> plays = side_.plays();
  if (!plays) return;
  plays->ResetDaily();
  // The refill just above may have changed what the button stands for, so the choice is made from
  // the counters, not from what was on screen.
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
  // A free play goes before an ad: if the refill brought one back, no ad is shown and the buttons
  // are redrawn.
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
    // Read again because the counters may have changed while the ad was up; with no ad play left,
    // neither the quests nor the run hear of it.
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
  // Starts at 0, so the first tick draws at once. After that, ticks of 0.25 redraw on every fourth
  // one. Setting 1 instead of adding it means a long frame causes one redraw, not several.
  untilTick_ = 1;
  ShowRestoreTime(restoreTime);
}

void ModeDailyPlays::ShowRestoreTime(ember::ui::Label* restoreTime) {
  if (!restoreTime || !restoreTime->GetNode().ActiveInHierarchy()) return;
  restoreTime->SetText(TimeHelperUtc::FormatCountdown(TimeManagerUTC::UntilNextDay()));
}

}  // namespace emberwall
