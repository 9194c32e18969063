/*
 * Draws the test battlefield into PNG files through a headless window and an offscreen target. The
 * constructor opens the window, creates the GL objects, turns on collecting in the shared
 * `WorldDraw` and adds a camera and the effects to the scene. After a frame has filled the draw
 * list, `Shoot` renders it and saves the picture. If the window cannot be opened, the object still
 * exists but takes no pictures.
 */
#include "battle/enemies/field_pictures.h"

#include <cstdlib>
#include <iostream>

#include "engine/core/node.h"
#include "engine/data/templates.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/world_draw.h"
#include "engine/window/window.h"

namespace emberwall::testing {

struct FieldPictures::State {
  std::filesystem::path folder;
  ember::window::OpenResult opened;
  std::unique_ptr<ember::render::Renderer> renderer;
  std::unique_ptr<ember::render::RenderTarget> target;
};

FieldPictures::FieldPictures(ember::Node& scene, ember::Templates& templates, std::filesystem::path folder)
    : state_(std::make_unique<State>()) {
  state_->folder = std::move(folder);
  ember::window::WindowOptions options;
  // The window can be tiny because the pictures take their size from the 540 x 960 target.
  options.width = options.height = 64;
  options.headless = true;
  options.vsync = false;
  state_->opened = ember::window::Window::Open(options);
  // Leaves the renderer and the target null and the scene untouched, so `Shoot` has to check
  // `Ready()` before it uses them.
  if (!state_->opened.window) return;
  ember::window::KeepLoadedLibraries();
  state_->renderer = std::make_unique<ember::render::Renderer>();
  state_->target = std::make_unique<ember::render::RenderTarget>(540, 960);
  ember::scene::WorldDraw::Current().SetCollecting(true);
  ember::Node& eye = scene.AddChild("Camera");
  eye.SetPosition({0, 3.5f});
  eye.AddComponent<ember::scene::Camera>().zoom = 1.4f;
  templates.Instantiate("Fx/RunEffects",
                        scene);  // the heals, deaths and impacts that no template of its own plays
}

FieldPictures::~FieldPictures() {
  // The target and the renderer go while the state still holds the window they were created under.
  state_->target.reset();
  state_->renderer.reset();
}

std::unique_ptr<FieldPictures> FieldPictures::WhenAsked(ember::Node& scene, ember::Templates& templates) {
  const char* folder = std::getenv("EMBERWALL_PICTURES");
  // An empty variable counts as unset. A folder that cannot be created throws, and an object
  // returned from here may still not be ready.
  if (!folder || !*folder) return nullptr;
  std::filesystem::create_directories(folder);
  return std::make_unique<FieldPictures>(scene, templates, folder);
}

bool FieldPictures::Ready() const { return state_->opened.window != nullptr; }

const std::string& FieldPictures::Error() const { return state_->opened.error; }

// `name` comes without an extension. The same name overwrites the earlier picture, and an empty
// path means that none was taken.
std::filesystem::path FieldPictures::Shoot(const std::string& name) {
  const std::filesystem::path file = state_->folder / (name + ".png");
  if (!Ready()) return {};
  state_->target->Bind();
  state_->renderer->BeginFrame(state_->target->Size(), ember::Color::Hex(0x35506b));
  auto& draw = ember::scene::WorldDraw::Current();
  state_->renderer->Draw(draw.List(), draw.View().ToClip());
  // Ends drawing into the target, so that what is drawn next does not land in it.
  ember::render::RenderTarget::BindWindow();
  state_->target->SavePng(file.string());
  std::cout << "picture: " << file.string() << "\n";
  return file;
}

}  // namespace emberwall::testing
