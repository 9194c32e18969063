#include <gtest/gtest.h>

#include "engine/core/type_info.h"

namespace emberwall {
namespace {

// Every described class of the game and the engine, linked into this program: names must be unique, or a
// template tag or a save's "$type" could mean either class.
TEST(TypeRegistry, NoTwoClassesShareAName) {
  for (std::string_view name : ember::TypeInfo::DuplicateNames())
    ADD_FAILURE() << "two classes named " << name;
}

}  // namespace
}  // namespace emberwall
