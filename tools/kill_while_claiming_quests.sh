#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while the player claims on the quest screen: a daily quest's
# points, the first daily chest, the weekly quest and its chest, an achievement step. Every round starts
# again from the same ready save. After each kill the save must hold each claim whole or not at all: the
# points only with the quest marked claimed, a chest marked paid only with its gold in the wallet, an
# achievement step only with its gems, and nothing paid twice.
# The driver plays faster than the clock on the wall: a round takes about a second, so the kills fall in it.
# Usage: tools/kill_while_claiming_quests.sh [KILLS] (default 100); run after ./run --build or ./test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/kill_common.sh" 100 "$@"
ready="$ROOT/tests/play/saves/quests_ready.json"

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
  echo "wait 5"
} >"$work/claim.play"

# What the save holds against the ready save: "claims problem", claims being how many of the five reached
# the file and problem "ok" or what is wrong; or "unreadable".
state() {
  python3 - "$ready" "$save" <<'PY'
import json, sys
try:
    ready, data = (json.load(open(path)) for path in sys.argv[1:3])

    def amount(save, kind):  # kind: 1 gold, 2 gems; a written save keys them by text and wraps the amount
        for item in save["ResourceData"]["gameResources"]:
            if item.get("ResourceType") == kind or item.get("StackKey") == ("RES:Gold", "RES:Gem")[kind - 1]:
                value = item["Amount"].get("Value", item["Amount"])
                return value["v"] * 1000 ** value["m"]
        raise KeyError(f"no resource {kind}")

    daily, weekly = data["DailyQuestData"], data["WeeklyQuestData"]
    points = lambda board: board["point"]["Value"] if isinstance(board["point"], dict) else board["point"]
    daily_quest = daily["dailyQuestDataList"][0]["status"] == 3
    weekly_quest = weekly["weeklyQuestDataList"][0]["status"] == 3
    daily_chest = daily["progressSteps"][0]["rewardStatus"] == 1
    weekly_chest = weekly["progressSteps"][0]["rewardStatus"] == 1
    step = data["AchievementData"]["achievements"][3]["step"] >= 1
    problems = []
    if points(daily) != points(ready["DailyQuestData"]) + 20 * daily_quest:
        problems.append(f"daily points {points(daily)} with the quest claimed {daily_quest}")
    if points(weekly) != points(ready["WeeklyQuestData"]) + 20 * weekly_quest:
        problems.append(f"weekly points {points(weekly)} with the quest claimed {weekly_quest}")
    if (daily_chest and not daily_quest) or (weekly_chest and not weekly_quest):
        problems.append("a chest paid before its points")
    gold = round(amount(data, 1) - amount(ready, 1))
    if gold != 1000 * daily_chest + 5000 * weekly_chest:
        problems.append(f"{gold} gold gained, chests paid {daily_chest} {weekly_chest}")
    gems = round(amount(data, 2) - amount(ready, 2))
    if gems != 20 * step:
        problems.append(f"{gems} gems gained, achievement step paid {step}")
    claims = sum((daily_quest, daily_chest, weekly_quest, weekly_chest, step))
    print(claims, "ok" if not problems else "; ".join(problems).replace(" ", "_"))
except Exception as error:
    print("unreadable", str(error).replace(" ", "_"))
PY
}

failed=0
partial=0  # kills that left some claims on file but not all: the ones that came while claiming
whole=0    # kills after every claim was on file
for i in $(seq "$kills"); do
  cp "$ready" "$save"
  "$playtest" --data-dir "$data" "$work/claim.play" >/dev/null 2>&1 &
  pid=$!
  kill_within 0.2 0.9 "$pid"
  wait "$pid" 2>/dev/null || true
  read -r claims problem <<<"$(state)"
  if [[ "$claims" == unreadable ]]; then
    echo "kill $i: the save is cut ($problem)" >&2
    failed=$((failed + 1))
    continue
  fi
  ((claims > 0 && claims < 5)) && partial=$((partial + 1))
  ((claims == 5)) && whole=$((whole + 1))
  if [[ "$problem" != ok ]]; then
    echo "kill $i: $claims claims on file, but ${problem//_/ }" >&2
    failed=$((failed + 1))
  fi
done
echo "$((kills - failed)) passed, $failed failed ($partial kills while claiming, $whole after the last claim)"
((failed == 0))
