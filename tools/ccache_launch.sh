#!/usr/bin/env bash
# The compiler launcher: hands each compile to ccache with the build folder's own paths made relative to it,
# so that every checkout of the tree shares one cache. The precompiled header itself is always compiled here,
# never taken from the cache: it records the paths of its own build folder, and a copy made in another folder
# would point at files that may be gone.
# A compile that reads the precompiled header is cached only when ccache is told that the header's defines and
# time macros may be trusted and the files' times need not match (the header records no time stamps): without
# these, every such compile is uncacheable and each checkout builds the whole game again.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:+$CCACHE_SLOPPINESS,}pch_defines,time_macros,include_file_mtime,include_file_ctime"
args=()
for arg in "$@"; do
  [[ "$arg" == "-emit-pch" ]] && exec "$@"
  [[ "$arg" == "$PWD"/* ]] && arg="${arg#"$PWD"/}"
  args+=("$arg")
done
exec ccache "${args[@]}"
