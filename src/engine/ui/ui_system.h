// The UI's frame work, one per engine: it knows the live canvases, lays them out in the layout phase and
// turns them into quads in the draw phase, and holds what graphics draw with (the sprite atlases, the
// fonts, the locale and the shape of the window). A game sets it up once at start-up; tests set up only
// what they use. Nothing here needs a window: the draw list is built without a GPU, and Render hands it to
// a renderer when there is one.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen_space.h"

namespace ember {
class Engine;
class Node;
namespace render {
class Atlas;
class Renderer;
struct Sprite;
}  // namespace render
namespace text {
class FontLibrary;
struct InlineSprite;
}  // namespace text
}  // namespace ember

namespace ember::ui {

class Canvas;

class UiSystem {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // ---- What graphics draw with
  // Sprites are named "ID" in the first atlas added (the UI kit's) or "ATLAS:ID" in another.
  void AddAtlas(std::shared_ptr<const render::Atlas> atlas);
  // Null for an unknown atlas or sprite.
  const render::Sprite* FindSprite(std::string_view name) const;
  // Changes whenever the atlases do, so that graphics can keep the sprite they found.
  std::uint32_t AtlasGeneration() const { return atlas_generation_; }
  // The sprites rich text shows for <sprite=N>: sprite names by N; an empty or unknown name shows the tag as
  // written. The sheet follows the atlases.
  void SetTextSprites(std::vector<std::string> names);
  std::shared_ptr<const std::vector<text::InlineSprite>> TextSprites();
  void SetFonts(text::FontLibrary* fonts) { fonts_ = fonts; }
  text::FontLibrary* Fonts() const { return fonts_; }
  void SetLocale(std::string locale) { locale_ = std::move(locale); }
  const std::string& Locale() const { return locale_; }
  // The window's size in window pixels: it decides the UI space's height and where taps land.
  void SetWindowSize(Vec2 window_px) { space_ = render::UiSpace(window_px); }
  const render::UiSpace& Space() const { return space_; }

  // ---- Canvases
  std::uint64_t Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  // Live canvases, back to front: by order, then by registration.
  const std::vector<Canvas*>& CanvasesInDrawOrder();

  // ---- The frame's work (the phase hooks call these)
  void Layout();
  // Lays out the root canvas above `node` now (or `node`'s subtree when it is in no canvas).
  void LayoutTreeOf(Node& node);
  void Draw();
  const render::DrawList& DrawList() const { return draw_list_; }
  // Uploads new glyphs and draws the list; needs the renderer's GL context.
  void Render(render::Renderer& renderer);

 private:
  void LayoutRoot(Canvas& canvas);

  std::vector<std::shared_ptr<const render::Atlas>> atlases_;
  std::uint32_t atlas_generation_ = 1;
  text::FontLibrary* fonts_ = nullptr;
  std::vector<std::string> text_sprite_names_;
  std::shared_ptr<const std::vector<text::InlineSprite>> text_sprites_;
  std::uint32_t text_sprites_generation_ = 0;
  std::string locale_ = "en-US";
  render::UiSpace space_;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Canvas*> ordered_;
  std::uint64_t next_sequence_ = 0;
  render::DrawList draw_list_;
};

}  // namespace ember::ui
