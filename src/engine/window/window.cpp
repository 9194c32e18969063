/*
 * Opens and closes the SDL window and its GL context, and turns SDL's events into the engine's
 * own. System input runs from PumpEvents through Translate into the queue, where injected events
 * join it in order of arrival. A null SDL window marks a virtual one, and the methods that would
 * touch SDL test for that first. Impl owns the window, the context and one hold on SDL's video
 * subsystem, so dropping it undoes Open's work; before a window exists, Open must release the
 * subsystem itself.
 */
#include "engine/window/window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <cstring>
#include <optional>

#include "engine/render/gl_textures.h"

namespace ember::window {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  int virtual_width = 0, virtual_height = 0;

  ~Impl() {
    if (context) {
      render::gl::SetContextReady(false);  // while the context is still there to delete them in
      SDL_GL_DeleteContext(context);
    }
    if (window) SDL_DestroyWindow(window);
    // A virtual window has neither and never started the subsystem, so it must not release it. SDL
    // counts starts and stops, so another open window keeps the subsystem running.
    if (window || context) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

namespace {

// SDL quietly falls back to a surface nobody sees when there is no display; the game must not.
bool IsInvisibleDriver(const char* name) {
  return name && (std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0);
}

// SDL_VIDEODRIVER must name the driver exactly; Open then accepts even an invisible one.
bool AskedForDriver(const char* name) {
  const char* wanted = std::getenv("SDL_VIDEODRIVER");
  return wanted && name && std::strcmp(wanted, name) == 0;
}

// Must run after the video subsystem starts and before SDL_CreateWindow, because the window's
// pixel format is chosen from these values.
void RequestContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_TAB: return Key::Tab;
    default: return std::nullopt;
  }
}

}  // namespace

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

OpenResult Window::Open(const WindowOptions& options) {
  // Override priority beats the SDL_VIDEODRIVER variable, and the hint has to be in place before
  // the start, when the driver is picked.
  if (options.headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
  // The hint only picks this window's driver; a later window looks for a display again.
  if (options.headless) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (failed != 0) return {nullptr, std::string("no display: ") + SDL_GetError()};
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!options.headless && IsInvisibleDriver(driver) && !AskedForDriver(driver)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return {nullptr,
            "no display: neither X11 nor Wayland is reachable (DISPLAY and WAYLAND_DISPLAY are unset "
            "or refused)"};
  }
  auto impl = std::make_unique<Impl>();
  RequestContext();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.headless) flags |= SDL_WINDOW_HIDDEN;
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
  if (!impl->window) {
    // Copied before the subsystem stops, which may change SDL's message. With no window set,
    // Impl's destructor would not release the subsystem.
    std::string error = std::string("no display: cannot create a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return {nullptr, error};
  }
  impl->context = SDL_GL_CreateContext(impl->window);
  // From here a plain return is enough: the message is built first, then impl's destructor
  // destroys the window and releases the subsystem.
  if (!impl->context)
    return {nullptr, std::string("no display: no OpenGL ES 3.0 context: ") + SDL_GetError()};
  // Creating the context also made it current, which glGetString needs. The test below compares 11
  // characters, so "OpenGL ES 3.2" passes and "OpenGL ES 2.0" does not.
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
    return {nullptr, std::string("no display: OpenGL ES 3.0 needed, got ") + (version ? version : "nothing")};
  }
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  render::gl::SetContextReady(true);
  SDL_StartTextInput();
  return {std::unique_ptr<Window>(new Window(std::move(impl))), ""};
}

std::unique_ptr<Window> Window::Virtual(int width, int height) {
  auto impl = std::make_unique<Impl>();
  impl->virtual_width = width;
  impl->virtual_height = height;
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

bool Window::IsVirtual() const { return impl_->window == nullptr; }

void Window::PumpEvents() {
  if (IsVirtual()) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) Translate(&event);
}

void Window::Translate(const void* sdl_event) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(sdl_event);
  InputEvent out;
  switch (e.type) {
    case SDL_QUIT: out.type = InputType::Quit; break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT) return;
      out.type = e.type == SDL_MOUSEBUTTONDOWN ? InputType::PointerDown : InputType::PointerUp;
      out.position = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
      break;
    case SDL_MOUSEMOTION:
      out.type = InputType::PointerMove;
      out.position = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
      break;
    case SDL_MOUSEWHEEL:
      out.type = InputType::Wheel;
      out.wheel = {e.wheel.preciseX, e.wheel.preciseY};
      // A flipped wheel reports reversed signs; negating them keeps positive y pointing away from
      // the player.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) out.wheel = -out.wheel;
      break;
    case SDL_TEXTINPUT:
      out.type = InputType::Text;
      out.text = e.text.text;
      break;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
        // Holding the key gives one Back, not a run of them. The keys below do repeat, so a held
        // Backspace queues one event after another.
        if (e.key.repeat) return;
        out.type = InputType::Back;
      } else if (auto key = KeyOf(e.key.keysym.sym)) {
        out.type = InputType::Key;
        out.key = *key;
      } else {
        return;
      }
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.type = InputType::FocusGained; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: out.type = InputType::FocusLost; break;
        case SDL_WINDOWEVENT_MINIMIZED: out.type = InputType::Minimised; break;
        case SDL_WINDOWEVENT_RESTORED: out.type = InputType::Restored; break;
        // SDL sends this for changes by the user and by the program alike. The separate RESIZED
        // event falls to the default, so one change isn't queued twice.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          out.type = InputType::Resized;
          out.width = e.window.data1;
          out.height = e.window.data2;
          break;
        default: return;
      }
      break;
    default: return;
  }
  input_.Push(std::move(out));
}

void Window::Inject(InputEvent event) {
  // The virtual size changes at once, before the event is popped. A real window keeps its size and
  // just gets the event queued.
  if (event.type == InputType::Resized && IsVirtual()) {
    impl_->virtual_width = event.width;
    impl_->virtual_height = event.height;
  }
  input_.Push(std::move(event));
}

Vec2 Window::Size() const {
  if (IsVirtual())
    return {static_cast<float>(impl_->virtual_width), static_cast<float>(impl_->virtual_height)};
  int w = 0, h = 0;
  SDL_GetWindowSize(impl_->window, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 Window::DrawableSize() const {
  if (IsVirtual()) return Size();
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void Window::SetIcon(int width, int height, const std::uint8_t* rgba) {
  if (IsVirtual()) return;
  // The surface borrows the pixels, so rgba must stay valid until the surface is freed, and
  // freeing it leaves the caller's buffer alone. On a little-endian machine ABGR8888 means bytes
  // in the order R, G, B, A.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height,
                                                            32, width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) return;
  SDL_SetWindowIcon(impl_->window, surface);
  SDL_FreeSurface(surface);
}

void Window::Present() {
  if (!IsVirtual()) SDL_GL_SwapWindow(impl_->window);
}

void KeepLoadedLibraries() {
  // Visits each loaded object in turn; the main program is listed with an empty name and is
  // skipped.
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        // A no-load open only raises the flags of a library already loaded; it is never closed on purpose.
        if (info->dlpi_name && info->dlpi_name[0])
          dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        // Zero carries on to the next library; another value would end the walk.
        return 0;
      },
      nullptr);
}

}  // namespace ember::window
