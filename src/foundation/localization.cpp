/*
 * Looks up display texts in the string tables and in a small config list, and moves the whole game
 * to another locale. Table lookups go through Tables(), so they fall back quietly while no engine
 * exists; config lookups read only the items they are given or that Init stored. A change of the
 * language setting enters through Bind, which calls SetLocale: it selects the table locale first,
 * then the font locale, and only then raises the language-changed event. That order matters, since
 * listeners that read texts again must find the new locale already selected.
 */
#include "foundation/localization.h"

#include <cctype>
#include <set>
#include <stdexcept>

#include "engine/core/ascii_case.h"
#include "engine/core/error.h"
#include "engine/text/font_library.h"
#include "engine/ui/ui_system.h"
#include "foundation/random_draw.h"
#include "foundation/string_tables.h"

namespace emberwall {
namespace {

bool IsBlank(std::string_view text) {
  for (char c : text) {
    // The cast is needed because isspace is undefined for negative values, which the bytes of
    // UTF-8 text beyond ASCII become where char is signed.
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// Gives a view into the caller's text, so the result is valid only as long as that text is.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Each missing key once, so a screen redrawn every frame does not flood the log.
void ReportMissing(std::string_view table, std::string_view key) {
  // Kept for the life of the process and keyed by table and key alone, so a key reported in one
  // locale stays silent after a switch to another.
  static std::set<std::string, std::less<>> reported;
  std::string name = std::string(table) + "/" + std::string(key);
  if (!reported.insert(name).second) return;
  ember::LogWarning("Missing string " + name);
}

// Null before the engine exists, which callers must check before they touch the tables.
StringTables* Tables() { return ember::Engine::Exists() ? &StringTables::Current() : nullptr; }

}  // namespace

std::string_view LocaleCodeOf(ELanguage language) {
  switch (language) {
    case ELanguage::English: return "en-US";
    case ELanguage::Japanese: return "ja-JP";
    case ELanguage::Vietnamese: return "vi-VN";
    case ELanguage::Korean: return "ko-KR";
    // SetLocale reads this empty code as a request for the default locale.
    default: return "";
  }
}

std::string ExtensionLocalization::GetString(std::string_view table, std::string_view key,
                                             std::string_view fallback) {
  auto give_up = [&] { return std::string(fallback.empty() ? key : fallback); };
  // An empty table or key gives the bare fallback, even an empty one: only a real lookup that
  // fails may show its key.
  if (table.empty() || key.empty()) return std::string(fallback);
  StringTables* tables = Tables();
  if (!tables || !tables->SelectedLocale()) return give_up();
  const std::string* text = tables->Find(table, key);
  if (!text) {
    ReportMissing(table, key);
    return give_up();
  }
  // A key that exists with an empty text is not logged as missing, but still gives the fallback or
  // the key.
  return text->empty() ? give_up() : *text;
}

// Without a fallback, a member named " Fire " that has no text shows as "Fire", and a value 7 that
// has no name shows as "7".
std::string ExtensionLocalization::EnumStringByName(std::string_view table, std::string_view name,
                                                    std::int64_t value, std::string_view fallback) {
  name = Trim(name);
  StringTables* tables = Tables();
  if (!table.empty() && !name.empty() && tables && tables->SelectedLocale()) {
    const std::string* text = tables->Find(table, name);
    if (text && !text->empty()) return *text;
    if (!text) ReportMissing(table, name);
  }
  if (!fallback.empty()) return std::string(fallback);
  if (!name.empty()) return std::string(name);
  return std::to_string(value);
}

std::string ExtensionLocalization::GetRandomString(std::string_view table, std::string_view fallback) {
  if (table.empty()) return std::string(fallback);
  StringTables* tables = Tables();
  if (!tables || !tables->HasTable(table)) return std::string(fallback);
  // Pointers to the tables' own strings; only the chosen text is copied, on return.
  std::vector<const std::string*> texts;
  for (const std::string* text : tables->Texts(table)) {
    if (!IsBlank(*text)) texts.push_back(text);
  }
  if (texts.empty()) return std::string(fallback);
  // The upper bound is exclusive: three texts draw an index from 0 to 2. The check for an empty
  // list must come first, as there would be no index to draw.
  return *texts[static_cast<std::size_t>(RandomInt(0, static_cast<int>(texts.size())))];
}

std::string LocalizeItemDataConfig::GetTranslation(ELanguage language) const {
  for (const LocalizeTranslation& entry : tranlasions) {
    if (entry.language != language) continue;
    // An entry stored under None is never returned for None; the search stops and goes on to
    // English. For another language the first match wins, even when its text is empty.
    if (language != ELanguage::None) return entry.translation;
    break;
  }
  for (const LocalizeTranslation& entry : tranlasions) {
    if (entry.language == ELanguage::English) return entry.translation;
  }
  return {};
}

std::string LocalizeService::Get(const std::vector<LocalizeItemDataConfig>& items, ELocalizeType type,
                                 ELanguage language) {
  for (const LocalizeItemDataConfig& item : items) {
    if (item.type != type) continue;
    return item.tranlasions.empty() ? std::string() : item.GetTranslation(language);
  }
  return {};
}

ember::Event<ELanguage>& LocalizeManager::OnLanguageChanged() {
  // Built on first use, so widgets can subscribe before the manager is initialised.
  static ember::Event<ELanguage> event;
  return event;
}

void LocalizeManager::Init(const std::vector<LocalizeItemDataConfig>& items) {
  Singleton::Init();
  std::set<ELocalizeType> seen;
  for (const LocalizeItemDataConfig& item : items) {
    if (!seen.insert(item.type).second)
      throw std::invalid_argument("two localisation items of type " + EnumText(item.type));
  }
  // Stored only after the whole list has passed the check, so a duplicate type leaves the earlier
  // items in place.
  items_ = items;
}

void LocalizeManager::ChangeLanguage(ELanguage language) {
  // Set before the event, so that a listener asking for CurrentLanguage gets the new one. This
  // does not select a table locale; SetLocale does that, and leaves this field alone.
  current_language_ = language;
  OnLanguageChanged().Invoke(language);
}

std::string LocalizeManager::GetLocalizedValue(ELocalizeType type, ELanguage language) const {
  for (const LocalizeItemDataConfig& item : items_) {
    if (item.type == type) return item.GetTranslation(language);
  }
  return {};
}

void AppLocalizationBridge::Bind(ember::Property<ELanguage>& language, SaveRequest request_save) {
  // The value already in the setting is applied directly, without asking for a save; only the
  // subscription's callback asks for one.
  SetLocale(language.Value());
  language.Subscribe(ember::Lifetime(*this), [request_save = std::move(request_save)](ELanguage value) {
    SetLocale(value);
    if (request_save) request_save("InitializeAsync");
  });
}

void AppLocalizationBridge::SetLocale(ELanguage language) {
  StringTables& tables = StringTables::Current();
  std::string_view code = LocaleCodeOf(language);
  if (code.empty()) {
    tables.SelectLocale(tables.DefaultLocale());
  } else if (!tables.SelectLocale(code)) {
    // Reached when the exact code was refused: a table locale listed as "ja-jp" still serves
    // "ja-JP". With no match the earlier selection stays, and the steps below run with it.
    if (auto found = FindByPrefix(code)) tables.SelectLocale(*found);
  }
  // Labels break lines and pick fonts by the language they show: Korean between words, Japanese between
  // characters. A locale the fonts do not know keeps the one before.
  if (std::optional<std::string> selected = tables.SelectedLocale(); selected) {
    ember::ui::UiSystem& ui = ember::Engine::Current().Service<ember::ui::UiSystem>();
    // With no font library there is nothing to check against, so the locale is passed on as it is.
    if (!ui.Fonts() || ui.Fonts()->HasLocale(*selected)) ui.SetLocale(*selected);
  }
  // Texts already on screen take the new language at once.
  LocalizeManager::OnLanguageChanged().Invoke(language);
}

std::optional<std::string> AppLocalizationBridge::FindByPrefix(std::string_view prefix) {
  for (const std::string& code : StringTables::Current().AvailableLocales()) {
    if (ember::StartsWithIgnoringCase(code, prefix)) return code;
  }
  return std::nullopt;
}

}  // namespace emberwall
