#!/usr/bin/env bash
# Fails, listing the files, when a C++ file is not formatted as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."
# clang-format names each file it would change in a "FILE:LINE:COL: error" line; batches run in parallel.
bad=$(git ls-files -z --cached --others --exclude-standard -- '*.h' '*.cpp' |
  xargs -0 -r -n 60 -P "$(nproc)" clang-format-19 --dry-run -Werror 2>&1 >/dev/null |
  sed -n 's/^\([^:]*\.\(h\|cpp\)\):[0-9]*:[0-9]*: error:.*/\1/p' | sort -u || true)
if [[ -n "$bad" ]]; then
  echo "Not formatted (run clang-format-19 -i on them):" >&2
  sed 's/^/  /' <<<"$bad" >&2
  exit 1
fi
