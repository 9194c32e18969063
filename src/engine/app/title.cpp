#include "engine/app/title.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/app/app.h"
#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/error.h"
#include "engine/core/type_info.h"
#include "engine/render/image.h"
#include "engine/window/window.h"

namespace ember::app {
namespace {

// The title's own behaviour, named by its template: the start button's press.
class TitleScreen final : public Component {
 public:
  void Play() { LogInfo("title: start"); }

  static void DescribeMore(TypeInfo& info) { info.methods.push_back(EMBER_METHOD(TitleScreen, Play)); }
  DESCRIBE(TitleScreen, Component)
};

// The icon's pixels straight from its page, since the window wants them on the CPU, not as a texture.
void SetIcon(App& app, const TitleSetup& title) {
  std::filesystem::path folder = app.Setup().assets / "atlases";
  std::filesystem::path file = folder / (title.icon_atlas + ".json");
  std::ifstream in(file);
  nlohmann::json atlas = nlohmann::json::parse(in, nullptr, false);
  if (atlas.is_discarded() || !atlas.contains("sprites") || !atlas["sprites"].contains(title.icon)) {
    LogWarning(file.string() + ": no sprite '" + title.icon + "' for the window icon");
    return;
  }
  const auto& sprite = atlas["sprites"][title.icon];
  std::string page = atlas["pages"].at(sprite.at("page").get<std::size_t>()).get<std::string>();
  render::Image image = render::LoadPng((folder / page).string());
  int x = sprite["rect"][0], y = sprite["rect"][1], w = sprite["rect"][2], h = sprite["rect"][3];
  if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > image.width || y + h > image.height) {
    LogWarning(file.string() + ": sprites." + title.icon + ".rect: outside its page");
    return;
  }
  render::Image icon{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  for (int row = 0; row < h; ++row) {
    const std::uint8_t* from = &image.rgba[(static_cast<std::size_t>(y + row) * image.width + x) * 4];
    std::copy(from, from + static_cast<std::size_t>(w) * 4,
              &icon.rgba[static_cast<std::size_t>(row) * w * 4]);
  }
  render::Unpremultiply(icon);
  app.GetWindow().SetIcon(w, h, icon.rgba.data());
}

}  // namespace

void ShowTitle(App& app, const TitleSetup& title) {
  app.ShowScreen(title.screen);
  if (app.CanDraw()) Guarded("window icon", [&] { SetIcon(app, title); });
  if (Audio* audio = app.Sound()) {
    Guarded("title music", [&] { audio->PlayMusic(title.music); });
  } else {
    LogInfo("no sound: the title plays silent");
  }
}

}  // namespace ember::app
