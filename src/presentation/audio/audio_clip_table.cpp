/*
 * Looks up sound ids in tables held in memory, and answers an empty string where a one-shot id or
 * a theme's music has no entry.
 */
#include "presentation/audio/audio_clip_table.h"

namespace emberwall {

std::string AudioClipTable::Clip(EAudioType id) const {
  for (const Row& row : audioDataConfigs) {
    if (row.id == id) return row.clip;
  }
  return {};
}

std::string AudioClipTable::ButtonClip(EButtonAudioType kind) const {
  switch (kind) {
    case EButtonAudioType::Close: return acBtnClose;
    case EButtonAudioType::Purchase: return acBtnPurchase;
    case EButtonAudioType::Claim: return acBtnClaim;
    case EButtonAudioType::Upgrade: return acBtnUpgrade;
    // Click and any kind without a case of its own share the plain click clip.
    default: return acBtnClick;
  }
}

std::string AudioClipTable::ThemeClip(EGameThemeType theme, EAudioGameThemeType kind) const {
  if (kind == EAudioGameThemeType::None) return {};
  auto set = themes.find(theme);
  // find is used rather than operator[], which would insert an empty set and cannot be called on a
  // const map.
  if (set == themes.end()) return {};
  auto clip = set->second.find(kind);
  return clip == set->second.end() ? std::string() : clip->second;
}

}  // namespace emberwall
