#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments of a game mode's run and of its result, then starts it again on
# the same data folder and checks the save. A round plays, from the mode's save, by taps from the lobby into
# the mode, its run by autoplay to the result and the result's continue: the blood path's stage 1 on its free
# play (tests/saves/midgame.json), the boss raid's stage 1 on a free play (endgame.json), the golden dwarf's
# and the spell caster's gate 1 (midgame.json), and a climb of the infinity tower
# (tests/play/saves/tower_ready.json). One clean round, never killed, gives what a round pays. After each
# kill, and again after the game has started on that save and reached the lobby, the save must hold either
# nothing of the round's pay or all of it, exactly once, and the mode's progress only with it (the stage won,
# the raid's best damage, the gate passed); a play may be taken without its pay (a run cut short keeps its
# play taken), never twice. The tower pays nothing: its record may climb floor by floor up to the clean
# round's, no holding changes, and its ticket stays.
# Usage: tools/kill_in_modes.sh [MODE] [KILLS]: MODE path, raid, dwarf, caster, tower or all (the default,
# the kills shared out over the five); KILLS default 10 a mode. A mode whose clean round pays nothing (all
# but the tower pay) fails: its kills would test nothing. Run after ./run --build or ./test; it prints
# `N passed, N failed` for each mode, with how many kills came after the pay was on file.
set -euo pipefail
mode="${1:-all}"
shift || true
source "$(dirname "${BASH_SOURCE[0]}")/kill_common.sh" 10 "$@"
saves="$ROOT/tests/saves"

# From the lobby (the save in place) into the mode, the run and its result's continue.
round_script() {  # MODE
  echo "until SceneLobby/Lobby/Main/CanvasResource/topBar/gold/amount 15"
  echo "until CanvasHome/tabLobby 10"
  echo "wait 8"
  echo "tap-if CanvasUnlockFeature/btnClose"
  echo "tap CanvasMainMenu/btnDungeon"
  case "$1" in
    path)
      echo "until CanvasDungeon/bloodPath/btnSelect 3"
      echo "tap CanvasDungeon/bloodPath/btnSelect"
      echo "until CanvasBloodPath/stage1/btnSelect 3"
      echo "tap CanvasBloodPath/stage1/btnSelect"
      echo "until CanvasBloodPathInfo/btnFreePlay 3"
      echo "tap CanvasBloodPathInfo/btnFreePlay"
      ;;
    raid)
      echo "until CanvasDungeon/bossRaid/btnSelect 3"
      echo "tap CanvasDungeon/bossRaid/btnSelect"
      echo "until CanvasBossRaid/btnFreePlay 3"
      echo "wait 1"
      echo "tap CanvasBossRaid/btnFreePlay"
      echo "until SceneGamePlay/BossRaidLevelManager 15"
      echo "until CanvasSelectLegion/btnConfirm 15"
      echo "run-resource Coin 3000"
      ;;
    dwarf | caster)
      local banner=goldenDwarf screen=CanvasGoldenDwarfWarehouse
      [[ "$1" == caster ]] && banner=spellCaster screen=CanvasSpellCasterArchives
      echo "until CanvasDungeon/tabDaily/hit 3"
      echo "tap CanvasDungeon/tabDaily/hit"
      echo "until CanvasDungeon/$banner/btnSelect 3"
      echo "tap CanvasDungeon/$banner/btnSelect"
      echo "until $screen/goChallenge/btnChallenge 3"
      echo "tap $screen/goChallenge/btnChallenge"
      ;;
    tower)
      echo "until CanvasDungeon/infinityTower/btnSelect 3"
      echo "tap CanvasDungeon/infinityTower/btnSelect"
      echo "until CanvasInfinityTower/panel/btnPlay 3"
      echo "tap CanvasInfinityTower/panel/btnPlay"
      ;;
  esac
  echo "until SceneGamePlay/GamePlay/MapBounds 15"
  # The tower is climbed by an idle board, which falls within some floors.
  if [[ "$1" == tower ]]; then echo "autoplay --idle 1500"; else echo "autoplay 1500"; fi
  echo "wait 4"
  for button in buttons/btnContinue buttonsNoX2/btnContinueNoX2; do
    echo "tap-if CanvasWin/$button"
    echo "tap-if CanvasLose/$button"
  done
  echo "wait 5"
}
# The game started again on the save: it must reach the lobby, which settles anything pending.
{
  echo "until SceneLobby/Lobby/Main/CanvasResource/topBar/gold/amount 15"
  echo "until CanvasHome/tabLobby 10"
  echo "wait 3"
} >"$work/again.play"

base_save() {  # MODE OUT
  case "$1" in
    dwarf | caster) cp "$saves/midgame.json" "$2" ;;
    path)
      # The day's plays as the first look of the day leaves them, so that a refill is never taken for a play.
      python3 - "$saves/midgame.json" "$2" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
data["BloodPathData"].update(lastDailyPlayDayIndex=20454, freePlayRemaining=1, adsPlayRemaining=3)
json.dump(data, open(sys.argv[2], "w"))
PY
      ;;
    raid) cp "$saves/endgame.json" "$2" ;;
    tower) cp "$ROOT/tests/play/saves/tower_ready.json" "$2" ;;
  esac
}

# What a save holds of a mode: a JSON line of its holdings above 0 (Energy, which refills by the clock, left out), the
# mode's progress and its plays; "none" or "unreadable" when there is no whole save.
holding() {  # MODE SAVE
  python3 - "$1" "$2" <<'PY'
import json, os, sys
from kill_common import amount, plain
mode, path = sys.argv[1], sys.argv[2]
if not os.path.exists(path):
    print("none"); sys.exit(0)
try:
    data = json.load(open(path))
except Exception:
    print("unreadable"); sys.exit(0)
held = {}
for item in data["ResourceData"]["gameResources"]:
    kind, value = plain(item["ResourceType"]), round(amount(item["Amount"]))
    if kind != 3 and value:
        held[str(kind)] = value
if mode == "path":
    path_data = data["BloodPathData"]
    progress = plain(path_data["chapters"][0]["subChapters"][0]["isFinishedFirstTime"])
    plays = [plain(path_data["freePlayRemaining"]), plain(path_data["adsPlayRemaining"])]
elif mode == "raid":
    raid = data["BossRaidData"]
    progress = plain(raid["stageSaveData"]["highestDamagePercent"]) if raid.get("stageSaveData") else 0
    plays = [plain(raid["freePlayRemaining"]), plain(raid.get("adsPlayRemaining", 0))]
elif mode in ("dwarf", "caster"):
    gate = data["GoldenDwarfWarehouseData" if mode == "dwarf" else "SpellCasterArchivesData"]
    progress = plain(gate["lastGateId"])
    plays = [plain(gate["bliztChanceRemain"])]
else:
    progress = plain(data["InfinityTowerData"]["bestFloor"])
    plays = []
print(json.dumps({"held": held, "progress": progress, "plays": plays}, sort_keys=True))
PY
}

# "-" when NOW is the base or the paid state (REF) as a whole, else what is wrong; "paid" when it is REF's.
judge() {  # MODE BASE REF NOW
  python3 - "$@" <<'PY'
import json, sys
mode, base, ref, now = sys.argv[1], *[json.loads(a) if a[0] == "{" else a for a in sys.argv[2:]]
if not isinstance(now, dict):
    print(f"the save is {now}"); sys.exit(0)
if mode == "tower":
    faults = []
    if now["held"] != base["held"]:
        faults.append("holdings changed")
    if not base["progress"] <= now["progress"] <= ref["progress"]:
        faults.append(f"record {now['progress']} outside {base['progress']}..{ref['progress']}")
    print(";".join(faults) or ("paid" if now["progress"] > base["progress"] else "-"))
    sys.exit(0)
paid = now["held"] == ref["held"]
if not paid and now["held"] != base["held"]:
    diff = {k: now["held"].get(k, 0) - base["held"].get(k, 0) for k in set(now["held"]) | set(base["held"])}
    print("holdings part-paid or paid twice: " + str({k: v for k, v in diff.items() if v})); sys.exit(0)
# A round that pays nothing may still leave its progress (a raid's best short of any milestone).
unpaid = ref["held"] == base["held"]
if unpaid and now["progress"] not in (base["progress"], ref["progress"]):
    print(f"progress {now['progress']} outside {base['progress']} and {ref['progress']}"); sys.exit(0)
if not unpaid and now["progress"] != (ref if paid else base)["progress"]:
    print(f"progress {now['progress']} with the pay {'on' if paid else 'off'} file"); sys.exit(0)
# A play is taken once at most: between the base's and the clean round's.
for b, r, n in zip(base["plays"], ref["plays"], now["plays"]):
    if not min(b, r) <= n <= max(b, r):
        print(f"plays {now['plays']} outside {base['plays']}..{ref['plays']}"); sys.exit(0)
print("paid" if paid and not unpaid else "-")
PY
}

# The seed a mode's rounds are played with: for the raid one whose clean round takes the boss past a milestone,
# and for the gates one whose clean round wins gate 1 (the midgame board loses it on some draws), so that its
# kills meet a pay that could be lost or paid twice.
seed_of() {  # MODE
  case "$1" in
    raid) echo 2 ;;
    dwarf | caster) echo 4 ;;
    *) echo 1 ;;
  esac
}

run_mode() {  # MODE KILLS
  local m="$1" count="$2"
  round_script "$m" >"$work/$m.play"
  base_save "$m" "$work/$m.base.json"
  local base ref
  base="$(holding "$m" "$work/$m.base.json")"
  # The clean round: what one whole pass pays.
  rm -rf "$data" && mkdir -p "$data" && cp "$work/$m.base.json" "$save"
  local started ended
  started=$(date +%s.%N)
  local seed
  seed="$(seed_of "$m")"
  "$playtest" --seed "$seed" --data-dir "$data" "$work/$m.play" >"$work/$m.clean.log" 2>&1 || {
    echo "$m: the clean round failed (see below)" >&2
    tail -5 "$work/$m.clean.log" >&2
    return 1
  }
  ended=$(date +%s.%N)
  ref="$(holding "$m" "$save")"
  # A round of a paying mode that pays nothing would test no pay at all: say so rather than pass.
  if [[ "$m" != tower ]] && python3 -c 'import json, sys
sys.exit(json.loads(sys.argv[1])["held"] != json.loads(sys.argv[2])["held"])' "$base" "$ref"; then
    echo "$m: the clean round paid nothing (see below), so its kills would test no pay" >&2
    tail -3 "$work/$m.clean.log" >&2
    return 1
  fi
  local span
  span=$(awk -v a="$started" -v b="$ended" 'BEGIN { printf "%.1f", b - a }')
  local failed=0 after_pay=0
  for i in $(seq "$count"); do
    rm -rf "$data" && mkdir -p "$data" && cp "$work/$m.base.json" "$save"
    "$playtest" --seed "$seed" --data-dir "$data" "$work/$m.play" >/dev/null 2>&1 &
    local pid=$!
    # Anywhere in the round, from the lobby to the result's continue.
    kill_within 0.5 "$span" "$pid"
    wait "$pid" 2>/dev/null || true
    local verdict
    verdict="$(judge "$m" "$base" "$ref" "$(holding "$m" "$save")")"
    if [[ "$verdict" == "-" || "$verdict" == paid ]]; then
      [[ "$verdict" == paid ]] && after_pay=$((after_pay + 1))
      "$playtest" --seed "$seed" --data-dir "$data" "$work/again.play" >/dev/null 2>&1 || verdict="the game did not reach the lobby again"
    fi
    if [[ "$verdict" == "-" || "$verdict" == paid ]]; then
      local again
      again="$(judge "$m" "$base" "$ref" "$(holding "$m" "$save")")"
      [[ "$again" == "$verdict" ]] || verdict="started again: ${again/-/nothing paid} after ${verdict/-/nothing paid}"
    fi
    if [[ "$verdict" != "-" && "$verdict" != paid ]]; then
      echo "$m kill $i: $verdict" >&2
      failed=$((failed + 1))
    fi
  done
  local pays
  pays="$(python3 - "$base" "$ref" <<'PY'
import json, sys
base, ref = json.loads(sys.argv[1]), json.loads(sys.argv[2])
gain = {k: v - base["held"].get(k, 0) for k, v in ref["held"].items() if v != base["held"].get(k, 0)}
print(f"{gain or 'nothing'}, progress {base['progress']} to {ref['progress']}")
PY
)"
  echo "$m: $((count - failed)) passed, $failed failed ($after_pay kills after the pay was on file;" \
    "a round of ${span} s pays $pays)"
  ((failed == 0))
}

status=0
if [[ "$mode" == all ]]; then
  for m in path raid dwarf caster tower; do run_mode "$m" "$kills" || status=1; done
else
  run_mode "$mode" "$kills" || status=1
fi
exit "$status"
