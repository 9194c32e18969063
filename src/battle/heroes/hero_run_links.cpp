/*
 * Keeps one shared instance; Clear assigns over it, so references from Get stay valid.
 */
#include "battle/heroes/hero_run_links.h"

namespace emberwall {

HeroRunLinks& HeroRunLinks::Get() {
  static HeroRunLinks links;
  return links;
}

void HeroRunLinks::Clear() { Get() = HeroRunLinks(); }

}  // namespace emberwall
