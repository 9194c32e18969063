#!/usr/bin/env bash
# Kills the game with SIGKILL inside the lobby's reward claims, one kind a run (TARGET), each round from the
# kind's ready save and each kill aimed at one of the round's claims (tools/kill_common.sh):
#   quests      the quest screen (a daily quest's points, the first daily chest, the weekly quest and its
#               chest, an achievement step), then the seven-day calendar's day
#   waves       two wave rewards of the first stage
#   calendar3   the three-day calendar's first day, then the same day again after the ad
#   calendar28  the twenty-eight-day calendar's first day, then again after the ad
#   codex       an enemy's first-discovery reward, then another enemy's first kill step on its info screen
#   crown       the crown rewards, five crown counts in one claim
#   recon       the recon stash three hours on, then a quick recon for an ad
# After each kill the save must hold each claim whole or not at all and nothing twice. For quests and waves
# that is checked claim by claim: the points only with the quest marked claimed, a chest marked paid only
# with its gold in the wallet, an achievement step only with its gems, the calendar's day only with its
# gold, a wave marked claimed only with its gold and experience. For the others the save's record of the
# claims must be one that a round without a kill wrote, with that save's wallet to the unit; no holding may
# be below 0. Then the game started again must reach the lobby with that save.
# Usage: tools/kill_while_claiming_rewards.sh TARGET [KILLS] (default 40); run after ./run --build or ./test.
set -euo pipefail
target="${1:-}"
source "$(dirname "${BASH_SOURCE[0]}")/kill_common.sh" 40 "${@:2}"
saves="$ROOT/tests/play/saves"

# A ready save that greets with level 2 and the features it and the last win open (the artifacts, then the
# crown missions), played once without a kill, then started again for level 2's artifacts lesson, which the
# lobby's next pass brings: the save it leaves starts in a quiet lobby.
greet() {  # SAVE OUT
  {
    echo "until CanvasLevelUp/btnClose 15"
    echo "wait 3"
    echo "tap CanvasLevelUp/btnClose"
    echo "until CanvasUnlockFeature/txtName 10"
    echo "tap CanvasUnlockFeature/btnClose"
    echo "wait 0.5"
    echo "until CanvasUnlockFeature/txtName 5"
    echo "tap CanvasUnlockFeature/btnClose"
    echo "wait 3"
    echo "restart"
    echo "include $ROOT/tests/play/lesson_artifacts.play"
    echo "wait 3"
  } >"$work/greet.play"
  cp "$1" "$save"
  "$playtest" --data-dir "$data" "$work/greet.play" >/dev/null 2>&1
  cp "$save" "$2"
}

recap() {  # SECONDS: the claim's recap, tapped away, and the level-up its experience may bring
  tap_recap "$1"
  echo "wait 3.5"
  echo "tap-if CanvasLevelUp/btnClose"
  echo "wait 0.5"
}

lobby() {  # NODE: the lobby, until NODE shows and the map's opening glide has let go of the taps
  echo "until $1 15"
  echo "wait 6"
}

base="$work/base.json"
sections=()
case "$target" in
  quests)
    cp "$saves/quests_ready.json" "$base"
    {
      lobby CanvasMainMenu/feature/goQuest/btnQuest
      echo "tap CanvasMainMenu/feature/goQuest/btnQuest"
      echo "until CanvasQuest/panel 2"
      echo "wait 0.3"
      for tab in tabDaily tabWeekly; do
        echo "tap CanvasQuest/$tab/hit"
        echo "wait 0.3"
        claim CanvasQuest/quest1/btnClaim CanvasQuest/panel
        echo "wait 0.3"
        claim CanvasQuest/milestone20/btnClaim CanvasQuest/panel
        recap 2
      done
      echo "tap CanvasQuest/tabAchievement/hit"
      echo "wait 0.3"
      claim CanvasQuest/achievement4/btnClaim CanvasQuest/panel
      recap 2
      echo "tap CanvasQuest/panel/header/btnClose"
      echo "wait 0.3"
      echo "tap CanvasMainMenu/feature/goDaily7/btnDaily7"
      echo "until CanvasDailyLogin/panel 2"
      echo "wait 0.3"
      claim CanvasDailyLogin/btnClaim CanvasDailyLogin/panel
      recap 2
      echo "wait 3"
    } >"$work/round.play"
    ;;
  waves)
    greet "$saves/crown_ready.json" "$base"
    {
      lobby CanvasMainMenu/goWaveReward/btnChapterReward
      echo "tap CanvasMainMenu/goWaveReward/btnChapterReward"
      echo "until CanvasCampaignWaveReward/panel 2"
      echo "wait 0.5"
      for wave in 3 5; do
        claim "CanvasCampaignWaveReward/wave_1_1_$wave/btnClaim" CanvasCampaignWaveReward/panel
        recap 2
      done
      echo "wait 3"
    } >"$work/round.play"
    ;;
  calendar3 | calendar28)
    cp "$saves/quests_ready.json" "$base"
    days=${target#calendar}
    screen="CanvasDaily${days}Login"
    sections=("/UserDailyLogin${days}Data")
    {
      lobby "CanvasMainMenu/feature/goDaily$days/btnDaily$days"
      echo "tap CanvasMainMenu/feature/goDaily$days/btnDaily$days"
      echo "until $screen/panel 2"
      echo "wait 1"
      claim "$screen/btnClaim" "$screen/panel"
      recap 2
      echo "wait 1"
      claim "$screen/btnClaimX2" "$screen/panel"
      recap 3
      echo "wait 3"
    } >"$work/round.play"
    ;;
  codex)
    greet "$saves/codex_ready.json" "$base"
    sections=(/EnemyCodexData)
    {
      lobby CanvasMainMenu/feature/goEnemyCodex/btnEnemyCodex
      echo "tap CanvasMainMenu/feature/goEnemyCodex/btnEnemyCodex"
      echo "until CanvasEnemyCodexNew/panel 2"
      echo "wait 1"
      claim CanvasEnemyCodexNew/goblin_archer/btnSelect CanvasEnemyCodexNew/panel
      recap 2
      echo "tap CanvasEnemyCodexNew/goblin_walker/btnSelect"
      echo "until CanvasEnemyInfo/panel 2"
      echo "wait 0.5"
      claim CanvasEnemyInfo/btnClaim CanvasEnemyInfo/panel
      recap 2
      echo "wait 3"
    } >"$work/round.play"
    ;;
  crown)
    greet "$saves/crown_ready.json" "$base"
    sections=(/CampaignData/ClaimedCrowns)
    {
      lobby CanvasMainMenu/btnCrown
      echo "tap CanvasMainMenu/btnCrown"
      echo "until CanvasSelectChapter/panel/scrollRect/list/entry1_1 5"
      echo "wait 0.5"
      echo "tap CanvasSelectChapter/imgBgReward"
      echo "until CanvasCrownMissionReward/panel 2"
      echo "wait 1"
      claim CanvasCrownMissionReward/crown1/btnClaim CanvasCrownMissionReward/panel
      recap 2
      echo "wait 3"
    } >"$work/round.play"
    ;;
  recon)
    cp "$saves/recon_ready.json" "$base"
    sections=(/ReconData/ReconStartTime /ReconData/GameResources /ReconData/QuickReconAdsRemaining)
    {
      lobby CanvasMainMenu/goRecon/btnRecon
      echo "clock +3h"
      echo "wait 2"
      echo "tap CanvasMainMenu/goRecon/btnRecon"
      echo "until CanvasReconReward/panel 2"
      echo "wait 0.5"
      claim CanvasReconReward/btnClaim CanvasReconReward/panel
      recap 2
      echo "tap CanvasReconReward/btnQuickRecon"
      echo "until CanvasQuickRecon/panel 2"
      echo "wait 0.5"
      claim CanvasQuickRecon/btnReconAds CanvasQuickRecon/panel
      recap 3
      echo "wait 3"
    } >"$work/round.play"
    ;;
  *)
    echo "usage: $0 quests|waves|calendar3|calendar28|codex|crown|recon [KILLS]" >&2
    exit 2
    ;;
esac

# What the save holds against the base, as "SUMMARY FAULT" (tools/kill_common.sh).
state() {
  python3 - "$target" "$base" "$save" "$plan" "${sections[@]}" <<'PY'
import json, os, sys
from kill_common import gained, negative, plain, written
try:
    kind, base, path, plan, *sections = sys.argv[1:]
    ready, data = json.load(open(base)), json.load(open(path))
    if sections:
        print(written(data, plan, sections))
        sys.exit(0)
    problems = [f"holdings below 0: {negative(data)}"] if negative(data) else []
    levels = json.load(open(os.path.join(os.environ["EMBERWALL_ASSETS"], "tables",
                                         "UserProfileGlobalDataConfig.json")))["userLevelDataConfigs"]
    # All the experience a profile has earned: its level's thresholds passed, and what it holds toward the next.
    def experience(save):
        profile = save["ProfileData"]
        level = plain(profile["level"])
        return sum(row["expRequire"] for row in levels if row["level"] < level) + plain(profile["currentExp"])
    gains = gained(data, ready)
    gold = gains["Gold"]
    if kind == "waves":
        # Stage 1-1's waves 3 (375 gold) and 5 (625 gold and 62 experience).
        stage = next(c for c in data["CampaignData"]["UserChapterDataList"] if c.get("id") == 1)["subChapters"][0]
        claimed = {p["id"] for p in stage.get("campaignWaveRewardProgresses", [])
                   if p["type"] == 1 and p["status"] == 1}
        if claimed - {3, 5}:
            problems.append(f"waves {sorted(claimed)} claimed")
        if gold != 375 * (3 in claimed) + 625 * (5 in claimed):
            problems.append(f"{gold} gold gained, waves claimed {sorted(claimed)}")
        exp = experience(data) - experience(ready)
        if exp != 62 * (5 in claimed):
            problems.append(f"{exp} experience gained, waves claimed {sorted(claimed)}")
        print(f"{len(claimed)}/2", "; ".join(problems) or "-")
        sys.exit(0)
    daily, weekly = data["DailyQuestData"], data["WeeklyQuestData"]
    points = lambda board: plain(board["point"])
    daily_quest = daily["dailyQuestDataList"][0]["status"] == 3
    weekly_quest = weekly["weeklyQuestDataList"][0]["status"] == 3
    daily_chest = daily["progressSteps"][0]["rewardStatus"] == 1
    weekly_chest = weekly["progressSteps"][0]["rewardStatus"] == 1
    step = data["AchievementData"]["achievements"][3]["step"] >= 1
    calendar = len(data["UserDailyLogin7Data"]["claimedDays"])
    if calendar > 1:
        problems.append(f"the calendar's day claimed {calendar} times")
    if points(daily) != points(ready["DailyQuestData"]) + 20 * daily_quest:
        problems.append(f"daily points {points(daily)} with the quest claimed {daily_quest}")
    if points(weekly) != points(ready["WeeklyQuestData"]) + 20 * weekly_quest:
        problems.append(f"weekly points {points(weekly)} with the quest claimed {weekly_quest}")
    if (daily_chest and not daily_quest) or (weekly_chest and not weekly_quest):
        problems.append("a chest paid before its points")
    # The calendar's first day pays 1000 gold, as the first daily chest does.
    if gold != 1000 * daily_chest + 5000 * weekly_chest + 1000 * calendar:
        problems.append(f"{gold} gold gained, chests paid {daily_chest} {weekly_chest}, calendar days {calendar}")
    gems = gains["Gem"]
    if gems != 20 * step:
        problems.append(f"{gems} gems gained, achievement step paid {step}")
    claims = sum((daily_quest, daily_chest, weekly_quest, weekly_chest, step, calendar))
    print(f"{claims}/6", "; ".join(problems) or "-")
except Exception as error:
    print("unreadable", error)
PY
}

aimed_kills "$work/round.play" "$base"
