/*
 * Runs the settings screen and the language screen opened from it. Each settings switch starts
 * from a saved flag and reports a change to the setting manager, with the sense reversed on the
 * way in and out. The language screen keeps its choice in selectedLanguage: opening fills it, a
 * language button changes it, and ChoseClick applies, saves and closes. Both screens read the
 * player's settings through one lookup that may return null.
 */
#include "lobby/home/canvas_settings.h"

#include "engine/core/ascii_case.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "foundation/localization.h"
#include "foundation/string_tables.h"
#include "platform/links.h"
#include "platform/platform_services.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_setting_data.h"
#include "player/user_setting_manager.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/ui_button_language.h"
#include "shell/game_version.h"

namespace emberwall {
namespace {

UserSettingData* Settings() {
  UserDataManager* manager = UserDataManager::Find();
  UserData* data = manager ? manager->GetUserData() : nullptr;
  return data ? data->SettingData.get() : nullptr;
}

// The switch shows the negation of the flag; it is set before its listener so that setting it saves nothing.
void Bind(CanvasSettings& owner, const ember::Ref<ember::ui::Toggle>& toggle, bool savedFlag,
          void (CanvasSettings::*handler)(bool)) {
  if (!toggle) return;
  toggle->SetOn(!savedFlag, true);
  toggle->onChanged.Add(owner, handler);
}

// The game's own pages, in the system's browser: the platform's link service opens web addresses only.
void OpenUrl(const std::string& link) {
  ember::Engine::Current().Service<ember::platform::PlatformServices>().Links().Open(link);
}

}  // namespace

void CanvasSettings::DescribeMore(ember::TypeInfo& info) {
  info.methods.push_back(EMBER_METHOD(CanvasSettings, CloseClick));
  info.methods.push_back(EMBER_METHOD(CanvasSettings, OnClickOpenLanguage));
  info.methods.push_back(EMBER_METHOD(CanvasSettings, OnClickOpenTos));
  info.methods.push_back(EMBER_METHOD(CanvasSettings, OnClickOpenPrivacy));
}

void CanvasSettings::OnInit() {
  UICanvas::OnInit();
  WriteVersionAndPlayerId();
  // The language screen opens over this one, so a new language reaches these lines while they show.
  LocalizeManager::OnLanguageChanged().Add(ember::Lifetime(*this),
                                           [this](ELanguage) { WriteVersionAndPlayerId(); });
  const UserSettingData* saved = Settings();
  // Without a save the text lines and the language listener are already in place, but no switch
  // gets a handler, so moving one stores nothing.
  if (!saved) return;
  Bind(*this, toggleEffect, saved->effectSetting.Value(), &CanvasSettings::OnToggleEffect);
  Bind(*this, toggleDamageText, saved->damageTextSetting.Value(), &CanvasSettings::OnToggleDamageText);
  Bind(*this, toggleVibration, saved->vibrationSetting.Value(), &CanvasSettings::OnToggleVibration);
  Bind(*this, toggleMusic, saved->musicSetting.Value(), &CanvasSettings::OnToggleMusic);
  Bind(*this, toggleSfx, saved->soundFxSetting.Value(), &CanvasSettings::OnToggleSfx);
}

void CanvasSettings::WriteVersionAndPlayerId() {
  if (txtVersion)
    txtVersion->SetText(ExtensionLocalization::GetString("Lobby", "Version", "Version") + " " +
                        GameVersion());
  if (txtPlayerId) {
    UserDataManager* manager = UserDataManager::Find();
    const std::string id = manager ? manager->GetPlayerId() : std::string();
    // An empty id blanks the whole line, so the label does not stand there with nothing after its
    // colon. The text is built anew on each call because the label depends on the language.
    txtPlayerId->SetText(id.empty() ? std::string()
                                    : ExtensionLocalization::GetString("Lobby", "PlayerId", "Player ID") +
                                          ": " + id);
  }
}

void CanvasSettings::OnClickOpenLanguage() { UIManager::Ins().OpenUI<CanvasLanguage>(); }
void CanvasSettings::OnClickOpenTos() { OpenUrl(termLink); }
void CanvasSettings::OnClickOpenPrivacy() { OpenUrl(privacyLink); }
// Switch and flag are opposites, matching Bind: a saved false starts the switch on, and turning it
// off arrives here as false and passes on true. The two negations must change together.
void CanvasSettings::OnToggleEffect(bool isOn) { UserSettingManager::Ins().SetEffectSetting(!isOn); }
void CanvasSettings::OnToggleDamageText(bool isOn) { UserSettingManager::Ins().SetDamageTextSetting(!isOn); }
void CanvasSettings::OnToggleVibration(bool isOn) { UserSettingManager::Ins().SetVibrationSetting(!isOn); }
void CanvasSettings::OnToggleMusic(bool isOn) { UserSettingManager::Ins().SetMusicSetting(!isOn); }
void CanvasSettings::OnToggleSfx(bool isOn) { UserSettingManager::Ins().SetSoundFxSetting(!isOn); }

// ---- Language

void CanvasLanguage::DescribeMore(ember::TypeInfo& info) {
  info.methods.push_back(EMBER_METHOD(CanvasLanguage, CloseClick));
  info.methods.push_back(EMBER_METHOD(CanvasLanguage, ChoseClick));
}

void CanvasLanguage::Open() {
  UICanvas::Open();
  selectedLanguage = GetCurrentLanguage();
  // The handler is set on the button class, not on single buttons, and closing removes it, so each
  // opening installs it again. It holds a ref and tests it at each press instead of relying on a
  // bare this.
  ember::Ref<CanvasLanguage> self(this);
  UIButtonLanguage::SetLanguageHandler([self](ELanguage language) {
    if (self) self->OnClickChangeLanguage(language);
  });
  RefreshLanguageButtons();
}

void CanvasLanguage::CloseDirectly() {
  // Takes the handler back before closing, so language buttons no longer reach a closed screen.
  UIButtonLanguage::SetLanguageHandler(nullptr);
  UICanvas::CloseDirectly();
}

ELanguage CanvasLanguage::GetCurrentLanguage() const {
  // A saved choice wins; None counts as no choice, and the selected locale decides instead.
  // Prefixes match without regard to case: "ja-JP" gives Japanese, while "fr" falls through to
  // English.
  if (const UserSettingData* saved = Settings(); saved && saved->languageSetting.Value() != ELanguage::None)
    return saved->languageSetting.Value();
  const std::optional<std::string> locale = StringTables::Current().SelectedLocale();
  if (!locale) return ELanguage::English;
  if (ember::StartsWithIgnoringCase(*locale, "en")) return ELanguage::English;
  if (ember::StartsWithIgnoringCase(*locale, "ja")) return ELanguage::Japanese;
  if (ember::StartsWithIgnoringCase(*locale, "vi")) return ELanguage::Vietnamese;
  if (ember::StartsWithIgnoringCase(*locale, "ko")) return ELanguage::Korean;
  return ELanguage::English;
}

void CanvasLanguage::RefreshLanguageButtons() {
  for (const auto& entry : listLanguage) {
    if (entry) entry->SetSelected(entry->language == selectedLanguage);
  }
}

void CanvasLanguage::OnClickChangeLanguage(ELanguage language) {
  // Just moves the mark; the game's language and the saved setting stay as they are until
  // ChoseClick.
  selectedLanguage = language;
  RefreshLanguageButtons();
}

std::optional<std::string> CanvasLanguage::FindLocale(std::string_view code) {
  // An exact name is preferred: with "en-US" and "en" both available, the code "en" finds the
  // second. The prefix search is the fallback.
  for (const std::string& available : StringTables::Current().AvailableLocales()) {
    if (available == code) return available;
  }
  return AppLocalizationBridge::FindByPrefix(code);
}

void CanvasLanguage::ChoseClick() {
  const std::string_view code = LocaleCodeOf(selectedLanguage);
  if (!code.empty()) {
    const std::optional<std::string> locale = FindLocale(code);
    if (!locale) {
      ember::LogWarning("Locale not found for code: " + std::string(code));
      // Leaves before anything is stored: the screen stays open with its mark, and the previous
      // language remains.
      return;
    }
    AppLocalizationBridge::SetLocale(selectedLanguage);
  }
  // The setting goes in before the save is requested, so that the save can include it. A language
  // with an empty code also gets here, without a locale change.
  if (UserSettingData* saved = Settings()) saved->languageSetting.Set(selectedLanguage);
  if (UserDataManager* manager = UserDataManager::Find()) manager->SaveUserData("ChoseClickAsync");
  CloseDirectly();
}

}  // namespace emberwall
