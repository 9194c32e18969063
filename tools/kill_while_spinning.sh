#!/usr/bin/env bash
# Kills the game with SIGKILL while the player spins the lucky wheel (single spins and ten-spins, the pop-ups
# tapped away) and claims its first chest, each kill aimed at one of the spins or the chest
# (tools/kill_common.sh), then checks the save. Every round starts from
# the same save: the wheel open, a period running, 30 Compass, no spins. After each kill the save must hold
# every spin paid exactly once (the Compass spent is 1 a spin and 9 a ten-spin, for the spins counted), every
# prize of a counted spin in the wallet and no other, and the chest claimed only past 10 spins with its gold.
# Usage: tools/kill_while_spinning.sh [KILLS] (default 60); run after ./run --build or ./test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/kill_common.sh" 60 "$@"
base="$work/base.json"

python3 - "$ROOT/tests/play/saves/lucky_wheel_ready.json" "$base" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
# A period that runs a week from the playtest's date, no spins yet. The energy is full, so none comes back by
# itself and every 10 more is a prize.
data["LWNewData"] = {"eventEndUtcTicks": 639034272000000000, "eventSpinCount": 0,
                     "eventRewardClaimCountDayIndex": 20454, "claimedMilestones": [], "eventRewardClaimCounts": []}
json.dump(data, open(sys.argv[2], "w"))
PY

# The spinning: into the wheel, three single spins, a ten-spin, the chest, then more spins to the end.
{
  echo "until Startup/CanvasStartupLoading/barHolder 5"
  echo "until SceneLobby/Lobby/Main/CanvasResource/topBar/gold/amount 15"
  echo "until CanvasMainMenu/feature/goLuckyWheel/btnLuckyWheel 10"
  echo "wait 1"
  echo "tap CanvasMainMenu/feature/goLuckyWheel/btnLuckyWheel"
  echo "until CanvasLuckyWheelNew/screen/content/buttons/btnSpin 5"
  echo "wait 0.2"
  spin() {
    claim "CanvasLuckyWheelNew/screen/content/buttons/$1" CanvasLuckyWheelNew/screen
    tap_recap 8
    echo "wait 0.2"
  }
  for _ in 1 2 3; do spin btnSpin; done
  spin btnSpinTenTimes
  claim CanvasLuckyWheelNew/screen/content/milestones/row/milestone10/btnClaim CanvasLuckyWheelNew/screen
  tap_recap 3
  echo "wait 0.2"
  for _ in 1 2 3 4 5 6; do spin btnSpin; done
  spin btnSpinTenTimes
} >"$work/spin.play"

table="$ROOT/assets/tables/LWNewGlobalDataConfig.json"
# What the save holds: "SPINS FAULT", or "unreadable" (tools/kill_common.sh).
state() {
  python3 - "$save" "$base" "$table" <<'PY'
import json, sys
from kill_common import gained
try:
    data, base, table = (json.load(open(p)) for p in sys.argv[1:4])
    delta = gained(data, base)
    wheel = data["LWNewData"]
    spins = wheel["eventSpinCount"]
    faults = []
    spent = -delta["Compass"]
    tens = spins - spent
    singles = spins - 10 * tens
    if tens < 0 or singles < 0:
        faults.append(f"compass {spent} for {spins} spins")
    chest = 10 in wheel["claimedMilestones"]
    if chest and spins < 10:
        faults.append("chest before 10 spins")
    gold = delta["Gold"] - (10000 if chest else 0)
    # Every way the prizes of the counted spins can add up to the wallet's gains.
    cells = {}
    for cell in table["rewards"]:
        cells.setdefault(cell["resource"]["ResourceType"], []).append(cell["resource"]["Amount"])
    def counts(amounts, total):
        found = set()
        def walk(i, left, n):
            if left == 0:
                found.add(n)
                return
            if i == len(amounts) or left < 0:
                return
            for k in range(left // amounts[i] + 1):
                walk(i + 1, left - k * amounts[i], n + k)
        walk(0, total, 0)
        return found
    possible = {0}
    for kind, amounts in cells.items():
        gain = gold if kind == "Gold" else delta[kind]
        ways = counts(sorted(amounts, reverse=True), gain) if gain >= 0 else set()
        possible = {a + b for a in possible for b in ways}
    if spins not in possible:
        faults.append(f"wallet gains {delta} are no {spins} prizes")
    print(spins, "; ".join(faults) or "-")
except Exception as error:
    print("unreadable", error)
PY
}

aimed_kills "$work/spin.play" "$base"
