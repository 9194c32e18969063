// The content check that every reward or cost item the tables can name shows sprites the atlases hold:
// each resource type, each essence element, every hero and artifact by its id, and each tier's frame, as
// the reward cells ask for them.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/artifact_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "engine/core/content_check.h"
#include "engine/core/engine.h"
#include "engine/render/atlas.h"
#include "presentation/widgets/shown_resource.h"

namespace emberwall {
namespace {

// Problems are filed under this table, even when the sprite's name came from ResourceArt's
// built-in fallbacks.
constexpr std::string_view kSpriteTable = "SpriteGlobalDataConfig.json";

// Sprites are "ID" in the UI kit's atlas or "ATLAS:ID" in another, as screens name them.
class AtlasSprites {
 public:
  // Loads one atlas for each .json file in the folder, named by the file's stem; one that fails to
  // load is left out, so sprites looked for in it count as absent.
  explicit AtlasSprites(const std::filesystem::path& assets) {
    for (const auto& entry : std::filesystem::directory_iterator(assets / "atlases")) {
      if (entry.path().extension() != ".json") continue;
      try {
        atlases_.push_back(ember::render::Atlas::Load(assets.string(), entry.path().stem().string()));
      } catch (const std::exception&) {
        // The atlases' own check reports it.
      }
    }
  }

  bool Has(std::string_view sprite) const {
    // "portraits:7" is looked up as "7" in the atlas "portraits"; a name without a colon, such as
    // "kit/frame/rare", is looked up whole in "ui".
    std::size_t colon = sprite.find(':');
    std::string_view atlas = colon == std::string_view::npos ? "ui" : sprite.substr(0, colon);
    std::string_view id = colon == std::string_view::npos ? sprite : sprite.substr(colon + 1);
    for (const ember::render::Atlas& loaded : atlases_) {
      // The first atlas with the right name settles the answer, and the others are not searched.
      if (loaded.Name() == atlas) return loaded.TryFind(id) != nullptr;
    }
    return false;
  }

 private:
  std::vector<ember::render::Atlas> atlases_;
};

ShownResource Item(EShownResourceKind kind, EResourceType type) {
  ShownResource item;
  item.kind = kind;
  item.type = type;
  return item;
}

// Asks the current ResourceArt for both the icon and the frame, so an item can give two problems;
// `place` tells the reader which item it was.
void CheckItem(const AtlasSprites& sprites, const ShownResource& item, const std::string& place,
               ember::ContentReport& report) {
  const ResourceArt& art = ResourceArt::Current();
  for (const std::string& sprite : {art.IconSprite(item), art.FrameSprite(item)}) {
    if (!sprites.Has(sprite))
      report.Problem(kSpriteTable, place, "no sprite '" + sprite + "' in the atlases for its reward cell");
  }
}

void CheckResourceArt(const std::string& assets_folder, ember::ContentReport& report) {
  const std::filesystem::path assets(assets_folder);
  // Without both folders there is nothing to compare, so the check ends with no problem reported.
  if (!std::filesystem::is_directory(assets / "atlases") || !std::filesystem::is_directory(assets / "tables"))
    return;
  const AtlasSprites sprites(assets);
  // The engine stays in scope for the whole check, because the loader sits in its scene and the
  // rows read below come from that loader.
  ember::Engine engine;
  GlobalDataConfigLoader& tables =
      engine.CreateScene("ResourceArtCheck").AddChild("Tables").AddComponent<GlobalDataConfigLoader>();
  // The folder has to be set before Init, which loads from it.
  tables.SetFolder((assets / "tables").string());
  const HeroBasicStatGlobalDataConfig* heroes = nullptr;
  const ArtifactGlobalDataConfig* artifacts = nullptr;
  try {
    tables.Init();
    heroes = tables.HeroStatConfig();
    artifacts = tables.ArtifactConfig();
  } catch (const std::exception&) {
    return;  // the tables' own check reports it
  }

  for (const ember::EnumTable::Member& member : ember::EnumTableOf<EResourceType>().members) {
    auto type = static_cast<EResourceType>(member.value);
    // None has no icon: IconSprite answers it with an empty name.
    if (type != EResourceType::None)
      CheckItem(sprites, Item(EShownResourceKind::Plain, type), "resource " + member.name, report);
  }
  // The kind alone picks this icon; IconSprite turns it into the RandomEssence type.
  CheckItem(sprites, Item(EShownResourceKind::RandomEssence, EResourceType::Essence), "a random essence",
            report);
  for (const ember::EnumTable::Member& member : ember::EnumTableOf<EssenceElementType>().members) {
    // Plain kind with the Essence type is the pair that makes IconSprite choose by element.
    ShownResource essence = Item(EShownResourceKind::Plain, EResourceType::Essence);
    essence.element = static_cast<EssenceElementType>(member.value);
    CheckItem(sprites, essence, "essence " + member.name, report);
  }
  // These are the five tiers TierFrame tells apart; it clamps others to 1 or 5, so more would only
  // repeat a frame. The tier changes the frame and not the icon.
  for (int tier = 1; tier <= 5; ++tier) {
    ShownResource piece = Item(EShownResourceKind::RandomHeroPiece, EResourceType::RandomHeroPiece);
    piece.tier = tier;
    CheckItem(sprites, piece, "random hero piece of tier " + std::to_string(tier), report);
  }
  // Either config may be null, in which case its items are passed over.
  if (heroes) {
    for (const HeroBasicStatDataConfig& hero : heroes->Rows()) {
      ShownResource piece = Item(EShownResourceKind::HeroPiece, EResourceType::HeroPiece);
      // The id gives both the portrait and, through the hero's tier, the frame.
      piece.id = hero.id;
      CheckItem(sprites, piece, "hero " + hero.id, report);
    }
  }
  if (artifacts) {
    for (const ArtifactDataConfig& artifact : artifacts->DataConfigs()) {
      ShownResource piece = Item(EShownResourceKind::ArtifactPiece, EResourceType::ArtifactPiece);
      // Written as decimal text, since ResourceArt parses the id back into a number.
      piece.id = std::to_string(artifact.id);
      CheckItem(sprites, piece, "artifact " + piece.id, report);
    }
  }
}

// After the tables' own check, which reports a table that does not load.
const ember::ContentCheckRegistration resource_art_check{{"resource art", 30, &CheckResourceArt}};

}  // namespace
}  // namespace emberwall
