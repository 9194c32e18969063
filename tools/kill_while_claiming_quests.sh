#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while the player claims. Rounds take turns between two
# ready saves: on the first, the quest screen (a daily quest's points, the first daily chest, the weekly
# quest and its chest, an achievement step) and then the seven-day calendar's day; on the second, two wave
# rewards of the first stage. Every round starts again from its ready save. After each kill the save must
# hold each claim whole or not at all: the points only with the quest marked claimed, a chest marked paid
# only with its gold in the wallet, an achievement step only with its gems, the calendar's day only with its
# gold, a wave marked claimed only with its gold and experience, and nothing paid twice.
# The driver plays faster than the clock on the wall: a round takes a second or two, so the kills fall in it.
# Usage: tools/kill_while_claiming_quests.sh [KILLS] (default 100); run after ./run --build or ./test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/kill_common.sh" 100 "$@"
quests_ready="$ROOT/tests/play/saves/quests_ready.json"
crown_ready="$ROOT/tests/play/saves/crown_ready.json"
waves_ready="$work/waves_ready.json"

# The claims, as a player taps them; each claim's recap is tapped away when it shows.
{
  echo "until CanvasMainMenu/feature/goQuest/btnQuest 15"
  echo "wait 0.5"
  echo "tap CanvasMainMenu/feature/goQuest/btnQuest"
  echo "until CanvasQuest/panel 2"
  echo "wait 0.3"
  for tab in tabDaily tabWeekly; do
    echo "tap CanvasQuest/$tab/hit"
    echo "wait 0.3"
    echo "tap CanvasQuest/quest1/btnClaim"
    echo "wait 0.3"
    echo "tap CanvasQuest/milestone20/btnClaim"
    echo "wait 0.5"
    echo "tap-if CanvasRewardRecap/txtTapToContinue"
    echo "wait 0.3"
  done
  echo "tap CanvasQuest/tabAchievement/hit"
  echo "wait 0.3"
  echo "tap CanvasQuest/achievement4/btnClaim"
  echo "wait 0.5"
  echo "tap-if CanvasRewardRecap/txtTapToContinue"
  echo "wait 0.3"
  echo "tap CanvasQuest/panel/header/btnClose"
  echo "wait 0.3"
  echo "tap CanvasMainMenu/feature/goDaily7/btnDaily7"
  echo "until CanvasDailyLogin/panel 2"
  echo "wait 0.3"
  echo "tap CanvasDailyLogin/btnClaim"
  echo "wait 0.5"
  echo "tap-if CanvasRewardRecap/txtTapToContinue"
  echo "wait 5"
} >"$work/quests.play"

# The wave rewards. Their save greets with a level-up and a feature: one round without a kill takes them and
# leaves the ready save of the wave rounds.
{
  echo "until CanvasLevelUp/btnClose 15"
  echo "wait 3"
  echo "tap CanvasLevelUp/btnClose"
  echo "until CanvasUnlockFeature/txtName 10"
  echo "tap CanvasUnlockFeature/btnClose"
  echo "wait 3"
} >"$work/greet.play"
cp "$crown_ready" "$save"
"$playtest" --data-dir "$data" "$work/greet.play" >/dev/null 2>&1
cp "$save" "$waves_ready"
{
  echo "until CanvasMainMenu/goWaveReward/btnChapterReward 15"
  echo "wait 0.5"
  echo "tap CanvasMainMenu/goWaveReward/btnChapterReward"
  echo "until CanvasCampaignWaveReward/panel 2"
  echo "wait 0.5"
  for wave in 3 5; do
    echo "tap CanvasCampaignWaveReward/wave_1_1_$wave/btnClaim"
    echo "wait 0.5"
    echo "tap-if CanvasRewardRecap/txtTapToContinue"
    echo "wait 0.5"
  done
  echo "wait 5"
} >"$work/waves.play"

# What the save holds against the ready save of the round's kind: "claims all problem", claims being how
# many of the round's `all` claims reached the file and problem "ok" or what is wrong; or "unreadable".
state() {  # KIND READY
  python3 - "$1" "$2" "$save" <<'PY'
import json, sys
try:
    kind = sys.argv[1]
    ready, data = (json.load(open(path)) for path in sys.argv[2:4])

    def amount(save, kind):  # kind: 1 gold, 2 gems; a written save keys them by text and wraps the amount
        for item in save["ResourceData"]["gameResources"]:
            if item.get("ResourceType") == kind or item.get("StackKey") == ("RES:Gold", "RES:Gem")[kind - 1]:
                value = item["Amount"].get("Value", item["Amount"])
                return value["v"] * 1000 ** value["m"]
        raise KeyError(f"no resource {kind}")

    def plain(value):  # a written save wraps a live value
        return value["Value"] if isinstance(value, dict) else value

    problems = []
    gold = round(amount(data, 1) - amount(ready, 1))
    if kind == "waves":
        # Stage 1-1's waves 3 (375 gold) and 5 (625 gold and 62 experience).
        stage = next(c for c in data["CampaignData"]["UserChapterDataList"] if c.get("id") == 1)["subChapters"][0]
        claimed = {p["id"] for p in stage.get("campaignWaveRewardProgresses", [])
                   if p["type"] == 1 and p["status"] == 1}
        if claimed - {3, 5}:
            problems.append(f"waves {sorted(claimed)} claimed")
        if gold != 375 * (3 in claimed) + 625 * (5 in claimed):
            problems.append(f"{gold} gold gained, waves claimed {sorted(claimed)}")
        exp = plain(data["ProfileData"]["currentExp"]) - plain(ready["ProfileData"]["currentExp"])
        if exp != 62 * (5 in claimed):
            problems.append(f"{exp} experience gained, waves claimed {sorted(claimed)}")
        print(len(claimed), 2, "ok" if not problems else "; ".join(problems).replace(" ", "_"))
        sys.exit(0)

    daily, weekly = data["DailyQuestData"], data["WeeklyQuestData"]
    points = lambda board: board["point"]["Value"] if isinstance(board["point"], dict) else board["point"]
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
    gems = round(amount(data, 2) - amount(ready, 2))
    if gems != 20 * step:
        problems.append(f"{gems} gems gained, achievement step paid {step}")
    claims = sum((daily_quest, daily_chest, weekly_quest, weekly_chest, step, calendar))
    print(claims, 6, "ok" if not problems else "; ".join(problems).replace(" ", "_"))
except Exception as error:
    print("unreadable", 0, str(error).replace(" ", "_"))
PY
}

failed=0
partial=0  # kills that left some claims of their round on file but not all: the ones that came while claiming
whole=0    # kills after every claim of the round was on file
rounds_quests=0
rounds_waves=0
for i in $(seq "$kills"); do
  if ((i % 2)); then
    kind=quests ready="$quests_ready" low=0.75 span=0.45
    rounds_quests=$((rounds_quests + 1))
  else
    kind=waves ready="$waves_ready" low=0.75 span=0.45
    rounds_waves=$((rounds_waves + 1))
  fi
  cp "$ready" "$save"
  "$playtest" --data-dir "$data" "$work/$kind.play" >/dev/null 2>&1 &
  pid=$!
  kill_within "$low" "$span" "$pid"
  wait "$pid" 2>/dev/null || true
  read -r claims all problem <<<"$(state "$kind" "$ready")"
  if [[ "$claims" == unreadable ]]; then
    echo "kill $i ($kind): the save is cut ($problem)" >&2
    failed=$((failed + 1))
    continue
  fi
  ((claims > 0 && claims < all)) && partial=$((partial + 1))
  ((claims == all)) && whole=$((whole + 1))
  if [[ "$problem" != ok ]]; then
    echo "kill $i ($kind): $claims of $all claims on file, but ${problem//_/ }" >&2
    failed=$((failed + 1))
  fi
done
echo "$((kills - failed)) passed, $failed failed ($rounds_quests quest and calendar rounds, $rounds_waves wave rounds;" \
  "$partial kills while claiming, $whole after the last claim)"
((failed == 0))
