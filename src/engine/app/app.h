// The running game on this machine: its window (a real one, a hidden one with a GL context for pictures, or
// a virtual one with no system window at all), the Engine with its injected seed and UTC clock, the renderer,
// the sound player, and what the UI draws with (the baked atlases, the fonts, the templates). It turns the
// window's events into the app's own state (quit, pause on minimise, focus) and passes the player's input
// on to the UI; it paces frames at most 60 a second, or runs them on a virtual
// clock of exactly 1/60 s each, as fast as it can and drawing only when asked, for the playtest driver.
// Destroying it tears everything down in order: the scenes first (their save hooks still see a live
// engine), then the sound, the renderer and the window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"

namespace ember {
class Audio;
class Engine;
class Node;
class Templates;
class UtcClock;
namespace text {
class FontLibrary;
}
namespace render {
class Renderer;
}
namespace window {
class Window;
struct InputEvent;
}  // namespace window
}  // namespace ember

namespace ember::app {

inline constexpr double kFrameSeconds = 1.0 / 60;

enum class WindowKind : std::uint8_t {
  kReal,      // a window on the player's display
  kHeadless,  // a real GL context with nothing on screen: the playtest driver, so that it can take pictures
  kVirtual,   // no system window and no GL: input only from Inject, no pictures
};

struct AppSetup {
  WindowKind window = WindowKind::kReal;
  int width = 540;  // window pixels
  int height = 960;
  std::string title = "Emberwall";
  std::uint64_t seed = 1;
  std::shared_ptr<UtcClock> utc;  // the machine's clock when null
  std::filesystem::path assets;   // the baked assets folder
  std::filesystem::path data;     // the data folder, already locked by whoever opened the app
  bool sound_device = true;       // false: the sound player runs silent
  bool virtual_clock = false;     // every frame is kFrameSeconds; nothing sleeps, nothing draws unless asked
};

// What a frame draws besides the scenes' own renderers and the UI: the world through the main camera, then
// a UI-space list over everything.
struct FrameLists {
  render::Camera camera;
  render::DrawList world;
  render::DrawList ui;
};

class App {
 public:
  // Null, with one line in `error` ("no display: ..."), when the window cannot be opened.
  static std::unique_ptr<App> Open(AppSetup setup, std::string& error);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  const AppSetup& Setup() const { return setup_; }
  Engine& GetEngine() { return *engine_; }
  window::Window& GetWindow() { return *window_; }
  // Null when the baked sounds are not there: the game then runs silent.
  Audio* Sound() { return audio_.get(); }
  bool CanDraw() const { return renderer_ != nullptr; }
  Templates& GetTemplates() { return *templates_; }
  // Null when the assets hold no font list: labels then draw nothing.
  text::FontLibrary* Fonts() { return fonts_.get(); }

  // Instantiates a template as a scene of its own, named after it ("Title/Title" is the scene "Title").
  Node& ShowScreen(std::string_view template_name);

  // One frame: the window's events, the engine's frame, the sound, and on a real clock the drawing and the
  // wait that keeps it to 60 a second.
  void Step();
  // Steps until the window closes, RequestQuit is called, or `stop` says so (polled once a frame).
  void Run(const std::function<bool()>& stop = {});
  void RequestQuit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }
  bool Paused() const { return paused_; }
  bool Focused() const { return focused_; }

  // Drawers fill the frame's lists, in the order they were added (the UI adds its canvases here).
  using Drawer = std::function<void(FrameLists&)>;
  void AddDrawer(Drawer drawer) { drawers_.push_back(std::move(drawer)); }
  // The player's input, after the app has taken what is its own (quit, pause, focus): the UI's unless
  // replaced.
  using InputRoute = std::function<void(const window::InputEvent&)>;
  void SetInputRoute(InputRoute route) { route_ = std::move(route); }

  // Draws the current frame offscreen at the window's size; needs a window with GL (not a virtual one).
  render::Image Shot();

  // What drawing the current frame at `size` GL pixels costs the processor, without the GPU: the world,
  // the UI and the overlay lists gathered and batched as the renderer would, and their draw calls and quads.
  render::FrameStats PrepareFrame(Vec2 size);

 private:
  explicit App(AppSetup setup);
  void HandleInput();
  void Take(const window::InputEvent& event);
  void SetPaused(bool paused);
  void Draw(float width, float height);
  // Fills lists_ for a frame of that many GL pixels: the world through its camera, then every drawer's.
  void GatherLists(float width, float height);
  void LoadUiContent();

  AppSetup setup_;
  std::unique_ptr<window::Window> window_;
  std::unique_ptr<render::Renderer> renderer_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<text::FontLibrary> fonts_;
  std::unique_ptr<Templates> templates_;
  std::unique_ptr<Engine> engine_;
  FrameLists lists_;
  std::unique_ptr<render::Batch> batch_;  // for PrepareFrame
  std::vector<Drawer> drawers_;
  InputRoute route_;
  bool quit_ = false;
  bool paused_ = false;
  bool focused_ = true;
  float scale_before_pause_ = 1;
  double last_frame_ = -1;  // steady seconds at the start of the last real frame
};

}  // namespace ember::app
