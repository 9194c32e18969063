#include "engine/app/app.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/data/templates.h"
#include "engine/render/atlas.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_space.h"
#include "engine/scene/art_library.h"
#include "engine/scene/world_draw.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_upload.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_system.h"
#include "engine/window/window.h"

namespace ember::app {
namespace {

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

const Color kClear = Color::Hex(0x1b1420);

// Asking the system for a window with nowhere to show it makes its libraries print their own complaints;
// the player gets one line instead. A chosen video driver is left to try.
bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

App::App(AppSetup setup) : setup_(std::move(setup)) {}

std::unique_ptr<App> App::Open(AppSetup setup, std::string& error) {
  std::unique_ptr<App> app(new App(std::move(setup)));
  const AppSetup& s = app->setup_;
  if (s.window == WindowKind::kReal && !HasDisplay()) {
    error = "no display: DISPLAY and WAYLAND_DISPLAY are unset";
    return nullptr;
  }
  if (s.window == WindowKind::kVirtual) {
    app->window_ = window::Window::Virtual(s.width, s.height);
  } else {
    window::WindowOptions options;
    options.title = s.title;
    options.width = s.width;
    options.height = s.height;
    options.headless = s.window == WindowKind::kHeadless;
    options.vsync = !s.virtual_clock;
    window::OpenResult opened = window::Window::Open(options);
    if (!opened.window) {
      error = opened.error;
      return nullptr;
    }
    app->window_ = std::move(opened.window);
    window::KeepLoadedLibraries();
    app->renderer_ = std::make_unique<render::Renderer>();
  }
  std::filesystem::path sounds = s.assets / "sounds";
  if (std::filesystem::exists(sounds / "manifest.json")) {
    AudioSettings settings;
    settings.sounds = sounds;
    settings.open_device = s.sound_device;
    settings.seed = static_cast<std::uint32_t>(s.seed);
    app->audio_ = std::make_unique<Audio>(settings);
  } else {
    LogInfo("no baked sounds at " + sounds.string() + ": playing silent");
  }
  EngineSetup engine;
  engine.seed = s.seed;
  engine.utc = s.utc;
  app->engine_ = std::make_unique<Engine>(engine);
  app->LoadUiContent();
  Engine* made = app->engine_.get();
  app->route_ = [made](const window::InputEvent& event) { made->Service<ui::UiInput>().Dispatch(event); };
  return app;
}

// The UI kit's atlas comes first, so its sprites go by bare id; every other atlas by "ATLAS:ID". Pages load
// their pixels when first drawn, so this costs only the sprite lists.
void App::LoadUiContent() {
  const std::filesystem::path& assets = setup_.assets;
  engine_->Service<scene::ArtLibrary>().SetFolder(assets);
  ui::UiSystem& ui = engine_->Service<ui::UiSystem>();
  ui.SetWindowSize(window_->Size());
  if (std::filesystem::exists(assets / "fonts.json")) {
    fonts_ = text::FontLibrary::Load(assets / "fonts.json");
    ui.SetFonts(fonts_.get());
  }
  std::filesystem::path atlases = assets / "atlases";
  std::vector<std::string> names;
  if (std::filesystem::is_directory(atlases)) {
    for (const auto& entry : std::filesystem::directory_iterator(atlases)) {
      if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return (a == "ui") != (b == "ui") ? a == "ui" : a < b;
  });
  for (const std::string& name : names)
    ui.AddAtlas(std::make_shared<render::Atlas>(render::Atlas::Load(assets.string(), name)));
  templates_ = std::make_unique<Templates>((assets / "templates").string());
}

Node& App::ShowScreen(std::string_view template_name) {
  std::string_view scene_name = template_name.substr(template_name.rfind('/') + 1);
  Node& scene = engine_->CreateScene(std::string(scene_name));
  templates_->Instantiate(template_name, scene);
  return scene;
}

App::~App() {
  // The scenes go first, while the sound, the fonts and the window they may still touch are alive.
  if (engine_) engine_->DestroyAll();
  engine_.reset();
  templates_.reset();
  fonts_.reset();
  audio_.reset();
  renderer_.reset();
  window_.reset();
}

void App::Step() {
  double now = SteadySeconds();
  double delta = setup_.virtual_clock || last_frame_ < 0 ? kFrameSeconds : now - last_frame_;
  last_frame_ = now;
  HandleInput();
  engine_->Frame(delta);
  if (audio_) audio_->Update(delta);
  // On the virtual clock only a window that someone watches is drawn, and nothing waits.
  bool watched = setup_.window == WindowKind::kReal;
  if (setup_.virtual_clock && !watched) return;
  if (renderer_ && !paused_) {
    Vec2 size = window_->DrawableSize();
    Draw(size.x, size.y);
    window_->Present();
  }
  if (setup_.virtual_clock) return;
  // At most 60 frames a second, and far fewer while minimised, whether or not vsync holds us back.
  double budget = paused_ ? 0.1 : kFrameSeconds;
  double spent = SteadySeconds() - now;
  if (spent < budget) std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
}

void App::Run(const std::function<bool()>& stop) {
  while (!quit_ && !(stop && stop())) Step();
}

void App::HandleInput() {
  window_->PumpEvents();
  window::InputEvent event;
  while (window_->Input().Pop(event)) Take(event);
}

void App::Take(const window::InputEvent& event) {
  using window::InputType;
  switch (event.type) {
    case InputType::Quit: RequestQuit(); return;
    case InputType::Minimised: SetPaused(true); return;
    case InputType::Restored: SetPaused(false); return;
    case InputType::FocusGained: focused_ = true; return;
    case InputType::FocusLost: focused_ = false; return;
    case InputType::Resized: engine_->Service<ui::UiSystem>().SetWindowSize(window_->Size()); return;
    default: break;
  }
  if (route_) Guarded("input", [&] { route_(event); });
}

void App::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (paused) {
    scale_before_pause_ = engine_->Time().time_scale;
    engine_->SetTimeScale(0);
    if (audio_) audio_->PauseAll();
  } else {
    engine_->SetTimeScale(scale_before_pause_);
    if (audio_) audio_->ResumeAll();
  }
}

void App::GatherLists(float width, float height) {
  // The world is gathered here rather than every frame, since a frame on the virtual clock draws nothing.
  scene::WorldDraw& world = engine_->Service<scene::WorldDraw>();
  world.Collect(lists_.world);
  lists_.ui.Clear();
  lists_.camera = world.View();
  lists_.camera.SetViewSize(render::UiSpace({width, height}).Size());
  for (const Drawer& drawer : drawers_) Guarded("drawing", [&] { drawer(lists_); });
}

render::FrameStats App::PrepareFrame(Vec2 size) {
  GatherLists(size.x, size.y);
  ui::UiSystem& ui = engine_->Service<ui::UiSystem>();
  if (fonts_ && renderer_) {
    // As UiSystem::Render does: glyphs new this frame get their page's texture, then the UI is listed again.
    bool new_page = false;
    for (const auto& page : fonts_->Atlas().Pages()) new_page = new_page || page.texture == 0;
    text::UploadGlyphPages(fonts_->Atlas());
    if (new_page) ui.Draw();
  }
  if (!batch_) batch_ = std::make_unique<render::Batch>();
  render::FrameStats stats;
  const render::DrawList* lists[] = {&lists_.world, &ui.DrawList(), &lists_.ui};
  for (const render::DrawList* list : lists) {
    batch_->Build(*list);
    stats.draw_calls += batch_->DrawCalls();
    stats.quads += list->Size();
  }
  return stats;
}

void App::Draw(float width, float height) {
  GatherLists(width, height);
  renderer_->BeginFrame({width, height}, kClear);
  renderer_->Draw(lists_.world, lists_.camera.ToClip());
  engine_->Service<ui::UiSystem>().Render(*renderer_);
  renderer_->Draw(lists_.ui, renderer_->Space().ToClip());
}

render::Image App::Shot() {
  if (!renderer_) throw std::runtime_error("no pictures from a virtual window: it has no GL context");
  // The UI as it stands now, even with no frame run since it changed. Text adds glyphs to its pages as it is
  // drawn; once they are uploaded, drawing again names their textures.
  ui::UiSystem& ui = engine_->Service<ui::UiSystem>();
  ui.Layout();
  ui.Draw();
  if (fonts_) {
    text::UploadGlyphPages(fonts_->Atlas());
    ui.Draw();
  }
  Vec2 size = window_->Size();
  render::RenderTarget target(static_cast<int>(size.x), static_cast<int>(size.y));
  target.Bind();
  Draw(size.x, size.y);
  render::Image image = target.ReadPixels();
  render::RenderTarget::BindWindow();
  return image;
}

}  // namespace ember::app
