// The second gameplay tutorial: its steps over the lucky gates and the scripted golem, and how many lucky
// presses it has seen. It exists only in the tutorial's own run.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

// TODO(gameplay-tutorials): the tutorial's steps; the lucky gates and the golem offer read and set only
// these.
class TutorialGamePlay2Manager final : public Singleton<TutorialGamePlay2Manager> {
 public:
  int LuckyCount() const { return luckyCount; }
  void IncreaseLuckyCount() { ++luckyCount; }
  void CompleteCurrentStep() {}

  int luckyCount = 0;

  DESCRIBE(TutorialGamePlay2Manager, ember::Component, luckyCount)
};

}  // namespace emberwall
