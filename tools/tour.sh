#!/usr/bin/env bash
# Takes the screenshot tours (tests/play/tour.play, then each screen family's own tour_*.play: the shop, the
# first tutorial, the exchange and the login calendars, the passes and memberships, the lucky wheel, the
# offers, the game modes, the screens no button opens, and the start-up's update notice) at both phone shapes
# and in the four languages, into build/shots/<size>-<locale>/, and makes a contact sheet of each set beside
# it (<size>-<locale>-0.png, -1.png..., 48 shots a page) for a quick look; then every boss's fights at the
# first shape, into build/shots/bosses/. The seed is the tour test's. Not part of ./test; run after
# ./run --build or ./test.
# Usage: tools/tour.sh [SIZE...]   (default 1080x1920 1080x2400). LOCALES overrides the languages
# (default "en ja vi ko"), JOBS how many tours run at once (default 2); BOSSES=0 leaves the bosses' fights out.
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sizes=("$@")
((${#sizes[@]} == 0)) && sizes=(1080x1920 1080x2400)
read -r -a locales <<<"${LOCALES:-en ja vi ko}"
jobs="${JOBS:-2}"
playtest="${PLAYTEST:-$ROOT/build/release/playtest}"
export EMBERWALL_ASSETS="${EMBERWALL_ASSETS:-$ROOT/build/release/assets}" SDL_AUDIODRIVER=dummy
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
label_font="$(fc-match -f '%{file}' sans 2>/dev/null)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The screen families' tours, after the main one.
families=(tour_shop tour_tutorial tour_exchange tour_pass tour_wheel tour_offers tour_modes)
# The screens no button opens (the login among them: start-up shows it and hides it in the same frame), each
# over the lobby (tour_offers_closed.play), photographed as c_NAME.png.
closed=(Canvas/Recruit Canvas/MonthlyPremium Canvas/MythicPack Canvas/WavePassChapterBundle Canvas/LuckyWheel
  Canvas/LuckyWheelNotify Canvas/ChangeDifficulty Canvas/NoInternetConnection Canvas/ChangeScene
  Canvas/WheelOfFortune Canvas/InGame/ReviveInfo Canvas/StartupLogin)

tour() {  # SIZE LOCALE
  local name="$1-$2" out="$ROOT/build/shots/$1-$2"
  mkdir -p "$work/$name/build/shots"
  if (cd "$work/$name" && "$playtest" --seed 5 --size "$1" --locale "$2" "$ROOT/tests/play/tour.play" &&
    for family in "${families[@]}"; do
      seed=1
      # The shop's tour needs a third refresh of the deals that brings one the player cannot pay, the modes'
      # tour a golden dwarf run that is won.
      [[ $family == tour_shop ]] && seed=6
      [[ $family == tour_modes ]] && seed=5
      "$playtest" --seed "$seed" --size "$1" --locale "$2" "$ROOT/tests/play/$family.play" || exit 1
    done &&
    for screen in "${closed[@]}"; do
      "$playtest" --size "$1" --locale "$2" --screen "$screen" "$ROOT/tests/play/tour_offers_closed.play" &&
        mv build/shots/closed_screen.png "build/shots/c_${screen##*/}.png" || exit 1
    done &&
    # The start-up's update notice, from a data folder whose remote settings ask for a newer version.
    mkdir -p update && printf '%s' '{"minimum_supported_version": "99.0.0", "force_update": true}' \
      >update/remote_config.json &&
    "$playtest" --data-dir update --size "$1" --locale "$2" "$ROOT/tests/play/forced_update.play" &&
    mv forced_update.png build/shots/n_forced_update.png) \
    >"$work/$name.log" 2>&1; then
    echo "$name: $(ls "$work/$name/build/shots" | wc -l) shots"
  else
    echo "$name: FAILED: $(grep -m1 '^playtest: ' "$work/$name.log")"
  fi
  rm -rf "$out"
  mkdir -p "$out"
  mv "$work/$name/build/shots/"*.png "$out/" 2>/dev/null
  rm -f "$out".png "$out"-[0-9]*.png
  if command -v montage >/dev/null && compgen -G "$out/*.png" >/dev/null; then
    # The labels need a font file: ImageMagick's own default is not installed everywhere. A whole tour is
    # taller than ImageMagick lets one picture be, so the sheet comes in pages of 48 (<size>-<locale>-0.png...).
    montage ${label_font:+-font "$label_font"} -label '%t' "$out/*.png[270x]" -tile 8x6 -geometry +4+4 \
      "$out-%d.png" 2>/dev/null
  fi
}

running=0
for size in "${sizes[@]}"; do
  for locale in "${locales[@]}"; do
    tour "$size" "$locale" &
    running=$((running + 1))
    if ((running >= jobs)); then
      wait -n
      running=$((running - 1))
    fi
  done
done
wait

# The bosses, each fought on its test levels at the first size to a win and to a loss, every ability
# photographed as it hits (tests/play/boss_*_win.play and _lose.play), into build/shots/bosses/<boss>/.
# Each fight plays the seed its test plays (BOSS_WIN_SEED_<boss> and BOSS_LOSE_SEED_<boss> in
# tests/CMakeLists.txt, else 1): a lost fight's seed is one whose board lasts until the boss has used the
# ability its script looks for.
boss_seed() {  # VARIABLE
  local seed
  seed="$(sed -n "s/^set($1 \(--seed \)\{0,1\}\([0-9][0-9]*\))$/\2/p" "$ROOT/tests/CMakeLists.txt")"
  echo "${seed:-1}"
}
bosses() {
  local size="${sizes[0]}" boss end level seed
  mkdir -p "$work/bosses"
  for boss in elder_tree old_man lothrian dragon_lord kraken thror zues; do
    for end in win lose; do
      level="$ROOT/tests/fixtures/$boss"
      [[ $end == lose && -d "${level}_full" ]] && level="${level}_full"
      seed="$(boss_seed "BOSS_${end^^}_SEED_$boss")"
      if (cd "$work/bosses" && "$playtest" --seed "$seed" --size "$size" --templates "$level" \
        "$ROOT/tests/play/boss_${boss}_$end.play") >"$work/boss_${boss}_$end.log" 2>&1; then
        echo "bosses/$boss ($end): $(ls "$work/bosses/$boss" 2>/dev/null | wc -l) shots so far"
      else
        echo "bosses/$boss ($end): FAILED: $(grep -m1 '^playtest: ' "$work/boss_${boss}_$end.log")"
      fi
    done
  done
  rm -rf "$ROOT/build/shots/bosses"
  mkdir -p "$ROOT/build/shots"
  mv "$work/bosses" "$ROOT/build/shots/bosses"
}
if [[ ${BOSSES:-1} != 0 ]]; then bosses; fi
