// The run's hero buffs: the permanent and the timed totals that every hero on the board carries, and the
// change event through which a new or grown buff reaches the heroes already standing.
#pragma once

#include <vector>

#include "foundation/singleton.h"

namespace emberwall {

class HeroBuffBase;

class HeroBuffManager : public Singleton<HeroBuffManager> {
 public:
  // The permanent totals, then the timed ones: what a newly summoned hero takes on.
  virtual std::vector<HeroBuffBase*> ActiveBuffs() const;

  DESCRIBE(HeroBuffManager, ember::Component)
};

}  // namespace emberwall
