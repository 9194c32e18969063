// Contact sheets: PNG pages that show every baked sprite in a labelled cell, and every figure in its setup
// pose and posed from its clips, so that art is judged by looking at it.
#pragma once

#include <filesystem>

namespace bake {

struct Context;

// Writes the sheets of what is baked in context.out into `dir`: ui_kit-N.png, icons-N.png, places-N.png,
// effects-N.png and cast-N.png. Problems are reported through the context.
void WriteSheets(const Context& context, const std::filesystem::path& dir);

}  // namespace bake
