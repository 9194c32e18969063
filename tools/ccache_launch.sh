#!/usr/bin/env bash
# The compiler launcher: hands each compile to ccache with the build folder's own paths made relative to it.
# The precompiled header reaches the compiler by a path that ccache cannot rewrite, so without this every
# checkout of the tree would compile everything anew instead of sharing the cache.
args=()
for arg in "$@"; do
  [[ "$arg" == "$PWD"/* ]] && arg="${arg#"$PWD"/}"
  args+=("$arg")
done
exec ccache "${args[@]}"
