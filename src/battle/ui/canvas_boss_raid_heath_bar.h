// The hit-point bar of a raid boss, at the top of the run's screen. The boss's hit points are a stack of
// equal layers (healthBarDistributionCount of them, each its own colour): the top layer drains first, the
// multiplier text tells how many are left, and a ghost bar trails the front one down. Beside it the boss's
// status icon (with a flame while it rages), a segmented stun gauge and a rage gauge, both eased towards
// their values. Each change of layer posts BossHealthReward with the new layer number.
//
// A raid boss opens it and binds itself (SetupBossRaid) when its spawn intro ends, and closes it when it
// dies; a dungeon gate's boss binds its hit points alone (SetupBossResource) as it comes out.
#pragma once

#include <memory>
#include <vector>

#include "config/table_enums.h"
#include "foundation/big_number.h"
#include "presentation/screens/ui_canvas.h"

namespace ember::ui {
class Image;
class Label;
}  // namespace ember::ui

namespace emberwall {

class BossRaidGlobalDataConfig;
class EnemyBossRaid;
class EnemyControllerBase;

class CanvasBossRaidHeathBar : public UICanvas {
 public:
  ember::Ref<ember::ui::Image> frontHp, backHp, ghostHp, imgStatus, rageBar;
  ember::Ref<ember::ui::Label> txtHp, txtHpMultiply;
  ember::Ref<ember::Node> flame, goRage, goStun;
  std::vector<ember::Ref<ember::ui::Image>> stunFills;  // the stun gauge's segments, left to right
  float ghostHpSmoothness = 5;                          // per second
  float rageSmoothness = 6;
  float stunSmoothness = 6;

  void SetupBossRaid(EnemyBossRaid& boss);
  // A dungeon gate's boss: its hit points alone, without the rage and stun gauges.
  void SetupBossResource(EnemyControllerBase& boss);
  // The first drawing of the layers and gauges.
  void SetupUi();
  void UpdateHealthBar(const BigNumber& hp);
  void UpdateStatus(EBossRaidStatus status);
  void UpdateStunBar(float value);
  void UpdateRageBar(int value);
  void UpdateGhostHp();
  void UpdateStunVisual();
  void UpdateRageVisual();
  // Segment i of s gets clamp((v - i / s) x s, 0, 1).
  void UpdateStunSegments(float normalizedValue);
  void CleanUp() override;

  int CurrentStage() const { return _currentHpBarStage; }
  float StunVisual() const { return _stunVisualValue; }
  float RageVisual() const { return _rageVisualValue; }
  EnemyBossRaid* BoundBoss() const;

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  const BossRaidGlobalDataConfig* Table() const;
  int StageCount() const;
  // Front colour of the stage, the back bar showing the next layer down (none on the last one).
  void PaintStage();
  // Binds the bar's layers to the boss's hit points; the gauges show only for a raid boss.
  void BindHitPoints(EnemyControllerBase& boss, bool raid);
  void Unbind();

  BigNumber _maxHp, _hpPerStage, _stageMinHp;
  int _currentHpBarStage = 1;
  float _maxStun = 0;
  int _maxRage = 0;
  float _ghostHpTarget = 1;
  float _stunVisualValue = 0, _stunTargetValue = 0;
  float _rageVisualValue = 0, _rageTargetValue = 0;
  ember::Ref<ember::Component> _bossRaid;  // the bound EnemyBossRaid
  std::shared_ptr<int> _subscriptions;     // the lifetime of the value subscriptions

  DESCRIBE(CanvasBossRaidHeathBar, UICanvas, ghostHpSmoothness, rageSmoothness, stunSmoothness)
};

}  // namespace emberwall
