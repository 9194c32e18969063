/*
 * Holds the one shared set of rules, built on first use.
 */
#include "player/meta_rules.h"

namespace emberwall {

MetaRules& MetaRules::Current() {
  static MetaRules rules;
  return rules;
}

}  // namespace emberwall
