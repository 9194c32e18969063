// Pop-ups that stand over the whole screen: each shipped one, opened inside the screen layer as the game
// opens it, dims the screen to its corners and takes a tap there, so nothing behind it answers. Only one with
// a close button of its own closes on that tap.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "battle/ui/canvas_in_game_lucky.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/data/templates.h"
#include "engine/render/atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_system.h"
#include "engine/window/input_event.h"
#include "presentation/screens/canvas_content_update_pending.h"
#include "presentation/screens/canvas_status_screens.h"
#include "presentation/screens/ui_manager.h"
#include "shell/screens/canvas_notice_update_version.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

std::filesystem::path TemplatesFolder() {
  std::filesystem::path folder = std::filesystem::current_path();
  while (!std::filesystem::exists(folder / "assets/templates") && folder != folder.parent_path())
    folder = folder.parent_path();
  return folder / "assets/templates";
}

struct PopupBackdropTest : ::testing::Test {
  ember::Engine engine;
  ember::Templates templates{TemplatesFolder().string()};
  ember::Node& scene = engine.CreateScene("Scene");
  // The screen manager the lobby scene holds, which a screen registers with as it opens.
  UIManager& ui_manager = ::emberwall::testing::Placed<UIManager>();
  GlobalDataConfigLoader& tables = ::emberwall::testing::Placed<GlobalDataConfigLoader>();
  // The screen layer: a full-screen canvas that pop-ups are made inside.
  ember::Node& layer = MakeLayer();

  PopupBackdropTest() {
    // The pop-ups draw over the whole screen: their sprites must be there.
    if (const char* baked = std::getenv("EMBERWALL_ASSETS"))
      engine.Service<ember::ui::UiSystem>().AddAtlas(
          std::make_shared<ember::render::Atlas>(ember::render::Atlas::Load(baked, "ui")));
    (void)ember::TypeOf<CanvasInGameLucky>();
    (void)ember::TypeOf<CanvasLoading>();
    (void)ember::TypeOf<CanvasNoInternetConnection>();
    (void)ember::TypeOf<CanvasNoticeUpdateVersion>();
    (void)ember::TypeOf<CanvasContentUpdatePending>();
  }
  ember::Node& MakeLayer() {
    ember::Node& node = scene.AddChild("Main");
    node.AddComponent<ember::ui::Canvas>();
    node.AddComponent<ember::ui::Rect>().Fill();
    return node;
  }
  ember::Node* HitAt(ember::Vec2 ui_point) {
    return engine.Service<ember::ui::UiInput>().HitTestUi(ui_point);
  }
  void Tap(ember::Vec2 ui_point) {
    ember::ui::UiInput& input = engine.Service<ember::ui::UiInput>();
    const ember::Vec2 window = engine.Service<ember::ui::UiSystem>().Space().UiToWindow(ui_point);
    for (auto type : {ember::window::InputType::PointerDown, ember::window::InputType::PointerUp}) {
      ember::window::InputEvent event;
      event.type = type;
      event.position = window;
      input.Dispatch(event);
    }
  }
};

TEST_F(PopupBackdropTest, EachDimsTheWholeScreenAndClosesOnATapOutsideOnlyWithACloseButton) {
  if (!std::getenv("EMBERWALL_ASSETS")) GTEST_SKIP() << "no baked atlases";
  struct Case {
    const char* name;
    const char* backdrop;  // the node a tap beside the pop-up's card lands on
    bool closes;           // that node is a button
  };
  const Case cases[] = {
      {"Canvas/InGame/InGameLucky", "dim", true},
      {"Canvas/ContentUpdatePending", "dim", true},
      {"Canvas/Loading", "dim", false},
      {"Canvas/NoInternetConnection", "dim", false},
      {"Canvas/NoticeUpdateVersion", "dim", false},
  };
  const ember::Vec2 full = engine.Service<ember::ui::UiSystem>().Space().Size();
  const ember::Vec2 corners[] = {{20, 20}, {full.x - 20, 20}, {20, full.y - 20}, {full.x - 20, full.y - 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ember::Node& popup = templates.Instantiate(c.name, layer);
    // The chapter-pending card shows only once it is given a chapter.
    if (ember::Node* content = popup.Find("Root/Content")) content->SetActive(true);
    engine.Frame(1.0 / 60);
    for (ember::Vec2 corner : corners) {
      ember::Node* hit = HitAt(corner);
      ASSERT_NE(hit, nullptr) << "a tap at " << corner.x << ", " << corner.y << " goes through";
      EXPECT_EQ(hit->Name(), c.backdrop);
      EXPECT_TRUE(hit->IsDescendantOf(popup));
      EXPECT_EQ(hit->GetComponent<ember::ui::Button>() != nullptr, c.closes);
    }
    popup.Destroy();
    engine.Frame(1.0 / 60);
  }
}

TEST_F(PopupBackdropTest, ATapBesideTheChapterPendingCardHidesIt) {
  if (!std::getenv("EMBERWALL_ASSETS")) GTEST_SKIP() << "no baked atlases";
  CanvasContentUpdatePending::UseTemplates(&templates);
  CanvasContentUpdatePending::Show(3, 2);
  CanvasContentUpdatePending* pending = CanvasContentUpdatePending::Instance();
  ASSERT_TRUE(pending);
  engine.Frame(1.0 / 60);
  Tap({540, 1000});  // on the card: it stays
  EXPECT_TRUE(pending->Content()->ActiveSelf());
  Tap({40, 40});
  EXPECT_FALSE(pending->Content()->ActiveSelf());
  CanvasContentUpdatePending::UseTemplates(nullptr);
}

}  // namespace
}  // namespace emberwall
