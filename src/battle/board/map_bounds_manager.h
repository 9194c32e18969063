// The battlefield of a run: its rectangle, the fixed points that spawners and abilities use (lane spawns,
// golem spawns, the raid and elder-tree boss points, meteor impacts, the ice field and poison ivy, the wall's
// front line), the background of the run's mode and the fog of war in front of the enemies' path.
//
// Backgrounds are templates under `bgContainer`; the fog is a sprite whose picture the mode's row chooses.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "foundation/game_enums.h"
#include "foundation/singleton.h"

namespace ember {
class Templates;
namespace scene {
class SpriteRenderer;
}
}  // namespace ember

namespace emberwall {

// The battlefield in world units: the lower-left corner and the size.
struct MapRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  ember::Vec2 Centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
  DESCRIBE(MapRect, void, x, y, width, height)
};

class MapBoundsManager final : public Singleton<MapBoundsManager> {
 public:
  // Where background templates are read; the start-up sets the game's, tests their own.
  static void UseTemplates(ember::Templates* templates);

  ember::Ref<ember::Node> bgContainer;
  MapRect boundsMap;
  std::vector<ember::Ref<ember::Node>> tfMeteor;
  ember::Ref<ember::Node> tfIceFields;
  ember::Ref<ember::Node> tfUltPoisonIvy;
  ember::Ref<ember::Node> tfBossRaidSpawnPoint;
  ember::Ref<ember::Node> tfBossElderTreeSpawnPoint;
  ember::Ref<ember::Node> tfFrontWall;
  std::vector<ember::Ref<ember::Node>> tfSpawnPoints;
  std::vector<ember::Ref<ember::Node>> tfSpawnPointsGolem;
  ember::Ref<ember::Node> tfFogOfWar;
  ember::Ref<ember::scene::SpriteRenderer> srFog;
  float duration = 1;             // seconds of real time the fog takes to move
  std::string ease = "out-quad";  // an easing name of the engine's tweens

  const MapRect& BoundsMap() const { return boundsMap; }
  const std::vector<ember::Ref<ember::Node>>& TfSpawnPoints() const { return tfSpawnPoints; }
  const std::vector<ember::Ref<ember::Node>>& TfSpawnPointsGolem() const { return tfSpawnPointsGolem; }
  ember::Node* TfBossRaidSpawnPoint() const { return tfBossRaidSpawnPoint.Get(); }
  ember::Node* TfBossElderTreeSpawnPoint() const { return tfBossElderTreeSpawnPoint.Get(); }
  ember::Node* TfFrontWall() const { return tfFrontWall.Get(); }
  ember::Node* TfIceFields() const { return tfIceFields.Get(); }
  ember::Node* TfUltPoisonIvy() const { return tfUltPoisonIvy.Get(); }
  // A uniformly random meteor point / golem point; the lists must not be empty.
  ember::Node* TfMeteor() const;
  ember::Node* TfBossGolem() const;

  // Brings x into [x + marginX, x + width - marginX] and y likewise, testing the lower limit first.
  ember::Vec2 Clamp(ember::Vec2 p, float marginX, float marginY) const;

  // Puts up the background of a mode and shows or leaves the fog as its row says. Throws
  // std::out_of_range naming "mode" for a value outside the modes.
  void SetupBackground(EGamePlayMode mode);
  // Moves the fog, in real time, to the blood path's fog height.
  void UpdateFogOfWarPosition();
  void EnableFogOfWar(bool enable);

  // Backgrounds and sub-backgrounds put up so far, oldest first.
  const std::vector<ember::Ref<ember::Node>>& Backgrounds() const { return goBgs_; }

 private:
  void SetupCampaignTableBackground(int chapter, int sub_chapter, const std::string& sub_background);
  void InstantiateBackground(const std::string& path);
  void InstantiateSubBackground(const std::string& path);
  // A dungeon gate: its fog picture and battlefield, the campaign's sub-background, the fog shown.
  void SetupGateBackground(const std::string& fog, const std::string& background,
                           const std::string& sub_background);
  void SetFogSprite(const std::string& sprite);

  std::vector<ember::Ref<ember::Node>> goBgs_;
  ember::Tween tween_move_fog_;

 public:
  DESCRIBE(MapBoundsManager, ember::Component, bgContainer, boundsMap, tfMeteor, tfIceFields, tfUltPoisonIvy,
           tfBossRaidSpawnPoint, tfBossElderTreeSpawnPoint, tfFrontWall, tfSpawnPoints, tfSpawnPointsGolem,
           tfFogOfWar, srFog, duration, ease)
};

}  // namespace emberwall
