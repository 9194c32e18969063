// Which sound plays for each id: the sound table's one-shot rows and button clips, and each game theme's
// music set. A clip is a sound id of the baked sounds; empty is none. The service holds no list of its
// own: the table wiring fills this from the configuration, tests fill it by hand.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "presentation/audio/audio_types.h"
#include "presentation/settings/presentation_settings.h"

namespace emberwall {

struct AudioClipTable {
  struct Row {
    EAudioType id = EAudioType::None;
    std::string clip;
  };
  std::vector<Row> audioDataConfigs;  // the first row of an id wins
  std::string acBtnClick, acBtnClose, acBtnPurchase, acBtnClaim, acBtnUpgrade;
  // Per game theme, the track of each screen music kind.
  std::map<EGameThemeType, std::map<EAudioGameThemeType, std::string>> themes;

  std::string Clip(EAudioType id) const;
  std::string ButtonClip(EButtonAudioType kind) const;
  // Empty when the theme has no row or its set has no track for the kind.
  std::string ThemeClip(EGameThemeType theme, EAudioGameThemeType kind) const;
};

}  // namespace emberwall
