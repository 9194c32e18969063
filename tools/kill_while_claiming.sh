#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while the player keeps buying in the shop (the 5,000-gold
# pack for 50 gems, over and over, and the day's free gift), then starts it again on the same data folder.
# After each kill the save must hold every paid claim exactly once: the gems spent are 50 for each pack the
# shop counted, the gold gained 5,000 for each, the gift paid once at most, and no holding below 0.
# Usage: tools/kill_while_claiming.sh [KILLS] (default 100); run after ./run --build or ./test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/kill_common.sh" 100 "$@"

# A player past the tutorials, saved once in the lobby; then the wallet is filled so that the buying never
# runs dry.
{
  echo "save $ROOT/tests/play/saves/plain_lobby.json"
  echo "until SceneLobby/Lobby/Main/CanvasResource/topBar/gold/amount 15"
  echo "until CanvasUnlockFeature/btnClose 5"
  echo "wait 0.5"
  echo "tap CanvasUnlockFeature/btnClose"
  echo "wait 3"
  echo "restart"
  echo "until CanvasHome/tabShop 15"
} >"$work/first.play"
"$playtest" --data-dir "$data" "$work/first.play" >/dev/null
python3 - "$save" <<'PY'
import json, sys
path = sys.argv[1]
data = json.load(open(path))
for item in data["ResourceData"]["gameResources"]:
    if item["StackKey"] in ("RES:Gem", "RES:Gold"):
        amount = {"v": 1.0, "m": 3} if item["StackKey"] == "RES:Gem" else {"v": 0.0, "m": 0}
        item["Amount"]["Value"] = amount
        item["Amount"]["CurrentValue"] = amount
json.dump(data, open(path, "w"))
PY

# The buying: into the shop, the free gift, then the gold pack again and again.
{
  echo "until CanvasHome/tabShop 15"
  echo "wait 1"
  echo "tap CanvasHome/tabShop/btnSelect"
  echo "until CanvasShop/dailyGift/slots/s0/cell 5"
  echo "wait 0.3"
  echo "tap-if CanvasShop/dailyGift/slots/s0/cell/btnPurchase"
  echo "wait 0.3"
  echo "tap-if CanvasRewardRecap/txtTapToContinue"
  echo "scroll CanvasShop/screen/content/scroll 0 -20"
  for _ in $(seq 2000); do
    echo "tap CanvasShop/gold/cards/gold_small/btnPurchase"
    echo "wait 0.1"
    echo "tap-if CanvasRewardRecap/txtTapToContinue"
    echo "wait 0.05"
  done
} >"$work/buy.play"

# What the save holds: "packs gems gold gift", or "unreadable".
state() {
  python3 - "$save" <<'PY'
import json, sys
try:
    data = json.load(open(sys.argv[1]))
    held = {item["StackKey"]: item["Amount"]["Value"] for item in data["ResourceData"]["gameResources"]}
    amount = lambda key: held[key]["v"] * 1000 ** held[key]["m"]
    counts = {r["purchaseId"]: r["purchaseCount"] for r in data["ShopData"]["BundlePurchaseDataList"]}
    gifts = data["ShopData"]["DailyGiftSaveData"]["dailyGifts"]
    free = [g for g in gifts if g["claimType"] == 0]
    paid = 0
    if free and free[0]["isBought"]:
        value = free[0]["resource"]["Amount"]["Value"]
        paid = round(value["v"] * 1000 ** value["m"])
    print(counts.get("gold_small", 0), round(amount("RES:Gem")), round(amount("RES:Gold")),
          free[0]["resource"]["StackKey"] if free else "-", paid)
except Exception as error:
    print("unreadable", error)
PY
}

failed=0
buying=0  # kills that came while packs were being bought
last_packs=0
for i in $(seq "$kills"); do
  "$playtest" --data-dir "$data" "$work/buy.play" >/dev/null 2>&1 &
  pid=$!
  kill_within 3 4 "$pid"
  wait "$pid" 2>/dev/null || true
  read -r packs gems gold gift_key gift_paid <<<"$(state)"
  if [[ "$packs" == unreadable ]]; then
    echo "kill $i: the save is cut" >&2
    failed=$((failed + 1))
    continue
  fi
  # The free gift pays gems or gold once; what it paid is the one difference allowed.
  extra_gems=0 extra_gold=0
  [[ "$gift_key" == RES:Gem ]] && extra_gems=$gift_paid
  [[ "$gift_key" == RES:Gold ]] && extra_gold=$gift_paid
  ((packs > last_packs)) && buying=$((buying + 1))
  last_packs=$packs
  if ((gems < 0 || gold < 0 || gems != 1000000000 - 50 * packs + extra_gems || gold != 5000 * packs + extra_gold)); then
    echo "kill $i: $packs packs counted, but $gems gems and $gold gold held (gift $gift_key $gift_paid)" >&2
    failed=$((failed + 1))
  fi
done
read -r packs gems gold gift_key gift_paid <<<"$(state)"
echo "$((kills - failed)) passed, $failed failed ($packs packs bought in all, $buying kills while buying)"
((failed == 0))
