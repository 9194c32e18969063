/*
 * Dresses the battlefield for a game mode and answers questions about its space: clamping a point
 * to the map and picking random spawn nodes. SetupBackground finds the mode's art in the config
 * tables and the save, then hands it to helpers that set the fog sprite, create the backgrounds
 * and show or hide the fog. InstantiateBackground must run before InstantiateSubBackground, since
 * it destroys everything in goBgs_, where both keep their nodes. UseTemplates has to come earlier
 * still, because without templates no background is created.
 */
#include "battle/board/map_bounds_manager.h"

#include <stdexcept>

#include "battle/flow/game_manager.h"
#include "config/blood_path_global_data_config.h"
#include "config/boss_raid_global_data_config.h"
#include "config/campaign_chapter_global_data_config.h"
#include "config/dungeon_gate_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/infinity_tower_global_data_config.h"
#include "config/tutorial_game_play_global_data_config_v2.h"
#include "engine/core/error.h"
#include "engine/data/templates.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/extension_random.h"
#include "player/blood_path_data.h"
#include "player/boss_raid_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"

namespace emberwall {
namespace {

ember::Templates* g_templates = nullptr;

}  // namespace

// Only the pointer is kept, so the templates must outlive their use here. Passing null turns off
// the creation of backgrounds.
void MapBoundsManager::UseTemplates(ember::Templates* templates) { g_templates = templates; }

// Picks anew on each call, so a caller that needs the same node twice must keep the result.
ember::Node* MapBoundsManager::TfMeteor() const { return GetRandomElement(tfMeteor).Get(); }

ember::Node* MapBoundsManager::TfBossGolem() const { return GetRandomElement(tfSpawnPointsGolem).Get(); }

ember::Vec2 MapBoundsManager::Clamp(ember::Vec2 p, float marginX, float marginY) const {
  auto clamp_axis = [](float value, float low, float high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
  };
  const MapRect& r = boundsMap;
  // The margins shrink the map on both sides. With r.x = -3, width 6 and marginX 0.5, x stays
  // within -2.5 and 2.5, so 4 becomes 2.5. If a margin exceeds half the size, low is above high:
  // values below low give low, and all others give high.
  return {clamp_axis(p.x, r.x + marginX, r.x + r.width - marginX),
          clamp_axis(p.y, r.y + marginY, r.y + r.height - marginY)};
}

void MapBoundsManager::SetupBackground(EGamePlayMode mode) {
  // This binds the function itself and calls nothing yet, so mode None returns without touching
  // the loader. The lambdas below put off their lookups in the same way.
  auto& tables = GlobalDataConfigLoader::Ins;
  auto save = [] { return UserDataManager::Ins().GetUserData(); };
  auto campaign_sub = [&]() -> std::string {
    const CampaignChapterGlobalDataConfig* chapters = tables().CampaignChapterConfig();
    return chapters ? chapters->GoSubBackground() : std::string();
  };
  switch (mode) {
    case EGamePlayMode::None: return;
    case EGamePlayMode::Campaign:
    case EGamePlayMode::Crowmission: {
      auto [chapter, sub_chapter] = GameManager::Ins().GetCampaignChapterSelection();
      SetupCampaignTableBackground(chapter, sub_chapter, campaign_sub());
      return;
    }
    case EGamePlayMode::Tutorial:
    case EGamePlayMode::Tutorial2: {
      // Both tutorials play the first tutorial's battlefield; the second asks for it under Tutorial.
      if (mode == EGamePlayMode::Tutorial2) throw std::out_of_range("mode");
      const TutorialGamePlayGlobalDataConfigV2* tutorial = tables().TutorialGamePlayV2Config();
      // The battlefield is always chapter 0, sub-chapter 1 of the campaign table; only the
      // sub-background comes from the tutorial's own table.
      SetupCampaignTableBackground(0, 1, tutorial ? tutorial->goSubBg : std::string());
      return;
    }
    case EGamePlayMode::BloodPath: {
      // Without a save, both stay 0 and the campaign table is asked for that pair.
      int chapter = 0, sub_chapter = 0;
      if (UserData* data = save(); data && data->BloodPathData) {
        chapter = data->BloodPathData->SelectedChapter.Value();
        sub_chapter = data->BloodPathData->SelectedSubChapter.Value();
      }
      SetupCampaignTableBackground(chapter, sub_chapter, campaign_sub());
      return;
    }
    case EGamePlayMode::GoldenDwarfWarehouse: {
      const GoldenDwarfWarehouseGlobalDataConfig* gate = tables().GoldenDwarfConfig();
      // If the table is missing, the background path is empty: the old backgrounds are removed, no
      // main one replaces them, and the fog is still switched on.
      SetupGateBackground(gate ? gate->sprFog : std::string(), gate ? gate->goBg : std::string(),
                          campaign_sub());
      return;
    }
    case EGamePlayMode::SpellCasterArchives: {
      const SpellCasterArchivesGlobalDataConfig* gate = tables().SpellCasterArchivesConfig();
      SetupGateBackground(gate ? gate->sprFog : std::string(), gate ? gate->goBg : std::string(),
                          campaign_sub());
      return;
    }
    case EGamePlayMode::InfinityTower: {
      // The tower's background pair; the fog stays as the scene has it.
      const InfinityTowerGlobalDataConfig* tower = tables().InfinityTowerConfig();
      auto [background, sub_background] =
          tower ? tower->GetBackground() : std::pair<std::string, std::string>{};
      InstantiateBackground(background);
      InstantiateSubBackground(sub_background);
      return;
    }
    case EGamePlayMode::BossRaid: {
      const BossRaidGlobalDataConfig* raid = tables().BossRaidConfig();
      UserData* data = save();
      // The chosen boss decides the background pair; without raid data the id passed on is empty.
      std::string boss_id = data && data->BossRaidData ? data->BossRaidData->selectedBossId : std::string();
      auto [background, sub_background] =
          raid ? raid->GetBackground(boss_id) : std::pair<std::string, std::string>{};
      InstantiateBackground(background);
      InstantiateSubBackground(sub_background);
      // The raid hides the fog outright, whatever an earlier setup left.
      EnableFogOfWar(false);
      return;
    }
  }
  // A mode that no case handles fails loudly here instead of keeping the previous battlefield.
  throw std::out_of_range("mode");
}

void MapBoundsManager::SetupGateBackground(const std::string& fog, const std::string& background,
                                           const std::string& sub_background) {
  SetFogSprite(fog);
  InstantiateBackground(background);
  InstantiateSubBackground(sub_background);
  EnableFogOfWar(true);
}

void MapBoundsManager::SetupCampaignTableBackground(int chapter, int sub_chapter,
                                                    const std::string& sub_background) {
  const CampaignChapterGlobalDataConfig* chapters = GlobalDataConfigLoader::Ins().CampaignChapterConfig();
  const CampaignChapterDataConfig* row = chapters ? chapters->GetChapterDataConfig(chapter) : nullptr;
  // An unknown chapter changes nothing at all.
  if (!row) return;
  SetFogSprite(row->sprFogCampaign);
  const SubCampaignChapterDataConfig* sub = row->GetSubChapterDataConfig(sub_chapter);
  // The fog sprite has already changed by now. A missing sub-chapter or an empty prefab path
  // leaves the old backgrounds standing, because InstantiateBackground is not reached, and the
  // fog's visibility stays as it was.
  if (!sub || sub->bgCampaignPrefab.empty()) return;
  InstantiateBackground(sub->bgCampaignPrefab);
  InstantiateSubBackground(sub_background);
  EnableFogOfWar(true);
}

void MapBoundsManager::InstantiateBackground(const std::string& path) {
  for (std::size_t i = goBgs_.size(); i-- > 0;) {
    // The list holds main and sub-backgrounds alike, so a new main background clears both. Entries
    // that no longer point to a node are skipped.
    if (goBgs_[i]) goBgs_[i]->Destroy();
  }
  goBgs_.clear();
  // Tested after the clearing, so an empty path still removes the old backgrounds.
  if (path.empty() || !bgContainer || !g_templates) return;
  ember::Node& made = g_templates->Instantiate(path, *bgContainer);
  // The main background is placed at the container's origin, unrotated and at full scale, whatever
  // its template says. The sub-background has only its rotation reset and keeps the template's own
  // position and scale.
  made.SetPosition({0, 0});
  made.SetRotation(0);
  made.SetScale({1, 1});
  goBgs_.emplace_back(&made);
}

void MapBoundsManager::InstantiateSubBackground(const std::string& path) {
  if (path.empty() || !bgContainer || !g_templates) return;
  ember::Node& made = g_templates->Instantiate(path, *bgContainer);
  made.SetRotation(0);
  // Added to the same list, so that the next InstantiateBackground removes it.
  goBgs_.emplace_back(&made);
}

void MapBoundsManager::SetFogSprite(const std::string& sprite) {
  if (!srFog) return;
  // Sprites are written "atlas:id"; a bare id is in the places atlas.
  std::size_t colon = sprite.find(':');
  if (colon == std::string::npos) {
    srFog->SetSprite("places", sprite);
  } else {
    // Splits at the first colon: "a:b" gives atlas "a" and id "b", while "a:b:c" gives id "b:c".
    srFog->SetSprite(sprite.substr(0, colon), sprite.substr(colon + 1));
  }
}

void MapBoundsManager::UpdateFogOfWarPosition() {
  // The running tween is stopped first, or two tweens would move the fog at once.
  if (tween_move_fog_.Active()) tween_move_fog_.Kill();
  if (!tfFogOfWar) return;
  const BloodPathGlobalDataConfig* blood_path = GlobalDataConfigLoader::Ins().BloodPathConfig();
  float height = blood_path ? blood_path->fogOffsetY : 0;
  ember::Ease easing = ember::Ease::OutQuad;
  // An unknown ease name is only logged; the fog still moves.
  if (!ember::ParseEase(ease, easing)) ember::LogWarning("MapBoundsManager: unknown ease '" + ease + "'");
  ember::Node& fog = *tfFogOfWar;
  ember::Vec2 from = fog.WorldPosition();
  // Only the height changes. Fog at (2, 5) with an offset of 3 slides to (2, 3); without the table
  // it slides to height 0.
  ember::Vec2 to{from.x, height};
  ember::Ref<ember::Node> fog_ref = &fog;
  tween_move_fog_ = ember::TweenVec2(fog, from, to, duration,
                                     [fog_ref](ember::Vec2 at) {
                                       // The reference is tested at each step because the node may
                                       // be gone before the tween ends.
                                       if (fog_ref) fog_ref->SetWorldPosition(at);
                                     })
                        .SetEase(easing)
                        .SetRealtime();
}

void MapBoundsManager::EnableFogOfWar(bool enable) {
  // Only the node's active state changes; the fog keeps its sprite and position for the next time
  // it is shown.
  if (tfFogOfWar) tfFogOfWar->SetActive(enable);
}

}  // namespace emberwall
