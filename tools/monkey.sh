#!/usr/bin/env bash
# Lets the playtest's monkey loose on the real game, from a new player's save and from each save named, over
# several seeds and from several places in the game, and prints a table: whether every run held (no error the
# game or a sanitizer reported, no screen that stopped answering, the save readable after a restart, nothing
# granted twice) and the lowest balance the save held.
# Not part of ./test; run after ./test --sanitize (or ./run --build for the release build).
# Usage: [START=PLACE,...] [ROTATE=1] tools/monkey.sh [ACTIONS] [SEEDS] [SAVE...]
#   ACTIONS  the monkey's actions a run (default 5000); SEEDS seeds 1 to SEEDS (default 10; FIRST_SEED=N
#   starts at N instead, to go on where an earlier run stopped).
#   SAVE     a save file, or "new" for a new player (default: new and tests/saves/midgame.json when it is there).
#            A new player always starts in the first gameplay tutorial, once its guide has spoken.
#   START    where a save's monkey starts, reached by taps from the lobby (default lobby): lobby, hub (the
#            dungeon hub), campaign (a run of the current stage), blood (a run of the blood path's first open
#            stage not yet won), raid (a boss raid),
#            tower (an infinity tower run), golden (the golden dwarf's gate run), spell (the spell caster's gate
#            run), shop. The place must be open in the save; a run that cannot reach it fails, saying so.
#   ROTATE=1 the places take turns over the seeds (seed N starts at the Nth place, round again) instead of
#            every seed starting at every place.
# PLAYTEST picks the driver (default: the sanitize build's when built, else the release's), JOBS how many runs at
# once (default 2). A run during which the content was baked again (a build of the same tree) played on assets
# that changed under it: it does not count, and is played again once.
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
actions="${1:-5000}"
seeds="${2:-10}"
shift $(($# < 2 ? $# : 2))
saves=()
for save in "$@"; do
  if [[ "$save" == new ]]; then saves+=(new); else saves+=("$(realpath "$save")"); fi
done
if ((${#saves[@]} == 0)); then
  saves=(new)
  [[ -f "$ROOT/tests/saves/midgame.json" ]] && saves+=("$ROOT/tests/saves/midgame.json")
fi
IFS=, read -r -a places <<<"${START:-lobby}"
for place in "${places[@]}"; do
  case "$place" in
    lobby | hub | campaign | blood | raid | tower | golden | spell | shop) ;;
    *) echo "monkey: no start place '$place' (lobby, hub, campaign, blood, raid, tower, golden, spell, shop)" >&2; exit 2 ;;
  esac
done
if [[ -z "${PLAYTEST:-}" ]]; then
  PLAYTEST="$ROOT/build/release/playtest"
  [[ -x "$ROOT/build/sanitize/playtest" ]] && PLAYTEST="$ROOT/build/sanitize/playtest"
fi
jobs="${JOBS:-2}"
# A sanitize build may leave the bake to the release build: the baked content is the same, so the content
# baked last is the one played, whichever build baked it (an old bake of one build is the tree of its day).
newest_stamp() { ls -t "$1"/.stamps/*.txt 2>/dev/null | head -1; }
assets="$(dirname "$PLAYTEST")/assets"
release_assets="$ROOT/build/release/assets"
if [[ "$assets" != "$release_assets" && -n "$(newest_stamp "$release_assets")" ]]; then
  own="$(newest_stamp "$assets")"
  [[ -z "$own" || "$(newest_stamp "$release_assets")" -nt "$own" ]] && assets="$release_assets"
fi
export EMBERWALL_ASSETS="${EMBERWALL_ASSETS:-$assets}" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
# The scripts expect English, which a game with no language chosen speaks only on a system that does.
export LC_ALL=C.UTF-8
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$ROOT/tests/play/leaks.supp}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# What the save says after the run, on one line: the lowest amount of any resource it holds, anywhere in it
# (wallet, rewards waiting, run results), and then, tab-separated, what in it shows a grant paid twice:
# a record of claims, purchases or unlocks that names one thing twice, a list of records (heroes, quests,
# stages, wallet entries...) with two for the same thing, or a count of plays or refreshes left below 0.
# Prints "unreadable" when the save cannot be read.
inspect() {
  python3 - "$1" <<'PY'
import json, re, sys
low = None
twice = []
ONCE = re.compile(r"claim|purchased|unlocked", re.I)
LEFT = re.compile(r"remaining|left$", re.I)
def plain(value):  # an observable value may be written whole
    return value["Value"] if isinstance(value, dict) and "Value" in value else value
def identity(record):
    keys = [k for k in ("id", "ResourceType", "ElementType", "type", "enemyId", "dayIndex", "requiredPoint")
            if k in record]
    return tuple(json.dumps(plain(record[k])) for k in keys) if keys else None
def walk(value, path):
    global low
    if isinstance(value, dict):
        if set(value) >= {"v", "m"} and isinstance(value["v"], (int, float)):
            amount = value["v"] * 1000.0 ** min(value["m"], 100) if isinstance(value["m"], int) else value["v"]
            low = amount if low is None else min(low, amount)
        for key, item in value.items():
            left = plain(item)
            if LEFT.search(key) and isinstance(left, int) and not isinstance(left, bool) and left < 0:
                twice.append("%s/%s is %d" % (path, key, left))
            walk(item, path + "/" + key)
    elif isinstance(value, list):
        key = path.rsplit("/", 1)[-1]
        values = [json.dumps(item) for item in value if not isinstance(item, (dict, list))]
        if ONCE.search(key) and len(values) != len(set(values)):
            twice.append("%s holds %s twice" % (path, next(item for item in values if values.count(item) > 1)))
        records = [identity(item) for item in value if isinstance(item, dict)]
        records = [item for item in records if item is not None]
        if len(records) != len(set(records)):
            twice.append("%s has two records for %s" % (path, "/".join(next(r for r in records if records.count(r) > 1))))
        for index, item in enumerate(value):
            walk(item, "%s/%d" % (path, index))
try:
    walk(json.load(open(sys.argv[1])), "")
except Exception as error:
    print("unreadable")
    sys.exit(0)
print("\t".join(["none" if low is None else ("%g" % low)] + twice))
PY
}

# What the last bake wrote: it changes when a bake changed the content.
bake_stamp() { cat "$EMBERWALL_ASSETS"/.stamps/*.txt 2>/dev/null | md5sum | cut -d' ' -f1; }

# The game started again on what the monkey left: it must reach the first tutorial's run while that tutorial
# is not done, else the lobby. Writes the script beside SCRIPT and prints its path.
started_again() {  # DATA SCRIPT
  local again="${2%.play}.again.play" done
  done="$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["TutorialData"]["isCompletedGamePlayTutorial1"]["Value"])' \
    "$1/userdata.json" 2>/dev/null || echo False)"
  if [[ "$done" == True ]]; then
    echo "until SceneLobby/Lobby/Main/CanvasResource/topBar/gold/amount 30" >"$again"
  else
    echo "until SceneGamePlay/TutorialLevelManager 30" >"$again"
  fi
  echo "$again"
}

# The blood path's first open stage not yet won in SAVE, numbered along the path as its screen numbers them
# (a won stage's boss is wanted no more, so its stage does not open); 1 when the save has none.
path_stage() {  # SAVE
  python3 - "$1" <<'PY'
import json, sys
path = json.load(open(sys.argv[1]))["BloodPathData"]["chapters"]
plain = lambda x: x["Value"] if isinstance(x, dict) and "Value" in x else x
stages = sorted((((c["id"] - 1) * 3 + s["id"], s) for c in path if c["id"] >= 1 for s in c["subChapters"]),
                key=lambda e: e[0])
print(next((n for n, s in stages if plain(s["isUnlocked"]) and not plain(s["isFinishedFirstTime"])), 1))
PY
}

# The taps from SAVE's lobby to PLACE, ending once the place is on screen.
place_taps() {  # PLACE SAVE
  local lobby=SceneLobby/Lobby/Main/CanvasResource/topBar/gold/amount
  echo "until $lobby 30"
  [[ "$1" == lobby ]] && return
  # The lobby walks the heroes to the current stage and may announce a feature first.
  echo "until CanvasHome/tabLobby 10"
  echo "wait 8"
  echo "tap-if CanvasUnlockFeature/btnClose"
  echo "wait 1"
  case "$1" in
    shop)
      echo "tap CanvasHome/tabShop/btnSelect"
      echo "until CanvasShop/dailyGift/slots/s0/cell/btnPurchase 5" ;;
    campaign)
      echo "tap CanvasMainMenu/btnPlay"
      echo "until SceneGamePlay/CampaignLevelManager 15" ;;
    *)
      echo "tap CanvasMainMenu/btnDungeon"
      echo "until CanvasDungeon/panel/content/adventure 5" ;;
  esac
  case "$1" in
    blood)
      # The screen shows three rows of three stages: a later one is scrolled up to first (three notches a row).
      local stage rows
      stage="$(path_stage "$2")"
      rows=$(((stage + 2) / 3))
      echo "tap CanvasDungeon/bloodPath/btnSelect"
      echo "until CanvasBloodPath/stage1/btnSelect 5"
      if ((rows > 3)); then echo "scroll CanvasBloodPath/panel/scroll 0 -$((3 * (rows - 3)))"; fi
      echo "until CanvasBloodPath/stage$stage/btnSelect 5"
      echo "tap CanvasBloodPath/stage$stage/btnSelect"
      echo "until CanvasBloodPathInfo/btnFreePlay 5"
      echo "tap CanvasBloodPathInfo/btnFreePlay"
      echo "until SceneGamePlay/BloodPathLevelManager 15" ;;
    raid)
      echo "tap CanvasDungeon/bossRaid/btnSelect"
      echo "until CanvasBossRaid/btnFreePlay 5"
      echo "tap CanvasBossRaid/btnFreePlay"
      echo "until SceneGamePlay/BossRaidLevelManager 15" ;;
    tower)
      echo "tap CanvasDungeon/infinityTower/btnSelect"
      echo "until CanvasInfinityTower/panel/btnPlay 5"
      echo "tap CanvasInfinityTower/panel/btnPlay"
      echo "until SceneGamePlay/InfinityTowerLevelManager 15" ;;
    golden | spell)
      local canvas=CanvasGoldenDwarfWarehouse banner=goldenDwarf manager=GoldenDwarfLevelManager
      [[ "$1" == spell ]] && canvas=CanvasSpellCasterArchives banner=spellCaster manager=SpellCasterLevelManager
      echo "tap CanvasDungeon/tabDaily/hit"
      echo "until CanvasDungeon/$banner/btnSelect 5"
      echo "tap CanvasDungeon/$banner/btnSelect"
      echo "until $canvas/goChallenge/btnChallenge 5"
      echo "tap $canvas/goChallenge/btnChallenge"
      echo "until SceneGamePlay/$manager 15" ;;
  esac
}

# One run: START is "new" or a save file, PLACE where its monkey starts (a new player's is the tutorial).
# Writes "seed start place seconds lowest verdict" to its result file.
run_one() {  # SEED START PLACE
  local seed=$1 start=$2 place=$3 name tag data script log verdict began
  name="$([[ "$start" == new ]] && echo new || basename "$start" .json)"
  [[ "$start" == new ]] && place=tutorial
  tag="$name-$place-$seed"
  data="$work/data-$tag"
  script="$work/$tag.play"
  log="$work/$tag.log"
  mkdir -p "$data"
  # A new player's monkey starts once the first tutorial's guide has spoken, and taps its way through.
  {
    if [[ "$start" == new ]]; then
      echo "until SceneGamePlay/TutorialLevelManager 30"
      echo "until CanvasTutorialGamePlayV2/goTutor 15"
    else
      echo "save $start"
      place_taps "$place" "$start"
    fi
    echo "monkey $actions"
  } >"$script"
  began=$SECONDS
  local try baked
  for try in 1 2; do
    rm -rf "$data" && mkdir -p "$data"
    baked="$(bake_stamp)"
    if "$PLAYTEST" --seed "$seed" --data-dir "$data" "$script" >"$log" 2>&1 &&
      "$PLAYTEST" --seed "$seed" --data-dir "$data" "$(started_again "$data" "$script")" >>"$log" 2>&1; then
      verdict=held
    else
      verdict="FAILED: $(grep -m1 -E '^playtest: |ERROR: (Address|Leak)Sanitizer|runtime error' "$log" | cut -c1-140)"
    fi
    [[ "$(bake_stamp)" == "$baked" ]] && break
    echo "monkey: the content was baked again while $tag ran; it does not count" >&2
    verdict="FAILED: the content was baked again while it ran, twice"
  done
  local low twice
  IFS=$'\t' read -r low twice <<<"$(inspect "$data/userdata.json")"
  if [[ "$verdict" == held && "$low" == unreadable ]]; then
    verdict="FAILED: the save is unreadable"
  elif [[ "$verdict" == held && "$low" != none ]] && awk -v l="$low" 'BEGIN { exit !(l < 0) }'; then
    verdict="FAILED: a negative balance ($low)"
  elif [[ "$verdict" == held && -n "$twice" ]]; then
    verdict="FAILED: granted twice: ${twice//$'\t'/; }"
  fi
  if [[ "$verdict" != held ]]; then
    cp "$log" "$ROOT/build/monkey-$tag.log" 2>/dev/null || true
    cp "$data/userdata.json" "$ROOT/build/monkey-$tag.json" 2>/dev/null || true
  fi
  printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$seed" "$name" "$place" "$((SECONDS - began))" "$low" "$verdict" >"$work/$tag.result"
  rm -rf "$data"
}

echo "monkey $actions on $seeds seeds with $PLAYTEST, from ${places[*]}" >&2
running=0
for start in "${saves[@]}"; do
  for seed in $(seq "${FIRST_SEED:-1}" "$seeds"); do
    if [[ "$start" == new ]]; then
      chosen=(tutorial)
    elif [[ "${ROTATE:-}" == 1 ]]; then
      chosen=("${places[(seed - 1) % ${#places[@]}]}")
    else
      chosen=("${places[@]}")
    fi
    for place in "${chosen[@]}"; do
      run_one "$seed" "$start" "$place" &
      running=$((running + 1))
      if ((running >= jobs)); then
        wait -n
        running=$((running - 1))
      fi
    done
  done
done
wait

echo "| Seed | Start | Place | Seconds | Lowest balance | Result |"
echo "|---|---|---|---|---|---|"
for file in "$work"/*.result; do
  IFS=$'\t' read -r seed name place seconds low verdict <"$file"
  printf '| %s | %s | %s | %s | %s | %s |\n' "$seed" "$name" "$place" "$seconds" "$low" "$verdict"
done | sort -t'|' -k3,3 -k4,4 -k2,2n
total=$(ls "$work"/*.result | wc -l)
failed=$(grep -L $'\theld$' "$work"/*.result | wc -l)
echo
echo "$((total - failed)) held, $failed failed (logs and saves of failed runs in build/monkey-*.log, .json)"
((failed == 0))
