// Reflection: one list per class of the fields that data may set (templates, tables, the save file, cloning,
// reading by name) and of the methods that templates may call by name. DESCRIBE in a class's body writes it
// and registers the class by name, so a new component or record type edits no central list.
//
// Described classes use single inheritance from their described base, so a pointer to the object is a pointer
// to each of its described bases.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/codec.h"

namespace ember {

class Object;

struct Field {
  // Finds the field inside an object of the declaring class: `field.access(object)`.
  struct Access {
    void* (*at)(void* object, std::size_t index);
    std::size_t index = 0;
    void* operator()(void* object) const { return at(object, index); }
  };

  std::string_view name;
  const Codec& (*codec)();
  Access access;
  bool optional = false;  // a reference that a template may leave unbound
};

// A value computed from the fields (a key, a total): written beside them so a reader of the file sees it, and
// ignored when read.
struct Computed {
  std::string_view name;
  void (*write)(const void* object, Json& out, WriteContext& context);
};

struct Method {
  std::string_view name;
  void (*call)(void* object);
};

struct TypeInfo {
  std::string_view name;
  const TypeInfo* base = nullptr;
  void* (*create)() = nullptr;  // `new T`, or null for abstract types
  std::vector<Field> fields;    // declared by this class only; see ForEachField
  std::vector<Method> methods;
  std::vector<Computed> computed;  // declared by this class only, written after its fields
  // Components a node needs beside one of this class (a UI image needs its layout rectangle): adding this
  // class to a node adds each of them first, unless the node already has one.
  std::vector<const TypeInfo*> companions;

  // A type with no fields, for the engine's own base classes.
  static TypeInfo Named(std::string_view type_name, const TypeInfo* base_type) {
    TypeInfo info;
    info.name = type_name;
    info.base = base_type;
    return info;
  }

  bool IsA(const TypeInfo& other) const;
  // Own fields after the base's, so a derived template's values override.
  const Field* FindField(std::string_view field_name) const;
  const Method* FindMethod(std::string_view method_name) const;
  const Computed* FindComputed(std::string_view computed_name, bool match_case = true) const;
  template <typename F>
  void ForEachField(F&& visit) const {
    if (base) base->ForEachField(visit);
    for (const Field& field : fields) visit(field);
  }

  // Registered types, by name.
  static const TypeInfo* Find(std::string_view type_name);
  static std::vector<const TypeInfo*> All();
  static void Register(const TypeInfo& type);
  // Names that two different classes registered: templates and saves could not tell them apart.
  static std::vector<std::string_view> DuplicateNames();
};

// The root of a polymorphic record hierarchy (a shared_ptr field picks among its described subclasses with
// "$type"): DESCRIBE in each class then overrides Type(), so data knows an object's class.
class Record {
 public:
  virtual ~Record() = default;
  virtual const TypeInfo& Type() const = 0;
};

template <typename T>
const TypeInfo& TypeOf() {
  return T::StaticType();
}
template <>
const TypeInfo& TypeOf<Object>();

namespace detail {

template <typename M>
struct MemberOf;
template <typename C, typename M>
struct MemberOf<M C::*> {
  using Class = C;
  using Type = M;
};

template <auto Member>
void* AccessMember(void* object, std::size_t) {
  using Traits = MemberOf<decltype(Member)>;
  return &(static_cast<typename Traits::Class*>(object)->*Member);
}

template <auto Member>
Field MakeField(std::string_view name, bool optional = false) {
  using Traits = MemberOf<decltype(Member)>;
  return Field{name, &CodecOf<typename Traits::Type>, {&AccessMember<Member>}, optional};
}

// The fields DESCRIBE lists. The class's ember_fields_(visit) calls visit(field...) with its own members, so
// one call gives every field's type and address and the macro needs no per-field expansion, hence no limit
// on their number. The names come from the list's text.
template <typename... M>
struct FieldTypes {};
struct TypesOfFields {
  template <typename... M>
  FieldTypes<M...> operator()(M&...) const {
    return {};
  }
};

template <typename Class>
void* FieldAt(void* object, std::size_t index) {
  return static_cast<Class*>(object)->ember_fields_([index](auto&... members) -> void* {
    void* const at[] = {const_cast<void*>(static_cast<const void*>(std::addressof(members)))..., nullptr};
    return at[index];
  });
}

// Splits `names` ("a, b, c") and adds one field per name, in order.
void AddListedFields(TypeInfo& info, std::string_view names, const Codec& (*const* codecs)(),
                     std::size_t count, void* (*at)(void*, std::size_t));

template <typename Class, typename... M>
void AddFieldsOf(TypeInfo& info, std::string_view names, FieldTypes<M...>) {
  static constexpr const Codec& (*codecs[])() = {&CodecOf<std::remove_const_t<M>>..., nullptr};
  AddListedFields(info, names, codecs, sizeof...(M), &FieldAt<Class>);
}

template <typename Class>
void AddFields(TypeInfo& info, std::string_view names) {
  AddFieldsOf<Class>(info, names, decltype(std::declval<Class&>().ember_fields_(TypesOfFields{})){});
}

template <auto Getter>
void WriteComputed(const void* object, Json& out, WriteContext& context) {
  using Traits = MemberOf<decltype(Getter)>;
  const auto value = (static_cast<const typename Traits::Class*>(object)->*Getter)();
  CodecOf<std::remove_cvref_t<decltype(value)>>().to_json(&value, out, context);
}

template <auto Method>
void CallMethod(void* object) {
  using Traits = MemberOf<decltype(Method)>;
  (static_cast<typename Traits::Class*>(object)->*Method)();
}

// `new T` as a function, or null for a type that cannot be made (abstract, or with no default constructor).
template <typename T>
auto CreatorOf() -> void* (*)() {
  if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
    return nullptr;
  } else {
    return []() -> void* { return new T(); };
  }
}

template <typename Base>
const TypeInfo* BaseType() {
  if constexpr (std::is_void_v<Base>) {
    return nullptr;
  } else {
    return &TypeOf<Base>();
  }
}

// A class's DescribeMore runs only for the class that declares it, not again for each subclass.
template <typename Base>
auto BaseDescribeMore() -> void (*)(TypeInfo&) {
  if constexpr (std::is_void_v<Base>) {
    return nullptr;
  } else if constexpr (requires(TypeInfo& info) { Base::DescribeMore(info); }) {
    return &Base::DescribeMore;
  } else {
    return nullptr;
  }
}

struct Registration {
  explicit Registration(const TypeInfo& type) { TypeInfo::Register(type); }
};

}  // namespace detail
}  // namespace ember

// The macros.

// DESCRIBE(Class, Base, field...) inside a class's body: its type info, its fields, and its registration.
// Base is the described base class, or void for a plain record. Any number of fields may be listed.
#define DESCRIBE(Class, Base, ...)                                                                         \
 public:                                                                                                   \
  template <typename EmberVisit>                                                                           \
  decltype(auto) ember_fields_(EmberVisit&& visit) {                                                       \
    return visit(__VA_ARGS__);                                                                             \
  }                                                                                                        \
  static const ::ember::TypeInfo& StaticType() {                                                           \
    static const ::ember::TypeInfo type = [] {                                                             \
      ::ember::TypeInfo info;                                                                              \
      info.name = #Class;                                                                                  \
      info.base = ::ember::detail::BaseType<Base>();                                                       \
      info.create = ::ember::detail::CreatorOf<Class>();                                                   \
      ::ember::detail::AddFields<Class>(info, #__VA_ARGS__);                                               \
      [&]<typename C = Class>() {                                                                          \
        if constexpr (requires { C::DescribeMore(info); }) {                                               \
          void (*own)(::ember::TypeInfo&) = &C::DescribeMore;                                              \
          if (own != ::ember::detail::BaseDescribeMore<Base>()) own(info);                                 \
        }                                                                                                  \
      }();                                                                                                 \
      return info;                                                                                         \
    }();                                                                                                   \
    return type;                                                                                           \
  }                                                                                                        \
  _Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Winconsistent-missing-override\"") \
      const ::ember::TypeInfo&                                                                             \
      Type() const {                                                                                       \
    return StaticType();                                                                                   \
  }                                                                                                        \
 _Pragma("clang diagnostic pop")                                                                           \
                                                                                                           \
     private : static inline const ::ember::detail::Registration ember_registration_{StaticType()};

// A class may add optional references, methods callable by name and computed values in a public static
// DescribeMore(TypeInfo&):
//   static void DescribeMore(ember::TypeInfo& info) {
//     info.fields.push_back(ember::detail::MakeField<&Popup::icon>("icon", /*optional=*/true));
//     info.methods.push_back(EMBER_METHOD(Popup, Close));
//     info.computed.push_back(EMBER_COMPUTED(Popup, Title));  // a const getter; written, never read
//   }
#define EMBER_METHOD(Class, method) \
  ::ember::Method { #method, &::ember::detail::CallMethod<&Class::method> }
#define EMBER_COMPUTED(Class, getter) \
  ::ember::Computed { #getter, &::ember::detail::WriteComputed<&Class::getter> }
