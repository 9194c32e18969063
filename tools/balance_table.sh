#!/usr/bin/env bash
# Prints the whole balance table: a new player's first stage (and an idle one's), every campaign stage's first
# win with the save of the chapter before it, every stage with the board and upgrades of a player who has just
# won the stage before, the modes' rows, and the roster's damage against its tier's median. Each campaign row
# also tells how long a won run takes, how many won runs ended with a Legend or a Mythic on the board and how
# soon the stage's boss breaks a full wall. Not part of ./test; run after ./run --build or ./test, with the
# unit tests built (for the roster).
# Usage: tools/balance_table.sh [SEEDS]   (default 20; BALANCE_JOBS, at most 4 here, rows side by side)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seeds="${1:-20}"
jobs="${BALANCE_JOBS:-4}"
((jobs <= 4)) || jobs=4
export EMBERWALL_ASSETS="${EMBERWALL_ASSETS:-$ROOT/build/release/assets}"

# first_1_1 is the new player's row and first_2_1 the player who has just won chapter 1 (2_1).
first_rows=(first_1_2 first_1_3 first_2_2 first_2_3)
for chapter in 3 4 5; do
  for sub in 1 2 3; do first_rows+=("first_${chapter}_${sub}"); done
done
mode_rows=(path_mid_5 path_late_5 path_end_8 raid_mid raid_late raid_end raid_mid_idle raid_late_idle raid_end_idle)

echo "Campaign and modes, $seeds seeds a row (first_C_S: the save of the chapter before C-S)"
echo
BALANCE_JOBS="$jobs" "$ROOT/tools/balance.sh" "$seeds" new idle 1_2 1_3 2_1 2_2 midgame new_2_3 "${first_rows[@]}" \
  "${mode_rows[@]}"

echo
echo "The roster: each hero's damage in a minute against its tier's median among the damage dealers"
echo "(CastBalanceTest; control and support heroes are listed but set no bar)"
echo
"${GAME_TESTS:-$ROOT/build/release/tests/game_tests}" --gtest_filter='CastBalanceTest.*' 2>&1 | python3 -c '
import collections, re, sys
names = ["Common", "Rare", "Epic", "Legend", "Mythic"]
spread = collections.defaultdict(list)
verdict = "failed"
for line in sys.stdin:
    m = re.match(r"balance (level 1|upgraded): tier (\d) (\S+) \S+ = (\S+) x the median", line)
    if m and "(control or support)" not in line:
        spread[(m[1], int(m[2]))].append((float(m[4]), m[3]))
    if line.startswith("[  PASSED  ]"):
        verdict = "passed"
print("| Heroes at | Tier | Dealers | Lowest (x median) | Highest (x median) |")
print("|---|---|---|---|---|")
for (when, tier), heroes in sorted(spread.items()):
    low, high = min(heroes), max(heroes)
    print(f"| {when} | {names[tier]} | {len(heroes)} | {low[1]} {low[0]:.2f} | {high[1]} {high[0]:.2f} |")
print()
print(f"CastBalanceTest {verdict}: every damage dealer within half and twice its tier median")
'
