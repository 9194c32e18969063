#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while the player claims battle-pass rewards level by level
# and buys the deluxe track through the store sheet, then checks the save. Every round starts from the same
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
      echo "tap CanvasBattlePass/level$level/$track/btnClaim"
      echo "wait 0.05"
      echo "tap-if CanvasRewardRecap/txtTapToContinue"
    done
  done
  echo "tap CanvasBattlePass/panel/tracks/deluxe/btnShowPurchase"
  echo "until CanvasBattlePassConfirmPurchase/panel/btnPurchase 3"
  echo "tap CanvasBattlePassConfirmPurchase/panel/btnPurchase"
  echo "until PurchaseSheet/panel/container/btnPurchase 3"
  echo "tap PurchaseSheet/panel/container/btnPurchase"
  echo "wait 0.5"
  echo "tap CanvasBattlePass/panel/btnClaimAll"
  echo "wait 3"
} >"$work/claim.play"

table="$ROOT/assets/tables/IAPBattlePassDataConfig.json"
# What the save holds: "levels mismatch deluxe_recorded deluxe_open", or "unreadable".
state() {
  python3 - "$save" "$base" "$table" <<'PY'
import json, sys
try:
    data, base, table = (json.load(open(p)) for p in sys.argv[1:4])
    def held(save):
        out = {}
        for item in save["ResourceData"]["gameResources"]:
            v = item["Amount"]["Value"]
            out[item["StackKey"]] = v["v"] * 1000 ** v["m"]
        return out
    kinds = {"Gold": "RES:Gold", "Gem": "RES:Gem", "KeyGacha": "RES:KeyGacha", "Scroll": "RES:Scroll"}
    rows = {"battle_pass_free": table["levelRewards"]}
    rows.update({t["id"]: t["levelRewards"] for t in table["tracks"]})
    expected = {k: 0 for k in kinds.values()}
    levels = 0
    for track in data["BattlePassData"]["tracks"]:
        for level in track["claimedLevels"]:
            levels += 1
            for reward in rows[track["id"]][level - 1]["rewards"]:
                if reward["ResourceType"] in kinds:
                    expected[kinds[reward["ResourceType"]]] += reward["Amount"]
    now, before = held(data), held(base)
    mismatch = [k for k in expected if round(now.get(k, 0) - before.get(k, 0)) != expected[k]]
    recorded = any(p["id"] == "battle_pass_deluxe_pack" for p in data["EventPackageData"]["activatedPackages"])
    opened = any(t["id"] == "battle_pass_deluxe" and t["unlocked"] for t in data["BattlePassData"]["tracks"])
    print(levels, ",".join(mismatch) or "-", int(recorded), int(opened))
except Exception as error:
    print("unreadable", error)
PY
}

failed=0
claiming=0  # kills that came after some level was claimed
for i in $(seq "$kills"); do
  cp "$base" "$save"
  "$playtest" --data-dir "$data" "$work/claim.play" >/dev/null 2>&1 &
  pid=$!
  kill_within 0.5 1.6 "$pid"
  wait "$pid" 2>/dev/null || true
  read -r levels mismatch recorded opened <<<"$(state)"
  if [[ "$levels" == unreadable ]]; then
    echo "kill $i: the save is cut" >&2
    failed=$((failed + 1))
    continue
  fi
  ((levels > 0)) && claiming=$((claiming + 1))
  if [[ "$mismatch" != "-" ]] || ((recorded && !opened)); then
    echo "kill $i: $levels levels claimed, wallet off in kinds $mismatch, deluxe recorded $recorded open $opened" >&2
    failed=$((failed + 1))
  fi
done
echo "$((kills - failed)) passed, $failed failed ($claiming kills after a claim)"
((failed == 0))
