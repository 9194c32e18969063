/*
 * Checks how POSIX locale names become language tags and which environment variable decides. The
 * variables are cleared first and then set from the weakest to the strongest, so each step must
 * override the one before.
 */
#include "platform/system_locale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace ember::platform {
namespace {

TEST(SystemLocale, PosixNamesBecomeLanguageTags) {
  // The encoding after the dot and the modifier after the at sign are dropped, and the underscore
  // becomes a hyphen. C and POSIX name no language and give an empty tag.
  const std::pair<const char*, const char*> cases[] = {
      {"ja_JP.UTF-8", "ja-JP"},
      {"ko_KR@euro", "ko-KR"},
      {"vi", "vi"},
      {"en_US.UTF-8@mod", "en-US"},
      {"C", ""},
      {"C.UTF-8", ""},
      {"POSIX", ""},
      {"", ""},
  };
  for (auto [name, tag] : cases) EXPECT_EQ(LocaleTag(name), tag) << name;
}

// The environment's variables for the messages locale, set for one test and put back after it.
class Environment : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // An unset variable is kept as nullopt, apart from one set to an empty text, so TearDown can
      // restore either state.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      ::unsetenv(name);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value)
        ::setenv(name, value->c_str(), 1);
      else
        ::unsetenv(name);
    }
  }
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(Environment, TheFirstOfLcAllLcMessagesAndLangThatIsSetSpeaks) {
  EXPECT_EQ(SystemLocale(), "");
  ::setenv("LANG", "ko_KR.UTF-8", 1);
  EXPECT_EQ(SystemLocale(), "ko-KR");
  ::setenv("LC_MESSAGES", "vi_VN.UTF-8", 1);
  EXPECT_EQ(SystemLocale(), "vi-VN");
  ::setenv("LC_ALL", "", 1);
  EXPECT_EQ(SystemLocale(), "vi-VN") << "an empty variable counts as unset";
  ::setenv("LC_ALL", "ja_JP.UTF-8", 1);
  EXPECT_EQ(SystemLocale(), "ja-JP");
}

}  // namespace
}  // namespace ember::platform
