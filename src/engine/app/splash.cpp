#include "engine/app/splash.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>

#include "engine/app/app.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/render/atlas.h"
#include "engine/render/image.h"
#include "engine/window/window.h"

namespace ember::app {
namespace {

// The icon's pixels straight from its page, since the window wants them on the CPU, not as a texture.
void SetIcon(App& app, const std::filesystem::path& assets, const Splash& splash) {
  std::filesystem::path file = assets / "atlases" / (splash.atlas + ".json");
  std::ifstream in(file);
  nlohmann::json atlas = nlohmann::json::parse(in, nullptr, false);
  if (atlas.is_discarded() || !atlas.contains("sprites") || !atlas["sprites"].contains(splash.icon)) {
    LogWarning(file.string() + ": no sprite '" + splash.icon + "' for the window icon");
    return;
  }
  const auto& sprite = atlas["sprites"][splash.icon];
  std::filesystem::path page =
      assets / "atlases" / atlas["pages"].at(sprite.at("page").get<std::size_t>()).get<std::string>();
  render::Image image = render::LoadPng(page.string());
  int x = sprite["rect"][0], y = sprite["rect"][1], w = sprite["rect"][2], h = sprite["rect"][3];
  if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > image.width || y + h > image.height) {
    LogWarning(file.string() + ": sprites." + splash.icon + ".rect: outside its page");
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

void ShowSplash(App& app, const Splash& splash) {
  const std::filesystem::path& assets = app.Setup().assets;
  // A scene of its own, so that the screen can be found and closed like any other; it draws while it is on.
  Engine& engine = app.GetEngine();
  engine.CreateScene(kSplashScene);
  if (app.CanDraw()) {
    auto atlas = std::make_shared<render::Atlas>(render::Atlas::Load(assets.string(), splash.atlas));
    const render::Sprite& picture = atlas->Find(splash.picture);
    const render::Sprite* logo = splash.logo.empty() ? nullptr : &atlas->Find(splash.logo);
    app.AddDrawer([atlas, &picture, logo, &engine](FrameLists& lists) {
      Node* scene = engine.FindScene(kSplashScene);
      if (!scene || !scene->ActiveInHierarchy() || scene->IsDestroying()) return;
      Vec2 view = lists.camera.ViewSize();  // the UI rectangle in reference pixels
      // The picture is as tall as the tallest UI, centred, so a shorter window crops its top and bottom.
      Affine at_centre = Affine::Translate({view.x / 2, view.y / 2});
      lists.ui.Add(render::MakeQuad(at_centre, picture.LocalRect(), picture.uv, picture.texture));
      if (!logo) return;
      Affine at_logo = Affine::Translate({view.x / 2, view.y * 0.8f});
      lists.ui.Add(render::MakeQuad(at_logo, logo->LocalRect(), logo->uv, logo->texture));
    });
    Guarded("window icon", [&] { SetIcon(app, assets, splash); });
  }
  // Until start-up proper follows the title, a tap on it is only noted, where the player's log can show it.
  app.SetInputRoute([](const window::InputEvent& event) {
    if (event.type != window::InputType::PointerUp) return;
    LogInfo("title: tapped at " + std::to_string(static_cast<int>(event.position.x)) + "," +
            std::to_string(static_cast<int>(event.position.y)));
  });
  if (Audio* audio = app.Sound()) {
    Guarded("title music", [&] { audio->PlayMusic(splash.music); });
  } else {
    LogInfo("no sound: the title plays silent");
  }
}

}  // namespace ember::app
