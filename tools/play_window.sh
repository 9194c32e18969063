#!/usr/bin/env bash
# Plays the real game in its own window under a virtual X server, with real mouse clicks (xdotool), from an empty
# data folder: through the loading and the lobby's first pop-up into a run of 1-1, where it spins and takes the
# first card each time the cards for the run are offered (the run's upgrades), until the run has gone a while,
# leaves by the pause screen, and in the lobby opens the legion and a hero's page and presses its level-up (the
# save tells whether it was taken or refused for its cost). Where to click comes from the playtest at the same
# window size (its `where` command), so the clicks follow the layout. Screenshots of each step go to
# build/shots/window/; the game's log and what the save holds at the end are checked and printed.
# Not part of ./test; run after ./run --build. Usage: tools/play_window.sh [SECONDS_IN_RUN] (default 40).
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-40}"
game="${EMBERWALL:-$ROOT/build/release/emberwall}"
playtest="${PLAYTEST:-$ROOT/build/release/playtest}"
export EMBERWALL_ASSETS="${EMBERWALL_ASSETS:-$ROOT/build/release/assets}" SDL_AUDIODRIVER=dummy
for tool in xvfb-run xdotool import; do
  command -v "$tool" >/dev/null || { echo "play_window: $tool is not installed" >&2; exit 2; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
shots="$ROOT/build/shots/window"
rm -rf "$shots" && mkdir -p "$shots"

# Where each button sits at 540x960, found by playing the same way headless.
cat >"$work/where.play" <<EOF
include $ROOT/tests/play/to_lobby.play
until CanvasUnlockFeature/btnClose 5
wait 1
where CanvasUnlockFeature/btnClose
tap CanvasUnlockFeature/btnClose
until CanvasMainMenu/btnPlay 5
wait 1
where CanvasMainMenu/btnPlay
tap CanvasMainMenu/btnPlay
until SceneGamePlay/GamePlay/MapBounds 15
wait 3
where btnSpin
where btnPause
tap btnPause
until CanvasInGamePause/btnLeave 5
where CanvasInGamePause/btnLeave
tap CanvasInGamePause/btnLeave
until SceneLobby/Lobby/Main/CanvasResource/topBar/gold/amount 20
wait 2
where CanvasHome/tabLegion/btnSelect
tap CanvasHome/tabLegion/btnSelect
until CanvasLegion/screen 3
wait 1
where CanvasLegion/rectTfContainer/UILegionHeroSelector/btnSelect
tap CanvasLegion/rectTfContainer/UILegionHeroSelector/btnSelect
until CanvasHeroInfo 3
wait 1
where CanvasHeroInfo/uiUpgradeLevelHero/btnUpgrade
EOF
SDL_VIDEODRIVER=offscreen "$playtest" --seed 1 "$work/where.play" >"$work/where.txt" 2>"$work/where.err" || {
  echo "play_window: the headless pass failed:" >&2
  cat "$work/where.err" >&2
  exit 1
}
# The card screen on its own: its first card sits where it does in a run.
printf 'wait 0.5\nwhere CanvasInGameCard/content/cards/card1\n' >"$work/card.play"
SDL_VIDEODRIVER=offscreen "$playtest" --screen Canvas/InGame/InGameCard "$work/card.play" >>"$work/where.txt" 2>>"$work/where.err"
declare -A at
while read -r word node x y; do
  [[ "$word" == where ]] && at[$node]="$x $y"
done <"$work/where.txt"

xvfb-run -a -s "-screen 0 540x960x24" bash -s "$game" "$work" "$shots" "$seconds" \
  "${at[CanvasUnlockFeature/btnClose]}" "${at[CanvasMainMenu/btnPlay]}" "${at[btnSpin]}" "${at[CanvasInGameCard/content/cards/card1]}" \
  "${at[btnPause]}" "${at[CanvasInGamePause/btnLeave]}" "${at[CanvasHome/tabLegion/btnSelect]}" \
  "${at[CanvasLegion/rectTfContainer/UILegionHeroSelector/btnSelect]}" \
  "${at[CanvasHeroInfo/uiUpgradeLevelHero/btnUpgrade]}" <<'PLAY'
game=$1 work=$2 shots=$3 seconds=$4
unlock=$5 play=$6 spin=$7 card=$8 pause=$9 leave=${10} legion=${11} hero=${12} upgrade=${13}
data="$work/data"
log="$work/game.log"
"$game" --data-dir "$data" >"$log" 2>&1 &
pid=$!
fail() { echo "play_window: $*"; tail -20 "$log"; kill "$pid" 2>/dev/null; exit 1; }
wait_log() {  # TEXT SECONDS: until the game's log holds TEXT
  for _ in $(seq $(($2 * 5))); do grep -qF "$1" "$log" && return 0; sleep 0.2; done
  fail "the log never said '$1'"
}
n=0
shot() { n=$((n + 1)); import -window root "$shots/$(printf %02d $n)_$1.png"; }
click() {  # "X Y" NAME
  xdotool mousemove --window "$window" $1 click 1
  echo "clicked $2 at $1"
  sleep 0.4
}
for _ in $(seq 100); do window=$(xdotool search --name '^Emberwall$' 2>/dev/null | head -1); [[ -n "$window" ]] && break; sleep 0.1; done
[[ -n "$window" ]] || fail "no window appeared"
wait_log "Completed: SceneLobby" 30
sleep 3
shot lobby_first_popup
click "$unlock" "the pop-up's close"
sleep 1
shot lobby
click "$play" "battle"
wait_log "Completed: SceneGamePlay" 30
sleep 4
shot run_start
for i in $(seq 3); do click "$spin" "spin"; sleep 2.5; done
shot run_spins
sleep 2
shot run_cards
click "$card" "the first card"
sleep 1
shot run_card_taken
# On: a spin, then the first card's place (it takes a card when the cards are up, else taps the field).
end=$((SECONDS + seconds))
spins=3
while ((SECONDS < end)); do
  click "$spin" "spin" >/dev/null
  sleep 1.5
  click "$card" "the first card" >/dev/null
  sleep 0.5
  spins=$((spins + 1))
done
echo "clicked spin $spins times in all"
shot run_later
click "$pause" "pause"
sleep 1
shot run_paused
click "$leave" "leave"
sleep 2
for _ in $(seq 150); do (($(grep -c "Completed: SceneLobby" "$log") >= 2)) && break; sleep 0.2; done
(($(grep -c "Completed: SceneLobby" "$log") >= 2)) || fail "leaving the run did not reach the lobby"
sleep 3
shot back_in_lobby
click "$legion" "the legion tab"
sleep 1.5
shot legion
click "$hero" "a hero"
sleep 1.5
shot hero
click "$upgrade" "level up"
sleep 1.5
shot hero_level_up
kill -TERM "$pid"
wait "$pid"
code=$?
((code == 0)) || fail "exit code $code after SIGTERM"
grep -q "local-player" "$data/userdata.json" || fail "no save after quitting"
python3 - "$data/userdata.json" <<'PY'
import json, sys
save = json.load(open(sys.argv[1]))
names = {1: "Gold", 2: "Gems", 3: "Energy"}
for item in save["ResourceData"]["gameResources"]:
    if item["ResourceType"] in names:
        amount = item["Amount"]["v"] * 1000 ** item["Amount"]["m"]
        print("save: %s %g" % (names[item["ResourceType"]], amount))
print("save: best wave %s" % save["CampaignData"].get("UserChapterDataList", [{}])[-1].get("subChapters", [{}])[0].get("bestWave"))
# The level-up is honest about its outcome: a hero above level 1 took it, else it was refused for its cost.
raised = [hero["id"] + " " + str(hero["level"]) for hero in save.get("LegionData", {}).get("legionDataList", [])
          if hero.get("level", 1) > 1]
print("save: level-up %s" % ("taken (" + ", ".join(raised) + ")" if raised else "refused: no hero above level 1"))
PY
errors=$(grep -c -i "error" "$log")
echo "game log: $(wc -l <"$log") lines, $errors naming an error"
grep -i "error" "$log" | head -5
echo "screenshots in $shots"
PLAY
