#!/usr/bin/env bash
# Kills the game with SIGKILL while it writes its save (a player flicking a setting on and off, each change
# written at once), each kill aimed at one flick's write (tools/kill_common.sh), then starts it again on the
# same data folder. Every round starts from the save of a player past the tutorials. Each time the save on
# the disk must be whole (there, and read as JSON), and the game must reach the lobby with it: the switch as
# the save left it, not a new player's save in its place.
# Usage: tools/kill_while_saving.sh [KILLS] (default 200); run after ./run --build or ./test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/kill_common.sh" 200 "$@"

# The flicking: into the settings, then the music switch again and again, each change a save.
{
  echo "until SceneLobby/Lobby/Main/CanvasResource/topBar/gold/amount 15"
  echo "until CanvasMainMenu/btnSetting 5"
  echo "tap CanvasMainMenu/btnSetting"
  echo "until CanvasSettings/toggleMusic 2"
  for _ in $(seq 40); do
    claim CanvasSettings/toggleMusic CanvasSettings/toggleMusic
    echo "wait 2.5"  # past the save's debounce, so that each change is written
  done
} >"$work/flick.play"

# The music switch as the save holds it: "true -", "false -", "none" without a save, "unreadable" for a cut one.
state() {
  python3 - "$save" <<'PY'
import json, os, sys
if not os.path.exists(sys.argv[1]):
    print("none the save is gone")
    sys.exit(0)
try:
    print(json.dumps(json.load(open(sys.argv[1]))["SettingData"]["musicSetting"]["Value"]), "-")
except Exception as error:
    print("unreadable", error)
PY
}

aimed_kills "$work/flick.play" "$ROOT/tests/play/saves/plain_lobby.json"
