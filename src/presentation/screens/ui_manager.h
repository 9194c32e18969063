// UIManager is the one registry of the game's screens: it makes a screen from its template on the first
// request, under the parent node of the screen's layer, keeps at most one instance per screen class until the
// next scene load, tracks which screens are enabled, and keeps the back-key stack with one back action per
// screen. Callers name screens only by class: OpenUI<CanvasHome>(), GetUI<T>(), CloseUI<T>(), IsOpened<T>().
//
// The templates are inactive screen objects that the manager's scene object carries (canvasPrefabs); a
// screen is a clone of one. Classes match exactly: a request for T finds the template whose class is T, never
// a subclass. Destroyed screens count as absent wherever a reference to them remains.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/data/enum.h"
#include "engine/data/templates.h"
#include "foundation/singleton.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class UIManager : public Singleton<UIManager> {
 public:
  ember::Ref<ember::Node> tfMainCanvasParent;
  ember::Ref<ember::Node> tfSubCanvasParent;
  ember::Ref<ember::Node> tfCanvasWorldSpaceParent;
  // Every screen the game can open; empty slots are allowed.
  std::vector<ember::Ref<UICanvas>> canvasPrefabs;

  // The game's template catalogue, where a screen's template is found by its class name.
  static void SetTemplates(ember::Templates* templates);
  static std::string TemplateNameOf(std::string_view class_name);

  template <typename T>
  T* OpenUI() {
    T* screen = GetUI<T>();
    if (!screen) return nullptr;
    screen->Setup();
    screen->Open();
    return screen;
  }
  // Makes the screen when needed; never opens or closes it. From an active template it is active (and
  // registered as enabled) when this returns; its OnInit comes before its first frame.
  template <typename T>
  T* GetUI() {
    return static_cast<T*>(GetUIOfType(typeid(T), ember::TypeOf<T>().name));
  }
  // Makes the screen when needed and leaves it switched off.
  template <typename T>
  T* PreloadUI() {
    T* screen = GetUI<T>();
    if (screen && screen->GetNode().ActiveSelf()) screen->EnableObject(false);
    return screen;
  }
  template <typename T>
  void CloseUI() {
    if (IsOpened<T>()) Cached(typeid(T))->CloseDirectly();
  }
  template <typename T>
  void CloseUI(float delayTime) {
    if (IsOpened<T>()) Cached(typeid(T))->Close(delayTime);
  }
  template <typename T>
  bool IsLoaded() const {
    return Cached(typeid(T)) != nullptr;
  }
  template <typename T>
  bool IsOpened() const {
    UICanvas* screen = Cached(typeid(T));
    return screen && screen->GetNode().ActiveInHierarchy();
  }
  // Whether a screen of this class can be made: a canvasPrefabs entry or a template in the catalogue.
  template <typename T>
  bool HasScreen() const {
    return HasScreenOfType(typeid(T), ember::TypeOf<T>().name);
  }
  template <typename T>
  UICanvas* GetCanvasPrefab() const {
    return PrefabOfType(typeid(T), ember::TypeOf<T>().name);
  }

  // Asks every open cached screen to close, each through a delayed call.
  void CloseAll();
  // Destroys every cached screen (after its own CleanUp) and empties the cache; run when a scene load is
  // prepared. The back-key stack and the actions stay; their entries for destroyed screens count as absent.
  void CleanUp() override;
  // Closes at once every enabled screen that closes when the shop opens.
  void CloseForOpenShop();
  // The parent node of a layer; none for ECanvasType::None. Throws std::out_of_range for another value.
  ember::Node* GetCanvasParent(ECanvasType canvasType) const;

  void Register(UICanvas& canvas);
  void Unregister(UICanvas& canvas);
  // A screen already on the stack keeps its place.
  void AddBackUI(UICanvas& canvas);
  void RemoveBackUI(UICanvas& canvas);
  // The first action registered for a screen stays for its whole life.
  void PushBackAction(UICanvas& canvas, std::function<void()> action);
  void ClearBackKey();
  // The top of the back-key stack; null when it is empty or its top was destroyed.
  UICanvas* BackTopUI() const;

  // The back key's state, fed by the window's input: tested as held, once per frame after everything else.
  void SetBackKeyHeld(bool held) { back_key_held_ = held; }
  // Runs the back action of the top screen when the back key is held; the end-of-frame hook calls it.
  void HandleBackKey();

  // Screens enabled now, in the order they were enabled; destroyed ones are skipped.
  std::vector<UICanvas*> OpenCanvases() const;
  std::size_t BackStackSize() const { return back_canvas_.size(); }

 protected:
  void Awake() override;

 private:
  UICanvas* GetUIOfType(std::type_index type, std::string_view name);
  UICanvas* PrefabOfType(std::type_index type, std::string_view name);
  // The template of a screen class that no canvasPrefabs entry names: "Canvas/" and the class name without
  // its "Canvas" prefix (CanvasRewardRecap is Canvas/RewardRecap), or the same last part in a subfolder of
  // Canvas/ (Canvas/InGame/GamePlay); made once, switched off, under the manager.
  UICanvas* PrefabFromCatalogue(std::type_index type, std::string_view name);
  // The catalogue's template name for a screen class, or "" when it has none.
  static std::string CatalogueNameOf(std::string_view class_name);
  bool HasScreenOfType(std::type_index type, std::string_view name) const;
  UICanvas* Cached(std::type_index type) const;
  void BuildPrefabMap();

  std::unordered_map<std::type_index, ember::Ref<UICanvas>> ui_prefab_by_type_;
  ember::Ref<ember::Node> prefab_holder_;
  std::unordered_map<std::type_index, ember::Ref<UICanvas>> ui_canvas_;
  std::vector<ember::Ref<UICanvas>> open_canvases_;
  std::vector<std::pair<ember::ObjectId, std::function<void()>>> back_action_events_;
  std::vector<ember::Ref<UICanvas>> back_canvas_;
  bool back_key_held_ = false;
  bool back_key_pressed_ = false;  // a press seen since the last look
  bool hooked_ = false;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIManager, ember::Component, canvasPrefabs)
};

}  // namespace emberwall
