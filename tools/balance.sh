#!/usr/bin/env bash
# Plays the campaign by autoplay over many seeds and prints how often each kind of player wins, how long a run
# takes, how far the board gets (how many won runs ended with a Legend or a Mythic hero on the board) and how
# long the stage's boss takes to break a full wall (the quickest of the runs, and the middle one): the
# balance table. A row per stage plays it with the board and upgrades of a player who has just won the stage
# before it. Not part of ./test; run after ./run --build or ./test.
# Usage: tools/balance.sh [SEEDS] [ROW...]   (default 20 seeds; rows new, idle, 1_2, 1_3, 2_1, 2_2, midgame,
# new_2_3, default all; and late_C_S or end_C_S, stage C-S with tests/saves/lategame.json, a player who has won
# chapter 2, or endgame.json, one who has won chapter 4: late_3_1 ... end_5_3; first_C_S, stage C-S's first win
# with the save of the chapter before (first_1_1 ... first_5_3); and path_KIND_N, the blood path's
# stage N, played from the dungeon hub on its free play, with tests/saves/KINDgame.json: path_mid_5,
# path_late_5, path_end_8 (path_new_N: with tests/play/saves/new_player_2_2.json, a player who has just opened
# the path by winning 2-2); path_climb_KIND, the blood path stages such a player wins in BALANCE_PATH_RUNS runs
# (default 10), a run a day on the day's free play, each into the first open stage not yet won; raid_KIND, the
# boss raid's stage 1 on its free play from the dungeon hub with tests/saves/KINDgame.json, the raid opened for
# it, each seed's selection offers the same to every save: the share of the week's boss taken to a tenth of a
# point, middle, best and mean, and the milestones reached, in a table of their own; gate_dwarf_KIND and
# gate_caster_KIND, the gates a player of tests/saves/KINDgame.json clears in BALANCE_GATE_RUNS runs (default
# 10) of the golden dwarf warehouse or the spell caster archives from gate 1; tower_KIND, the floors such a
# player reaches in one climb of the infinity tower, opened for it, the middle and the best of the seeds. Each
# mode row with _idle at its end plays the same with --idle: path_mid_5_idle, path_climb_end_idle,
# raid_end_idle, gate_dwarf_end_idle, tower_end_idle). Every mode run (the raid, the blood path's stages and
# climbs, the gates, the tower) starts the game's generator afresh from its seed once the mode's scene is up,
# so one seed gives the same draws to every save and a mode's rows compare the saves, not the lobby's draws.
# BALANCE_JOBS=N plays up to N rows side by side (default 1); BALANCE_VERBOSE=1 prints each run's line;
# BALANCE_CLIMB_SEEDS=N plays the climbs (gates, tower and the blood path's), which are long, over N seeds
# (default SEEDS); a run that has not ended after BALANCE_RUN_LIMIT seconds of real time (default 900, a
# climb's run four times that) is stopped and counts as lost, and its row says how many runs (or climbs, whose
# runs autoplay also stops after 3000 s of game time) ended without a result of their own;
# BALANCE_STATS=1 adds a table of each row's damage by hero tier, with the legion level it was dealt at;
# BALANCE_UTC=DATE plays the runs on that date (default the playtest's own, 2026-01-01, a week of the kraken):
# 2026-01-08 brings Thror to the raid, 2026-01-15 Zues.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seeds="${1:-20}"
shift || true
rows=("$@")
((${#rows[@]} > 0)) || rows=(new idle 1_2 1_3 2_1 2_2 midgame new_2_3)
jobs_max="${BALANCE_JOBS:-1}"
gate_runs="${BALANCE_GATE_RUNS:-10}"
path_runs="${BALANCE_PATH_RUNS:-10}"
climb_seeds="${BALANCE_CLIMB_SEEDS:-$seeds}"
run_limit="${BALANCE_RUN_LIMIT:-900}"
playtest="${PLAYTEST:-$ROOT/build/release/playtest}"
export EMBERWALL_ASSETS="${EMBERWALL_ASSETS:-$ROOT/build/release/assets}" SDL_AUDIODRIVER=dummy
# The scripts expect English, which a game with no language chosen speaks only on a system that does.
export LC_ALL=C.UTF-8
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The save of a player who has just finished the tutorials, then moved on to a later stage with nothing else
# changed.
mkdir -p "$work/new"
cp "$ROOT/tests/play/saves/plain_lobby.json" "$work/new/userdata.json"
stage_save() {  # SAVE CHAPTER SUB OUT: SAVE with every stage before CHAPTER-SUB won and that one selected
  python3 - "$1" "$2" "$3" "$4" <<'PY'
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
stage_save "$work/new/userdata.json" 2 3 "$work/new_2_3.json"

# A player partway from the save FROM to the save TO (SHARE of the way), who spent their pay as TO did: each
# hero's level, star and pieces that share of the way from FROM's to TO's, that share of the heroes TO
# recruited beyond FROM's (in its order), of the wall nodes and artifacts it added and of its profile levels;
# then the stage CHAPTER-SUB selected, every stage before it won.
between_save() {  # FROM TO SHARE CHAPTER SUB OUT
  python3 - "$1" "$2" "$3" "$work/between.json" <<'PY'
import copy, json, sys
old, mid = json.load(open(sys.argv[1])), json.load(open(sys.argv[2]))
share, out = float(sys.argv[3]), sys.argv[4]
part = lambda n: int(n * share + 0.5)
# The game writes some fields in their observable form, {"Value": ...}; the sums read the value.
plain = lambda v: v["Value"] if isinstance(v, dict) and "Value" in v else v
toward = lambda a, b: plain(a) + part(plain(b) - plain(a))
save = copy.deepcopy(mid)
start = {h["id"]: h for h in old["LegionData"]["legionDataList"] if h.get("isUnlocked")}
recruited = [h for h in mid["LegionData"]["legionDataList"] if h["id"] not in start]
kept = {h["id"] for h in recruited[:part(len(recruited))]} | set(start)
heroes = []
for h in mid["LegionData"]["legionDataList"]:
    if h["id"] not in kept:
        continue
    was = start.get(h["id"], {"level": 1, "star": 0, "pieces": 0})
    heroes.append(dict(h, level=toward(was["level"], h["level"]), star=toward(was["star"], h["star"]),
                       pieces=toward(was["pieces"], h["pieces"])))
save["LegionData"]["legionDataList"] = heroes
wall, old_wall = save["FortressWallData"], old.get("FortressWallData", {})
for nodes in ("minorNodes", "majorNodes"):
    wall[nodes] = wall[nodes][:toward(len(old_wall.get(nodes, [])), len(wall[nodes]))]
artifacts = save["ArtifactData"]["artifactDataList"]
old_levels = {a["id"]: a["level"] for a in old.get("ArtifactData", {}).get("artifactDataList", [])}
kept_artifacts = artifacts[:toward(len(old_levels), len(artifacts))]
save["ArtifactData"]["artifactDataList"] = [dict(a, level=toward(old_levels.get(a["id"], 1), a["level"]))
                                            for a in kept_artifacts]
save["ProfileData"].update(level=toward(old["ProfileData"]["level"], mid["ProfileData"]["level"]), currentExp=0)
json.dump(save, open(out, "w"))
PY
  stage_save "$work/between.json" "$4" "$5" "$6"
}
# A player who has won SHARE of the five stages that tests/saves/midgame.json has won, from a new player's save.
progress_save() {  # SHARE CHAPTER SUB OUT
  between_save "$work/new/userdata.json" "$ROOT/tests/saves/midgame.json" "$@"
}
progress_save 0.2 1 2 "$work/s1_2.json"
progress_save 0.4 1 3 "$work/s1_3.json"
progress_save 0.6 2 1 "$work/s2_1.json"
progress_save 0.8 2 2 "$work/s2_2.json"

# The player of the chapter before a stage, for its first win: a new player in chapter 1, one who has just won
# chapter 1 in chapter 2, tests/saves/lategame.json in chapter 3, a player halfway from it to
# tests/saves/endgame.json (one who has just won chapter 3) in chapter 4, endgame.json in chapter 5.
between_save "$ROOT/tests/saves/lategame.json" "$ROOT/tests/saves/endgame.json" 0.5 4 1 "$work/chapter3_won.json"
first_save() {  # CHAPTER SUB OUT
  case "$1" in
    1) stage_save "$work/new/userdata.json" "$1" "$2" "$3" ;;
    2) stage_save "$work/s2_1.json" "$1" "$2" "$3" ;;
    3) stage_save "$ROOT/tests/saves/lategame.json" "$1" "$2" "$3" ;;
    4) stage_save "$work/chapter3_won.json" "$1" "$2" "$3" ;;
    5) stage_save "$ROOT/tests/saves/endgame.json" "$1" "$2" "$3" ;;
  esac
}
first_name=("" "new" "chapter 1 won" "tests/saves/lategame.json" "chapter 3 won (late to end, half)"
  "tests/saves/endgame.json")

# From the lobby into the blood path's stage STAGE on the day's free play. The path's screen shows three rows of
# three stages: a later stage is scrolled up to first (three notches a row).
path_stage_steps() {  # STAGE
  local rows=$((($1 + 2) / 3))
  echo "tap CanvasMainMenu/btnDungeon"
  echo "until CanvasDungeon/bloodPath/btnSelect 5"
  echo "tap CanvasDungeon/bloodPath/btnSelect"
  echo "until CanvasBloodPath/stage1/btnSelect 5"
  if ((rows > 3)); then echo "scroll CanvasBloodPath/panel/scroll 0 -$((3 * (rows - 3)))"; fi
  echo "until CanvasBloodPath/stage$1/btnSelect 5"
  echo "tap CanvasBloodPath/stage$1/btnSelect"
  echo "until CanvasBloodPathInfo/btnFreePlay 5"
  echo "tap CanvasBloodPathInfo/btnFreePlay"
}

# From SAVE's lobby, past its pop-ups, by the battle button (or with STAGE, the dungeon hub's blood-path stage,
# or its boss raid for "raid").
lobby_to_run() {  # SAVE [STAGE]
  echo "save $1"
  echo "until SceneLobby/Lobby/Main/CanvasResource/topBar/gold/amount 15"
  echo "wait 2"
  for _ in 1 2 3 4; do echo "wait 0.5"; echo "tap-if CanvasUnlockFeature/btnClose"; echo "tap-if CanvasLevelUp/btnClaim"; done
  echo "until CanvasMainMenu/btnPlay 10"
  echo "wait 9"  # the walk to a newly opened chapter holds the lobby's taps for up to 8 s
  echo "tap-if CanvasUnlockFeature/btnClose"
  if [[ "${2:-}" == raid ]]; then
    echo "tap CanvasMainMenu/btnDungeon"
    echo "until CanvasDungeon/bossRaid/btnSelect 5"
    echo "tap CanvasDungeon/bossRaid/btnSelect"
    echo "until CanvasBossRaid/btnFreePlay 5"
    echo "wait 1"
    echo "tap CanvasBossRaid/btnFreePlay"
  elif [[ -n "${2:-}" ]]; then
    path_stage_steps "$2"
  else
    echo "tap CanvasMainMenu/btnPlay"
  fi
}

# One run: from SAVE, into the selected stage by the battle button, or with STAGE into that blood-path stage
# from the dungeon hub, then autoplay. From a new player ("-"), both gameplay tutorials, the lobby's first
# lesson between them and what the lobby shows after them are played by taps on the way into 1-1.
run_once() {  # SEED SAVE|- IDLE TAG [STAGE]
  local script="$work/run_$4_$1.play"
  {
    if [[ "$2" == "-" ]]; then
      echo "include $ROOT/tests/play/start_run.play"
    else
      lobby_to_run "$2" "${5:-}"
    fi
    if [[ -n "${5:-}" ]]; then
      # The lobby's roaming heroes draw from the game's generator as many times as the save has them move:
      # started afresh once the mode's scene is up (the raid's or a blood-path stage's), before its first
      # draw, every save meets the seed's own offers and spins, so the rows compare boards and not draws.
      echo "until SceneGamePlay/GamePlay 15"
      echo "seed $1"
    fi
    echo "until SceneGamePlay/GamePlay/MapBounds 15"
    echo "autoplay $3 ${BALANCE_STATS:+--stats} 1500"
    echo "tree SceneGamePlay/GamePlay/Board"
  } >"$script"
  local out
  out="$(timeout -k 10 "$run_limit" "$playtest" --seed "$1" ${BALANCE_UTC:+--utc "$BALANCE_UTC"} \
    --data-dir "$work/data_$4_$1" "$script" 2>/dev/null || true)"
  [[ -n "${BALANCE_STATS:-}" ]] && grep -E '^(merges|hero)=' <<<"$out" >>"$work/stats_$4.txt"
  local line
  line="$(grep -o 'result=.*' <<<"$out" || echo "result=error")"
  local boss
  boss="$(grep -o 'boss_break=[0-9]*' <<<"$out" || echo "boss_break=-")"
  local raid
  raid="$(grep -o 'raid_damage=.*' <<<"$out" || true)"
  echo "$line top=$(best_tier <<<"$out") $boss $raid"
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

row() {  # NAME LEVEL SAVE IDLE TAG [STAGE]
  local wins=0 total=0 seconds=0 won_seconds=0 won_high=0 stuck=0 breaks=()
  for seed in $(seq "$seeds"); do
    local line
    line="$(run_once "$seed" "$3" "$4" "$5" "${6:-}")"
    [[ -n "${BALANCE_VERBOSE:-}" ]] && echo "$5 seed=$seed $line" >&2
    total=$((total + 1))
    [[ "$line" == result=error* ]] && stuck=$((stuck + 1))
    local s="${line##*seconds=}"
    s="${s%% *}"
    [[ "$s" =~ ^[0-9]+$ ]] || s=0
    seconds=$((seconds + s))
    local b="${line##*boss_break=}"
    b="${b%% *}"
    [[ "$b" =~ ^[0-9]+$ ]] && breaks+=("$b")
    if [[ "$line" == result=win* ]]; then
      wins=$((wins + 1))
      won_seconds=$((won_seconds + s))
      [[ "$line" == *top=Legend* || "$line" == *top=Mythic* ]] && won_high=$((won_high + 1))
    fi
  done
  local mean=$((seconds / total)) won_mean=0
  ((wins > 0)) && won_mean=$((won_seconds / wins))
  local boss="-"
  if ((${#breaks[@]} > 0)); then
    local sorted
    mapfile -t sorted < <(printf '%s\n' "${breaks[@]}" | sort -n)
    boss="${sorted[0]} s / ${sorted[$((${#sorted[@]} / 2))]} s"
  fi
  local counts="$wins/$total"
  ((stuck > 0)) && counts+=", $stuck without a result"
  printf '| %-36s | %-5s | %3d%% (%s) | %5d s | %5d s | %d/%d | %-15s |\n' "$1" "$2" $((100 * wins / total)) \
    "$counts" "$mean" "$won_mean" "$won_high" "$wins" "$boss"
}

# A raid row: the share of the boss each run took, to a tenth of a point (middle, best and mean: a later save's
# gain of a twentieth on a share of ten points shows there, where whole points tie), the milestones reached a
# run, and the runs past the first milestone.
raid_row() {  # NAME SAVE IDLE TAG
  local shares=() milestones=0 past=0 total=0
  for seed in $(seq "$seeds"); do
    local line
    line="$(run_once "$seed" "$2" "$3" "$4" raid)"
    [[ -n "${BALANCE_VERBOSE:-}" ]] && echo "$4 seed=$seed $line" >&2
    total=$((total + 1))
    local d="${line##*raid_damage=}" m="${line##*raid_milestones=}" s="${line##*raid_share=}"
    d="${d%% *}" m="${m%% *}" s="${s%% *}"
    [[ "$d" =~ ^[0-9]+$ ]] || d=0
    [[ "$m" =~ ^[0-9]+$ ]] || m=0
    [[ "$s" =~ ^[0-9]+(\.[0-9]+)?$ ]] || s=0
    shares+=("$s")
    milestones=$((milestones + m))
    ((d >= 25)) && past=$((past + 1))
  done
  printf '%s\n' "${shares[@]}" | sort -g | awk -v name="$1" -v m="$milestones" -v past="$past" '
    { v[NR] = $1; sum += $1 }
    END { printf "raid | %-40s | %5.1f %% / %5.1f %% | %5.1f %% | %.1f | %d/%d |\n", name, v[int(NR / 2) + 1], v[NR],
          sum / NR, m / NR, past, NR }'
}

# A copy of tests/saves/KINDgame.json with the mode of feature FEATURE open (20 the boss raid, 21 the infinity
# tower), as a player who had reached it would have it, and holding at least TICKETS blood tickets (a tower climb
# asks for one, which it keeps; 3-2's stage chest pays it).
mode_save() {  # KIND FEATURE TICKETS OUT
  python3 - "$ROOT/tests/saves/$1game.json" "$2" "$3" "$4" <<'PY'
import json, sys
save = json.load(open(sys.argv[1]))
feature, tickets = int(sys.argv[2]), int(sys.argv[3])
features = save["TutorialData"]["unlockedFeatures"]
if feature not in features:
    features.append(feature)
wallet = save["ResourceData"]["gameResources"]
held = [entry for entry in wallet if entry["ResourceType"] == 17]
if tickets and not held:
    wallet.append({"ResourceType": 17, "Amount": {"v": float(tickets), "m": 0}})
elif tickets and held[0]["Amount"]["v"] < tickets:
    held[0]["Amount"] = {"v": float(tickets), "m": 0}
json.dump(save, open(sys.argv[4], "w"))
PY
}

# The furthest a player gets in a gate ladder, the tower or the blood path: one number a seed from the save the
# runs leave, read at the JSON pointer POINTER, or printed by the function @FUNC from that save. SETUP is the
# commands that start one run, or @FUNC, a function that prints them from the save the runs have left so far
# and the run's number (nothing ends the climb).
climb_once() {  # SEED SAVE TAG RUNS POINTER IDLE SETUP...
  local seed="$1" save="$2" tag="$3" runs="$4" pointer="$5" idle="$6" stopped=""
  shift 6
  local script="$work/climb_${tag}_$seed.play" data="$work/data_${tag}_$seed" steps=("$@")
  # Each run in a game of its own on the same data folder, with a seed of its own: a restarted game draws
  # what it drew before, so a lost run played again after a restart is lost the same way.
  for run in $(seq "$runs"); do
    if [[ "${1:-}" == @* ]]; then
      local left="$save"
      [[ -f "$data/userdata.json" ]] && left="$data/userdata.json"
      mapfile -t steps < <("${1#@}" "$left" "$run")
      ((${#steps[@]} > 0)) || break
    fi
    {
      ((run > 1)) || echo "save $save"
      echo "until SceneLobby/Lobby/Main/CanvasResource/topBar/gold/amount 15"
      echo "wait 9"
      for _ in 1 2 3 4; do echo "tap-if CanvasUnlockFeature/btnClose"; echo "tap-if CanvasLevelUp/btnClaim"; done
      printf '%s\n' "${steps[@]}"
      # The run's seed given again once the mode's scene is up, before its first draw: the lobby's roaming
      # heroes have drawn as often as the save has them move, and every save now meets the run's own spins,
      # trade-offs and cards, so a climb's rows compare the saves on the same draws.
      echo "until SceneGamePlay/GamePlay 15"
      echo "seed $((seed + 1000 * (run - 1)))"
      echo "until SceneGamePlay/GamePlay/MapBounds 15"
      echo "autoplay $idle ${BALANCE_STATS:+--stats} 3000"
      echo "wait 3"
    } >"$script"
    local out
    out="$(timeout -k 10 "$((4 * run_limit))" "$playtest" --seed "$((seed + 1000 * (run - 1)))" --data-dir "$data" \
      "$script" 2>&1 || echo "result=error")"
    [[ -n "${BALANCE_STATS:-}" ]] && grep -E '^(merges|hero)=' <<<"$out" >>"$work/stats_$tag.txt"
    # A run that ended on no result of its own (autoplay's limit of game time, the limit of real time or a
    # script that failed) is no fall: the row counts such climbs apart.
    grep -q '^result=\(win\|lose\)' <<<"$out" || stopped=1
  done
  local reached
  if [[ "$pointer" == @* ]]; then
    reached="$("${pointer#@}" "$data/userdata.json" 2>/dev/null || echo 0)"
  else
    reached="$(python3 -c 'import json, sys
d = json.load(open(sys.argv[1]))
for key in sys.argv[2].strip("/").split("/"): d = d[key]
print(d)' "$data/userdata.json" "$pointer" 2>/dev/null || echo 0)"
  fi
  echo "$reached${stopped:+ stopped}"
  rm -rf "$data" "$script"
}

climb_row() {  # NAME LEVEL SAVE TAG RUNS POINTER OFFSET IDLE SETUP...
  local name="$1" level="$2" save="$3" tag="$4" runs="$5" pointer="$6" offset="$7" idle="$8"
  shift 8
  local reached=() stopped=0
  for seed in $(seq "$climb_seeds"); do
    local got cut=""
    got="$(climb_once "$seed" "$save" "$tag" "$runs" "$pointer" "$idle" "$@")"
    [[ "$got" == *" stopped" ]] && cut=" stopped" stopped=$((stopped + 1))
    got="${got%% *}"
    [[ "$got" =~ ^[0-9]+$ ]] || got=0
    got=$((got - offset))
    ((got < 0)) && got=0
    [[ -n "${BALANCE_VERBOSE:-}" ]] && echo "$tag seed=$seed reached=$got$cut" >&2
    reached+=("$got")
  done
  local sorted
  mapfile -t sorted < <(printf '%s\n' "${reached[@]}" | sort -n)
  local note=""
  ((stopped > 0)) && note=", $stopped stopped by a limit"
  printf '| %-36s | %-5s | middle %d, best %d, least %d of %d seeds%s |\n' "$name" "$level" \
    "${sorted[$((${#sorted[@]} / 2))]}" "${sorted[-1]}" "${sorted[0]}" "${#sorted[@]}" "$note"
}

# The blood path's stages of a save (BloodPathData), numbered along the path as its screen numbers them: with
# "next" the first open stage not yet won, else how many are won.
path_stages() {  # SAVE next|won
  python3 - "$1" "$2" <<'PY'
import json, sys
path = json.load(open(sys.argv[1]))["BloodPathData"]["chapters"]
stages = [((c["id"] - 1) * 3 + s["id"], s) for c in path if c["id"] >= 1 for s in c["subChapters"]]
if sys.argv[2] == "won":
    print(sum(s["isFinishedFirstTime"] for _, s in stages))
else:
    open_stages = [n for n, s in sorted(stages, key=lambda e: e[0]) if s["isUnlocked"] and not s["isFinishedFirstTime"]]
    print(open_stages[0] if open_stages else "")
PY
}
path_won() { path_stages "$1" won; }  # SAVE
# A blood path climb's run: its own day (a run a day, each on the day's free play), from the dungeon hub into
# the first open stage not yet won; nothing once every open stage is won.
path_climb_steps() {  # SAVE RUN
  local stage
  stage="$(path_stages "$1" next)"
  [[ -n "$stage" ]] || return 0
  echo "clock +$(($2 - 1))d"
  path_stage_steps "$stage"
}

gate_steps() {  # BANNER SCREEN
  echo "tap CanvasMainMenu/btnDungeon"
  echo "until CanvasDungeon/tabDaily/hit 5"
  echo "tap CanvasDungeon/tabDaily/hit"
  echo "until CanvasDungeon/$1/btnSelect 5"
  echo "tap CanvasDungeon/$1/btnSelect"
  echo "until $2/goChallenge/btnChallenge 5"
  echo "tap $2/goChallenge/btnChallenge"
}

row_named() {  # TAG
  case "$1" in
    new) row "new, through the tutorials" "1-1" - "" new ;;
    idle) row "new, through the tutorials, --idle" "1-1" - "--idle" idle ;;
    1_2) row "1-1 won" "1-2" "$work/s1_2.json" "" 1_2 ;;
    1_3) row "1-1 and 1-2 won" "1-3" "$work/s1_3.json" "" 1_3 ;;
    2_1) row "chapter 1 won" "2-1" "$work/s2_1.json" "" 2_1 ;;
    2_2) row "2-1 won" "2-2" "$work/s2_2.json" "" 2_2 ;;
    new_2_3) row "new heroes and wall, no upgrades" "2-3" "$work/new_2_3.json" "" new_2_3 ;;
    midgame)
      [[ -f "$ROOT/tests/saves/midgame.json" ]] &&
        row "tests/saves/midgame.json" "2-3" "$ROOT/tests/saves/midgame.json" "" midgame
      ;;
    late_[3-5]_[1-3] | end_[3-5]_[1-3])
      local kind="${1%%_*}" stage="${1#*_}"
      stage_save "$ROOT/tests/saves/${kind}game.json" "${stage%_*}" "${stage#*_}" "$work/$1.json"
      row "tests/saves/${kind}game.json" "${stage/_/-}" "$work/$1.json" "" "$1"
      ;;
    first_[1-5]_[1-3])
      local stage="${1#first_}"
      first_save "${stage%_*}" "${stage#*_}" "$work/$1.json"
      row "${first_name[${stage%_*}]}" "${stage/_/-}" "$work/$1.json" "" "$1"
      ;;
    path_climb_mid | path_climb_late | path_climb_end | path_climb_mid_idle | path_climb_late_idle \
      | path_climb_end_idle)
      local kind="${1#path_climb_}" idle=""
      [[ "$kind" == *_idle ]] && idle="--idle" kind="${kind%_idle}"
      climb_row "blood path stages won after $path_runs runs, ${kind}game.json${idle:+, --idle}" "bp" \
        "$ROOT/tests/saves/${kind}game.json" "$1" "$path_runs" @path_won 0 "$idle" @path_climb_steps
      ;;
    path_*_*)
      local rest="${1#path_}" idle=""
      [[ "$rest" == *_idle ]] && idle="--idle" rest="${rest%_idle}"
      local kind="${rest%%_*}" stage="${rest#*_}"
      [[ "$kind" =~ ^(new|mid|late|end)$ && "$stage" =~ ^[0-9]+$ ]] || { echo "unknown row: $1" >&2; return; }
      local save="tests/saves/${kind}game.json"
      [[ "$kind" == new ]] && save="tests/play/saves/new_player_2_2.json"
      row "blood path, $save${idle:+, --idle}" "bp $stage" "$ROOT/$save" "$idle" "$1" "$stage"
      ;;
    raid_mid | raid_late | raid_end | raid_mid_idle | raid_late_idle | raid_end_idle)
      local rest="${1#raid_}" idle=""
      [[ "$rest" == *_idle ]] && idle="--idle"
      mode_save "${rest%_idle}" 20 0 "$work/$1.json"
      raid_row "tests/saves/${rest%_idle}game.json${idle:+, --idle}" "$work/$1.json" "$idle" "$1"
      ;;
    gate_dwarf_mid* | gate_dwarf_late* | gate_dwarf_end* | gate_caster_mid* | gate_caster_late* | gate_caster_end*)
      local rest="${1#gate_}" idle="" banner screen section
      [[ "$rest" == *_idle ]] && idle="--idle" rest="${rest%_idle}"
      if [[ "$rest" == dwarf_* ]]; then
        banner=goldenDwarf screen=CanvasGoldenDwarfWarehouse section=GoldenDwarfWarehouseData
      else
        banner=spellCaster screen=CanvasSpellCasterArchives section=SpellCasterArchivesData
      fi
      local steps
      mapfile -t steps < <(gate_steps "$banner" "$screen")
      climb_row "${rest%%_*} gates in $gate_runs runs, ${rest#*_}game.json${idle:+, --idle}" "gate" \
        "$ROOT/tests/saves/${rest#*_}game.json" "$1" "$gate_runs" "/$section/lastGateId" 1 "$idle" "${steps[@]}"
      ;;
    tower_mid | tower_late | tower_end | tower_mid_idle | tower_late_idle | tower_end_idle)
      local kind="${1#tower_}" idle=""
      [[ "$kind" == *_idle ]] && idle="--idle" kind="${kind%_idle}"
      mode_save "$kind" 21 1 "$work/$1.json"
      climb_row "tower floors, ${kind}game.json${idle:+, --idle}" "tower" "$work/$1.json" "$1" 1 \
        "/InfinityTowerData/bestFloor" 0 "$idle" "tap CanvasMainMenu/btnDungeon" \
        "until CanvasDungeon/infinityTower/btnSelect 5" "tap CanvasDungeon/infinityTower/btnSelect" \
        "until CanvasInfinityTower/panel/btnPlay 5" "tap CanvasInfinityTower/panel/btnPlay"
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
echo "| Player                               | Level | Wins          | mean run | mean win | wins with Legend+ | boss breaks a wall, quickest / middle |"
echo "|---|---|---|---|---|---|---|"
for tag in "${rows[@]}"; do grep -v '^raid | ' "$work/row_$tag.txt" || true; done
if grep -qh '^raid | ' "$work"/row_*.txt; then
  echo
  echo "| Boss raid, stage 1                        | boss taken, middle / best | mean | milestones a run | runs past the first |"
  echo "|---|---|---|---|---|"
  for tag in "${rows[@]}"; do grep '^raid | ' "$work/row_$tag.txt" | sed 's/^raid //' || true; done
fi
[[ -n "${BALANCE_STATS:-}" ]] || exit 0
echo
echo "| Row | merges a run | Common | Rare | Epic | Legend | Mythic |"
echo "|---|---|---|---|---|---|---|"
for tag in "${rows[@]}"; do
  [[ -f "$work/stats_$tag.txt" ]] || continue
  python3 - "$tag" "$seeds" "$work/stats_$tag.txt" <<'PY'
import collections, re, sys
tag, runs, lines = sys.argv[1], int(sys.argv[2]), open(sys.argv[3]).read().split("\n")
# A climb plays several runs a seed: each run's autoplay prints one merges line.
runs = sum(line.startswith("merges=") for line in lines) or runs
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
