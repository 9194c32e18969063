#include "presentation/screens/canvas_resource_info.h"

#include "config/global_data_config_loader.h"
#include "config/resource_global_data_config.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/shown_resource.h"

namespace emberwall {
namespace {

void OpenBeside(EResourceType type, ember::Node& beside) {
  UIManager* screens = UIManager::Find();
  const ember::ui::Rect* source = beside.GetComponent<ember::ui::Rect>();
  if (!screens || !source) return;
  if (CanvasResourceInfo* info = screens->OpenUI<CanvasResourceInfo>()) info->ShowResourceInfo(type, *source);
}

// Resource cells open this bubble from the moment the program starts.
[[maybe_unused]] const bool kOpensResourceTooltips = (ResourceTooltip::SetOpener(&OpenBeside), true);

}  // namespace

void CanvasResourceInfo::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&CanvasResourceInfo::rectTfContent>("rectTfContent", /*optional=*/true));
}

void CanvasResourceInfo::ShowResourceInfo(EResourceType type, const ember::ui::Rect& sourceRect) {
  const auto& table = GlobalDataConfigLoader::Instance<ResourceGlobalDataConfig>("ResourceGlobalDataConfig");
  // The texts are the type's own; the row, or the default row for a type without one, gives the colour.
  ResourceInfoDataConfig shown = table.GetResourceInfoDataConfig(type);
  shown.type = type;
  if (ember::ui::Label* name = txtResourceName.Get()) {
    name->SetText(shown.GetName());
    name->color = shown.cColor;
  }
  if (ember::ui::Label* description = txtResourceDesc.Get()) description->SetText(shown.GetDescription());
  SetPosition(sourceRect);
}

void CanvasResourceInfo::SetPosition(const ember::ui::Rect& sourceRect) {
  PinBubbleTo(rectTfContent.Get(), sourceRect, _offset);
}

}  // namespace emberwall
