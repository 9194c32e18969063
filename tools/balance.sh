#!/usr/bin/env bash
# Plays the campaign by autoplay over many seeds and prints how often each kind of player wins, how long a run
# takes and how far the board gets (how many won runs ended with a Legend or a Mythic hero on the board): the
# balance table. Not part of ./test; run after ./run --build or ./test.
# Usage: tools/balance.sh [SEEDS] [ROW...]   (default 20 seeds; rows new, idle, new_2_3, midgame, default all)
# BALANCE_JOBS=N plays up to N rows side by side (default 1); BALANCE_VERBOSE=1 prints each run's line;
# BALANCE_STATS=1 adds a table of each row's damage by hero tier, with the legion level it was dealt at.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seeds="${1:-20}"
shift || true
rows=("$@")
((${#rows[@]} > 0)) || rows=(new idle new_2_3 midgame)
jobs_max="${BALANCE_JOBS:-1}"
playtest="${PLAYTEST:-$ROOT/build/release/playtest}"
export EMBERWALL_ASSETS="${EMBERWALL_ASSETS:-$ROOT/build/release/assets}" SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A new player's save, made by the game itself, then moved on to a later stage with nothing else changed.
"$playtest" --data-dir "$work/new" "$ROOT/tests/play/to_lobby.play" >/dev/null 2>&1
stage_save() {  # CHAPTER SUB OUT: the new player's save with every stage before CHAPTER-SUB won
  python3 - "$work/new/userdata.json" "$1" "$2" "$3" <<'PY'
import copy, json, sys
save = json.load(open(sys.argv[1]))
chapter, sub, out = int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
campaign = save["CampaignData"]
chapters = campaign["UserChapterDataList"]
template = copy.deepcopy(chapters[-1])
while len(chapters) <= chapter:
    entry = copy.deepcopy(template)
    entry["id"] = len(chapters)
    chapters.append(entry)
for entry in chapters:
    if entry["id"] == 0:
        continue
    entry["status"] = 2 if entry["id"] <= chapter else 1
    for s in entry["subChapters"]:
        before = (entry["id"], s["id"]) < (chapter, sub)
        s["status"] = 3 if before else (2 if (entry["id"], s["id"]) == (chapter, sub) else 1)
        s["bestWave"] = 10 if before else 0
campaign.update(ChapterId=chapter, SelectedChapter=chapter, SelectedSubChapter=sub)
json.dump(save, open(out, "w"))
PY
}
stage_save 2 3 "$work/new_2_3.json"

# One run: from SAVE (or a new player), into the selected stage by the battle button, then autoplay.
run_once() {  # SEED SAVE|- IDLE TAG
  local script="$work/run_$4_$1.play"
  {
    [[ "$2" != "-" ]] && echo "save $2"
    echo "until SceneLobby/Lobby/Main/CanvasResource/topBar/gold/amount 15"
    echo "wait 2"
    for _ in 1 2 3 4; do echo "tap-if CanvasUnlockFeature/btnClose"; echo "tap-if CanvasLevelUp/btnClaim"; done
    echo "until CanvasMainMenu/btnPlay 10"
    echo "wait 9"  # the walk to a newly opened chapter holds the lobby's taps for up to 8 s
    echo "tap-if CanvasUnlockFeature/btnClose"
    echo "tap CanvasMainMenu/btnPlay"
    echo "until SceneGamePlay/GamePlay/MapBounds 15"
    echo "autoplay $3 ${BALANCE_STATS:+--stats} 1500"
    echo "tree SceneGamePlay/GamePlay/Board"
  } >"$script"
  local out
  out="$("$playtest" --seed "$1" --data-dir "$work/data_$4_$1" "$script" 2>/dev/null || true)"
  [[ -n "${BALANCE_STATS:-}" ]] && grep -E '^(merges|hero)=' <<<"$out" >>"$work/stats_$4.txt"
  local line
  line="$(grep -o 'result=.*' <<<"$out" || echo "result=error")"
  echo "$line top=$(best_tier <<<"$out")"
  rm -rf "$work/data_$4_$1" "$script"
}

# The highest tier among the heroes that a board's tree lists (a hero's node is named by its id): Mythic,
# Legend or below.
best_tier() {
  python3 -c '
import json, sys
rows = json.load(open(sys.argv[1]))["heroBasicStatDataConfigs"]
tiers = {row["id"]: row["tier"] for row in rows}
seen = {tiers.get(line.split()[0]) for line in sys.stdin if line.strip()}
print("Mythic" if "Mythic" in seen else "Legend" if "Legend" in seen else "below")
' "$ROOT/assets/tables/HeroBasicStatGlobalDataConfig.json"
}

row() {  # NAME LEVEL SAVE IDLE TAG
  local wins=0 total=0 seconds=0 won_seconds=0 won_high=0
  for seed in $(seq "$seeds"); do
    local line
    line="$(run_once "$seed" "$3" "$4" "$5")"
    [[ -n "${BALANCE_VERBOSE:-}" ]] && echo "$5 seed=$seed $line" >&2
    total=$((total + 1))
    local s="${line##*seconds=}"
    s="${s%% *}"
    [[ "$s" =~ ^[0-9]+$ ]] || s=0
    seconds=$((seconds + s))
    if [[ "$line" == result=win* ]]; then
      wins=$((wins + 1))
      won_seconds=$((won_seconds + s))
      [[ "$line" == *top=Legend* || "$line" == *top=Mythic* ]] && won_high=$((won_high + 1))
    fi
  done
  local mean=$((seconds / total)) won_mean=0
  ((wins > 0)) && won_mean=$((won_seconds / wins))
  printf '| %-36s | %-5s | %3d%% (%d/%d) | %5d s | %5d s | %d/%d |\n' "$1" "$2" $((100 * wins / total)) "$wins" \
    "$total" "$mean" "$won_mean" "$won_high" "$wins"
}

row_named() {  # TAG
  case "$1" in
    new) row "new" "1-1" - "" new ;;
    idle) row "new, --idle" "1-1" - "--idle" idle ;;
    new_2_3) row "new heroes and wall, no upgrades" "2-3" "$work/new_2_3.json" "" new_2_3 ;;
    midgame)
      [[ -f "$ROOT/tests/saves/midgame.json" ]] &&
        row "tests/saves/midgame.json" "2-3" "$ROOT/tests/saves/midgame.json" "" midgame
      ;;
    *) echo "unknown row: $1" >&2 ;;
  esac
}

# Each row into its own file, up to BALANCE_JOBS at once, printed in the order asked.
for tag in "${rows[@]}"; do
  while (($(jobs -rp | wc -l) >= jobs_max)); do wait -n || true; done
  row_named "$tag" >"$work/row_$tag.txt" &
done
wait || true
echo "| Player                               | Level | Wins          | mean run | mean win | wins with Legend+ |"
echo "|---|---|---|---|---|---|"
for tag in "${rows[@]}"; do cat "$work/row_$tag.txt"; done
[[ -n "${BALANCE_STATS:-}" ]] || exit 0
echo
echo "| Row | merges a run | Common | Rare | Epic | Legend | Mythic |"
echo "|---|---|---|---|---|---|---|"
for tag in "${rows[@]}"; do
  [[ -f "$work/stats_$tag.txt" ]] || continue
  python3 - "$tag" "$seeds" "$work/stats_$tag.txt" <<'PY'
import collections, re, sys
tag, runs, lines = sys.argv[1], int(sys.argv[2]), open(sys.argv[3]).read().split("\n")
merges = sum(int(line[7:]) for line in lines if line.startswith("merges="))
damage, weighted = collections.Counter(), collections.Counter()
for line in lines:
    m = re.match(r"hero=\S+ tier=(\w+) level=(\d+) damage=(-?\d+)", line)
    if m:
        damage[m[1]] += int(m[3])
        weighted[m[1]] += int(m[3]) * int(m[2])
total = sum(damage.values()) or 1
cells = []
for tier in ("Common", "Rare", "Epic", "Legend", "Mythic"):
    share = 100 * damage[tier] / total
    level = weighted[tier] / damage[tier] if damage[tier] else 0
    cells.append(f"{share:.0f} % at level {level:.1f}")
# Each cell: the tier's share of all the row's damage, and the legion level it was dealt at on average.
print(f"| {tag} | {merges / runs:.1f} | " + " | ".join(cells) + " |")
PY
done
