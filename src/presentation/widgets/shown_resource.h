// ShownResource is what the reward cells show of one reward or cost item: its class (a plain resource, a
// hero, a piece of one, an artifact piece, a random hero piece or a random essence), its type, amount and the
// hero or artifact it names. ResourceArt answers the sprites of such an item: the default one reads them
// from the sprite table (and the hero and artifact tables for tiers) once the tables are loaded, and from
// the UI atlas by the item's type before that. An empty sprite means "none known".
#pragma once

#include <memory>
#include <string>

#include "engine/data/enum.h"
#include "foundation/big_number.h"
#include "foundation/game_enums.h"

namespace emberwall {

EMBER_ENUM(EShownResourceKind, Plain = 0, Hero = 1, HeroPiece = 2, ArtifactPiece = 3, RandomHeroPiece = 4,
           RandomEssence = 5);

struct ShownResource {
  EShownResourceKind kind = EShownResourceKind::Plain;
  EResourceType type = EResourceType::None;
  BigNumber amount;
  std::string id;  // the hero or artifact, for the portrait kinds
  int tier = 1;    // of the random hero piece; the others look theirs up
  EssenceElementType element = EssenceElementType::Fire;  // of an essence

  BigNumber GetAmount() const { return amount; }
  EResourceType GetResourceType() const { return type; }
};
using ShownResourcePtr = std::shared_ptr<const ShownResource>;

class GameResource;
// What the cells show of a granted or priced item, by its class.
ShownResourcePtr ShownResourceOf(const GameResource& resource);

class ResourceArt {
 public:
  virtual ~ResourceArt() = default;
  virtual std::string IconSprite(const ShownResource& item) const;
  virtual std::string FrameSprite(const ShownResource& item) const;
  virtual std::string HeroIcon(const std::string& hero_id) const;
  virtual std::string ArtifactIcon(const std::string& artifact_id) const;
  virtual int HeroTier(const std::string& hero_id) const;
  virtual int ArtifactTier(const std::string& artifact_id) const;
  // The avatar frame of a tier, 1 (common) to 5 (mythic).
  virtual std::string TierFrame(int tier) const;

  // The art in use; never null. Set(nullptr) puts back the default.
  static const ResourceArt& Current();
  static void Set(const ResourceArt* art);
};

}  // namespace emberwall

namespace ember {
class Node;
}

namespace emberwall {

// Opens the resource tooltip next to a widget. The tooltip screen puts itself in here; until then a tap on
// an info button opens nothing.
class ResourceTooltip {
 public:
  using Opener = void (*)(EResourceType type, ember::Node& beside);
  // Answers the opener it replaces.
  static Opener SetOpener(Opener opener);
  static bool Open(EResourceType type, ember::Node& beside);
};

}  // namespace emberwall
