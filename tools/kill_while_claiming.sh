#!/usr/bin/env bash
# Kills the game with SIGKILL while the player keeps buying in the shop (the day's free gift, then the
# 5,000-gold pack for 50 gems, over and over), each kill aimed at one of the buys (tools/kill_common.sh), then
# starts it again on the same data folder. After each kill the save must hold every paid claim exactly once:
# the gems spent are 50 for each pack the shop counted, the gold gained 5,000 for each, the gift paid once at
# most, and no holding below 0.
# Usage: tools/kill_while_claiming.sh [KILLS] (default 100); run after ./run --build or ./test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/kill_common.sh" 100 "$@"

# A player past the tutorials, saved once in the lobby; then the wallet is filled so that the buying never
# runs dry.
{
  echo "save $ROOT/tests/play/saves/plain_lobby.json"
  echo "until SceneLobby/Lobby/Main/CanvasResource/topBar/gold/amount 15"
  echo "wait 3"
  echo "restart"
  echo "until CanvasHome/tabShop 15"
} >"$work/first.play"
"$playtest" --data-dir "$data" "$work/first.play" >/dev/null
base="$work/base.json"
python3 - "$save" "$base" <<'PY'
import json, sys
path = sys.argv[1]
data = json.load(open(path))
for item in data["ResourceData"]["gameResources"]:
    if item["StackKey"] in ("RES:Gem", "RES:Gold"):
        amount = {"v": 1.0, "m": 3} if item["StackKey"] == "RES:Gem" else {"v": 0.0, "m": 0}
        item["Amount"]["Value"] = amount
        item["Amount"]["CurrentValue"] = amount
json.dump(data, open(sys.argv[2], "w"))
PY

# The buying: into the shop, the free gift, then the gold pack again and again.
{
  echo "until CanvasHome/tabShop 15"
  echo "wait 1"
  echo "tap CanvasHome/tabShop/btnSelect"
  echo "until CanvasShop/dailyGift/slots/s0/cell 5"
  echo "wait 0.3"
  claim CanvasShop/dailyGift/slots/s0/cell/btnPurchase CanvasShop/screen
  echo "wait 0.3"
  echo "tap-if CanvasRewardRecap/txtTapToContinue"
  echo "scroll CanvasShop/screen/content/scroll 0 -20"
  for _ in $(seq 100); do
    claim CanvasShop/gold/cards/gold_small/btnPurchase CanvasShop/screen
    echo "wait 0.1"
    echo "tap-if CanvasRewardRecap/txtTapToContinue"
    echo "wait 0.05"
  done
} >"$work/buy.play"

# What the save holds: "PACKS FAULT", or "unreadable" (tools/kill_common.sh).
state() {
  python3 - "$save" <<'PY'
import json, sys
from kill_common import amount, held, plain
try:
    data = json.load(open(sys.argv[1]))
    wallet = held(data)
    gems, gold = round(wallet["2"]), round(wallet["1"])
    counts = {r["purchaseId"]: r["purchaseCount"] for r in data["ShopData"]["BundlePurchaseDataList"]}
    packs = counts.get("gold_small", 0)
    # The free gift pays gems or gold once; what it paid is the one difference allowed.
    extra = {"1": 0, "2": 0}
    free = [g for g in data["ShopData"]["DailyGiftSaveData"]["dailyGifts"] if g["claimType"] == 0]
    if free and free[0]["isBought"]:
        extra[str(plain(free[0]["resource"]["ResourceType"]))] = round(amount(free[0]["resource"]["Amount"]))
    fine = gems >= 0 and gold >= 0 and gems == 1000000000 - 50 * packs + extra["2"] and gold == 5000 * packs + extra["1"]
    print(packs, "-" if fine else f"{gems} gems and {gold} gold held, gift {extra}")
except Exception as error:
    print("unreadable", error)
PY
}

aimed_kills "$work/buy.play" "$base"
