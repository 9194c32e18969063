#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while the player claims the relay pack's steps (a free step,
# an ad step twice, a store step through the store sheet and the steps after it), then checks the save. Every
# round starts from the same save: a level 3 player with nothing of the chain claimed. After each kill the
# save must hold each claimed step paid exactly once: the wallet gained exactly what the claims counted in
# the chain's record pay (less what the steps paid in a resource cost), in gold, gems, keys and scrolls.
# Usage: tools/kill_while_relay_claiming.sh [KILLS] (default 100); run after ./run --build or ./test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/kill_common.sh" 100 "$@"
base="$ROOT/tests/play/saves/gacha_ready.json"

# The claiming: the chain from the offer column, every step in order as far as it goes.
{
  echo "until CanvasMainMenu/offerColumn/goRelay/btn 15"
  echo "wait 0.5"
  echo "tap CanvasMainMenu/offerColumn/goRelay/btn"
  echo "until CanvasRelayPack/panel/chain/content/step0/btnClaim 5"
  for step in 0 1 1 2 3 4 5; do
    echo "tap-if CanvasRelayPack/panel/chain/content/step$step/btnClaim"
    echo "wait 0.3"
    echo "tap-if PurchaseSheet/panel/container/btnPurchase"
    echo "wait 0.2"
    echo "tap-if CanvasRewardRecap/txtTapToContinue"
    echo "wait 0.2"
    echo "tap-if CanvasRewardRecap/txtTapToContinue"
  done
  echo "wait 3"
} >"$work/claim.play"

table="$ROOT/assets/tables/IAPOfferUnlockGlobalDataConfig.json"
# What the save holds: "claims mismatch", or "unreadable".
state() {
  python3 - "$save" "$base" "$table" <<'PY'
import json, sys
try:
    data, base, table = (json.load(open(p)) for p in sys.argv[1:4])
    def held(save):
        out = {}
        for item in save["ResourceData"]["gameResources"]:
            # A written save wraps each value in its observable form; a hand-made one does not.
            kind, amount = (x.get("Value", x) if isinstance(x, dict) else x
                            for x in (item["ResourceType"], item["Amount"]))
            out[kind] = amount["v"] * 1000 ** amount["m"]
        return out
    kinds = {"Gold": 1, "Gem": 2, "KeyGacha": 6, "Scroll": 12}
    relay = next(o for o in table["offers"] if o["iapType"] == "PackRelay")
    steps = {s["id"]: s for s in relay["offerDataConfig"]["listIAPRelay"]}
    expected = {k: 0 for k in kinds.values()}
    claims = 0
    for pack in data.get("RelayPackData", {}).get("packs", []):
        claims += pack["claimCount"]
        step = steps[pack["id"]]
        for reward in step["rewards"]:
            if reward["ResourceType"] in kinds:
                expected[kinds[reward["ResourceType"]]] += reward["Amount"] * pack["claimCount"]
        cost = step.get("cost") if step["claimMethod"] == "SpendCurrency" else None
        if cost and cost["ResourceType"] in kinds:
            expected[kinds[cost["ResourceType"]]] -= cost["Amount"] * pack["claimCount"]
    now, before = held(data), held(base)
    mismatch = [str(k) for k in expected if round(now.get(k, 0) - before.get(k, 0)) != expected[k]]
    print(claims, ",".join(mismatch) or "-")
except Exception as error:
    print("unreadable", error)
PY
}

failed=0
claiming=0  # kills that came after some step was claimed
for i in $(seq "$kills"); do
  cp "$base" "$save"
  "$playtest" --data-dir "$data" "$work/claim.play" >/dev/null 2>&1 &
  pid=$!
  kill_within 0.4 1.6 "$pid"
  wait "$pid" 2>/dev/null || true
  read -r claims mismatch <<<"$(state)"
  if [[ "$claims" == unreadable ]]; then
    echo "kill $i: the save is cut" >&2
    failed=$((failed + 1))
    continue
  fi
  ((claims > 0)) && claiming=$((claiming + 1))
  if [[ "$mismatch" != "-" ]]; then
    echo "kill $i: $claims claims counted, wallet off in kinds $mismatch" >&2
    failed=$((failed + 1))
  fi
done
echo "$((kills - failed)) passed, $failed failed ($claiming kills after a claim)"
((failed == 0))
