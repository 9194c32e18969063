/*
 * Ties the outside services to screens built from templates and worded in the player's language.
 * InstallPlatformScreens hands the ad service and the purchase store a maker each, and hands
 * PlayAppUpdateManager a pair of callbacks for the update screen. Nothing is built at that moment:
 * the templates are instantiated when a service or the manager calls back. The callbacks hold
 * references to the engine and the templates, so both must outlive them.
 */
#include "shell/platform_screens.h"

#include <memory>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/data/templates.h"
#include "engine/ui/label.h"
#include "foundation/localization.h"
#include "platform/ads.h"
#include "platform/platform_services.h"
#include "platform/purchases.h"
#include "shell/play_app_update_manager.h"

namespace emberwall {
namespace {

constexpr std::string_view kTable = "Platform";

// Sets the label at `path` (or, for a button, its "label") to the text of `key`, keeping the template's
// English when the key is missing.
void Localize(ember::Node& root, std::string_view path, std::string_view key) {
  // A path that finds no node leaves both pointers null, and the call then changes nothing.
  ember::Node* node = root.Find(path);
  ember::ui::Label* label = node ? node->GetComponent<ember::ui::Label>() : nullptr;
  // A button carries no label of its own, so "panel/btnGoStore" is resolved through its descendant
  // named "label".
  if (node && !label) {
    ember::Node* inner = node->FindDescendant("label");
    label = inner ? inner->GetComponent<ember::ui::Label>() : nullptr;
  }
  // The label's present text is passed as the fallback, so this must read it before SetText
  // replaces it.
  if (label) label->SetText(ExtensionLocalization::GetString(kTable, key, label->text));
}

// Instantiates a template and returns the component of type T on its root. A root without one is
// an error in the content, reported with the template's file name and the type that was expected.
template <typename T>
T& Built(ember::Templates& templates, std::string_view name, ember::Node& parent) {
  ember::Node& root = templates.Instantiate(name, parent);
  T* component = root.GetComponent<T>();
  if (!component)
    throw ember::ContentError("templates/" + std::string(name) + ".xml: its root must be a " +
                              std::string(ember::TypeOf<T>().name));
  return *component;
}

}  // namespace

// The casts pick out the desktop forms of the ads and the store. When another form is in place the
// cast gives null and no maker is set, while the update screen is installed in either case.
void InstallPlatformScreens(ember::Engine& engine, ember::Templates& templates) {
  auto& services = engine.Service<ember::platform::PlatformServices>();
  if (auto* ads = dynamic_cast<ember::platform::HouseAds*>(&services.Ads())) {
    ads->SetCardMaker([&templates](ember::Node& parent) -> ember::platform::HouseAdCard& {
      auto& card = Built<ember::platform::HouseAdCard>(templates, "Platform/AdCard", parent);
      Localize(card.GetNode(), "panel/ribbon/title", "AdTitle");
      Localize(card.GetNode(), "panel/caption", "AdCaption");
      return card;
    });
  }
  // Only one update screen is ever built; a closed one is shown again.
  auto update_screen = std::make_shared<ember::Ref<ember::Node>>();
  // Both callbacks share one reference through the shared pointer, so what `open` builds is what
  // `is_open` later looks at.
  PlayAppUpdateManager::SetUpdateScreen(
      {.is_open =
           [update_screen] {
             const ember::Ref<ember::Node>& node = *update_screen;
             // Hidden, destroyed or dying all count as closed, which lets ShowUpdatePopup call
             // `open` again.
             return node && node->ActiveInHierarchy() && !node->IsDestroying();
           },
       .open =
           [&engine, &templates, update_screen] {
             ember::Ref<ember::Node>& node = *update_screen;
             // A screen that was only hidden is switched on again; one being destroyed is passed
             // over and replaced by a new build.
             if (node && !node->IsDestroying()) {
               node->SetActive(true);
               return;
             }
             // Built under the persistent node, which a scene swap never picks as the scene to
             // remove.
             ember::Node& root = templates.Instantiate("Platform/UpdateRequired", engine.Persistent());
             Localize(root, "panel/ribbon/title", "UpdateTitle");
             Localize(root, "panel/message", "UpdateMessage");
             Localize(root, "panel/btnGoStore", "UpdateButton");
             node = root;
           }});
  if (auto* store = dynamic_cast<ember::platform::SheetPurchaseStore*>(&services.Purchases())) {
    store->SetSheetMaker([&templates](ember::Node& parent) -> ember::platform::PurchaseSheet& {
      auto& sheet = Built<ember::platform::PurchaseSheet>(templates, "Platform/StoreSheet", parent);
      ember::Node& root = sheet.GetNode();
      Localize(root, "panel/ribbon/title", "PurchaseTitle");
      Localize(root, "panel/container/notice", "PurchaseNotice");
      Localize(root, "panel/container/btnPurchase", "PurchaseBuy");
      Localize(root, "panel/container/btnFail", "PurchaseFail");
      Localize(root, "panel/container/btnDefer", "PurchaseDefer");
      return sheet;
    });
  }
}

void InstallDesktopPlatform(ember::Engine& engine, ember::Templates& templates,
                            const std::filesystem::path& data_folder) {
  // The desktop services must be in place first, because InstallPlatformScreens sets its makers on
  // whichever services it finds at that moment.
  engine.Service<ember::platform::PlatformServices>().UseDesktop(data_folder);
  InstallPlatformScreens(engine, templates);
}

}  // namespace emberwall
