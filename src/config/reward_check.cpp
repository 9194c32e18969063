#include "config/reward_check.h"

#include "engine/core/content_check.h"

namespace emberwall {
namespace {

bool IsSpecificKind(EResourceType type) {
  return type == EResourceType::HeroPiece || type == EResourceType::ArtifactPiece ||
         type == EResourceType::Essence || type == EResourceType::Hero ||
         type == EResourceType::RandomHeroPiece || type == EResourceType::RandomArtifactPiece;
}

}  // namespace

// A reward naming a hero, a piece or an essence must be the subclass that carries its target: a plain item
// of such a kind grants nothing, silently.
void CheckRewardItems(const GameResourceList& items, const std::string& file, const std::string& place,
                      ember::ContentReport& report) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::string at = place + "[" + std::to_string(i) + "]";
    if (!items[i]) {
      report.Problem(file, at, "a reward is never null");
      continue;
    }
    if (IsSpecificKind(items[i]->GetResourceType()) && &items[i]->Type() == &ember::TypeOf<GameResource>()) {
      report.Problem(file, at,
                     std::string(ember::EnumName(items[i]->GetResourceType())) +
                         " needs its \"$type\" class with the hero, artifact, tier or element it grants");
    }
    if (items[i]->GetResourceType() == EResourceType::None)
      report.Problem(file, at, "a reward names its kind");
  }
}

}  // namespace emberwall
