// The screen tests' one way to open screens. ScreenShelf puts a UIManager, its three layer parents and a
// shelf of inactive screen templates on a scene; screens are made from the templates the tests put on the
// shelf. ScreenFixture is a test with its own engine and a shelf on its scene, the lobby's unless a fixture
// built on this one names another; a fixture that already has a scene keeps a ScreenShelf of its own.
// ShippedScreenTest is a ScreenFixture over the shipped templates and texts.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/feedback.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/data/templates.h"
#include "engine/render/atlas.h"
#include "engine/ui/ui_system.h"
#include "foundation/string_tables.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall::testing {

struct ScreenShelf {
  explicit ScreenShelf(ember::Node& on) : scene(on) {}
  ScreenShelf(const ScreenShelf&) = delete;
  ScreenShelf& operator=(const ScreenShelf&) = delete;

  ember::Node& scene;
  ember::Node& shelf = MakeShelf();
  ember::Node& main_parent = scene.AddChild("Main");
  ember::Node& sub_parent = scene.AddChild("SubMain");
  ember::Node& world_parent = scene.AddChild("WorldSpace");
  UIManager* manager = nullptr;

  ember::Node& MakeShelf() {
    ember::Node& node = scene.AddChild("Templates");
    node.SetActive(false);
    return node;
  }
  // A template of screen class T on the shelf; call before StartManager, which indexes the shelf.
  template <typename T>
  T& AddTemplate(bool active = true, ECanvasType type = ECanvasType::Main) {
    ember::Node& node = shelf.AddChild(std::string(ember::TypeOf<T>().name));
    T& screen = node.template AddComponent<T>();
    screen.canvasType = type;
    node.SetActive(active);
    return screen;
  }
  // A close (or open) feedback of `seconds` on a child of the template.
  static ember::anim::Feedback& AddFeedback(UICanvas& screen, const std::string& name, double seconds) {
    auto& feedback = screen.GetNode().AddChild(name).AddComponent<ember::anim::Feedback>();
    feedback.steps = "wait time=" + std::to_string(seconds);
    return feedback;
  }
  void StartManager() {
    ember::Node& node = scene.AddChild("UIManager");
    node.SetActive(false);
    manager = &node.AddComponent<UIManager>();
    manager->tfMainCanvasParent = &main_parent;
    manager->tfSubCanvasParent = &sub_parent;
    manager->tfCanvasWorldSpaceParent = &world_parent;
    for (std::size_t i = 0; i < shelf.ChildCount(); ++i)
      manager->canvasPrefabs.push_back(shelf.Child(i).GetComponent<UICanvas>());
    node.SetActive(true);
  }
  template <typename T>
  bool Opened() const {
    return manager && manager->IsOpened<T>();
  }
};

// The engine comes first, so that the shelf's scene can be made in it.
struct ScreenEngine {
  ember::Engine engine;
};

struct ScreenFixture : ::testing::Test, ScreenEngine, ScreenShelf {
  explicit ScreenFixture(const std::string& scene_name = "SceneLobby")
      : ScreenShelf(engine.CreateScene(scene_name)) {}

  void Frame(double seconds = 1.0 / 60) { engine.Frame(seconds); }
  void Frames(double seconds, double step = 1.0 / 60) {
    for (double t = 0; t < seconds - 1e-9; t += step) engine.Frame(step);
  }
};

// The source assets, found from the working folder upwards.
inline std::filesystem::path AssetsFolder() {
  std::filesystem::path folder = std::filesystem::current_path();
  while (!std::filesystem::exists(folder / "assets/templates") && folder != folder.parent_path())
    folder = folder.parent_path();
  return folder / "assets";
}

// The shipped templates and English texts, over the baked UI atlas when there is one (a screen drawn over the
// whole screen's layer needs its sprites there); the test starts the manager once its own set-up is done.
struct ShippedScreenTest : ScreenFixture {
  ember::Templates templates{(AssetsFolder() / "templates").string()};
  ShippedScreenTest() {
    const char* baked = std::getenv("EMBERWALL_ASSETS");
    if (baked && std::filesystem::exists(std::string(baked) + "/atlases/ui.json"))
      engine.Service<ember::ui::UiSystem>().AddAtlas(
          std::make_shared<ember::render::Atlas>(ember::render::Atlas::Load(baked, "ui")));
    StringTables::Of(engine).LoadFolder(AssetsFolder() / "strings");
    StringTables::Of(engine).SelectLocale("en-US");
    UIManager::SetTemplates(&templates);
  }
  ~ShippedScreenTest() override { UIManager::SetTemplates(nullptr); }
};

}  // namespace emberwall::testing
