#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it keeps writing its save (a player flicking a setting
# on and off, each change written once its debounce has passed), then starts it again on the same data folder.
# It starts from the save of a player past the tutorials. Each time the save on the disk must be whole (there,
# and read as JSON), and the game must reach the lobby with it: the switch as the save left it, not a new
# player's save in its place. Usage: tools/kill_while_saving.sh [KILLS] (default 200); run after ./run --build or ./test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/kill_common.sh" 200 "$@"

# The flicking: into the settings, then the music switch a few hundred times, each change a save.
{
  echo "until SceneLobby/Lobby/Main/CanvasResource/topBar/gold/amount 15"
  echo "until CanvasUnlockFeature/btnClose 5"
  echo "wait 0.5"
  echo "tap CanvasUnlockFeature/btnClose"
  echo "until CanvasMainMenu/btnSetting 5"
  echo "tap CanvasMainMenu/btnSetting"
  echo "until CanvasSettings/toggleMusic 2"
  for _ in $(seq 400); do
    echo "tap CanvasSettings/toggleMusic"
    echo "wait 2.5"  # past the save's debounce, so that each change is written
  done
} >"$work/flick.play"

# The music switch as the save holds it: true, false, "none" without a save, "unreadable" for a cut one.
music_in_save() {
  python3 - "$save" <<'PY'
import json, os, sys
if not os.path.exists(sys.argv[1]):
    print("none")
    sys.exit(0)
try:
    print(json.dumps(json.load(open(sys.argv[1]))["SettingData"]["musicSetting"]["Value"]))
except Exception:
    print("unreadable")
PY
}

# A player past the tutorials, whose game starts in the lobby.
cp "$ROOT/tests/play/saves/plain_lobby.json" "$save"
failed=0
for i in $(seq "$kills"); do
  "$playtest" --data-dir "$data" "$work/flick.play" >/dev/null 2>&1 &
  pid=$!
  kill_within 0.8 2.5 "$pid"
  wait "$pid" 2>/dev/null || true
  music="$(music_in_save)"
  if [[ "$music" == unreadable || "$music" == none ]]; then
    echo "kill $i: the save is $([[ "$music" == none ]] && echo gone || echo cut)" >&2
    failed=$((failed + 1))
    continue
  fi
  {
    echo "until SceneLobby/Lobby/Main/CanvasResource/topBar/gold/amount 15"
    echo "expect-no Startup/CanvasNoticeNoInternet"
    echo "expect-save /SettingData/musicSetting/Value $music"
  } >"$work/check.play"
  if ! "$playtest" --data-dir "$data" "$work/check.play" >"$work/check.log" 2>&1; then
    echo "kill $i: the game did not start again with its save:" >&2
    cat "$work/check.log" >&2
    failed=$((failed + 1))
  elif [[ "$(music_in_save)" != "$music" ]]; then
    echo "kill $i: the game started with another save than the one it left (music $music)" >&2
    failed=$((failed + 1))
  fi
done
echo "$((kills - failed)) passed, $failed failed"
((failed == 0))
