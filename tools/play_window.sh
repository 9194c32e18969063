#!/usr/bin/env bash
# Plays the real game in its own window under a virtual X server, with real mouse clicks (xdotool), in parts:
#   new         from an empty data folder: the loading, both gameplay tutorials, the lobby's first lesson (its
#               x10 recruit), the legion's lesson and Play into 1-1, all by clicks on what the guide points at;
#               then the run of 1-1, played to its end by spins and by taking the first card each time cards are
#               offered (a revive, when the wall falls, refused), and its result screen back to the lobby. The
#               save must have all four of those tutorials done.
#   upgrade     the legion, a hero's page and its level-up; the save must show the hero at level 2.
#   blood_path, boss_raid (its two rounds of hero selection), tower, gate (the golden dwarf's warehouse):
#               a run of the mode from the lobby, played by spins for MODE_SECONDS (and by the second card where
#               the blood path's lock shut the first), then left by the pause screen unless it has ended; the
#               game's analytics must show the mode's run begun, then left or ended.
#   shop        the first-purchase gift from the lobby's offer row leads to the shop, a gem pack is bought
#               through the store sheet, and the gift is then claimed; the wallet must hold exactly both.
# The modes, the shop and the offers open with progress, so the parts after the new player's start from saves
# that have them: tests/saves/endgame.json (every mode open), tests/play/saves/tower_ready.json (a tower
# ticket), gacha_ready.json (a hero's level-up paid for) and offers_ready.json (the gift on offer).
# Where and when to click comes from a headless playtest of the same taps at the same window size and date, with
# `--trace`: it prints each pointer event with the game time, beside the marks the game logs (a tutorial's
# step, a scene's load, a screen's opening, a recruit's results, a new hero's pop-up). For `new` those are the
# tutorial scripts' own taps (tests/play/start_run.play). tools/play_window_replay.py plays the events on the
# window, each once the window's own log has shown the mark before it, as long after it as it came headless
# (times PACE, or the window's own pace where it is slower); so the window goes through every tutorial step the
# headless game went through, or the part fails. The runs are played blind (runs and recruits draw differently
# in the window), by places the headless game found with `where`. Screenshots of each step go to
# build/shots/window/SIZE/; the game's log and the save are checked after each part, and each part's game must
# quit cleanly on SIGTERM with its save written. All the parts take some twenty minutes.
# Not part of ./test; run after ./run --build.
# Usage: [SIZE=540x960] [PACE=1.2] [LIMIT=600] [MODE_SECONDS=40] tools/play_window.sh [PART...]   (default: all)
#   SIZE: the window, 540x960 (a 1080x1920 phone) or 540x1200 (1080x2400); LIMIT: seconds a run may take.
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
size="${SIZE:-540x960}"
pace="${PACE:-1.2}"
limit="${LIMIT:-600}"
mode_seconds="${MODE_SECONDS:-40}"
known=(new upgrade blood_path boss_raid tower gate shop)
parts=("$@")
((${#parts[@]})) || parts=("${known[@]}")
for part in "${parts[@]}"; do
  [[ " ${known[*]} " == *" $part "* ]] || { echo "play_window: unknown part '$part' (known: ${known[*]})" >&2; exit 2; }
done
game="${EMBERWALL:-$ROOT/build/release/emberwall}"
playtest="${PLAYTEST:-$ROOT/build/release/playtest}"
export EMBERWALL_ASSETS="${EMBERWALL_ASSETS:-$ROOT/build/release/assets}" SDL_AUDIODRIVER=dummy
# The scripts expect English, which a game with no language chosen speaks only on a system that does.
export LC_ALL=C.UTF-8
for tool in xvfb-run xdotool import python3; do
  command -v "$tool" >/dev/null || { echo "play_window: $tool is not installed" >&2; exit 2; }
done
mkdir -p "$ROOT/build"
work="$(mktemp -d "$ROOT/build/play_window.XXXXXX")"
trap 'rm -rf "$work"' EXIT
shots="$ROOT/build/shots/window/$size"
mkdir -p "$shots"
for part in "${parts[@]}"; do rm -f "$shots/${part}"_*.png; done
started=$SECONDS
# The headless passes run at the window's own date, so that the day's offers and rewards are the same.
now=$(date -u +%Y-%m-%dT%H:%M:%SZ)

headless() {  # NAME SCRIPT [SAVE]: plays SCRIPT headless from SAVE (else a new player), its trace in NAME.trace;
  # the window's part of the same name starts from the same save
  local data="$work/$1.headless"
  mkdir -p "$data"
  [[ -n "${3:-}" ]] && cp "$3" "$data/userdata.json" && cp "$3" "$work/$1.save.json"
  SDL_VIDEODRIVER=offscreen "$playtest" --trace --seed 1 --size "$size" --utc "$now" --data-dir "$data" "$2" \
    >"$work/$1.trace" 2>"$work/$1.err" || {
    echo "play_window: the headless pass '$1' failed:" >&2
    cat "$work/$1.err" >&2
    exit 1
  }
}

# Where a run's buttons sit, found by playing a plain run of 1-1 headless: the spin button, the first two cards
# of an offer, the revive's refusal when the wall falls, and the result screens' ways out (every mode's run has
# the same screens).
cat >"$work/places.play" <<EOF
include $ROOT/tests/play/plain_run.play
wait 3
where btnSpin
autoplay --until CanvasInGameCard/content/cards/card1 600
wait 1
where CanvasInGameCard/content/cards/card1
where CanvasInGameCard/content/cards/card2
tap CanvasInGameCard/content/cards/card1
autoplay 1200
until CanvasWin/panel/buttons/btnContinue 15
wait 1
where CanvasWin/panel/buttons/btnContinue
EOF
cat >"$work/lose.play" <<EOF
include $ROOT/tests/play/plain_run.play
autoplay --idle --until CanvasRevive/btnContinue 1200
wait 1
where CanvasRevive/btnContinue
tap CanvasRevive/btnContinue
until CanvasLose/panel/buttons/btnContinue 15
wait 1
where CanvasLose/panel/buttons/btnContinue
EOF
headless places "$work/places.play"
headless lose "$work/lose.play"
# The places as shell words for the window's part: at_btnSpin="270 897".
cat "$work/places.trace" "$work/lose.trace" | while read -r word node x y; do
  [[ "$word" == where ]] && printf 'at_%s="%s %s"\n' "$(tr -c 'A-Za-z0-9\n' _ <<<"$node")" "$x" "$y"
done >"$work/at.sh"

# The parts' own headless passes. The tutorials' taps are the tutorial scripts' own; a mode's pass ends where
# its run has begun: its `where` lines (the run's pause, and the pause screen's Leave) end what the window
# replays, and the window plays the run blind from there.
saves="$ROOT/tests/saves" play_saves="$ROOT/tests/play/saves"
into_dungeon="until CanvasHome/tabLobby 15
wait 8
tap-if CanvasUnlockFeature/btnClose
wait 1
tap CanvasMainMenu/btnDungeon
until CanvasDungeon/bloodPath/btnSelect 3
wait 0.5"
run_places="wait 3
where btnPause
tap btnPause
until CanvasInGamePause/btnLeave 5
where CanvasInGamePause/btnLeave"
mode_pass() {  # PART SAVE TAPS: a mode's run from the lobby of SAVE
  printf '%s\n' "$into_dungeon" "$3" "$run_places" >"$work/$1.play"
  headless "$1" "$work/$1.play" "$2"
}
for part in "${parts[@]}"; do
  case "$part" in
    new) headless new "$ROOT/tests/play/start_run.play" ;;
    upgrade)
      cat >"$work/upgrade.play" <<EOF
until CanvasHome/tabLegion 10
wait 1
tap CanvasHome/tabLegion/btnSelect
until CanvasLegion/uiTabLegion/skeleton_archer 5
wait 1
tap CanvasLegion/uiTabLegion/skeleton_archer/btnSelect
until CanvasHeroInfo/uiUpgradeLevelHero/btnUpgrade 5
wait 1
tap CanvasHeroInfo/uiUpgradeLevelHero/btnUpgrade
expect-save /LegionData/legionDataList/0/level 2
wait 1.5
EOF
      headless upgrade "$work/upgrade.play" "$play_saves/gacha_ready.json"
      ;;
    blood_path)
      # The save has won the path's stages 1 to 4, whose bosses are no longer wanted: stage 5 is its first
      # to play.
      mode_pass blood_path "$saves/endgame.json" "tap CanvasDungeon/bloodPath/btnSelect
until CanvasBloodPath/stage5/btnSelect 3
wait 0.5
tap CanvasBloodPath/stage5/btnSelect
until CanvasBloodPathInfo/btnFreePlay 3
wait 0.5
tap CanvasBloodPathInfo/btnFreePlay
until CanvasBloodPathRestriction/buttons/btnClose 15
wait 1
tap CanvasBloodPathRestriction/buttons/btnClose"
      ;;
    boss_raid)
      # Two rounds of the raid's hero selection, the first two cards of each: whichever heroes the draw
      # offers stand there.
      pick="wait 1.5
tap CanvasSelectLegion/cards/card1/btnSelect
wait 0.5
tap CanvasSelectLegion/cards/card2/btnSelect
wait 0.5"
      mode_pass boss_raid "$saves/endgame.json" "tap CanvasDungeon/bossRaid/btnSelect
until CanvasBossRaid/btnFreePlay 3
wait 1
tap CanvasBossRaid/btnFreePlay
until CanvasSelectLegion/btnConfirm 15
$pick
tap CanvasSelectLegion/btnConfirm
$pick
tap CanvasSelectLegion/btnBattle"
      ;;
    tower)
      mode_pass tower "$play_saves/tower_ready.json" "tap CanvasDungeon/infinityTower/btnSelect
until CanvasInfinityTower/panel/btnPlay 3
wait 1
tap CanvasInfinityTower/panel/btnPlay
until SceneGamePlay/GamePlay/MapBounds 15"
      ;;
    gate)
      mode_pass gate "$saves/endgame.json" "tap CanvasDungeon/tabDaily/hit
until CanvasDungeon/goldenDwarf/btnSelect 3
wait 0.5
tap CanvasDungeon/goldenDwarf/btnSelect
until CanvasGoldenDwarfWarehouse/goChallenge/btnChallenge 3
wait 1
tap CanvasGoldenDwarfWarehouse/goChallenge/btnChallenge
until SceneGamePlay/GoldenDwarfLevelManager 15"
      ;;
    shop)
      # The first-purchase gift from the lobby's offer column leads to the shop; a gem pack bought through the
      # store sheet opens the gift, which is then claimed.
      cat >"$work/shop.play" <<EOF
until CanvasMainMenu/offerColumn/goFirstPurchase/btn 15
wait 1
tap CanvasMainMenu/offerColumn/goFirstPurchase/btn
until CanvasFirstPurchase/panel/btnShopNow 5
wait 1
tap CanvasFirstPurchase/panel/btnShopNow
until CanvasShop/chapters 5
wait 1
scroll CanvasShop/screen/content/scroll 0 -30
until CanvasShop/gem/cards/gem_small/btnPurchase 5
wait 1
tap CanvasShop/gem/cards/gem_small/btnPurchase
until PurchaseSheet/panel/container/btnPurchase 3
wait 1
tap PurchaseSheet/panel/container/btnPurchase
until CanvasRewardRecap/txtTapToContinue 3
wait 1.5
tap CanvasRewardRecap/txtTapToContinue
wait 1
tap CanvasHome/tabLobby/btnSelect
until CanvasMainMenu/offerColumn/goFirstPurchase/btn 5
wait 1.5
tap CanvasMainMenu/offerColumn/goFirstPurchase/btn
until CanvasFirstPurchase/panel/btnClaim 5
wait 1
tap CanvasFirstPurchase/panel/btnClaim
until CanvasRewardRecap/txtTapToContinue 3
wait 1.5
tap CanvasRewardRecap/txtTapToContinue
wait 1.5
expect CanvasResource/topBar/gem/amount "685"
expect CanvasResource/topBar/gold/amount "20,044"
EOF
      headless shop "$work/shop.play" "$play_saves/offers_ready.json"
      ;;
  esac
done
# Each pass's places as shell words too, named after its part: at_blood_path_btnPause="48 48".
for part in "${parts[@]}"; do
  while read -r word node x y; do
    [[ "$word" == where ]] && printf 'at_%s_%s="%s %s"\n' "$part" "$(tr -c 'A-Za-z0-9\n' _ <<<"$node")" "$x" "$y"
  done <"$work/$part.trace"
done >>"$work/at.sh"

xvfb-run -a -s "-screen 0 ${size}x24" bash -s "$game" "$work" "$shots" "$limit" "$size" "$pace" \
  "$ROOT/tools/play_window_replay.py" "$mode_seconds" "${parts[@]}" <<'PLAY'
game=$1 work=$2 shots=$3 limit=$4 size=$5 pace=$6 replay=$7 mode_seconds=$8
shift 8
source "$work/at.sh"
pid= log= data= window=
fail() {
  echo "play_window: $*"
  [[ -n "$log" ]] && tail -20 "$log"
  [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
  exit 1
}
start() {  # PART: the game on a data folder of its own, from the save its headless pass started from, or empty
  data="$work/$1.window" log="$work/$1.log"
  mkdir -p "$data"
  [[ -f "$work/$1.save.json" ]] && cp "$work/$1.save.json" "$data/userdata.json"
  "$game" --data-dir "$data" --size "$size" >"$log" 2>&1 &
  pid=$!
  window=
  for _ in $(seq 100); do
    window=$(xdotool search --name '^Emberwall$' 2>/dev/null | head -1)
    [[ -n "$window" ]] && break
    sleep 0.1
  done
  [[ -n "$window" ]] || fail "no window appeared"
  part=$1
  n=0
}
stop() {  # the game quits on SIGTERM, cleanly, with its save written
  kill -TERM "$pid"
  wait "$pid"
  local code=$?
  pid=
  ((code == 0)) || fail "exit code $code after SIGTERM"
  grep -q "local-player" "$data/userdata.json" || fail "no save after quitting"
  local errors
  errors=$(grep -c -i "error" "$log")
  echo "$part: game log $(wc -l <"$log") lines, $errors naming an error"
  grep -i "error" "$log" | head -5
}
wait_log() {  # TEXT COUNT SECONDS: until the game's log holds TEXT COUNT times
  for _ in $(seq $(($3 * 5))); do (($(grep -c -F "$1" "$log") >= $2)) && return 0; sleep 0.2; done
  fail "the log never said '$1' $2 times"
}
shot() { n=$((n + 1)); import -window root "$shots/${part}_r$(printf %02d $n)_$1.png"; }
click() {  # "X Y" NAME
  [[ -n "$1" ]] || fail "no place known for $2"
  xdotool mousemove --window "$window" $1 click 1
  sleep 0.4
}
replay() {  # NAME: the headless pass's taps on the window
  python3 "$replay" "$work/$1.trace" "$log" "$window" "$shots" "$1" "$pace" || fail "the replay of '$1' fell behind"
}
last_tap() {  # NAME: where the headless pass's last replayed tap fell
  sed '/^where /q' "$work/$1.trace" | awk '$1 == "trace" && $3 == "down" { at = $4 " " $5 } END { print at }'
}
ends() { cat "$data/analytics.jsonl" 2>/dev/null | grep -c '"game:level_end"'; }
take_card() {  # an offer of cards that has come since the last: the second card's place too, as the blood
  # path's card lock may have shut the first (when the first was taken, it taps the field)
  local now
  now=$(grep -c -F "[Screen] open CanvasInGameCard" "$log")
  ((now > offers)) || return 0
  offers=$now
  sleep 0.7
  click "$at_CanvasInGameCard_content_cards_card2" "the second card"
}
play_run() {  # [SECONDS]: a run to its end: a spin, then the first card's place (it takes a card when the cards
  # are up, else taps the field), until the game records the run's end among its analytics; sets result to win
  # or lose. With SECONDS, it stops after them while the run goes on, and result is empty, with no offer of
  # cards left up over the run. A revive offered when the wall falls is refused, and the run ends.
  local before end spins=0 started=$SECONDS revives offers
  before=$(ends) result= revives=$(grep -c -F "[Screen] open CanvasRevive" "$log")
  offers=$(grep -c -F "[Screen] open CanvasInGameCard" "$log")
  end=$((SECONDS + ${1:-$limit}))
  while (($(ends) <= before)); do
    if ((SECONDS >= end)); then
      if [[ -n "${1:-}" ]]; then
        # the cards offered by the last spin, if any, so the pause button is free
        click "$at_CanvasInGameCard_content_cards_card1" "the first card"
        take_card
        sleep 1
        echo "$part: clicked spin $spins times in $1 s of the run"
        return 0
      fi
      fail "the run had not ended after $limit s"
    fi
    if (($(grep -c -F "[Screen] open CanvasRevive" "$log") > revives)); then
      sleep 3 # its buttons come after its banner
      shot revive
      click "$at_CanvasRevive_btnContinue" "no revive"
      revives=$((revives + 1))
      end=$((SECONDS + 30))
      sleep 2
      continue
    fi
    click "$at_btnSpin" "spin"
    sleep 1.5
    click "$at_CanvasInGameCard_content_cards_card1" "the first card"
    take_card
    sleep 0.5
    spins=$((spins + 1))
    ((spins % 25 == 0)) && shot "run_$spins"
  done
  result=$(grep '"game:level_end"' "$data/analytics.jsonl" | tail -1 |
    python3 -c 'import json, sys; print(json.load(sys.stdin)["fields"]["result"])')
  echo "$part: clicked spin $spins times; the run was a $result after $((SECONDS - started)) s"
}
leave_result() {  # the result screen of the run just ended, by its continue button
  sleep 5 # the result screen comes in, and its buttons after its banner
  shot "run_$result"
  local at="at_Canvas${result^}_panel_buttons_btnContinue"
  click "${!at}" "continue"
}
analytics_show() {  # PART: the game's analytics name the mode's run begun, and then left or ended
  python3 - "$data/analytics.jsonl" "$1" <<'PY' || fail "the analytics do not show the run"
import json, sys
modes = {"blood_path": "BloodPath", "boss_raid": "BossRaid", "tower": "InfinityTower", "gate": "GoldenDwarfWarehouse"}
events = [json.loads(line) for line in open(sys.argv[1])]
starts = [e for e in events if e.get("event") == "game:level_start"]
after = [e["event"] for e in events[events.index(starts[-1]):] if e.get("event") in ("game:level_end", "game:level_leave")] if starts else []
mode = starts[-1]["fields"].get("mode") if starts else None
print("analytics: a run of %s begun, then %s" % (mode, after[0] if after else "nothing"))
sys.exit(0 if mode == modes[sys.argv[2]] and after else 1)
PY
}
amounts_are() {  # NAME AMOUNT...: the save's wallet holds each AMOUNT of Gold, Gems, Energy or Scrolls
  python3 - "$data/userdata.json" "$@" <<'PY' || fail "the wallet is not as it should be"
import json, sys
save = json.load(open(sys.argv[1]))
kinds = {"Gold": 1, "Gems": 2, "Energy": 3, "Scrolls": 12}
amount = lambda item: item["Amount"]["Value"]["v"] * 1000 ** item["Amount"]["Value"]["m"]
held = {item["ResourceType"]["Value"]: amount(item) for item in save["ResourceData"]["gameResources"]}
wrong = 0
for name, value in zip(sys.argv[2::2], sys.argv[3::2]):
    has = held.get(kinds[name], 0)
    print("save: %s %g%s" % (name, has, "" if has == float(value) else ", expected " + value))
    wrong += has != float(value)
sys.exit(wrong)
PY
}
save_is() {  # POINTER VALUE...: the save holds each VALUE (JSON) at its POINTER
  python3 - "$data/userdata.json" "$@" <<'PY' || fail "the save is not as it should be"
import json, sys
save = json.load(open(sys.argv[1]))
wrong = 0
for pointer, value in zip(sys.argv[2::2], sys.argv[3::2]):
    node = save
    for key in pointer.strip("/").split("/"):
        node = node[int(key)] if isinstance(node, list) else node.get(key)
    if node != json.loads(value):
        print("save: %s is %s, expected %s" % (pointer, json.dumps(node), value))
        wrong += 1
    else:
        print("save: %s is %s" % (pointer, value))
sys.exit(wrong)
PY
}

for part in "$@"; do
  part_started=$SECONDS
  case "$part" in
    new)
      start new
      replay new
      wait_log "Completed: SceneGamePlay" 3 30
      sleep 4
      shot run_start
      play_run
      leave_result
      wait_log "Completed: SceneLobby" 3 30
      sleep 5
      shot lobby
      stop
      save_is /TutorialData/isCompletedGamePlayTutorial1/Value true \
        /TutorialData/isCompletedGamePlayTutorial2/Value true \
        /TutorialData/isCompletedMainMenuTutorial1/Value true \
        /TutorialData/isCompletedMainMenuTutorial2/Value true
      ;;
    upgrade)
      start upgrade
      replay upgrade
      sleep 3 # the replay ends on the level-up's tap: the page shows the new level a moment later
      shot hero_levelled
      stop
      save_is /LegionData/legionDataList/0/id '"skeleton_archer"' /LegionData/legionDataList/0/level 2
      ;;
    blood_path | boss_raid | tower | gate)
      start "$part"
      replay "$part"
      if [[ "$part" == blood_path ]]; then
        # The replay ends on the restriction's Fight, whose button comes after the roll: later in a slow
        # window than the tap may have come. It is given again until the run's first enemy is announced.
        for _ in 1 2 3 4; do
          sleep 5
          (($(grep -c -F "[Screen] open CanvasNewEnemy" "$log") > 0)) && break
          shot restriction
          click "$(last_tap "$part")" "fight"
        done
      fi
      sleep 2
      shot run_start
      play_run "$mode_seconds"
      at_pause="at_${part}_btnPause" at_leave="at_${part}_CanvasInGamePause_btnLeave"
      if [[ -z "$result" ]]; then
        click "${!at_pause}" "pause"
        sleep 2
        shot paused
        click "${!at_leave}" "leave"
      else
        leave_result
      fi
      wait_log "Completed: SceneLobby" 2 60
      sleep 4
      shot lobby
      stop
      analytics_show "$part"
      ;;
    shop)
      start shop
      replay shop
      sleep 3 # the replay ends on the tap that closes the gift's recap, which then goes
      shot claimed
      stop
      # The gem pack (100 gems) and the gift (300 gems, 20,000 gold) on top of the save's 285 gems and 44 gold.
      amounts_are Gold 20044 Gems 685
      ;;
  esac
  echo "$part: passed in $((SECONDS - part_started)) s"
done
echo "screenshots in $shots"
PLAY
status=$?
echo "play_window: $( ((status == 0)) && echo passed || echo failed) at $size in $((SECONDS - started)) s"
exit $status
