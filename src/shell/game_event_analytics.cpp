/*
 * Builds analytics names that come out the same whatever the process locale is, and sends game
 * events under them. Track asks ReadyService for a usable service, cleans the name and passes the
 * fields on; the ads events share both the service check and the name rule.
 */
#include "shell/game_event_analytics.h"

#include <locale.h>
#include <wctype.h>

#include "engine/core/engine.h"
#include "engine/data/enum.h"
#include "engine/text/utf8.h"
#include "platform/platform_services.h"

namespace emberwall {
namespace {

// Unicode classes without touching the process locale: a locale object of our own, made once.
locale_t UnicodeClasses() {
  // Null if the system lacks this locale; characters outside ASCII then keep their case and end up
  // as "_".
  static locale_t classes = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return classes;
}

bool IsLetterOrDigit(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  locale_t classes = UnicodeClasses();
  return classes && iswalnum_l(static_cast<wint_t>(c), classes);
}

char32_t ToLower(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
  locale_t classes = UnicodeClasses();
  return classes ? static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), classes)) : c;
}

}  // namespace

std::string SanitizeAnalyticsSegment(std::string_view value, std::size_t max_characters) {
  if (value.empty()) return "unknown";
  std::u32string text = ember::text::DecodeUtf8(value);
  // Cut after decoding, so the limit never splits a multi-byte character.
  if (text.size() > max_characters) text.resize(max_characters);
  std::string out;
  for (char32_t c : text) {
    char32_t lower = ToLower(c);
    // "Boss Raid!" becomes "boss_raid_"; runs of "_" are not merged.
    ember::text::AppendUtf8(out, IsLetterOrDigit(lower) ? lower : U'_');
  }
  return out;
}

ember::platform::Analytics* GameEventAnalytics::ReadyService() {
  // Checked first because Current() needs a running engine.
  if (!ember::Engine::Exists()) return nullptr;
  auto& analytics = ember::Engine::Current().Service<ember::platform::PlatformServices>().Analytic();
  return analytics.IsInitialized() ? &analytics : nullptr;
}

void GameEventAnalytics::Track(std::string_view event_name, const ember::platform::AnalyticsFields* fields) {
  ember::platform::Analytics* analytics = ReadyService();
  if (!analytics) return;
  std::string id = std::string(EVENT_CATEGORY_GAME) + ":" + SanitizeSegment(event_name);
  // A lasting empty map lets both branches below yield a reference, so the caller's fields are not
  // copied here.
  static const ember::platform::AnalyticsFields kNoFields;
  analytics->DesignEvent(id, fields ? *fields : kNoFields);
}

std::string GameEventAnalytics::GetGamePlayModeName(EGamePlayMode mode) {
  return std::string(ember::EnumName(mode));
}

}  // namespace emberwall
