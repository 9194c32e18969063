// The wave bar of the gameplay screen: the current wave's number and the share of its enemies slain, with a
// marker riding the fill's edge. Every slain enemy counts, whichever wave it came from.
#pragma once

#include <any>

#include "foundation/event_dispatcher.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace ember::ui {
class Image;
class Label;
class Rect;
}  // namespace ember::ui

namespace emberwall {

struct EnemyWaveDataConfig;

class UIInGameWaveProgress final : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Rect> progressBarContainer;
  ember::Ref<ember::ui::Image> imgFill;
  ember::Ref<ember::ui::Rect> rectTfIndicator;
  ember::Ref<ember::ui::Label> txtWave, txtProgress;
  int defeatedEnemies = 0;
  int totalEnemies = 0;

  static constexpr const char* STR_0_PERCENT = "0%";

  void UpdateWaveInfo(const EnemyWaveDataConfig& wave);
  void UpdateIndicator(const std::any& payload);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  float _segmentLength = 0;
  EventDispatcher::Handle _slain;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIInGameWaveProgress, CachedBehaviour)
};

}  // namespace emberwall
