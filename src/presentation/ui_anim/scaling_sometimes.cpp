/*
 * Builds one looping sequence of swell, return and rest on each enable, and kills it when switched
 * off or destroyed.
 */
#include "presentation/ui_anim/scaling_sometimes.h"

#include "engine/core/node.h"
#include "presentation/ui_anim/ui_ease.h"

namespace emberwall {

void ScalingSometimes::OnEnable() {
  sequence_.Kill();
  ember::Node& node = GetNode();
  node.SetScale(originScale);
  ember::Sequence swell(node);
  swell.Append(ember::ScaleTo(node, targetScale, scaleDurationPerCircle));
  swell.Append(ScaleBetween(node, targetScale, originScale, scaleDurationPerCircle));
  swell.AppendInterval(delayPerCircle);
  // At the defaults one lap lasts 0.5 + 0.5 + 2 = 3 seconds.
  swell.AsTween().SetLoops(-1);
  sequence_ = swell;
}

void ScalingSometimes::OnDisable() { sequence_.Kill(); }
void ScalingSometimes::OnDestroy() { sequence_.Kill(); }

}  // namespace emberwall
