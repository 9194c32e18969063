/*
 * Opens the title screen, then adds what depends on the running app: a window icon if it can draw,
 * and music if it has sound. For the icon it looks up a sprite in the atlas description, loads the
 * page that holds it and copies its rectangle out. Values from the atlas are checked before they
 * serve as an index or pixel offset.
 */
#include "engine/app/title.h"

#include "engine/app/app.h"
#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/error.h"
#include "engine/core/type_info.h"
#include "engine/data/json.h"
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

}  // namespace

// The icon's pixels straight from its page, since the window wants them on the CPU, not as a texture.
void SetWindowIconFromArt(App& app, const std::string& icon_atlas, const std::string& icon) {
  std::filesystem::path folder = app.Setup().assets / "atlases";
  std::filesystem::path file = folder / (icon_atlas + ".json");
  Json atlas;
  try {
    atlas = LoadJsonFile(file.string());
  } catch (const ContentError& error) {
    LogWarning(std::string(error.what()) + "; the window keeps its default icon");
    return;
  }
  const Json* sprites = atlas.Find("sprites");
  // A missing "sprites" table and a missing sprite both give null here and share one warning.
  const Json* sprite = sprites ? sprites->Find(icon) : nullptr;
  if (!sprite) {
    LogWarning(file.string() + ": no sprite '" + icon + "' for the window icon");
    return;
  }
  std::string place = "sprites." + icon;
  const Json* pages = atlas.Find("pages");
  const Json* page_index = sprite->Find("page");
  // The order matters: each test makes the next one valid, and the index is proved in range before
  // AsArray is subscripted. With two pages, 0 and 1 pass and 2 throws.
  if (!pages || !pages->IsArray() || !page_index || page_index->GetKind() != Json::Kind::Int ||
      page_index->AsInt() < 0 || static_cast<std::size_t>(page_index->AsInt()) >= pages->Size() ||
      !pages->AsArray()[static_cast<std::size_t>(page_index->AsInt())].IsString()) {
    throw ContentError(file.string(), place + ".page", "expected the index of one of its pages");
  }
  std::string page = pages->AsArray()[static_cast<std::size_t>(page_index->AsInt())].AsString();
  const Json* rect = sprite->Find("rect");
  if (!rect || !rect->IsArray() || rect->Size() != 4) {
    throw ContentError(file.string(), place + ".rect", "expected [x, y, width, height]");
  }
  int corners[4];
  for (std::size_t i = 0; i < 4; ++i) {
    const Json& value = rect->AsArray()[i];
    // Tested before the cast to int, so 3000000000 is refused instead of changing value. A bad
    // width of "window_icon" is reported at "sprites.window_icon.rect.2".
    if (value.GetKind() != Json::Kind::Int || value.AsInt() < INT32_MIN || value.AsInt() > INT32_MAX) {
      throw ContentError(file.string(), place + ".rect." + std::to_string(i), "expected a whole number");
    }
    corners[i] = static_cast<int>(value.AsInt());
  }
  render::Image image = render::LoadPng((folder / page).string());
  int x = corners[0], y = corners[1], w = corners[2], h = corners[3];
  // Subtracting from the page size avoids the overflow x + w could hit with large values. On a
  // page 1024 wide, x = 1000 leaves 24 pixels, so w = 32 is refused.
  if (x < 0 || y < 0 || w <= 0 || h <= 0 || w > image.width - x || h > image.height - y) {
    LogWarning(file.string() + ": sprites." + icon + ".rect: outside its page");
    return;
  }
  render::Image pixels{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  for (int row = 0; row < h; ++row) {
    // Source rows are a full page width apart, while the copy is packed at w * 4 bytes. With a
    // page 256 wide, x = 10, y = 2 and row 1 start at (3 * 256 + 10) * 4 = 3112.
    const std::uint8_t* from = &image.rgba[(static_cast<std::size_t>(y + row) * image.width + x) * 4];
    std::copy(from, from + static_cast<std::size_t>(w) * 4,
              &pixels.rgba[static_cast<std::size_t>(row) * w * 4]);
  }
  render::Unpremultiply(pixels);
  app.GetWindow().SetIcon(w, h, pixels.rgba.data());
}

void ShowTitle(App& app, const TitleSetup& title) {
  // Called outside Guarded, so an exception from it reaches the caller before the icon or music is
  // tried.
  app.ShowScreen(title.screen);
  if (app.CanDraw()) Guarded("window icon", [&] { SetWindowIconFromArt(app, title.icon_atlas, title.icon); });
  if (Audio* audio = app.Sound()) {
    Guarded("title music", [&] { audio->PlayMusic(title.music); });
  } else {
    LogInfo("no sound: the title plays silent");
  }
}

}  // namespace ember::app
