#!/usr/bin/env bash
# Kills the game with SIGKILL while the player claims battle-pass rewards level by level and buys the deluxe
# track through the store sheet, each kill aimed at one of the claims (tools/kill_common.sh), then checks the
# save. Every round starts from the same
# save: pass level 20 with the elite track open and nothing claimed. After each kill the save must hold each
# claimed level paid exactly once (the wallet gained exactly what the claimed levels of every track pay, in
# gold, gems, keys and scrolls), and a deluxe purchase that was recorded must have opened its track.
# Usage: tools/kill_while_pass_claiming.sh [KILLS] (default 100); run after ./run --build or ./test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/kill_common.sh" 100 "$@"
base="$work/base.json"

python3 - "$ROOT/tests/play/saves/battle_pass_ready.json" "$base" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
data["BattlePassData"]["exp"] = 5000
data["BattlePassData"]["tracks"] = [
    {"id": "battle_pass_free", "unlocked": True, "claimedLevels": []},
    {"id": "battle_pass_elite", "unlocked": True, "claimedLevels": []},
]
json.dump(data, open(sys.argv[2], "w"))
PY

# The claiming: into the pass, level by level on the free and the elite track, then the deluxe track bought
# and claimed all at once.
{
  echo "until CanvasHome/tabShop 15"
  echo "wait 1"
  echo "tap-if CanvasUnlockFeature/btnClose"
  echo "tap CanvasHome/tabShop/btnSelect"
  echo "until CanvasShop/battlePass 5"
  echo "scroll CanvasShop/screen/content/scroll 0 -80"
  echo "until CanvasShop/battlePass/btnOpenOffer 5"
  echo "wait 0.3"
  echo "tap CanvasShop/battlePass/btnOpenOffer"
  echo "until CanvasBattlePass/panel/btnClaimAll 3"
  echo "wait 0.3"
  for level in $(seq 20); do
    ((level > 2)) && echo "scroll CanvasBattlePass/panel/scroll 0 -2"
    for track in free elite; do
      claim "CanvasBattlePass/level$level/$track/btnClaim" CanvasBattlePass/panel
      echo "wait 0.05"
      echo "tap-if CanvasRewardRecap/txtTapToContinue"
    done
  done
  echo "tap CanvasBattlePass/panel/tracks/deluxe/btnShowPurchase"
  echo "until CanvasBattlePassConfirmPurchase/panel/btnPurchase 3"
  echo "tap CanvasBattlePassConfirmPurchase/panel/btnPurchase"
  echo "until PurchaseSheet/panel/container/btnPurchase 3"
  claim PurchaseSheet/panel/container/btnPurchase CanvasBattlePass/panel
  echo "wait 0.5"
  claim CanvasBattlePass/panel/btnClaimAll CanvasBattlePass/panel
  echo "wait 3"
} >"$work/claim.play"

table="$ROOT/assets/tables/IAPBattlePassDataConfig.json"
# What the save holds: "LEVELS FAULT", or "unreadable" (tools/kill_common.sh).
state() {
  python3 - "$save" "$base" "$table" <<'PY'
import json, sys
from kill_common import COUNTED, off, pay
try:
    data, base, table = (json.load(open(p)) for p in sys.argv[1:4])
    rows = {"battle_pass_free": table["levelRewards"]}
    rows.update({t["id"]: t["levelRewards"] for t in table["tracks"]})
    expected = dict.fromkeys(COUNTED, 0)
    levels = 0
    for track in data["BattlePassData"]["tracks"]:
        for level in track["claimedLevels"]:
            levels += 1
            pay(expected, rows[track["id"]][level - 1]["rewards"])
    mismatch = off(expected, data, base)
    recorded = any(p["id"] == "battle_pass_deluxe_pack" for p in data["EventPackageData"]["activatedPackages"])
    opened = any(t["id"] == "battle_pass_deluxe" and t["unlocked"] for t in data["BattlePassData"]["tracks"])
    faults = [f"the wallet off in kinds {','.join(mismatch)}"] if mismatch else []
    if recorded and not opened:
        faults.append("the deluxe purchase recorded with its track shut")
    print(levels, "; ".join(faults) or "-")
except Exception as error:
    print("unreadable", error)
PY
}

aimed_kills "$work/claim.play" "$base"
