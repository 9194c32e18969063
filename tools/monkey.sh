#!/usr/bin/env bash
# Lets the playtest's monkey loose on the real game, from a new player's save and from each save named, over
# several seeds, and prints a table: whether every run held (no error the game or a sanitizer reported, no
# screen that stopped answering, the save readable after a restart) and the lowest balance the save held.
# Not part of ./test; run after ./test --sanitize (or ./run --build for the release build).
# Usage: tools/monkey.sh [ACTIONS] [SEEDS] [SAVE...]   (default 5000 actions, 10 seeds, tests/saves/midgame.json
# when it is there). PLAYTEST picks the driver (default: the sanitize build's when built, else the release's),
# JOBS how many runs at once (default 2). A run during which the content was baked again (a build of the same
# tree) played on assets that changed under it: it does not count, and is played again once.
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
actions="${1:-5000}"
seeds="${2:-10}"
shift $(($# < 2 ? $# : 2))
saves=()
for save in "$@"; do saves+=("$(realpath "$save")"); done
if ((${#saves[@]} == 0)) && [[ -f "$ROOT/tests/saves/midgame.json" ]]; then saves=("$ROOT/tests/saves/midgame.json"); fi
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
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$ROOT/tests/play/leaks.supp}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The lowest amount of any resource the save holds, anywhere in it (wallet, rewards waiting, run results).
lowest() {
  python3 - "$1" <<'PY'
import json, sys
low = None
def walk(value):
    global low
    if isinstance(value, dict):
        if set(value) >= {"v", "m"} and isinstance(value["v"], (int, float)):
            amount = value["v"] * 1000.0 ** min(value["m"], 100) if isinstance(value["m"], int) else value["v"]
            low = amount if low is None else min(low, amount)
        for item in value.values():
            walk(item)
    elif isinstance(value, list):
        for item in value:
            walk(item)
try:
    walk(json.load(open(sys.argv[1])))
except Exception as error:
    print("unreadable")
    sys.exit(0)
print("none" if low is None else ("%g" % low))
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

# One run: START is "new" or a save file. Writes "seed start verdict seconds lowest" to its result file.
run_one() {  # SEED START
  local seed=$1 start=$2 name tag data script log verdict began
  name="$([[ "$start" == new ]] && echo new || basename "$start" .json)"
  tag="$name-$seed"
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
      echo "until SceneLobby/Lobby/Main/CanvasResource/topBar/gold/amount 30"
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
  [[ "$verdict" == held ]] || cp "$log" "$ROOT/build/monkey-$tag.log" 2>/dev/null || true
  local low
  low="$(lowest "$data/userdata.json")"
  [[ "$low" != none && "$low" != unreadable ]] && awk -v l="$low" 'BEGIN { exit !(l < 0) }' &&
    verdict="FAILED: a negative balance ($low)"
  printf '%s\t%s\t%s\t%s\t%s\n' "$seed" "$name" "$((SECONDS - began))" "$low" "$verdict" >"$work/$tag.result"
  rm -rf "$data"
}

echo "monkey $actions on $seeds seeds with $PLAYTEST" >&2
running=0
for start in new "${saves[@]}"; do
  for seed in $(seq "$seeds"); do
    run_one "$seed" "$start" &
    running=$((running + 1))
    if ((running >= jobs)); then
      wait -n
      running=$((running - 1))
    fi
  done
done
wait

echo "| Seed | Start | Seconds | Lowest balance | Result |"
echo "|---|---|---|---|---|"
for file in "$work"/*.result; do
  IFS=$'\t' read -r seed name seconds low verdict <"$file"
  printf '| %s | %s | %s | %s | %s |\n' "$seed" "$name" "$seconds" "$low" "$verdict"
done | sort -t'|' -k3,3 -k2,2n
total=$(ls "$work"/*.result | wc -l)
failed=$(grep -L $'\theld$' "$work"/*.result | wc -l)
echo
echo "$((total - failed)) held, $failed failed (logs of failed runs in build/monkey-*.log)"
((failed == 0))
