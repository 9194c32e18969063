# Sourced by ./run and ./test: installs what is missing, then configures and builds one preset.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

say() { printf '\033[1;33m==>\033[0m %s\n' "$*"; }

install_packages() {
  local missing=()
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done <"$ROOT/tools/packages.txt"
  ((${#missing[@]} == 0)) && return 0
  local sudo=()
  if [[ $(id -u) -ne 0 ]]; then
    say "Installing build packages with sudo, because these are missing: ${missing[*]}"
    sudo=(sudo)
  else
    say "Installing missing packages: ${missing[*]}"
  fi
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build_preset() {
  local preset="$1"
  shift
  export CCACHE_BASEDIR="$ROOT"
  export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
  export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
  export CCACHE_NOHASHDIR=1
  export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
  if [[ ! -f "$ROOT/build/$preset/build.ninja" ]]; then
    say "Configuring ($preset)"
    cmake --preset "$preset" -S "$ROOT" >/dev/null
  fi
  say "Building ($preset)"
  cmake --build "$ROOT/build/$preset" "$@"
}
