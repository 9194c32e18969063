// How one C++ type of value is read from and written to data: JSON (tables, the save), text (template
// attributes) and copies (cloning, with references remapped). Field lists hold a pointer to a type's Codec,
// so the code that walks them stays type-erased and cheap to compile.
#pragma once

#include <string_view>

namespace ember {

class Json;
struct ReadContext;
struct WriteContext;
struct CloneContext;

struct Codec {
  std::string_view type_name;
  void (*from_json)(void* value, const Json& json, ReadContext& context);
  void (*to_json)(const void* value, Json& out, WriteContext& context);
  // Template attributes: "12", "1.5", "true", "#ff7a3c", "40 80", an enum's member name, a node path.
  void (*from_text)(void* value, std::string_view text, ReadContext& context);
  // Copies `source` over `target` (same type); references into the cloned tree are remapped.
  void (*copy)(void* target, const void* source, CloneContext& context);
};

// The codec of T. Defined for the supported kinds (numbers, bool, strings, Vec2, Color, enums with names,
// Ref<T>, described records, std::vector, std::optional, std::shared_ptr of described classes, Property<T>).
template <typename T>
const Codec& CodecOf();

}  // namespace ember
