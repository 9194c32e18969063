// The floating numbers of a run, two screens with a pool of texts each. CanvasFloatingObject pops combat
// numbers over the battlefield: damage on enemies and on the wall, coloured by what kind of hit it was,
// critical hits, misses, wall heals and card buffs; the player's damage-number setting switches them all
// off. CanvasFloatingObjectMain pops gains over the heads-up counters and short exclamations. Neither takes
// a tap, and both show themselves for every text, so they have no opening flourish.
#pragma once

#include <map>
#include <string>

#include "config/enemy_basic_stat_global_data_config.h"
#include "config/shared_enums.h"
#include "config/table_enums.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "foundation/big_number.h"
#include "foundation/event_dispatcher.h"
#include "foundation/game_enums.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/ui_floating_text.h"

namespace emberwall {

class GameObjectPoolController;

class CanvasFloatingObject final : public UICanvas {
 public:
  ember::Ref<GameObjectPoolController> uiFloatingTextPool;
  ember::Ref<ember::Node> floatingTextPrefab;  // what the pool makes, when it has no template of its own
  int defaultFontSize = 25;
  int criticalFontSize = 30;
  bool randomizeDamageTextSpawn = true;
  ember::Vec2 damageTextRandomOffsetMin{-0.25f, 0};
  ember::Vec2 damageTextRandomOffsetMax{0.25f, 0.35f};
  float criticalTextExtraYOffset = 0.45f;
  bool criticalTextAlwaysOnTop = true;

  // The run's floating-text screen, opened on first use; null where the scene has none (outside a run).
  static CanvasFloatingObject* Shown();

  void ShowTextDamage(ember::Vec2 position, const BigNumber& amount);
  void ShowTextDamage(ember::Vec2 position, const BigNumber& amount, EnemyType type);
  void ShowTextDamage(ember::Vec2 position, const BigNumber& amount, EElementRelation relation);
  void ShowTextDamage(ember::Vec2 position, const BigNumber& amount, EElementRelation relation,
                      EnemyType type);
  void ShowTextDamage(ember::Vec2 position, const BigNumber& amount, ElementType element);
  void ShowTextDamage(ember::Vec2 position, const BigNumber& amount, EEnemyStatus status);
  void ShowTextDamage(ember::Vec2 position, const BigNumber& amount, EEnemyStatus status, EnemyType type);
  void ShowTextCriticalDamage(ember::Vec2 position, const BigNumber& amount);
  void ShowTextCriticalDamage(ember::Vec2 position, const BigNumber& amount, EnemyType type);
  void ShowHpRestoreText(ember::Vec2 position, const BigNumber& amount);
  void ShowTextMiss(ember::Vec2 position);
  void ShowBuffText(ember::Vec2 position, float percent);
  // Shown whatever the damage-number setting.
  void ShowCoinText(ember::Vec2 position, int amount);

  bool IsHideDamageText() const { return _isHideDamageText; }
  ember::Color ElementRelationColor(EElementRelation relation);
  ember::Color StatusColor(EEnemyStatus status);
  static ember::Color EnemyTypeColor(EnemyType type);
  static ember::Color ElementColor(ElementType element);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  enum class Look { Plain, Critical, Heal };
  void Spawn(ember::Vec2 position, const std::string& text, ember::Color colour, float size, Look look,
             EnemyType type, ETextFloatingAnimType anim = ETextFloatingAnimType::ScaleAndFade);

  // The numbers' scatter draws from its own generator, not the game's: whether numbers show (the player's
  // setting) must not change what the battle draws next.
  ember::Random _scatter{0x5ca77e5};
  std::map<EElementRelation, ember::Color> _elementRelationDict;
  std::map<EEnemyStatus, ember::Color> _statusColorDict;
  ember::Color _cDamage = ember::Color::White();
  bool _isHideDamageText = false;
  EventDispatcher::Handle _settingListener;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasFloatingObject, UICanvas, defaultFontSize, criticalFontSize, randomizeDamageTextSpawn,
           damageTextRandomOffsetMin, damageTextRandomOffsetMax, criticalTextExtraYOffset,
           criticalTextAlwaysOnTop)
};

class CanvasFloatingObjectMain final : public UICanvas {
 public:
  ember::Ref<GameObjectPoolController> uiFloatingTextPool;
  ember::Ref<ember::Node> floatingTextPrefab;
  int defaultFontSize = 25;
  int criticalFontSize = 30;
  int recruitValueFontSize = 20;
  float _xOffset = 0;

  // `targetSize` is the counter text's box: the gain centres over it.
  void ShowCoinText(ember::Vec2 position, const BigNumber& gain, ember::Vec2 targetSize = {});
  void ShowSpiritText(ember::Vec2 position, const BigNumber& gain, ember::Vec2 targetSize = {});
  void ShowRecruitText(ember::Vec2 position, const BigNumber& gain, ember::Vec2 targetSize = {});
  void ShowText(ember::Vec2 position, const std::string& text, ember::Vec2 targetSize = {});

 protected:
  void Awake() override;

 private:
  void ShowFloatingText(ember::Vec2 position, const std::string& text, int size, ember::Vec2 targetSize);

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasFloatingObjectMain, UICanvas, defaultFontSize, criticalFontSize, recruitValueFontSize,
           _xOffset)
};

}  // namespace emberwall
