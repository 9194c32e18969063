#!/usr/bin/env bash
# trace.sh PLAYTEST: `--trace` prints each pointer event where it lands, with the game time, beside the lines the
# game logs: a tap on the title's start button comes as a press and a release at the button's own place, after
# the second the script waited and before the title's log line of the press. A new player's first run logs the
# marks a window's player follows: its screens' openings and the first tutorial's first step.
playtest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'wait 1\nwhere btnStart\ntap btnStart\nwait 0.5\n' |
  "$playtest" --trace --screen Title/Title - >"$work/title" 2>&1 || { cat "$work/title"; exit 1; }
python3 - "$work/title" <<'PY' || { cat "$work/title"; exit 1; }
import sys
lines = [line.split() for line in open(sys.argv[1])]
where = next(words[2:] for words in lines if words[0] == "where")
events = [(float(words[1]), words[2], words[3:]) for words in lines if words[0] == "trace"]
taps = [(kind, at) for _, kind, at in events if kind in ("down", "up")]
assert taps == [("down", where), ("up", where)], f"the tap came as {taps}, the button is at {where}"
times = [when for when, _, _ in events]
assert times == sorted(times), "the game times go back"
down = next(when for when, kind, _ in events if kind == "down")
assert down >= 1, f"the press came at {down} s, before the script's wait was over"
logged = [when for when, kind, text in events if kind == "log" and " ".join(text) == "title: start"]
assert logged and logged[0] >= down, "the title's press is not logged after the press"
PY
printf 'until CanvasTutorialGamePlayV2/goTutor 20\n' | "$playtest" --trace - >"$work/new" 2>&1 ||
  { cat "$work/new"; exit 1; }
for mark in "log [Tutorial] step 1 FirstWaveSpawnTutorial" "log [Screen] open CanvasTutorialGamePlayV2"; do
  grep -qF "$mark" "$work/new" || { echo "no '$mark' in the trace:"; cat "$work/new"; exit 1; }
done
echo "the trace holds the tap where it landed and the marks of a new player's first run"
