// What a player may call themselves.
#include "lobby/profile/user_name_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace emberwall {
namespace {

TEST(UserNameRulesTest, ANameHasTwoToEightCharactersAsThePlatformCountsThem) {
  struct Case {
    std::string name;
    bool valid;
  };
  for (const Case& c : std::vector<Case>{
           {"", false},
           {"A", false},
           {"Al", true},
           {"Emberwal", true},                  // eight letters
           {"Emberwall", false},                // nine
           {"<b>", true},                       // tags are plain text here
           {"{0}{1}", true},                    // so are braces
           {"\xe3\x81\x82\xe3\x81\x84", true},  // two Japanese letters
           {"\xf0\x9f\x94\xa5", true},          // one emoji: two code units
           {"\xf0\x9f\x94\xa5\xf0\x9f\x94\xa5\xf0\x9f\x94\xa5\xf0\x9f\x94\xa5\xf0\x9f\x94\xa5",
            false},             // ten units
           {"\xff\xfe", true},  // two broken bytes count as two replacement characters
           {"\xc3", false},     // one truncated sequence
       }) {
    EXPECT_EQ(ValidateUsername(c.name), c.valid) << "'" << c.name << "'";
  }
  EXPECT_EQ(Utf16Length("\xf0\x9f\x94\xa5"), 2u);
}

}  // namespace
}  // namespace emberwall
