#!/usr/bin/env bash
# Plays the real game in its own window under a virtual X server, with real mouse clicks (xdotool), from the save
# of a player who has just finished the tutorials to a hero's level-up that is paid for: through the loading and
# the lobby's first pop-up into a run of 1-1, played to its end by spins and by taking the first card each time the
# cards for the run are offered (the game's analytics tell when the run has ended, and how); past the result
# screen and, after a win, the second level's screen and what it opens; then the recruit button, its free recruit
# and ten more with the scrolls a new player is given, which bring hero pieces (each new hero's pop-up tapped away
# as the game's log announces it, until the log says the results are in); then the legion, the page of a hero
# whose pieces and gold pay its next level, and its level-up. The save must show that hero at level 2 and the
# gold it cost spent, or the script fails.
# Where to click comes from the playtest at the same window size (its `where` command), so the clicks follow the
# layout. Recruits are random, so which hero can be raised is found from the window's own save: a headless pass
# on a copy of it tries each hero with pieces the way the window will, and the window follows the first that
# levels up. Screenshots of each step go to build/shots/window/; the game's log and the save are checked.
# Not part of ./test; run after ./run --build. Usage: tools/play_window.sh [RUN_LIMIT_SECONDS] (default 600).
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
limit="${1:-600}"
game="${EMBERWALL:-$ROOT/build/release/emberwall}"
playtest="${PLAYTEST:-$ROOT/build/release/playtest}"
export EMBERWALL_ASSETS="${EMBERWALL_ASSETS:-$ROOT/build/release/assets}" SDL_AUDIODRIVER=dummy
for tool in xvfb-run xdotool import python3; do
  command -v "$tool" >/dev/null || { echo "play_window: $tool is not installed" >&2; exit 2; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
shots="$ROOT/build/shots/window"
rm -rf "$shots" && mkdir -p "$shots"
started=$SECONDS

# Where each button sits at 540x960, found by playing the same way headless.
cat >"$work/where.play" <<EOF
include $ROOT/tests/play/plain_lobby.play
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
autoplay --until CanvasInGameCard/content/cards/card1 600
wait 1
where CanvasInGameCard/content/cards/card1
tap CanvasInGameCard/content/cards/card1
autoplay 1200
until CanvasWin/panel/buttons/btnContinue 15
wait 1
where CanvasWin/panel/buttons/btnContinue
tap CanvasWin/panel/buttons/btnContinue
until SceneLobby/Lobby/Main/CanvasResource/topBar/gold/amount 20
until CanvasLevelUp/btnClose 10
wait 3
where CanvasLevelUp/btnClose
tap CanvasLevelUp/btnClose
until CanvasUnlockFeature/txtName 10
wait 1
tap CanvasUnlockFeature/btnClose
wait 1
tap-if CanvasUnlockFeature/btnClose
until CanvasMapping/scrollRect/content/map/c2 10
# The heroes' walk to the next stage holds taps for at most eight seconds.
wait 9
expect-no CanvasBlockRaycast
where CanvasMainMenu/goRecruit/btnRecruit
tap CanvasMainMenu/goRecruit/btnRecruit
until CanvasRecruitNew/btnRewardsRecruitX1/btn 5
wait 1
where CanvasRecruitNew/btnRewardsRecruitX1/btn
where CanvasRecruitNew/btnRewardsRecruitX10/btn
tap CanvasRecruitNew/btnRewardsRecruitX1/btn
until CanvasRecruitNew/btnContinue 10
where CanvasRecruitNew/btnContinue
tap-if CanvasUnlockHero/btnClose
wait 1
tap CanvasRecruitNew/btnContinue
until CanvasRecruitNew/btnRewardsRecruitX10/btn 5
tap CanvasRecruitNew/btnRewardsRecruitX10/btn
until CanvasRecruitNew/btnSkip 10
where CanvasRecruitNew/btnSkip
tap CanvasRecruitNew/btnSkip
until CanvasUnlockHero/btnClose 5
where CanvasUnlockHero/btnClose
tap CanvasUnlockHero/btnClose
$(for _ in $(seq 11); do printf 'wait 1\ntap-if CanvasUnlockHero/btnClose\n'; done)
until CanvasRecruitNew/btnContinue 10
tap CanvasRecruitNew/btnContinue
wait 0.5
back
until CanvasHome/tabLegion/btnSelect 5
wait 1
where CanvasHome/tabLegion/btnSelect
EOF
SDL_VIDEODRIVER=offscreen "$playtest" --seed 1 "$work/where.play" >"$work/where.txt" 2>"$work/where.err" || {
  echo "play_window: the headless pass failed:" >&2
  cat "$work/where.err" >&2
  exit 1
}
# A lost run's way out: the same run left to itself.
cat >"$work/lose.play" <<EOF
include $ROOT/tests/play/plain_run.play
autoplay --idle 1200
until CanvasLose/panel/buttons/btnContinue 15
wait 1
where CanvasLose/panel/buttons/btnContinue
EOF
SDL_VIDEODRIVER=offscreen "$playtest" --seed 1 "$work/lose.play" >>"$work/where.txt" 2>>"$work/where.err" || {
  echo "play_window: the headless pass of a lost run failed:" >&2
  cat "$work/where.err" >&2
  exit 1
}
# The places as shell words for the window's part: at_CanvasMainMenu_btnPlay="270 763".
while read -r word node x y; do
  [[ "$word" == where ]] && printf 'at_%s="%s %s"\n' "$(tr -c 'A-Za-z0-9\n' _ <<<"$node")" "$x" "$y"
done <"$work/where.txt" >"$work/at.sh"

# Which hero the window can raise: on a copy of its save, the headless game opens each hero with pieces from the
# legion and presses its level-up; the first whose level the save then shows at 2 is the one, with its places.
cat >"$work/probe.sh" <<'PROBE'
save=$1 out=$2 playtest=$3
now=$(date -u +%Y-%m-%dT%H:%M:%SZ)
python3 - "$save" >"$out.candidates" <<'PY'
import json, sys
save = json.load(open(sys.argv[1]))
for index, hero in enumerate(save["LegionData"]["legionDataList"]):
    if hero.get("isUnlocked") and hero.get("pieces", 0) > 0 and hero.get("level", 1) == 1:
        print(index, hero["id"])
PY
while read -r index id; do
  dir=$(mktemp -d)
  cp "$save" "$dir/start.json"
  cat >"$dir/try.play" <<EOF
save start.json
until SceneLobby/Lobby/Main/CanvasResource/topBar/gold/amount 30
wait 2
tap CanvasHome/tabLegion/btnSelect
until CanvasLegion/screen 3
wait 1
where CanvasLegion/uiTabLegion/$id/btnSelect
tap CanvasLegion/uiTabLegion/$id/btnSelect
until CanvasHeroInfo/uiUpgradeLevelHero/btnUpgrade 3
wait 1
where CanvasHeroInfo/uiUpgradeLevelHero/btnUpgrade
tap CanvasHeroInfo/uiUpgradeLevelHero/btnUpgrade
wait 1
expect-save /LegionData/legionDataList/$index/level 2
EOF
  if SDL_VIDEODRIVER=offscreen "$playtest" --utc "$now" --data-dir "$dir" "$dir/try.play" >"$dir/out" 2>&1; then
    echo "hero=$id index=$index"
    grep '^where ' "$dir/out" | awk '{print $3, $4}'
    rm -rf "$dir"
    exit 0
  fi
  rm -rf "$dir"
done <"$out.candidates"
exit 1
PROBE

xvfb-run -a -s "-screen 0 540x960x24" bash -s "$game" "$work" "$shots" "$limit" "$playtest" \
  "$ROOT/tests/play/saves/plain_lobby.json" <<'PLAY'
game=$1 work=$2 shots=$3 limit=$4 playtest=$5 plain=$6
source "$work/at.sh"
data="$work/data"
log="$work/game.log"
# The window starts past the tutorials, which it does not play by clicks yet.
mkdir -p "$data" && cp "$plain" "$data/userdata.json"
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
  [[ -n "$1" ]] || fail "no place known for $2"
  xdotool mousemove --window "$window" $1 click 1
  echo "clicked $2 at $1"
  sleep 0.4
}
recruit() {  # "X Y" NAME: a recruit button, then a tap on each new hero's pop-up, until the results are all shown
  local done_before popups_before shown closed=0
  done_before=$(grep -c -F "[Recruit] results shown" "$log")
  popups_before=$(grep -c -F "[UnlockHero] shown" "$log")
  click "$1" "$2"
  for _ in $(seq 300); do
    shown=$(($(grep -c -F "[UnlockHero] shown" "$log") - popups_before))
    if ((closed < shown)); then
      sleep 2  # its hero steps in before a tap closes it
      shot "recruit_new_hero_$((closed + 1))"
      click "$at_CanvasUnlockHero_btnClose" "the new hero's pop-up"
      closed=$((closed + 1))
    elif (($(grep -c -F "[Recruit] results shown" "$log") > done_before)); then
      echo "the recruits are in, with $closed new heroes"
      sleep 1
      return 0
    fi
    sleep 0.2
  done
  fail "the recruits never finished showing"
}
for _ in $(seq 100); do window=$(xdotool search --name '^Emberwall$' 2>/dev/null | head -1); [[ -n "$window" ]] && break; sleep 0.1; done
[[ -n "$window" ]] || fail "no window appeared"
wait_log "Completed: SceneLobby" 30
sleep 3
shot lobby_first_popup
click "$at_CanvasUnlockFeature_btnClose" "the pop-up's close"
sleep 1
shot lobby
click "$at_CanvasMainMenu_btnPlay" "battle"
wait_log "Completed: SceneGamePlay" 30
run_started=$SECONDS
sleep 4
shot run_start
for i in $(seq 3); do click "$at_btnSpin" "spin"; sleep 2.5; done
shot run_spins
sleep 2
shot run_cards
click "$at_CanvasInGameCard_content_cards_card1" "the first card"
sleep 1
shot run_card_taken
# On to the end of the run: a spin, then the first card's place (it takes a card when the cards are up, else taps
# the field), until the game records the run's end among its analytics.
ended() { grep -q '"game:level_end"' "$data/analytics.jsonl" 2>/dev/null; }
end=$((SECONDS + limit))
spins=3
until ended; do
  ((SECONDS < end)) || fail "the run had not ended after $limit s"
  click "$at_btnSpin" "spin" >/dev/null
  sleep 1.5
  click "$at_CanvasInGameCard_content_cards_card1" "the first card" >/dev/null
  sleep 0.5
  spins=$((spins + 1))
  ((spins % 25 == 0)) && shot "run_$spins"
done
result=$(grep '"game:level_end"' "$data/analytics.jsonl" | tail -1 | python3 -c 'import json, sys; print(json.load(sys.stdin)["fields"]["result"])')
echo "clicked spin $spins times in all; the run was a $result after $((SECONDS - run_started)) s"
sleep 5  # the result screen comes in, and its buttons after its banner
shot "run_$result"
if [[ "$result" == win ]]; then
  click "$at_CanvasWin_panel_buttons_btnContinue" "continue"
else
  click "$at_CanvasLose_panel_buttons_btnContinue" "continue"
fi
for _ in $(seq 150); do (($(grep -c "Completed: SceneLobby" "$log") >= 2)) && break; sleep 0.2; done
(($(grep -c "Completed: SceneLobby" "$log") >= 2)) || fail "the result screen did not lead back to the lobby"
if [[ "$result" == win ]]; then
  # The first win earns the second level, whose screen comes first, then what that level opens; then the map
  # walks the heroes on to stage 2 by themselves, holding taps while they go.
  sleep 5
  shot level_up
  click "$at_CanvasLevelUp_btnClose" "the level-up's close"
  sleep 3
  shot unlocked
  click "$at_CanvasUnlockFeature_btnClose" "the pop-up's close"
  sleep 7
fi
sleep 3
shot back_in_lobby
click "$at_CanvasMainMenu_goRecruit_btnRecruit" "recruit"
sleep 2
shot recruit
recruit "$at_CanvasRecruitNew_btnRewardsRecruitX1_btn" "the free recruit"
shot recruit_free
click "$at_CanvasRecruitNew_btnContinue" "continue"
sleep 1.5
recruit "$at_CanvasRecruitNew_btnRewardsRecruitX10_btn" "ten recruits"
shot recruit_ten
click "$at_CanvasRecruitNew_btnContinue" "continue"
sleep 1
xdotool key --window "$window" Escape
echo "pressed the back key"
sleep 1.5
shot lobby_after_recruits
# Every recruit is in the save at once; the headless game finds the hero it pays for.
cp "$data/userdata.json" "$work/after_recruits.json" || fail "no save after recruiting"
bash "$work/probe.sh" "$work/after_recruits.json" "$work/probe" "$playtest" >"$work/probe.txt" ||
  fail "no hero's level-up is paid for after the recruits: $(cat "$work/probe.candidates" | tr '\n' ' ')"
read -r hero_line <"$work/probe.txt"
hero_id=${hero_line#hero=}
hero_id=${hero_id%% *}
cell=$(sed -n 2p "$work/probe.txt")
upgrade=$(sed -n 3p "$work/probe.txt")
echo "probe: $hero_line, its cell at $cell"
click "$at_CanvasHome_tabLegion_btnSelect" "the legion tab"
sleep 1.5
shot legion
click "$cell" "the hero ($hero_id)"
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
python3 - "$data/userdata.json" "$work/after_recruits.json" "$hero_id" <<'PY' || exit 1
import json, sys
save, before = (json.load(open(path)) for path in sys.argv[1:3])
hero_id = sys.argv[3]
names = {1: "Gold", 2: "Gems", 3: "Energy", 12: "Scrolls"}
def amounts(data):
    amount = lambda item: item["Amount"]["Value"]
    return {item["ResourceType"]["Value"]: amount(item)["v"] * 1000 ** amount(item)["m"]
            for item in data["ResourceData"]["gameResources"]}
now, then = amounts(save), amounts(before)
for kind, name in names.items():
    print("save: %s %g" % (name, now.get(kind, 0)))
print("save: best wave %s" % save["CampaignData"].get("UserChapterDataList", [{}])[-1].get("subChapters", [{}])[0].get("bestWave"))
heroes = {hero["id"]: hero for hero in save["LegionData"]["legionDataList"]}
earlier = {hero["id"]: hero for hero in before["LegionData"]["legionDataList"]}
hero, was = heroes.get(hero_id, {}), earlier.get(hero_id, {})
spent_gold = then.get(1, 0) - now.get(1, 0)
spent_pieces = was.get("pieces", 0) - hero.get("pieces", 0)
if hero.get("level", 1) != 2 or spent_gold <= 0 or spent_pieces <= 0:
    print("play_window: the level-up of %s was not taken: level %s, %g gold and %d pieces spent"
          % (hero_id, hero.get("level"), spent_gold, spent_pieces))
    sys.exit(1)
print("save: level-up taken: %s at level 2 for %g gold and %d pieces" % (hero_id, spent_gold, spent_pieces))
PY
errors=$(grep -c -i "error" "$log")
echo "game log: $(wc -l <"$log") lines, $errors naming an error"
grep -i "error" "$log" | head -5
echo "screenshots in $shots"
PLAY
status=$?
echo "play_window: $( ((status == 0)) && echo passed || echo failed) in $((SECONDS - started)) s"
exit $status
