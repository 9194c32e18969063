# Shared compile settings. Warnings are errors everywhere.
function(ember_target_defaults target)
  # libstdc++ 12 marks its own stable_sort internals deprecated under clang; nothing of ours is.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-unused-parameter -Wno-deprecated-declarations)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  if(EMBERWALL_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# One precompiled header for the heavy, stable standard headers. They are named as system headers, not
# through a file of ours, so that the header compiles alike in every checkout and builds can share it.
set(EMBER_PCH <fmt/core.h> <algorithm> <coroutine> <cstdint> <functional> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <utility> <variant> <vector>)
# A precompiled header that records no time stamps, so that a copy from the compiler cache is valid anywhere.
add_compile_options(-Xclang -fno-pch-timestamp)
# ccache is reached through our launcher (see tools/ccache_launch.sh).
foreach(lang C CXX)
  if(CMAKE_${lang}_COMPILER_LAUNCHER STREQUAL "ccache")
    set(CMAKE_${lang}_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/tools/ccache_launch.sh)
  endif()
endforeach()

function(ember_library name)
  add_library(${name} OBJECT ${ARGN} ${CMAKE_SOURCE_DIR}/src/empty.cpp)
  ember_target_defaults(${name})
  target_precompile_headers(${name} PRIVATE ${EMBER_PCH})
endfunction()

# Types register themselves from static initialisers, so the libraries are OBJECT libraries and each
# executable names every one it needs: no object that holds a registration may be dropped by the linker.
function(ember_link target)
  target_link_libraries(${target} PRIVATE ${ARGN})
  ember_target_defaults(${target})
endfunction()
