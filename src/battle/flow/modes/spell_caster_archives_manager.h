// The spell caster archives' service: the gate boss and its summons.
#pragma once

#include "engine/async/task.h"
#include "foundation/singleton.h"

namespace emberwall {

// TODO(dungeon-gates): declared with neutral answers until it is built.
class SpellCasterArchivesManager : public Singleton<SpellCasterArchivesManager> {
 public:
  ember::Task<> InitAsync() { co_return; }

  DESCRIBE(SpellCasterArchivesManager, ember::Component)
};

}  // namespace emberwall
