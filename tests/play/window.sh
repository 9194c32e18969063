#!/usr/bin/env bash
# window.sh EMBERWALL: the game opens a real window under a virtual X server, goes through start-up into a new
# player's first tutorial run, refuses a second copy on the same data folder, and quits cleanly on SIGTERM with its save written.
# Skipped (exit 77) when no X server can start.
set -u
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
if ! command -v xvfb-run >/dev/null; then echo "skipped: xvfb-run is not installed"; exit 77; fi
if ! xvfb-run -a true >/dev/null 2>&1; then echo "skipped: the virtual X server does not start here"; exit 77; fi
xvfb-run -a -s "-screen 0 720x1280x24" bash -c '
  game=$1 data=$2
  "$game" --data-dir "$data" >"$data/log" 2>&1 &
  pid=$!
  # Waits are generous and end as soon as they can: a busy machine may take many times the usual few seconds.
  for _ in $(seq 600); do
    xdotool search --name "^Emberwall$" >/dev/null 2>&1 && break
    sleep 0.1
  done
  if ! xdotool search --name "^Emberwall$" >/dev/null 2>&1; then
    echo "no Emberwall window appeared"; cat "$data/log"; kill $pid; exit 1
  fi
  for _ in $(seq 600); do
    grep -q "Completed: SceneGamePlay" "$data/log" && break
    sleep 0.2
  done
  grep -q "Completed: SceneGamePlay" "$data/log" || { echo "start-up did not reach the first run:"; cat "$data/log"; exit 1; }
  if "$game" --data-dir "$data" >"$data/second" 2>&1; then echo "a second copy ran on a locked folder"; exit 1; fi
  grep -q "another copy" "$data/second" || { echo "the second copy did not say why:"; cat "$data/second"; exit 1; }
  kill -TERM $pid
  wait $pid
  code=$?
  [[ $code -eq 0 ]] || { echo "exit code $code after SIGTERM"; cat "$data/log"; exit 1; }
  grep -q "local-player" "$data/userdata.json" || { echo "no save after SIGTERM"; exit 1; }
  echo "window opened, reached the first run, refused a second copy, quit cleanly with the save written"
' _ "$game" "$data"
status=$?
exit $status
