# Baking: the bake tool turns assets/ into build/<preset>/assets/ (atlases, rigs, sounds).
# It only redoes what changed, so this runs on every build.
add_custom_target(bake_assets ALL
  COMMAND bake --assets ${CMAKE_SOURCE_DIR}/assets --out ${CMAKE_BINARY_DIR}/assets
  DEPENDS bake
  COMMENT "Baking assets"
  USES_TERMINAL)
