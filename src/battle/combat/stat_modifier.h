// A change of one ability or area parameter, tagged with the feature that added it so that the feature can
// take back its own changes. Flat adds in the parameter's unit; PercentAdd adds percent points to one factor.
#pragma once

#include <string>

#include "engine/data/enum.h"

namespace emberwall {

EMBER_ENUM(StatModKind, Flat = 0, PercentAdd = 1)

struct StatModifier {
  StatModifier() = default;
  StatModifier(StatModKind mod_kind, float amount, std::string source_id)
      : kind(mod_kind), value(amount), sourceId(std::move(source_id)), hasSource(true) {}
  // A modifier added by no named feature: only a removal by no source takes it back.
  StatModifier(StatModKind mod_kind, float amount) : kind(mod_kind), value(amount) {}

  StatModKind kind = StatModKind::Flat;
  float value = 0;
  std::string sourceId;
  bool hasSource = false;  // false for no source, which is not the empty name
};

}  // namespace emberwall
