/*
 * Looks the text up by table and key, fills in the arguments and hands the result to the
 * listeners; the label is just one such listener.
 */
#include "presentation/widgets/localize_string_event.h"

#include "engine/core/node.h"
#include "engine/ui/label.h"
#include "foundation/localization.h"
#include "foundation/text_arguments.h"

namespace emberwall {

void LocalizeStringEvent::Awake() {
  LocalizeManager::OnLanguageChanged().Add(ember::Lifetime(*this), [this](ELanguage) { RefreshString(); });
}

std::string LocalizeStringEvent::Format(const std::string& text, const std::vector<std::string>& arguments) {
  return FillArguments(text, arguments);
}

void LocalizeStringEvent::ShowInOwnLabel(ember::Lifetime owner) {
  ember::Ref<ember::ui::Label> label(GetNode().GetComponent<ember::ui::Label>());
  // The listener outlives this call, so it holds the label by Ref and checks it for each text.
  OnUpdateString.Add(owner, [label](const std::string& value) {
    if (ember::ui::Label* shown = label.Get()) shown->SetText(value);
  });
}

void LocalizeStringEvent::RefreshString() {
  OnUpdateString(FillArguments(ExtensionLocalization::GetString(table, key, fallback), arguments));
}

}  // namespace emberwall
