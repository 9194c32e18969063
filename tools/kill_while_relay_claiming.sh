#!/usr/bin/env bash
# Kills the game with SIGKILL while the player claims the relay pack's steps (a free step, an ad step twice, a
# store step through the store sheet and the steps after it), each kill aimed at one of the claims
# (tools/kill_common.sh), then checks the save. Every
# round starts from the same save: a level 3 player with nothing of the chain claimed. After each kill the
# save must hold each claimed step paid exactly once: the wallet gained exactly what the claims counted in
# the chain's record pay (less what the steps paid in a resource cost), in gold, gems, keys and scrolls.
# Usage: tools/kill_while_relay_claiming.sh [KILLS] (default 100); run after ./run --build or ./test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/kill_common.sh" 100 "$@"
base="$ROOT/tests/play/saves/gacha_ready.json"

# The claiming: the chain from the offer column, every step in order: the free ones and the one paid in gems
# at their tap, the ad steps after the ad, the store steps through the store sheet.
{
  echo "until CanvasMainMenu/offerColumn/goRelay/btn 15"
  echo "wait 0.5"
  echo "tap CanvasMainMenu/offerColumn/goRelay/btn"
  echo "until CanvasRelayPack/panel/chain/content/step0/btnClaim 5"
  for step in 0 1 1 2 3 4 5; do
    steps=CanvasRelayPack/panel/chain/content
    if [[ $step == 2 || $step == 4 ]]; then
      echo "tap $steps/step$step/btnClaim"
      echo "until PurchaseSheet/panel/container/btnPurchase 3"
      claim PurchaseSheet/panel/container/btnPurchase CanvasRelayPack/panel
    else
      claim "$steps/step$step/btnClaim" CanvasRelayPack/panel
    fi
    tap_recap 8
    echo "wait 0.5"
  done
  echo "wait 3"
} >"$work/claim.play"

table="$ROOT/assets/tables/IAPOfferUnlockGlobalDataConfig.json"
# What the save holds: "CLAIMS FAULT", or "unreadable" (tools/kill_common.sh).
state() {
  python3 - "$save" "$base" "$table" <<'PY'
import json, sys
from kill_common import COUNTED, off, pay
try:
    data, base, table = (json.load(open(p)) for p in sys.argv[1:4])
    relay = next(o for o in table["offers"] if o["iapType"] == "PackRelay")
    steps = {s["id"]: s for s in relay["offerDataConfig"]["listIAPRelay"]}
    expected = dict.fromkeys(COUNTED, 0)
    claims = 0
    for pack in data.get("RelayPackData", {}).get("packs", []):
        claims += pack["claimCount"]
        step = steps[pack["id"]]
        pay(expected, step["rewards"], pack["claimCount"])
        if step["claimMethod"] == "SpendCurrency" and step.get("cost"):
            pay(expected, [step["cost"]], -pack["claimCount"])
    mismatch = off(expected, data, base)
    print(claims, f"the wallet off in kinds {','.join(mismatch)}" if mismatch else "-")
except Exception as error:
    print("unreadable", error)
PY
}

aimed_kills "$work/claim.play" "$base"
