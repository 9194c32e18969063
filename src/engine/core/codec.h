// How one C++ type of value is read from and written to data: JSON (tables, the save), text (template
// attributes) and copies (cloning, with references remapped). Field lists hold a pointer to a type's Codec,
// so the code that walks them stays type-erased and cheap to compile.
//
// CodecOf<T>() picks the kind of T here; each kind is a few thunks that cast and call one type-erased
// function in engine/data/codecs.cpp. Numbers, bool, strings, Vec2 and Color are compiled there once.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace ember {

class Json;
class Node;
struct ReadContext;
struct WriteContext;
struct CloneContext;
struct TypeInfo;
struct EnumTable;
class Record;
template <typename T>
class Property;
template <typename... Args>
class Event;

struct Codec {
  std::string_view type_name;
  void (*from_json)(void* value, const Json& json, ReadContext& context);
  void (*to_json)(const void* value, Json& out, WriteContext& context);
  // Template attributes: "12", "1.5", "true", "#ff7a3c", "40 80", an enum's member name, a node path.
  void (*from_text)(void* value, std::string_view text, ReadContext& context);
  // Copies `source` over `target` (same type); references into the cloned tree are remapped.
  void (*copy)(void* target, const void* source, CloneContext& context);
  // References only: points the reference at `target`, or at its component of the referenced class. False
  // when the node has none.
  bool (*bind)(void* value, Node& target) = nullptr;
  // Events only: adds a listener, owned by `owner`, that calls `call(target)`.
  void (*connect)(void* value, const Object& owner, void* target, void (*call)(void*)) = nullptr;
};

// The codec of T. Defined for the supported kinds (numbers, bool, strings, Vec2, Color, enums with names,
// Ref<T>, described records, std::vector, std::optional, std::map with string keys, std::shared_ptr of
// described classes, Property<T> and Event<...>).
template <typename T>
const Codec& CodecOf();

namespace detail {

// ---- Type-erased workers (engine/data/codecs.cpp)
// ---------------------------------------------------------------

// Numbers, bool, std::string, Vec2, Color: explicitly instantiated in codecs.cpp only.
template <typename T>
const Codec& ScalarCodec();

// Enums: values travel as long long.
long long EnumFromJson(const EnumTable& table, const Json& json, ReadContext& context);
void EnumToJson(const EnumTable& table, long long value, Json& out, WriteContext& context);
long long EnumFromText(const EnumTable& table, std::string_view text, ReadContext& context);

// Described records.
void RecordFromJson(void* record, const TypeInfo& type, const Json& json, ReadContext& context);
void RecordToJson(const void* record, const TypeInfo& type, Json& out, WriteContext& context);
void RecordFromText(void* record, const Codec& codec, std::string_view text, ReadContext& context);
void RecordCopy(void* target, const void* source, const TypeInfo& type, CloneContext& context);

// Containers. An element reader is called once per element with the path already extended.
struct ElementReader {
  void* state;
  void (*read)(void* state, std::size_t index, const Json& element, ReadContext& context);
};
// Checks for an array (or null when `nullable`); returns its size, or -1 for null.
std::ptrdiff_t BeginArray(const Json& json, ReadContext& context);
void ReadElements(const Json& json, ReadContext& context, ElementReader reader);
void ReadElement(void* value, const Codec& codec, const Json& json, ReadContext& context);
void MakeArray(Json& out, std::size_t size);
Json& ArrayItem(Json& out, std::size_t index);
// Comma-separated items, or JSON when the text starts with '['.
struct ListAccess {
  void* list;
  void (*resize)(void* list, std::size_t size);
  void* (*at)(void* list, std::size_t index);
};
void ReadTextElements(std::string_view text, ReadContext& context, const Codec& element, ListAccess access);
bool ListAppends(const ReadContext& context);
void CheckTextIsJson(std::string_view text, ReadContext& context, const Codec& codec, void* value);

struct MemberReader {
  void* state;
  void (*read)(void* state, const std::string& key, const Json& member, ReadContext& context);
};
void ReadMembers(const Json& json, ReadContext& context, MemberReader reader);
void MakeObject(Json& out);
Json& ObjectItem(Json& out, const std::string& key);

bool IsNull(const Json& json);
void SetNull(Json& out);

// Properties: the plain value, or the whole observable (see ReadContext and WriteContext).
void PropertyFromJson(void* value, const Codec& codec, const Json& json, ReadContext& context);
void PropertyToJson(const void* value, const Codec& codec, bool has_observers, Json& out,
                    WriteContext& context);

// Polymorphic pointers: the class named by a first "$type" member, which must be `declared` or below it.
const TypeInfo& PickType(const Json& json, const TypeInfo& declared, ReadContext& context);
void WriteTyped(const void* record, const TypeInfo& actual, const TypeInfo& declared, Json& out,
                WriteContext& context);
// `new` of the class, or a content error for an abstract one.
void* CreateInstance(const TypeInfo& type, ReadContext& context);

// References and events: only templates set them, through the binder in the context.
void RequestRef(void* value, const Codec& codec, std::string_view text, ReadContext& context);
void RequestCall(void* value, const Codec& codec, std::string_view text, ReadContext& context);
[[noreturn]] void FailNotData(const Codec& codec, ReadContext& context);
ObjectId RemapId(ObjectId id, const CloneContext& context);
Object* FindComponent(Node& node, bool (*matches)(Object& object));
Object& NodeObject(Node& node);

// ---- Kinds
// ----------------------------------------------------------------------------------------------------------

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsMap : std::false_type {};
template <typename T>
struct IsMap<std::map<std::string, T>> : std::true_type {};
template <typename T>
struct IsMap<std::map<std::string, T, std::less<>>> : std::true_type {};
template <typename T>
struct IsShared : std::false_type {};
template <typename T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {};
template <typename T>
struct IsProperty : std::false_type {};
template <typename T>
struct IsProperty<Property<T>> : std::true_type {};
template <typename T>
struct IsEvent : std::false_type {};
template <typename... A>
struct IsEvent<Event<A...>> : std::true_type {};

template <typename T>
concept NamedEnum = std::is_enum_v<T> && requires { EmberEnumTable(static_cast<T*>(nullptr)); };
template <typename T>
concept Described = requires { T::StaticType(); };

template <typename T>
const EnumTable& TableOf() {
  return EmberEnumTable(static_cast<T*>(nullptr));
}

template <typename T>
T& As(void* value) {
  return *static_cast<T*>(value);
}
template <typename T>
const T& As(const void* value) {
  return *static_cast<const T*>(value);
}

template <typename T>
const Codec& EnumCodec() {
  static const Codec codec{
      "enum",
      [](void* v, const Json& j, ReadContext& c) {
        As<T>(v) = static_cast<T>(EnumFromJson(TableOf<T>(), j, c));
      },
      [](const void* v, Json& o, WriteContext& c) {
        EnumToJson(TableOf<T>(), static_cast<long long>(As<T>(v)), o, c);
      },
      [](void* v, std::string_view t, ReadContext& c) {
        As<T>(v) = static_cast<T>(EnumFromText(TableOf<T>(), t, c));
      },
      [](void* t, const void* s, CloneContext&) { As<T>(t) = As<T>(s); },
  };
  return codec;
}

template <typename T>
const Codec& RecordCodec() {
  static const Codec codec{
      "record",
      [](void* v, const Json& j, ReadContext& c) { RecordFromJson(v, T::StaticType(), j, c); },
      [](const void* v, Json& o, WriteContext& c) { RecordToJson(v, T::StaticType(), o, c); },
      [](void* v, std::string_view t, ReadContext& c) { RecordFromText(v, RecordCodec<T>(), t, c); },
      [](void* t, const void* s, CloneContext& c) { RecordCopy(t, s, T::StaticType(), c); },
  };
  return codec;
}

template <typename T>
const Codec& VectorCodec() {
  using E = typename T::value_type;
  static_assert(!std::is_same_v<E, bool>,
                "std::vector<bool> has no addressable elements; use std::vector<char>");
  static const Codec codec{
      "list",
      [](void* v, const Json& j, ReadContext& c) {
        T& list = As<T>(v);
        std::ptrdiff_t size = BeginArray(j, c);
        if (!ListAppends(c)) list.clear();
        std::size_t first = list.size();
        list.resize(first + static_cast<std::size_t>(size));
        struct State {
          T* list;
          std::size_t first;
        } state{&list, first};
        ReadElements(j, c, {&state, [](void* s, std::size_t i, const Json& e, ReadContext& cc) {
                              auto& st = *static_cast<State*>(s);
                              ReadElement(&(*st.list)[st.first + i], CodecOf<E>(), e, cc);
                            }});
      },
      [](const void* v, Json& o, WriteContext& c) {
        const T& list = As<T>(v);
        MakeArray(o, list.size());
        for (std::size_t i = 0; i < list.size(); ++i) CodecOf<E>().to_json(&list[i], ArrayItem(o, i), c);
      },
      [](void* v, std::string_view t, ReadContext& c) {
        ReadTextElements(t, c, CodecOf<E>(),
                         {v,
                          [](void* l, std::size_t n) {
                            As<T>(l).clear();
                            As<T>(l).resize(n);
                          },
                          [](void* l, std::size_t i) -> void* { return &As<T>(l)[i]; }});
      },
      [](void* t, const void* s, CloneContext& c) {
        T& target = As<T>(t);
        const T& source = As<T>(s);
        target.clear();
        target.resize(source.size());
        for (std::size_t i = 0; i < source.size(); ++i) CodecOf<E>().copy(&target[i], &source[i], c);
      },
  };
  return codec;
}

template <typename T>
const Codec& MapCodec() {
  using E = typename T::mapped_type;
  static const Codec codec{
      "map",
      [](void* v, const Json& j, ReadContext& c) {
        T& map = As<T>(v);
        map.clear();
        ReadMembers(j, c, {&map, [](void* m, const std::string& key, const Json& e, ReadContext& cc) {
                             ReadElement(&As<T>(m)[key], CodecOf<E>(), e, cc);
                           }});
      },
      [](const void* v, Json& o, WriteContext& c) {
        MakeObject(o);
        for (const auto& [key, value] : As<T>(v)) CodecOf<E>().to_json(&value, ObjectItem(o, key), c);
      },
      [](void* v, std::string_view t, ReadContext& c) { CheckTextIsJson(t, c, MapCodec<T>(), v); },
      [](void* t, const void* s, CloneContext& c) {
        T& target = As<T>(t);
        target.clear();
        for (const auto& [key, value] : As<T>(s)) CodecOf<E>().copy(&target[key], &value, c);
      },
  };
  return codec;
}

template <typename T>
const Codec& OptionalCodec() {
  using E = typename T::value_type;
  static const Codec codec{
      "optional",
      [](void* v, const Json& j, ReadContext& c) {
        T& optional = As<T>(v);
        if (IsNull(j)) {
          optional.reset();
          return;
        }
        if (!optional) optional.emplace();
        CodecOf<E>().from_json(&*optional, j, c);
      },
      [](const void* v, Json& o, WriteContext& c) {
        const T& optional = As<T>(v);
        if (optional) {
          CodecOf<E>().to_json(&*optional, o, c);
        } else {
          SetNull(o);
        }
      },
      [](void* v, std::string_view t, ReadContext& c) {
        T& optional = As<T>(v);
        if (!optional) optional.emplace();
        CodecOf<E>().from_text(&*optional, t, c);
      },
      [](void* t, const void* s, CloneContext& c) {
        T& target = As<T>(t);
        const T& source = As<T>(s);
        if (!source) {
          target.reset();
          return;
        }
        if (!target) target.emplace();
        CodecOf<E>().copy(&*target, &*source, c);
      },
  };
  return codec;
}

// A record shared by several owners; cloning shares it too, since sharing is why it is a pointer.
template <typename T>
const Codec& SharedCodec() {
  using E = typename T::element_type;
  static_assert(Described<E>, "std::shared_ptr fields hold described classes");
  static const Codec codec{
      "shared",
      [](void* v, const Json& j, ReadContext& c) {
        T& pointer = As<T>(v);
        if (IsNull(j)) {
          pointer.reset();
          return;
        }
        const TypeInfo& type = PickType(j, E::StaticType(), c);
        if constexpr (std::is_polymorphic_v<E>) {
          static_assert(std::is_base_of_v<Record, E>, "a polymorphic record derives from ember::Record");
          if (!pointer || &pointer->Type() != &type) {
            // Described classes share their address with their described bases.
            pointer.reset(static_cast<E*>(CreateInstance(type, c)));
          }
        } else {
          if (!pointer) pointer = std::make_shared<E>();
        }
        RecordFromJson(pointer.get(), type, j, c);
      },
      [](const void* v, Json& o, WriteContext& c) {
        const T& pointer = As<T>(v);
        if (!pointer) return SetNull(o);
        if constexpr (std::is_polymorphic_v<E>) {
          WriteTyped(pointer.get(), pointer->Type(), E::StaticType(), o, c);
        } else {
          RecordToJson(pointer.get(), E::StaticType(), o, c);
        }
      },
      [](void* v, std::string_view t, ReadContext& c) { CheckTextIsJson(t, c, SharedCodec<T>(), v); },
      [](void* t, const void* s, CloneContext&) { As<T>(t) = As<T>(s); },
  };
  return codec;
}

template <typename T>
const Codec& PropertyCodec() {
  using E = std::remove_cvref_t<decltype(std::declval<const T&>().Value())>;
  static const Codec codec{
      "property",
      [](void* v, const Json& j, ReadContext& c) {
        E value = As<T>(v).Value();
        PropertyFromJson(&value, CodecOf<E>(), j, c);
        As<T>(v).Set(std::move(value));
      },
      [](const void* v, Json& o, WriteContext& c) {
        PropertyToJson(&As<T>(v).Value(), CodecOf<E>(), As<T>(v).HasObservers(), o, c);
      },
      [](void* v, std::string_view t, ReadContext& c) {
        E value = As<T>(v).Value();
        CodecOf<E>().from_text(&value, t, c);
        As<T>(v).Set(std::move(value));
      },
      [](void* t, const void* s, CloneContext& c) {
        E value{};
        CodecOf<E>().copy(&value, &As<T>(s).Value(), c);
        As<T>(t).Set(std::move(value));
      },
  };
  return codec;
}

template <typename T>
const Codec& RefCodec() {
  using E = std::remove_pointer_t<decltype(std::declval<const T&>().Get())>;
  static const Codec codec{
      "reference",
      [](void* v, const Json& j, ReadContext& c) {
        if (!IsNull(j)) FailNotData(RefCodec<T>(), c);
        As<T>(v).Reset();
      },
      [](const void*, Json& o, WriteContext&) { SetNull(o); },
      [](void* v, std::string_view t, ReadContext& c) { RequestRef(v, RefCodec<T>(), t, c); },
      [](void* t, const void* s, CloneContext& c) { As<T>(t) = T::FromId(RemapId(As<T>(s).Id(), c)); },
      [](void* v, Node& node) -> bool {
        Object* found;
        if constexpr (std::is_same_v<E, Node> || std::is_same_v<E, Object>) {
          found = &NodeObject(node);
        } else {
          found = FindComponent(node, [](Object& o) { return dynamic_cast<E*>(&o) != nullptr; });
        }
        if (found) As<T>(v) = T::FromId(found->Id());
        return found != nullptr;
      },
  };
  return codec;
}

// Listeners are code, not data: a clone's event starts with none, and a template adds method calls.
template <typename T>
const Codec& EventCodec() {
  static const Codec codec{
      "event",
      [](void*, const Json&, ReadContext& c) { FailNotData(EventCodec<T>(), c); },
      [](const void*, Json& o, WriteContext&) { SetNull(o); },
      [](void* v, std::string_view t, ReadContext& c) { RequestCall(v, EventCodec<T>(), t, c); },
      [](void*, const void*, CloneContext&) {},
      nullptr,
      [](void* v, const Object& owner, void* target, void (*call)(void*)) {
        As<T>(v).Add(owner, [target, call](auto&&...) { call(target); });
      },
  };
  return codec;
}

}  // namespace detail

template <typename T>
const Codec& CodecOf() {
  using namespace detail;
  if constexpr (NamedEnum<T>) {
    return EnumCodec<T>();
  } else if constexpr (IsRef<T>::value) {
    return RefCodec<T>();
  } else if constexpr (IsVector<T>::value) {
    return VectorCodec<T>();
  } else if constexpr (IsOptional<T>::value) {
    return OptionalCodec<T>();
  } else if constexpr (IsMap<T>::value) {
    return MapCodec<T>();
  } else if constexpr (IsShared<T>::value) {
    return SharedCodec<T>();
  } else if constexpr (IsProperty<T>::value) {
    return PropertyCodec<T>();
  } else if constexpr (IsEvent<T>::value) {
    return EventCodec<T>();
  } else if constexpr (Described<T>) {
    static_assert(!std::is_base_of_v<Object, T>, "nodes and components are referenced with Ref<T>, not held");
    return RecordCodec<T>();
  } else {
    static_assert(!std::is_enum_v<T>, "declare the enum with EMBER_ENUM so data can name its members");
    return ScalarCodec<T>();
  }
}

}  // namespace ember
