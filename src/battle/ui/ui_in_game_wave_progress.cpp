/*
 * Turns EnemySlain events into a wave's progress: each event adds one to a count, and the count
 * over the wave's enemy total drives the fill, the marker and the percent label. UpdateWaveInfo
 * sets the total and clears the display, so it has to run before a wave's kills are counted. The
 * listener lives from Start to OnDestroy and reaches the bar through a Ref that it tests on every
 * event.
 */
#include "battle/ui/ui_in_game_wave_progress.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/sub_chapter_wave_data_config.h"
#include "engine/core/type_info.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

namespace emberwall {

void UIInGameWaveProgress::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = UIInGameWaveProgress;
  info.fields.push_back(MakeField<&C::progressBarContainer>("progressBarContainer"));
  info.fields.push_back(MakeField<&C::imgFill>("imgFill"));
  info.fields.push_back(MakeField<&C::rectTfIndicator>("rectTfIndicator"));
  info.fields.push_back(MakeField<&C::txtWave>("txtWave"));
  info.fields.push_back(MakeField<&C::txtProgress>("txtProgress"));
}

void UIInGameWaveProgress::Start() {
  // The width is read once and scales the marker's travel, so a container resized later would not
  // change it.
  _segmentLength = progressBarContainer->Size().x;
  ember::Ref<UIInGameWaveProgress> self(this);
  _slain = EventDispatcher::Instance().RegisterListener(EventID::EnemySlain, [self](const std::any& payload) {
    if (UIInGameWaveProgress* bar = self.Get()) bar->UpdateIndicator(payload);
  });
}

void UIInGameWaveProgress::OnDestroy() {
  if (_slain) EventDispatcher::Instance().RemoveListener(EventID::EnemySlain, _slain);
  _slain = nullptr;
}

void UIInGameWaveProgress::UpdateWaveInfo(const EnemyWaveDataConfig& wave) {
  defeatedEnemies = 0;
  totalEnemies = wave.GetTotalEnemies();
  imgFill->fill_amount = 0;
  rectTfIndicator->offset = {0, 0};
  txtProgress->SetText(STR_0_PERCENT);
  txtWave->SetText(fmt::format("Wave {}", wave.id));
}

// A wave of no enemies would divide by zero: its bar stays empty.
void UIInGameWaveProgress::UpdateIndicator(const std::any&) {
  ++defeatedEnemies;
  if (totalEnemies <= 0) return;
  // With 3 of 8 slain the ratio is 0.375: the fill is 0.375, the marker stands at 150 on a
  // 400-wide bar, and the cast drops the fraction, giving "37%".
  float ratio = static_cast<float>(defeatedEnemies) / static_cast<float>(totalEnemies);
  float fill = std::clamp(ratio, 0.0f, 1.0f);
  imgFill->fill_amount = fill;
  rectTfIndicator->offset = {fill * _segmentLength, 0};
  txtProgress->SetText(fmt::format("{}%", static_cast<int>(ratio * 100)));
}

}  // namespace emberwall
