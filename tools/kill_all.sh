#!/usr/bin/env bash
# Every kill script that aims at a write, one after the other, for at least KILLS kills in all (default 240),
# shared evenly: the save written again and again, the shop's buys, the battle pass, the relay pack, the lucky
# wheel and each kind of tools/kill_while_claiming_rewards.sh. Prints one table: for each, the kills, how
# many held and failed, and where they landed against the claim each was aimed at. What failed is in
# build/kill-NAME.log. Usage: tools/kill_all.sh [KILLS]; run after ./run --build or ./test.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
total="${1:-240}"
runs=(
  "saving kill_while_saving.sh"
  "shop kill_while_claiming.sh"
  "pass kill_while_pass_claiming.sh"
  "relay kill_while_relay_claiming.sh"
  "wheel kill_while_spinning.sh"
)
for target in quests waves calendar3 calendar28 codex crown recon; do
  runs+=("$target kill_while_claiming_rewards.sh $target")
done
each=$(((total + ${#runs[@]} - 1) / ${#runs[@]}))
mkdir -p "$ROOT/build"

printf '%-11s %6s %6s %6s %7s %7s %6s %7s\n' what kills held failed before inside after missed
sums=(0 0 0 0 0 0 0)
status=0
for run in "${runs[@]}"; do
  read -r name script args <<<"$run"
  log="$ROOT/build/kill-$name.log"
  # shellcheck disable=SC2086 # the target, when there is one, is a word of its own
  if ! line="$("$ROOT/tools/$script" $args "$each" 2>"$log" | tail -1)"; then
    status=1
  fi
  # "N passed, N failed (B kills before the claim aimed at, I inside it, A after it, M missed)"
  read -r held failed before inside after missed < <(sed -E \
    's/^([0-9]+) passed, ([0-9]+) failed \(([0-9]+) kills before the claim aimed at, ([0-9]+) inside it, ([0-9]+) after it, ([0-9]+) missed\)$/\1 \2 \3 \4 \5 \6/; t; s/.*/- - - - - -/' \
    <<<"$line")
  if [[ "$held" == - ]]; then
    printf '%-11s %s\n' "$name" "did not run to its end: see $log"
    status=1
    continue
  fi
  printf '%-11s %6s %6s %6s %7s %7s %6s %7s\n' "$name" $((held + failed)) "$held" "$failed" "$before" "$inside" \
    "$after" "$missed"
  i=0
  for value in $((held + failed)) "$held" "$failed" "$before" "$inside" "$after" "$missed"; do
    sums[i]=$((sums[i] + value))
    i=$((i + 1))
  done
done
printf '%-11s %6s %6s %6s %7s %7s %6s %7s\n' all "${sums[@]}"
exit "$status"
