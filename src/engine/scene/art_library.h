// The baked art a running game draws from: atlases by name, loaded on first use from the baked assets
// folder and kept for the engine's life. World and UI drawing find their sprites here by atlas and id.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ember {
class Engine;
}
namespace ember::render {
class Atlas;
struct Sprite;
}  // namespace ember::render

namespace ember::scene {

class ArtLibrary {
 public:
  explicit ArtLibrary(Engine& engine);
  ~ArtLibrary();
  // The engine's library.
  static ArtLibrary& Current();

  // The baked assets folder (holding atlases/, rigs/, animations/). Set once at start-up.
  void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
  const std::filesystem::path& Folder() const;

  // Loads atlases/NAME.json on first use. Throws ContentError naming the file when it is missing or bad.
  const render::Atlas& Atlas(std::string_view name);
  // Throws ContentError naming the atlas and the id for an unknown sprite.
  const render::Sprite& Sprite(std::string_view atlas, std::string_view id);
  // Puts an atlas built elsewhere (tests, tools) under a name.
  void Add(std::string name, std::unique_ptr<render::Atlas> atlas);

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::unique_ptr<render::Atlas>, std::less<>> atlases_;
};

}  // namespace ember::scene
