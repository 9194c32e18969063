#!/usr/bin/env bash
# Kills the game with SIGKILL at every step of a new player's first gameplay tutorial, of the first lobby
# tutorial and of the second gameplay tutorial, then starts it again on the same data folder and plays on by
# taps. A tap of the tutorial's own script is a step, and so is the win screen's coming: each round plays the
# script up to one of its steps, lets the game run on for a moment chosen at random (up to a second), and kills
# it. Started again, the game must go on as a tutorial does after a quit: a gameplay tutorial's run starts over
# from its first wave (a run is never kept; the second one from the lobby's Play) unless its win is on file,
# and the lobby tutorial starts over from its first line with the collection and the recruit counters as it
# found them. Then the rest is played to the end by taps, which must never stall, and the save must hold what
# one clean pass leaves: the tutorial done, and every holding, hero and recruit count paid exactly once.
# Usage: tools/kill_in_tutorials.sh [ROUNDS] (default 1: one kill at each step); run after ./run --build or
# ./test. It prints `N passed, N failed` and, for each tutorial, how many kills came before its end was on file.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/kill_common.sh" 1 "$@"
plays="$ROOT/tests/play"

# A script with its includes written out, one command a line, comments and blank lines dropped; with STOP, it
# ends where the script first includes that file.
flatten() {  # SCRIPT [STOP]
  python3 - "$1" "${2:-}" <<'PY'
import os, sys
class Stop(Exception):
    pass
def walk(path):
    for line in open(path):
        text = line.split("#", 1)[0].strip()
        if not text:
            continue
        if text.startswith("include "):
            if sys.argv[2] and text.split(None, 1)[1] == sys.argv[2]:
                raise Stop
            yield from walk(os.path.join(os.path.dirname(path), text.split(None, 1)[1]))
        elif text.startswith("save "):
            yield "save " + os.path.join(os.path.dirname(os.path.abspath(path)), text.split(None, 1)[1])
        else:
            yield text
lines = []
try:
    for text in walk(sys.argv[1]):
        lines.append(text)
except Stop:
    pass
print("\n".join(lines))
PY
}

# What the save holds that a tutorial pays or counts: its flags, every holding, the heroes and their pieces,
# the recruit counters; "none" without a save, "unreadable" for a cut one.
holdings() {  # SAVE
  python3 - "$1" <<'PY'
import json, os, sys
from kill_common import amount
if not os.path.exists(sys.argv[1]):
    print("none"); sys.exit(0)
try:
    data = json.load(open(sys.argv[1]))
except Exception:
    print("unreadable"); sys.exit(0)
flags = {k: v["Value"] for k, v in data["TutorialData"].items() if isinstance(v, dict) and "Value" in v}
held = {r["StackKey"]: amount(r["Amount"]) for r in data["ResourceData"]["gameResources"]}
recruit = {k: data["UserRecruitData"][k] for k in ("recruitCounter", "pityCounter")}
print(json.dumps({"flags": flags, "held": held, "heroes": data["LegionData"], "recruit": recruit},
                 sort_keys=True))
PY
}

# The first gameplay tutorial, from an empty data folder to the lobby after its win.
flatten "$plays/to_lobby.play" lobby_lesson1.play >"$work/tutorial1.play"
# The second gameplay tutorial, from the save of a player back from the first through the lobby's first lesson
# and its Play to the lobby after the run's win; its steps are those after the lesson's.
flatten "$plays/tutorial2_lobby.play" >"$work/tutorial2.play"
flatten "$plays/tutorial2_run.play" >>"$work/tutorial2.play"
lesson_steps=$(flatten "$plays/lobby_lesson1.play" | grep -cE '^(tap|until CanvasWin)')
# The first lobby tutorial, from the save of a player back from the first gameplay tutorial to the Play that
# ends it: the lesson's pass after its own restart, which plays it whole.
{
  echo "save $plays/saves/lobby_tutorial_1.json"
  flatten "$plays/lobby_tutorial_1.play" | sed -n '/^restart$/,$p' | sed 1d
} >"$work/lobby1.play"

# One clean pass of each, for what the save must hold at the end.
reference() {  # SCRIPT OUT
  rm -rf "$data" && mkdir -p "$data"
  "$playtest" --data-dir "$data" "$1" >/dev/null 2>&1 || { echo "a clean pass of $1 failed" >&2; exit 1; }
  holdings "$save" >"$2"
}
reference "$work/tutorial1.play" "$work/tutorial1.ref"
reference "$work/lobby1.play" "$work/lobby1.ref"
reference "$work/tutorial2.play" "$work/tutorial2.ref"

# What differs between a clean pass's holdings and the save's, as {key: [clean, saved]}.
differences() {  # REF
  python3 - "$1" "$(holdings "$save")" <<'PY'
import json, sys
ref, got = json.load(open(sys.argv[1])), json.loads(sys.argv[2])
out = {}
for part in ref:
    for key in set(ref[part]) | set(got[part]):
        if ref[part].get(key) != got[part].get(key):
            out[f"{part}/{key}"] = [ref[part].get(key), got[part].get(key)]
print(json.dumps(out)[:400])
PY
}

passed=0 failed=0
report() {  # NAME STEP WHAT
  echo "$1 step $2: $3" >&2
  failed=$((failed + 1))
}

# The steps: each tap, and the win screen's coming, on which the run's rewards wait for its button.
steps='^(tap|until CanvasWin)'

# Kills at each step of SCRIPT (after its first SKIP steps), then the game started again plays RESUME (given the
# save's flags) to the end.
kill_at_each_step() {  # NAME SCRIPT FLAG RESUME_UNDONE RESUME_DONE [SKIP]
  local name=$1 script=$2 flag=$3 skip=${6:-0} taps before=0 after=0
  taps=$(grep -cE "$steps" "$script")
  for round in $(seq "$kills"); do
    for step in $(seq $((skip + 1)) "$taps"); do
      rm -rf "$data" && mkdir -p "$data"
      # The script up to this step's tap, a mark that it has been played, and time to run on.
      awk -v n="$step" -v steps="$steps" '{ print } $0 ~ steps && ++seen == n { print "tree Startup"; print "wait 60"; exit }' \
        "$script" >"$work/part.play"
      # Emptied first: the wait below must not find the mark of the round before while this one starts.
      : >"$work/part.out"
      "$playtest" --data-dir "$data" "$work/part.play" >"$work/part.out" 2>&1 &
      local pid=$!
      while kill -0 "$pid" 2>/dev/null && ! grep -q '^Startup' "$work/part.out"; do sleep 0.05; done
      kill_within 0 1 "$pid"
      wait "$pid" 2>/dev/null || true
      local held
      held="$(holdings "$save")"
      if [[ "$held" == unreadable ]]; then
        report "$name" "$step" "the save is cut"
        continue
      fi
      local resume=$4
      if [[ "$held" != none ]] && python3 -c 'import json,sys; sys.exit(0 if json.loads(sys.argv[1])["flags"][sys.argv[2]] else 1)' \
        "$held" "$flag"; then
        resume=$5
        after=$((after + 1))
      else
        before=$((before + 1))
      fi
      if [[ "$resume" != - ]] && ! "$playtest" --data-dir "$data" "$resume" >"$work/resume.out" 2>&1; then
        report "$name" "$step" "the game started again did not play on to the end: $(grep -m1 'playtest:' "$work/resume.out")"
        continue
      fi
      if [[ "$(holdings "$save")" != "$(cat "$work/$name.ref")" ]]; then
        report "$name" "$step" "the save holds another outcome than one clean pass: $(differences "$work/$name.ref")"
        continue
      fi
      passed=$((passed + 1))
    done
  done
  echo "$name: $((taps - skip)) steps, $((before + after)) kills, $before before its end was on file, $after after"
}

# Started again in the gameplay tutorial: the run over from its start, by the same taps, to the lobby. With
# its win on file: the lobby, and the win screen's rewards, if it was killed on that screen, stay unpaid.
flatten "$plays/to_lobby.play" lobby_lesson1.play >"$work/tutorial1_resume.play"
{
  echo "until SceneLobby/Lobby/Main/CanvasResource/topBar/gold/amount 20"
  echo "expect-save /TutorialData/isCompletedGamePlayTutorial1/Value true"
} >"$work/tutorial1_done.play"
kill_at_each_step tutorial1 "$work/tutorial1.play" isCompletedGamePlayTutorial1 "$work/tutorial1_resume.play" \
  "$work/tutorial1_done.play"

# Started again in the lobby tutorial: over from its first line, with the counters put back in memory (the
# disk holds them once the lesson next saves, so the clean pass's check of the file at its start is left
# out: the end's holdings tell). Once it is on file, its Play has been pressed, which leads on to the second
# gameplay tutorial: nothing of the lesson is left to play, and the save is checked as the kill left it.
sed '1d; /^expect-save \/UserRecruitData\/recruitCounter 0$/d' "$work/lobby1.play" >"$work/lobby1_resume.play"
kill_at_each_step lobby1 "$work/lobby1.play" isCompletedMainMenuTutorial1 "$work/lobby1_resume.play" -

# Started again in the second gameplay tutorial: the lobby, its first lesson done, and Play starts the run over
# from its first wave, by the same taps, to the lobby. With its win on file: the lobby, and the win screen's
# rewards, if it was killed on that screen, stay unpaid.
{
  echo "until CanvasHome 20"
  echo "wait 2"
  echo "expect-save /TutorialData/isCompletedMainMenuTutorial1/Value true"
  echo "tap CanvasMainMenu/btnPlay"
  echo "until SceneGamePlay/TutorialLevelManager 20"
  flatten "$plays/tutorial2_run.play"
} >"$work/tutorial2_resume.play"
{
  echo "until SceneLobby/Lobby/Main/CanvasResource/topBar/gold/amount 20"
  echo "expect-save /TutorialData/isCompletedGamePlayTutorial2/Value true"
} >"$work/tutorial2_done.play"
kill_at_each_step tutorial2 "$work/tutorial2.play" isCompletedGamePlayTutorial2 "$work/tutorial2_resume.play" \
  "$work/tutorial2_done.play" "$lesson_steps"

echo "$passed passed, $failed failed"
((failed == 0))
