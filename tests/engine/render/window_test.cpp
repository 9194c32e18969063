/*
 * Opens windows with no display, with the offscreen driver and as purely virtual ones, and checks
 * the error text, the size and the input queue. The driver is picked through environment
 * variables, so each test that opens a real window sets them with EnvOverride before calling Open.
 * The overrides last until the end of the test and are then undone.
 */
#include "engine/window/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace ember::window {
namespace {

// Sets or clears an environment variable for one test and puts it back afterwards.
class EnvOverride {
 public:
  EnvOverride(const char* name, const char* value) : name_(name) {
    // Copied into a string, because changing the variable may invalidate the text getenv points
    // to. An unset variable leaves old_ empty, which the destructor tells apart from one set to an
    // empty string.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvOverride() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Not copied, so the name must outlive this object; the tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Window, WithNoDisplayOpenSaysSoInOneLine) {
  EnvOverride driver("SDL_VIDEODRIVER", nullptr), display("DISPLAY", nullptr),
      wayland("WAYLAND_DISPLAY", nullptr);
  OpenResult opened = Window::Open({});
  EXPECT_EQ(opened.window, nullptr);
  // Searching backwards from position 0 can only match at the start, so this tests the prefix.
  EXPECT_EQ(opened.error.rfind("no display: ", 0), 0u) << opened.error;
  EXPECT_EQ(opened.error.find('\n'), std::string::npos);
}

TEST(Window, OffscreenDriverGivesARealContext) {
  EnvOverride driver("SDL_VIDEODRIVER", "offscreen");
  WindowOptions options;
  options.width = 90;
  options.height = 160;
  OpenResult opened = Window::Open(options);
  ASSERT_NE(opened.window, nullptr) << opened.error;
  KeepLoadedLibraries();
  EXPECT_EQ(opened.window->Size(), Vec2(90, 160));
  EXPECT_TRUE(opened.window->HasGl());
}

TEST(Window, VirtualWindowTakesInjectedInputInOrder) {
  auto window = Window::Virtual(540, 960);
  EXPECT_TRUE(window->IsVirtual());
  EXPECT_FALSE(window->HasGl());
  window->PumpEvents();
  EXPECT_TRUE(window->Input().Empty());
  InputEvent down, text, resized;
  down.type = InputType::PointerDown;
  down.position = {10, 20};
  text.type = InputType::Text;
  text.text = "hé";
  resized.type = InputType::Resized;
  resized.width = 1080;
  resized.height = 2400;
  window->Inject(down);
  window->Inject(text);
  window->Inject(resized);
  // The size changes as soon as the resize is injected, before its event is popped.
  EXPECT_EQ(window->Size(), Vec2(1080, 2400));
  InputEvent e;
  ASSERT_TRUE(window->Input().Pop(e));
  EXPECT_EQ(e.type, InputType::PointerDown);
  EXPECT_EQ(e.position, Vec2(10, 20));
  ASSERT_TRUE(window->Input().Pop(e));
  EXPECT_EQ(e.text, "hé");
  ASSERT_TRUE(window->Input().Pop(e));
  EXPECT_EQ(e.type, InputType::Resized);
  EXPECT_FALSE(window->Input().Pop(e));
}

}  // namespace
}  // namespace ember::window
