/*
 * Switches a lit and a dim node to opposite states, with On and Off both going through Show.
 */
#include "presentation/widgets/ui_pagination.h"

#include "engine/core/node.h"

namespace emberwall {

void UIPagination::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UIPagination::goOn>("goOn", /*optional=*/true));
  info.fields.push_back(MakeField<&UIPagination::goOff>("goOff", /*optional=*/true));
}

void UIPagination::Show(bool on) {
  // Either node may be missing; the other one still switches.
  if (ember::Node* lit = goOn.Get()) lit->SetActive(on);
  if (ember::Node* dim = goOff.Get()) dim->SetActive(!on);
}

void UIPagination::On() { Show(true); }
void UIPagination::Off() { Show(false); }

}  // namespace emberwall
