# What the kill scripts share, sourced after `set -euo pipefail` with the default number of kills as $1 and the
# script's own arguments after it: the paths and environment, a scratch folder that goes at exit with its
# data folder and save, and `kill_within LOW SPAN PID`, which lets the game run LOW to LOW + SPAN seconds
# (at random) and then kills it with SIGKILL.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
kills="${2:-$1}"
playtest="${PLAYTEST:-$ROOT/build/release/playtest}"
export EMBERWALL_ASSETS="${EMBERWALL_ASSETS:-$ROOT/build/release/assets}" SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
mkdir -p "$data"
save="$data/userdata.json"

kill_within() {  # LOW SPAN PID
  sleep "$(awk -v seed="$RANDOM" -v low="$1" -v span="$2" 'BEGIN { srand(seed); printf "%.3f", low + rand() * span }')"
  kill -9 "$3" 2>/dev/null || true
}
