#include "battle/run/hero_buff_manager.h"

namespace emberwall {

// TODO(hero-buff-manager): the run's permanent buff totals followed by its timed ones.
std::vector<HeroBuffBase*> HeroBuffManager::ActiveBuffs() const { return {}; }

}  // namespace emberwall
