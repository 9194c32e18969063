#!/usr/bin/env bash
# window.sh EMBERWALL: the game opens a real window under a virtual X server, answers a real click on the
# title's start button (at 270,800 of its 540x960 window: the button's centre), refuses a second copy on the
# same data folder, and quits cleanly on SIGTERM. Skipped (exit 77) when no X server can start.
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
  for _ in $(seq 100); do
    xdotool search --name "^Emberwall$" >/dev/null 2>&1 && break
    sleep 0.1
  done
  if ! xdotool search --name "^Emberwall$" >/dev/null 2>&1; then
    echo "no Emberwall window appeared"; cat "$data/log"; kill $pid; exit 1
  fi
  window=$(xdotool search --name "^Emberwall$" | head -1)
  # The window shows up before it takes input: click until the game notes it, for up to ten seconds.
  for _ in $(seq 20); do
    xdotool mousemove --window "$window" 270 800 click 1
    sleep 0.5
    grep -q "title: start" "$data/log" && break
  done
  grep -q "title: start" "$data/log" || { echo "the click did not reach the game:"; cat "$data/log"; exit 1; }
  if "$game" --data-dir "$data" >"$data/second" 2>&1; then echo "a second copy ran on a locked folder"; exit 1; fi
  grep -q "another copy" "$data/second" || { echo "the second copy did not say why:"; cat "$data/second"; exit 1; }
  kill -TERM $pid
  wait $pid
  code=$?
  [[ $code -eq 0 ]] || { echo "exit code $code after SIGTERM"; cat "$data/log"; exit 1; }
  echo "window opened, answered a click, refused a second copy, quit cleanly"
' _ "$game" "$data"
status=$?
exit $status
