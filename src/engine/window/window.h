// The game's window: an SDL window with an OpenGL ES 3.0 context, portrait and resizable, drawn at the
// screen's full density. A virtual window has no system window at all; the playtest driver feeds it input
// itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/window/input_event.h"

namespace ember::window {

struct WindowOptions {
  std::string title = "Emberwall";
  int width = 540;  // window pixels; the drawable may be larger on a high-density screen
  int height = 960;
  // Draws into an offscreen surface with no display (screenshots, tests); still a real GL context.
  bool headless = false;
  bool vsync = true;
};

class Window;

// Either a window or one line saying why there is none ("no display: ...").
struct OpenResult {
  std::unique_ptr<Window> window;
  std::string error;
};

class Window {
 public:
  // Fails, with no window, when there is no display to show it on (unless headless) or no GLES 3 context.
  static OpenResult Open(const WindowOptions& options);
  static std::unique_ptr<Window> Virtual(int width, int height);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool IsVirtual() const;
  bool HasGl() const { return !IsVirtual(); }

  // Moves the system's pending events into the queue. A virtual window has none.
  void PumpEvents();
  InputQueue& Input() { return input_; }
  // For the playtest driver; a Resized event also resizes a virtual window.
  void Inject(InputEvent event);

  Vec2 Size() const;          // window pixels, in which pointer positions are given
  Vec2 DrawableSize() const;  // GL pixels
  float PixelDensity() const { return Size().x > 0 ? DrawableSize().x / Size().x : 1; }
  // RGBA8 rows from the top, straight alpha; a virtual window ignores it.
  void SetIcon(int width, int height, const std::uint8_t* rgba);
  void Present();

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  void Translate(const void* sdl_event);

  std::unique_ptr<Impl> impl_;
  InputQueue input_;
};

// Keeps every library loaded now, the GL driver among them, mapped until the process ends; called once a
// window is open. Closing the window would unload the driver, and its caches, no longer reachable from its
// globals, would then be reported as our leaks; a driver kept loaded costs nothing, and a window opened again
// reuses it.
void KeepLoadedLibraries();

}  // namespace ember::window
