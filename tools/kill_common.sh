# What the kill scripts share, sourced after `set -euo pipefail` with the default number of kills as $1 and the
# script's own arguments after it: the paths and environment, a scratch folder that goes at exit with its
# data folder and save (KILL_KEEP=1 keeps it), `claim NODE PANEL`, which writes a claim's tap into a play
# between the two markers the aimed kill watches for (`where NODE` before it, `where PANEL`, a node that stays
# on screen, after it), `tap_recap SECONDS`, which writes the tap that sends a claim's reward recap away,
# `aimed_kills PLAY BASE`, the rounds themselves (tools/kill_common.py does the aiming), and `kill_within`, a
# kill at a moment of wall time.
#
# A script that calls `aimed_kills` defines `state`, which prints what the save holds as "SUMMARY FAULT":
# SUMMARY a word (the number of claims on file, or "unreadable" for a cut save) and FAULT "-" when the save
# holds, else what is wrong.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
kills="${2:-$1}"
playtest="${PLAYTEST:-$ROOT/build/release/playtest}"
export EMBERWALL_ASSETS="${EMBERWALL_ASSETS:-$ROOT/build/release/assets}" SDL_AUDIODRIVER=dummy
# The scripts expect English, which a game with no language chosen speaks only on a system that does.
export LC_ALL=C.UTF-8
export PYTHONPATH="$ROOT/tools${PYTHONPATH:+:$PYTHONPATH}"
work="$(mktemp -d)"
if [[ -n "${KILL_KEEP:-}" ]]; then
  echo "the scratch folder, kept: $work" >&2
else
  trap 'rm -rf "$work"' EXIT
fi
data="$work/data"
mkdir -p "$data"
save="$data/userdata.json"
plan="$work/plan"

claim() {  # NODE PANEL
  echo "where $1"
  echo "tap $1"
  echo "where $2"
}

tap_recap() {  # SECONDS: waits up to SECONDS for the recap, then taps it away
  echo "until CanvasRewardRecap/txtTapToContinue $1"
  echo "wait 0.3"
  echo "tap CanvasRewardRecap/txtTapToContinue"
}

# Plays PLAY from BASE to its end with no kill, three times (it must pass, and the save it leaves must hold:
# this is where the aim's timings and the saves a clean round writes come from), then $kills rounds from BASE, each
# killed with SIGKILL at a random moment aimed at one of its claims. After each kill the save must hold
# (`state`), and the game started again on it must reach the lobby and leave the same SUMMARY (not always the
# same wallet: a level-up that the claims' experience brings is paid on the way into the lobby). It prints
# `N passed, N failed` and where the kills landed against the claim each was aimed at.
aimed_kills() {  # PLAY BASE
  local play=$1 base=$2 i moment claim delay summary fault again
  local failed=0 before=0 inside=0 after=0 missed=0
  # A minute more at the end, so that a kill aimed a little past the last claim's save still finds the game.
  { cat "$1" && echo "wait 60"; } >"$work/aimed.play"
  play="$work/aimed.play"
  cp "$base" "$save"
  python3 "$ROOT/tools/kill_common.py" record "$save" "$plan" -- "$playtest" --data-dir "$data" "$play"
  read -r summary fault <<<"$(state)"
  if [[ "$fault" != - ]]; then
    echo "the round without a kill leaves $summary, but $fault" >&2
    exit 1
  fi
  {
    echo "until SceneLobby/Lobby/Main/CanvasResource/topBar/gold/amount 20"
    echo "expect-no Startup/CanvasNoticeNoInternet"
    echo "wait 2"
  } >"$work/again.play"
  for i in $(seq "$kills"); do
    cp "$base" "$save"
    read -r moment claim delay <<<"$(python3 "$ROOT/tools/kill_common.py" kill "$save" "$plan" -- \
      "$playtest" --data-dir "$data" "$play")"
    case "$moment" in
      before) before=$((before + 1)) ;;
      inside) inside=$((inside + 1)) ;;
      after) after=$((after + 1)) ;;
      *) missed=$((missed + 1)) ;;
    esac
    read -r summary fault <<<"$(state)"
    if [[ "$summary" == unreadable ]]; then
      echo "kill $i ($moment claim $claim, $delay ms): the save is cut ($fault)" >&2
      failed=$((failed + 1))
    elif [[ "$fault" != - ]]; then
      echo "kill $i ($moment claim $claim, $delay ms): $summary on file, but $fault" >&2
      failed=$((failed + 1))
    elif ! "$playtest" --data-dir "$data" "$work/again.play" >"$work/again.log" 2>&1; then
      echo "kill $i ($moment claim $claim, $delay ms): the game did not start again with its save:" >&2
      cat "$work/again.log" >&2
      failed=$((failed + 1))
    elif again="$(state)" && [[ "${again%% *}" != "$summary" ]]; then
      echo "kill $i ($moment claim $claim, $delay ms): $summary on file, but $again once started again" >&2
      failed=$((failed + 1))
    fi
  done
  echo "$((kills - failed)) passed, $failed failed ($before kills before the claim aimed at, $inside inside it," \
    "$after after it, $missed missed)"
  ((failed == 0))
}

kill_within() {  # LOW SPAN PID: lets the game run LOW to LOW + SPAN seconds (at random), then kills it
  sleep "$(awk -v seed="$RANDOM" -v low="$1" -v span="$2" 'BEGIN { srand(seed); printf "%.3f", low + rand() * span }')"
  kill -9 "$3" 2>/dev/null || true
}
