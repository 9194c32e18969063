/*
 * Finds atlases and sprites by name, reading an atlas from disk the first time it is asked for and
 * answering from the map afterwards. The map owns each atlas through a pointer, so loading more of
 * them does not move those already handed out by reference. A failed load stores nothing, and the
 * next request tries again.
 */
#include "engine/scene/art_library.h"

#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/render/atlas.h"

namespace ember::scene {

ArtLibrary::ArtLibrary(Engine&) {}
ArtLibrary::~ArtLibrary() = default;

ArtLibrary& ArtLibrary::Current() { return Engine::Current().Service<ArtLibrary>(); }

const std::filesystem::path& ArtLibrary::Folder() const {
  if (folder_.empty()) throw ContentError("no baked assets folder was set for the art library");
  return folder_;
}

const render::Atlas& ArtLibrary::Atlas(std::string_view name) {
  auto found = atlases_.find(name);
  if (found != atlases_.end()) return *found->second;
  std::string file = (Folder() / "atlases" / (std::string(name) + ".json")).string();
  if (!std::filesystem::exists(file)) throw ContentError(file, "", "no such atlas");
  try {
    auto atlas = std::make_unique<render::Atlas>(render::Atlas::Load(Folder().string(), name));
    return *atlases_.emplace(std::string(name), std::move(atlas)).first->second;
  } catch (const ContentError&) {
    // Passed on as it is; the handler below turns other standard exceptions into ContentError.
    throw;
  } catch (const std::exception& error) {
    throw ContentError(error.what());
  }
}

const render::Sprite& ArtLibrary::Sprite(std::string_view atlas, std::string_view id) {
  const render::Sprite* sprite = Atlas(atlas).TryFind(id);
  if (!sprite) throw ContentError("atlas " + std::string(atlas), id, "no such sprite");
  return *sprite;
}

// An atlas already under the name is destroyed, which ends references to it.
void ArtLibrary::Add(std::string name, std::unique_ptr<render::Atlas> atlas) {
  atlases_[std::move(name)] = std::move(atlas);
}

}  // namespace ember::scene
