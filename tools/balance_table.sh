#!/usr/bin/env bash
# Prints the whole balance table: a new player's first stage (and an idle one's), every campaign stage's first
# win with the save of the chapter before it, every stage with the board and upgrades of a player who has just
# won the stage before, the modes' rows, and the roster's damage against its tier's median. Each campaign row
# also tells how long a won run takes, how many won runs ended with a Legend or a Mythic on the board and how
# soon the stage's boss breaks a full wall. Not part of ./test; run after ./run --build or ./test, with the
# unit tests built (for the roster).
# Usage: tools/balance_table.sh [SEEDS]   (default 20; BALANCE_JOBS, at most 4 here, rows side by side; the
# modes' runs are long, so the whole table takes an hour or more at 20 seeds and four jobs)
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
# The modes, each with the mid, late and end saves, and an idle player with the end save (the blood path also
# with the mid save): the blood path (stage 5 for every save, and the end save's stage 8, and the stages each
# save wins in a climb), the boss raid, the two gate ladders and the infinity tower. The climbs (gates, tower and
# the blood path's) are long: BALANCE_CLIMB_SEEDS sets their seeds (default SEEDS).
mode_rows=(path_mid_5 path_late_5 path_end_5 path_end_8 path_mid_5_idle path_end_8_idle)
for kind in mid late end; do mode_rows+=("path_climb_$kind"); done
mode_rows+=(path_climb_end_idle)
for kind in mid late end; do mode_rows+=("raid_$kind" "raid_${kind}_idle"); done
for kind in mid late end; do mode_rows+=("gate_dwarf_$kind" "gate_caster_$kind" "tower_$kind"); done
mode_rows+=(gate_dwarf_end_idle gate_caster_end_idle tower_end_idle)

climb_seeds="${BALANCE_CLIMB_SEEDS:-$seeds}"
echo "Campaign and modes, $seeds seeds a row, $climb_seeds a climb (first_C_S: the save of the chapter before C-S)"
echo
BALANCE_JOBS="$jobs" BALANCE_CLIMB_SEEDS="$climb_seeds" "$ROOT/tools/balance.sh" "$seeds" new idle 1_2 1_3 2_1 2_2 midgame new_2_3 "${first_rows[@]}" \
  "${mode_rows[@]}"

cat <<'EOF'

The saves the rows play with (their upgrades are worked out in tests/saves/*.md):
- new: a new save through both gameplay tutorials and the lobby's first lesson; no upgrades.
- 1-1 won ... 2-1 won: a share (1/5 to 4/5) of the way from the new save to midgame.json, heroes, levels, wall
  nodes and artifacts alike; "chapter 1 won" is 3/5 of it.
- midgame.json: 1-1 to 2-2 won; 43 recruits (one Legend), three Rares at level 10 and the Commons at 7 and 8
  (the levels go where they add most attack for the gold, as far as the pieces last), the eight minor wall
  nodes, six artifacts.
- lategame.json: chapter 2 won; 15 recruits more, every Common and Rare but the Blaze Blade at level 10.
- chapter 3 won: halfway from lategame.json to endgame.json.
- endgame.json: chapter 4 won; 92 recruits more (two more Legends, and two Mythics from the recruit's pity),
  every Common, Rare and Epic at level 10 (a level past it asks for essence) but the Saw Alligator, eight first
  stars, the eight minor nodes of a level-12 player, twelve artifacts; Legends and Mythics at level 1.
The raid and the tower are opened for every save that has not reached them yet (the tower opens after 3-2).
EOF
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
