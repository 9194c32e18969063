// The language the player's system speaks, as the desktop tells it: the messages locale of the environment
// (LC_ALL, then LC_MESSAGES, then LANG, the first one set), so that a game with no language chosen yet opens
// in it.
#pragma once

#include <string>
#include <string_view>

namespace ember::platform {

// A POSIX locale name ("ja_JP.UTF-8", "ko_KR@euro", "vi") as a language tag ("ja-JP", "ko-KR", "vi"); empty
// for the portable "C" and "POSIX" locales and for an empty name.
std::string LocaleTag(std::string_view posix_name);

// The environment's messages locale as a tag; empty when none is set or it names no language.
std::string SystemLocale();

}  // namespace ember::platform
