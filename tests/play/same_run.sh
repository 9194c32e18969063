#!/usr/bin/env bash
# same_run.sh PLAYTEST SCRIPT [SEED]: the same seed, date and script give the same game. Plays SCRIPT twice, each in
# a fresh data folder, and passes when both print the same lines and leave the same save and analytics log,
# byte for byte; a third play on another seed must leave a different save, or the comparison proves nothing
# (that play's own checks may fail: only its save is compared).
playtest=$1 script=$2 seed=${3:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in a b c; do mkdir "$work/$run"; done
"$playtest" --seed "$seed" --data-dir "$work/a" "$script" >"$work/a.out" 2>&1 || { cat "$work/a.out"; exit 1; }
"$playtest" --seed "$seed" --data-dir "$work/b" "$script" >"$work/b.out" 2>&1 || { cat "$work/b.out"; exit 1; }
"$playtest" --seed $((seed + 1)) --data-dir "$work/c" "$script" >"$work/c.out" 2>&1
failed=0
if ! diff "$work/a.out" "$work/b.out"; then echo "the two plays printed different lines"; failed=1; fi
for file in userdata.json analytics.jsonl; do
  if ! cmp "$work/a/$file" "$work/b/$file"; then echo "the two plays left different $file"; failed=1; fi
done
if cmp -s "$work/a/userdata.json" "$work/c/userdata.json"; then
  echo "another seed left the very same save"; failed=1
fi
[[ $failed -eq 0 ]] && echo "the same run twice: same lines, same save, same analytics ($(grep -h '^result=' "$work/a.out" | tr '\n' ' '))"
exit $failed
