#!/usr/bin/env bash
# The compiler launcher: hands each compile to ccache with the build folder's own paths made relative to it,
# so that every checkout of the tree shares one cache. The precompiled header itself is always compiled here,
# never taken from the cache: it records the paths of its own build folder, and a copy made in another folder
# would point at files that may be gone.
args=()
for arg in "$@"; do
  [[ "$arg" == "-emit-pch" ]] && exec "$@"
  [[ "$arg" == "$PWD"/* ]] && arg="${arg#"$PWD"/}"
  args+=("$arg")
done
exec ccache "${args[@]}"
