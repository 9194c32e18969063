/*
 * Reads and writes shop items through the ordinary shared-pointer codec and carries along the keys
 * their type does not define. Reading gathers these as JSON text once the ordinary codec has
 * filled the item; writing parses them back in after the known fields.
 */
#include "player/shop_daily_item_data.h"

#include "engine/data/codecs.h"
#include "engine/data/json.h"

namespace emberwall {
namespace {

bool SameKey(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
    if (x != y) return false;
  }
  return true;
}

// Whether the class defines the key; the save matches keys ignoring case.
bool Defines(const ember::TypeInfo& type, std::string_view key) {
  // The type key is not among the fields, so without this line it would be kept as an extra key.
  if (key == "$type") return true;
  bool found = false;
  type.ForEachField([&](const ember::Field& field) { found = found || SameKey(field.name, key); });
  return found;
}

}  // namespace

// The name must match exactly here, unlike in the case-blind check made on reading; the first
// match wins.
const std::string* ShopDailyItemData::LegacyValue(std::string_view key) const {
  for (const auto& [name, value] : legacyData) {
    if (name == key) return &value;
  }
  return nullptr;
}

}  // namespace emberwall

namespace ember {

template <>
const Codec& CodecOf<std::shared_ptr<emberwall::ShopDailyItemData>>() {
  using Pointer = std::shared_ptr<emberwall::ShopDailyItemData>;
  static const Codec& plain = detail::SharedCodec<Pointer>();
  static const Codec codec{
      "shared",
      [](void* v, const Json& j, ReadContext& c) {
        plain.from_json(v, j, c);
        auto& item = detail::As<Pointer>(v);
        if (!item || !j.IsObject()) return;
        item->legacyData.clear();
        for (const auto& [key, value] : j.AsObject()) {
          if (!emberwall::Defines(item->Type(), key))
            item->legacyData.emplace_back(key, WriteJsonText(value));
        }
      },
      [](const void* v, Json& o, WriteContext& c) {
        plain.to_json(v, o, c);
        const auto& item = detail::As<Pointer>(v);
        if (!item || !o.IsObject()) return;
        for (const auto& [key, text] : item->legacyData) {
          // A key the ordinary codec has already written keeps its value; the kept text only fills
          // gaps.
          if (!o.Find(key)) o.Set(key, ParseJson(text, "legacyData"));
        }
      },
      plain.from_text,
      plain.copy,
  };
  return codec;
}

}  // namespace ember
