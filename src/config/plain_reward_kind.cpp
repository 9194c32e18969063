/*
 * Decides by exclusion: the kinds listed are refused, so a new enum value counts as plain until it
 * is added to them.
 */
#include "config/plain_reward_kind.h"

namespace emberwall {

bool IsPlainRewardKind(EResourceType type) {
  switch (type) {
    case EResourceType::None:
    case EResourceType::HeroPiece:
    case EResourceType::ArtifactPiece:
    case EResourceType::RandomHeroPiece:
    case EResourceType::RandomArtifactPiece:
    case EResourceType::RandomKeyGacha:
    case EResourceType::Essence:
    case EResourceType::Hero: return false;
    default: return true;
  }
}

}  // namespace emberwall
