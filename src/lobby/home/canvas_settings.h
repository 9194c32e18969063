// The game's settings: five switches (effects, damage numbers, vibration, music, sound effects), the
// version and player id, the terms and privacy links, and the way to the language screen. A saved flag is
// true when its feature is off, so each switch shows the flag's negation.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "foundation/game_enums.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/ui_button_language.h"

namespace emberwall {

class CanvasSettings : public UICanvas {
 public:
  ember::Ref<ember::ui::Label> txtPlayerId;
  ember::Ref<ember::ui::Label> txtVersion;
  ember::Ref<ember::ui::Toggle> toggleEffect;
  ember::Ref<ember::ui::Toggle> toggleDamageText;
  ember::Ref<ember::ui::Toggle> toggleVibration;
  ember::Ref<ember::ui::Toggle> toggleMusic;
  ember::Ref<ember::ui::Toggle> toggleSfx;
  std::string termLink;
  std::string privacyLink;

  void OnInit() override;
  void CloseClick() { CloseDirectly(); }
  void OnClickOpenLanguage();
  void OnClickOpenTos();
  void OnClickOpenPrivacy();
  void OnToggleEffect(bool isOn);
  void OnToggleDamageText(bool isOn);
  void OnToggleVibration(bool isOn);
  void OnToggleMusic(bool isOn);
  void OnToggleSfx(bool isOn);

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasSettings, UICanvas, txtPlayerId, txtVersion, toggleEffect, toggleDamageText, toggleVibration,
           toggleMusic, toggleSfx, termLink, privacyLink)

 private:
  // "Version" and "Player ID" in the language shown, before the values that stay as they are.
  void WriteVersionAndPlayerId();
};

// The four languages; a choice applies on confirmation, switching the text locale and saving it.
class CanvasLanguage : public UICanvas {
 public:
  std::vector<ember::Ref<UIButtonLanguage>> listLanguage;
  ELanguage selectedLanguage = ELanguage::None;

  void Open() override;
  void CloseDirectly() override;
  void CloseClick() { CloseDirectly(); }
  ELanguage GetCurrentLanguage() const;
  void RefreshLanguageButtons();
  void OnClickChangeLanguage(ELanguage language);
  void ChoseClick();
  // The available locale with exactly `code`, else the first that starts with it (ignoring case).
  static std::optional<std::string> FindLocale(std::string_view code);

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasLanguage, UICanvas, listLanguage)
};

}  // namespace emberwall
