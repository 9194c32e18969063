/*
 * Makes screens on request, caches them by exact class and decides which one answers the back key.
 * A request goes to the cache first, then to the template map, then to the catalogue; the template
 * found is cloned under its layer's parent and the clone is cached. Screens report themselves
 * through Register and AddBackUI, so the enabled list and the back stack hold references that can
 * outlive their screens, and readers check them before use. Awake has to run before the back key
 * does anything, because it installs the end-of-frame hook that calls HandleBackKey.
 */
#include "presentation/screens/ui_manager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/data/clone.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_input.h"
#include "presentation/screens/back_key.h"

namespace emberwall {

// The layer parents are optional fields: with one left empty, GetCanvasParent gives null for that
// layer and GetUIOfType makes no screen there.
void UIManager::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&UIManager::tfMainCanvasParent>("tfMainCanvasParent", /*optional=*/true));
  info.fields.push_back(
      ember::detail::MakeField<&UIManager::tfSubCanvasParent>("tfSubCanvasParent", /*optional=*/true));
  info.fields.push_back(ember::detail::MakeField<&UIManager::tfCanvasWorldSpaceParent>(
      "tfCanvasWorldSpaceParent", /*optional=*/true));
}

void UIManager::Awake() {
  BuildPrefabMap();
  // A repeated Awake rebuilds the map but must not add the hooks again, or one held key would run
  // the back action twice in a frame.
  if (hooked_) return;
  hooked_ = true;
  ember::Engine& engine = ember::Engine::Current();
  // The frame hook is added without a lifetime, so it holds a reference and checks on each run
  // that the manager still exists.
  ember::Ref<UIManager> self = this;
  // The back key is looked at once per frame, after everything else has run.
  engine.AddPhaseHook(ember::Phase::EndOfFrame, [self] {
    if (UIManager* manager = self.Get()) manager->HandleBackKey();
  });
  // A press that comes and goes within one frame still counts as held for that frame.
  engine.Service<ember::ui::UiInput>().PushBackHandler(ember::Lifetime(*this), [self] {
    UIManager* manager = self.Get();
    if (!manager || !manager->BackTopUI()) return false;
    manager->back_key_pressed_ = true;
    return true;
  });
}

// Keys come from the object's real class, not the declared UICanvas. When two entries share a
// class, the later one wins. Clearing also forgets templates taken from the catalogue, which are
// then made again on request.
void UIManager::BuildPrefabMap() {
  ui_prefab_by_type_.clear();
  for (const auto& prefab : canvasPrefabs) {
    if (UICanvas* canvas = prefab.Get()) ui_prefab_by_type_[std::type_index(typeid(*canvas))] = prefab;
  }
}

namespace {
ember::Templates* g_screen_templates = nullptr;

int DrawOrder(const UICanvas& screen) {
  // A screen without a canvas of its own gets the lowest order, so the strict comparison in
  // BackKeyTarget never places it in front of another.
  const ember::ui::Canvas* canvas = screen.GetComponent<ember::ui::Canvas>();
  return canvas ? canvas->order : std::numeric_limits<int>::min();
}

bool Shown(const UICanvas* screen) {
  return screen && !screen->IsDestroying() && screen->GetNode().ActiveInHierarchy();
}

// The screen the back key answers for: the newest one on the stack that is shown, unless an older pop-up
// with its close button shown is drawn in front of it. Base screens that were opened again after a pop-up
// (the lobby's home and top bar under a feature's unlock) lie above it on the stack, not on screen.
UICanvas* BackKeyTarget(const std::vector<ember::Ref<UICanvas>>& stack) {
  std::size_t top = stack.size();
  while (top > 0 && !Shown(stack[top - 1].Get())) --top;
  if (top == 0) return nullptr;
  UICanvas* newest = stack[--top].Get();
  if (ShownCloseButton(*newest)) return newest;
  // Walks down from just below the newest shown screen. With a pop-up of order 20 at index 0 and a
  // home screen of order 0 without a close button at index 1, the home is newest, the loop looks
  // at index 0, and the pop-up is returned because 20 > 0.
  for (std::size_t i = top; i-- > 0;) {
    UICanvas* older = stack[i].Get();
    if (Shown(older) && DrawOrder(*older) > DrawOrder(*newest) && ShownCloseButton(*older)) return older;
  }
  return newest;
}

}  // namespace

void UIManager::SetTemplates(ember::Templates* templates) { g_screen_templates = templates; }

std::string UIManager::TemplateNameOf(std::string_view class_name) {
  constexpr std::string_view kPrefix = "Canvas";
  // The size check keeps a class named just "Canvas" from losing its whole name: it gives
  // "Canvas/Canvas". A class without the prefix keeps its full name after the slash.
  if (class_name.starts_with(kPrefix) && class_name.size() > kPrefix.size())
    class_name.remove_prefix(kPrefix.size());
  return "Canvas/" + std::string(class_name);
}

std::string UIManager::CatalogueNameOf(std::string_view class_name) {
  if (!g_screen_templates) return {};
  std::string template_name = TemplateNameOf(class_name);
  if (g_screen_templates->Has(template_name)) return template_name;
  // A screen may sit in a subfolder of Canvas/ (Canvas/InGame/...): the first name with that last part.
  const std::string tail = template_name.substr(template_name.find('/'));
  // The tail keeps its slash, so only a whole last part matches: "/GamePlay" fits
  // Canvas/InGame/GamePlay but would not fit Canvas/InGame/MiniGamePlay.
  for (const std::string& candidate : g_screen_templates->Names()) {
    if (candidate.starts_with("Canvas/") && candidate.ends_with(tail)) return candidate;
  }
  return {};
}

// Answers without making anything: the catalogue is asked for a name only, and no template is
// instantiated.
bool UIManager::HasScreenOfType(std::type_index type, std::string_view name) const {
  if (auto found = ui_prefab_by_type_.find(type); found != ui_prefab_by_type_.end() && found->second.Alive())
    return true;
  for (const auto& prefab : canvasPrefabs) {
    if (const UICanvas* canvas = prefab.Get(); canvas && std::type_index(typeid(*canvas)) == type)
      return true;
  }
  return !CatalogueNameOf(name).empty();
}

UICanvas* UIManager::PrefabFromCatalogue(std::type_index type, std::string_view name) {
  const std::string template_name = CatalogueNameOf(name);
  if (template_name.empty()) return nullptr;
  ember::Node* holder = prefab_holder_.Get();
  if (!holder) {
    holder = &GetNode().AddChild("[ScreenTemplates]");
    holder->SetActive(false);  // kept only to be copied
    prefab_holder_ = *holder;
  }
  ember::Node& made = g_screen_templates->Instantiate(template_name, *holder);
  UICanvas* canvas = made.GetComponent<UICanvas>();
  // The exact class matters because GetUI casts the result to T without a check of its own. A
  // template of another class is destroyed here rather than left under the holder.
  if (!canvas || std::type_index(typeid(*canvas)) != type) {
    ember::LogError("[UIManager] The template " + template_name + " is no " + std::string(name) + ".");
    made.Destroy();
    return nullptr;
  }
  // Later requests find the template in the map and skip the catalogue.
  ui_prefab_by_type_[type] = canvas;
  return canvas;
}

UICanvas* UIManager::PrefabOfType(std::type_index type, std::string_view name) {
  auto found = ui_prefab_by_type_.find(type);
  if (found != ui_prefab_by_type_.end()) {
    // An entry whose template has been destroyed falls through to the catalogue, which replaces it
    // on success.
    if (UICanvas* prefab = found->second.Get()) return prefab;
  }
  if (UICanvas* prefab = PrefabFromCatalogue(type, name)) return prefab;
  ember::LogError("[UIManager] Missing canvas prefab reference for " + std::string(name) +
                  ". Assign it in canvasPrefabs.");
  return nullptr;
}

UICanvas* UIManager::Cached(std::type_index type) const {
  auto found = ui_canvas_.find(type);
  if (found == ui_canvas_.end()) return nullptr;
  UICanvas* screen = found->second.Get();
  // One marked for destruction is on its way out: a new request makes a new one.
  if (!screen || screen->IsDestroying()) return nullptr;
  return screen;
}

UICanvas* UIManager::GetUIOfType(std::type_index type, std::string_view name) {
  if (UICanvas* cached = Cached(type)) return cached;
  UICanvas* prefab = PrefabOfType(type, name);
  if (!prefab) return nullptr;
  UICanvas* made = nullptr;
  if (ember::Node* parent = GetCanvasParent(prefab->canvasType)) {
    ember::Node& node = ember::Clone(prefab->GetNode(), *parent);
    // A node may carry several components, so the loop takes the first whose class is exactly the
    // requested one; a subclass does not count.
    for (std::size_t i = 0; i < node.ComponentCount() && !made; ++i) {
      auto* candidate = dynamic_cast<UICanvas*>(&node.ComponentAt(i));
      if (candidate && std::type_index(typeid(*candidate)) == type) made = candidate;
    }
    if (made && made->canvasType == ECanvasType::WorldSpace) {
      if (auto* canvas = node.GetComponent<ember::ui::Canvas>()) canvas->order = made->sortingLayer;
    }
  }
  // Stored even when null: Cached treats a null entry as absent, so the next request tries again.
  // It also replaces the entry of a screen that is being destroyed.
  ui_canvas_[type] = made;
  return made;
}

ember::Node* UIManager::GetCanvasParent(ECanvasType canvasType) const {
  switch (canvasType) {
    case ECanvasType::None: return nullptr;
    case ECanvasType::Main: return tfMainCanvasParent.Get();
    case ECanvasType::SubMain: return tfSubCanvasParent.Get();
    case ECanvasType::WorldSpace: return tfCanvasWorldSpaceParent.Get();
  }
  // Reached only by a number outside the enum, such as one cast from data.
  throw std::out_of_range("canvasType: not a screen layer (" + std::to_string(static_cast<int>(canvasType)) +
                          ")");
}

void UIManager::CloseAll() {
  for (auto& [type, ref] : ui_canvas_) {
    UICanvas* screen = ref.Get();
    // The delay keeps the closing out of this loop: a waiter released by a close may open another
    // screen, and that would insert into the map being walked.
    if (screen && !screen->IsDestroying() && screen->GetNode().ActiveInHierarchy()) screen->Close(0);
  }
}

void UIManager::CleanUp() {
  for (auto& [type, ref] : ui_canvas_) {
    UICanvas* screen = ref.Get();
    if (!screen || screen->IsDestroying()) continue;
    // The screen's own clean-up runs while its node is still intact. The templates stay in their
    // map, so the same screens can be made again afterwards.
    screen->CleanUp();
    screen->GetNode().Destroy();
  }
  ui_canvas_.clear();
}

void UIManager::CloseForOpenShop() {
  // Closing a screen changes the list.
  const std::vector<ember::Ref<UICanvas>> copy = open_canvases_;
  for (const auto& ref : copy) {
    UICanvas* screen = ref.Get();
    // Each reference is read again at its turn, since closing one screen may have destroyed
    // another further down the copy.
    if (screen && !screen->IsDestroying() && screen->ShouldCloseOnOpenShop()) screen->CloseDirectly();
  }
}

void UIManager::Register(UICanvas& canvas) {
  ember::Ref<UICanvas> ref = &canvas;
  if (std::find(open_canvases_.begin(), open_canvases_.end(), ref) == open_canvases_.end())
    open_canvases_.push_back(ref);
}

void UIManager::Unregister(UICanvas& canvas) { std::erase(open_canvases_, ember::Ref<UICanvas>(&canvas)); }

// CloseDirectly takes a screen off the stack, so one that is closed and opened again goes back on
// top, while one opened twice without closing does not move.
void UIManager::AddBackUI(UICanvas& canvas) {
  ember::Ref<UICanvas> ref = &canvas;
  if (std::find(back_canvas_.begin(), back_canvas_.end(), ref) == back_canvas_.end())
    back_canvas_.push_back(ref);
}

void UIManager::RemoveBackUI(UICanvas& canvas) { std::erase(back_canvas_, ember::Ref<UICanvas>(&canvas)); }

void UIManager::PushBackAction(UICanvas& canvas, std::function<void()> action) {
  // Setup runs at each opening, so without this check the list would gain an entry every time a
  // screen is reopened.
  for (const auto& [id, existing] : back_action_events_) {
    if (id == canvas.Id()) return;
  }
  back_action_events_.emplace_back(canvas.Id(), std::move(action));
}

void UIManager::ClearBackKey() { back_canvas_.clear(); }

// Looks at the last entry alone and does not search below a destroyed one. A screen that is
// switched off still counts, unlike in BackKeyTarget.
UICanvas* UIManager::BackTopUI() const {
  if (back_canvas_.empty()) return nullptr;
  UICanvas* top = back_canvas_.back().Get();
  return top && !top->IsDestroying() ? top : nullptr;
}

void UIManager::HandleBackKey() {
  const bool down = back_key_held_ || back_key_pressed_;
  // Cleared before the early returns, so a press that nothing answers is not carried into a later
  // frame.
  back_key_pressed_ = false;
  if (!down) return;
  if (!BackTopUI()) return;
  // A shown overlay that holds the key has no close of its own: back leaves everything as it is.
  for (const auto& ref : open_canvases_) {
    if (UICanvas* screen = ref.Get(); Shown(screen) && screen->HoldsBackKey()) return;
  }
  UICanvas* top = BackKeyTarget(back_canvas_);
  // With no stacked screen shown, the live top of the stack answers although it is hidden; the
  // check above guarantees that there is one.
  if (!top) top = BackTopUI();
  for (const auto& [id, action] : back_action_events_) {
    if (id == top->Id()) {
      std::function<void()> call = action;  // the action may register more
      call();
      // The loop must end here: the action may have added to the list, which can invalidate its
      // iterators.
      return;
    }
  }
}

// Builds a separate list, so a caller can close screens while walking it without disturbing the
// manager's own.
std::vector<UICanvas*> UIManager::OpenCanvases() const {
  std::vector<UICanvas*> screens;
  for (const auto& ref : open_canvases_) {
    if (UICanvas* screen = ref.Get(); screen && !screen->IsDestroying()) screens.push_back(screen);
  }
  return screens;
}

}  // namespace emberwall
