// Reflection: one list per class of the fields that data may set (templates, tables, the save file, cloning,
// reading by name) and of the methods that templates may call by name. DESCRIBE in a class's body writes it
// and registers the class by name, so a new component or record type edits no central list.
//
// Described classes use single inheritance from their described base, so a pointer to the object is a pointer
// to each of its described bases.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/codec.h"

namespace ember {

class Object;

struct Field {
  std::string_view name;
  const Codec& (*codec)();
  void* (*access)(void* object);  // the field inside an object of the declaring class
  bool optional = false;          // a reference that a template may leave unbound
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
void* AccessMember(void* object) {
  using Traits = MemberOf<decltype(Member)>;
  return &(static_cast<typename Traits::Class*>(object)->*Member);
}

template <auto Member>
Field MakeField(std::string_view name, bool optional = false) {
  using Traits = MemberOf<decltype(Member)>;
  return Field{name, &CodecOf<typename Traits::Type>, &AccessMember<Member>, optional};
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

#define EMBER_CAT_(a, b) a##b
#define EMBER_CAT(a, b) EMBER_CAT_(a, b)
#define EMBER_NARGS_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, \
                     _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36,  \
                     _37, _38, _39, _40, N, ...)                                                           \
  N
#define EMBER_NARGS(...)                                                                                  \
  EMBER_NARGS_(__VA_ARGS__ __VA_OPT__(, ) 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, \
               24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define EMBER_EACH_0(F, C)
#define EMBER_EACH_1(F, C, x) F(C, x)
#define EMBER_EACH_2(F, C, x, ...) F(C, x) EMBER_EACH_1(F, C, __VA_ARGS__)
#define EMBER_EACH_3(F, C, x, ...) F(C, x) EMBER_EACH_2(F, C, __VA_ARGS__)
#define EMBER_EACH_4(F, C, x, ...) F(C, x) EMBER_EACH_3(F, C, __VA_ARGS__)
#define EMBER_EACH_5(F, C, x, ...) F(C, x) EMBER_EACH_4(F, C, __VA_ARGS__)
#define EMBER_EACH_6(F, C, x, ...) F(C, x) EMBER_EACH_5(F, C, __VA_ARGS__)
#define EMBER_EACH_7(F, C, x, ...) F(C, x) EMBER_EACH_6(F, C, __VA_ARGS__)
#define EMBER_EACH_8(F, C, x, ...) F(C, x) EMBER_EACH_7(F, C, __VA_ARGS__)
#define EMBER_EACH_9(F, C, x, ...) F(C, x) EMBER_EACH_8(F, C, __VA_ARGS__)
#define EMBER_EACH_10(F, C, x, ...) F(C, x) EMBER_EACH_9(F, C, __VA_ARGS__)
#define EMBER_EACH_11(F, C, x, ...) F(C, x) EMBER_EACH_10(F, C, __VA_ARGS__)
#define EMBER_EACH_12(F, C, x, ...) F(C, x) EMBER_EACH_11(F, C, __VA_ARGS__)
#define EMBER_EACH_13(F, C, x, ...) F(C, x) EMBER_EACH_12(F, C, __VA_ARGS__)
#define EMBER_EACH_14(F, C, x, ...) F(C, x) EMBER_EACH_13(F, C, __VA_ARGS__)
#define EMBER_EACH_15(F, C, x, ...) F(C, x) EMBER_EACH_14(F, C, __VA_ARGS__)
#define EMBER_EACH_16(F, C, x, ...) F(C, x) EMBER_EACH_15(F, C, __VA_ARGS__)
#define EMBER_EACH_17(F, C, x, ...) F(C, x) EMBER_EACH_16(F, C, __VA_ARGS__)
#define EMBER_EACH_18(F, C, x, ...) F(C, x) EMBER_EACH_17(F, C, __VA_ARGS__)
#define EMBER_EACH_19(F, C, x, ...) F(C, x) EMBER_EACH_18(F, C, __VA_ARGS__)
#define EMBER_EACH_20(F, C, x, ...) F(C, x) EMBER_EACH_19(F, C, __VA_ARGS__)
#define EMBER_EACH_21(F, C, x, ...) F(C, x) EMBER_EACH_20(F, C, __VA_ARGS__)
#define EMBER_EACH_22(F, C, x, ...) F(C, x) EMBER_EACH_21(F, C, __VA_ARGS__)
#define EMBER_EACH_23(F, C, x, ...) F(C, x) EMBER_EACH_22(F, C, __VA_ARGS__)
#define EMBER_EACH_24(F, C, x, ...) F(C, x) EMBER_EACH_23(F, C, __VA_ARGS__)
#define EMBER_EACH_25(F, C, x, ...) F(C, x) EMBER_EACH_24(F, C, __VA_ARGS__)
#define EMBER_EACH_26(F, C, x, ...) F(C, x) EMBER_EACH_25(F, C, __VA_ARGS__)
#define EMBER_EACH_27(F, C, x, ...) F(C, x) EMBER_EACH_26(F, C, __VA_ARGS__)
#define EMBER_EACH_28(F, C, x, ...) F(C, x) EMBER_EACH_27(F, C, __VA_ARGS__)
#define EMBER_EACH_29(F, C, x, ...) F(C, x) EMBER_EACH_28(F, C, __VA_ARGS__)
#define EMBER_EACH_30(F, C, x, ...) F(C, x) EMBER_EACH_29(F, C, __VA_ARGS__)
#define EMBER_EACH_31(F, C, x, ...) F(C, x) EMBER_EACH_30(F, C, __VA_ARGS__)
#define EMBER_EACH_32(F, C, x, ...) F(C, x) EMBER_EACH_31(F, C, __VA_ARGS__)
#define EMBER_EACH_33(F, C, x, ...) F(C, x) EMBER_EACH_32(F, C, __VA_ARGS__)
#define EMBER_EACH_34(F, C, x, ...) F(C, x) EMBER_EACH_33(F, C, __VA_ARGS__)
#define EMBER_EACH_35(F, C, x, ...) F(C, x) EMBER_EACH_34(F, C, __VA_ARGS__)
#define EMBER_EACH_36(F, C, x, ...) F(C, x) EMBER_EACH_35(F, C, __VA_ARGS__)
#define EMBER_EACH_37(F, C, x, ...) F(C, x) EMBER_EACH_36(F, C, __VA_ARGS__)
#define EMBER_EACH_38(F, C, x, ...) F(C, x) EMBER_EACH_37(F, C, __VA_ARGS__)
#define EMBER_EACH_39(F, C, x, ...) F(C, x) EMBER_EACH_38(F, C, __VA_ARGS__)
#define EMBER_EACH_40(F, C, x, ...) F(C, x) EMBER_EACH_39(F, C, __VA_ARGS__)
#define EMBER_FOR_EACH(F, C, ...) \
  EMBER_CAT(EMBER_EACH_, EMBER_NARGS(__VA_ARGS__))(F, C __VA_OPT__(, ) __VA_ARGS__)

#define EMBER_FIELD_(Class, member) \
  info.fields.push_back(::ember::detail::MakeField<&Class::member>(#member));

// DESCRIBE(Class, Base, field...) inside a class's body: its type info, its fields, and its registration.
// Base is the described base class, or void for a plain record.
#define DESCRIBE(Class, Base, ...)                                                                         \
 public:                                                                                                   \
  static const ::ember::TypeInfo& StaticType() {                                                           \
    static const ::ember::TypeInfo type = [] {                                                             \
      ::ember::TypeInfo info;                                                                              \
      info.name = #Class;                                                                                  \
      info.base = ::ember::detail::BaseType<Base>();                                                       \
      info.create = ::ember::detail::CreatorOf<Class>();                                                   \
      EMBER_FOR_EACH(EMBER_FIELD_, Class, __VA_ARGS__)                                                     \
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

// A class may add optional references and methods callable by name in a public static
// DescribeMore(TypeInfo&):
//   static void DescribeMore(ember::TypeInfo& info) {
//     info.fields.push_back(ember::detail::MakeField<&Popup::icon>("icon", /*optional=*/true));
//     info.methods.push_back(EMBER_METHOD(Popup, Close));
//   }
#define EMBER_METHOD(Class, method) \
  ::ember::Method { #method, &::ember::detail::CallMethod<&Class::method> }
