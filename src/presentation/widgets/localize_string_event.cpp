#include "presentation/widgets/localize_string_event.h"

#include "engine/core/node.h"
#include "engine/ui/label.h"
#include "foundation/localization.h"

namespace emberwall {

void LocalizeStringEvent::Awake() {
  LocalizeManager::OnLanguageChanged().Add(ember::Lifetime(*this), [this](ELanguage) { RefreshString(); });
}

std::string LocalizeStringEvent::Format(const std::string& text, const std::vector<std::string>& arguments) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      const std::size_t close = text.find('}', i + 1);
      if (close != std::string::npos && close > i + 1 && close - i <= 4) {
        std::size_t index = 0;
        bool digits = true;
        for (std::size_t j = i + 1; j < close; ++j) {
          if (text[j] < '0' || text[j] > '9') digits = false;
          index = index * 10 + static_cast<std::size_t>(text[j] - '0');
        }
        if (digits && index < arguments.size()) {
          out += arguments[index];
          i = close;
          continue;
        }
      }
    }
    out += text[i];
  }
  return out;
}

void LocalizeStringEvent::ShowInOwnLabel(ember::Lifetime owner) {
  ember::Ref<ember::ui::Label> label(GetNode().GetComponent<ember::ui::Label>());
  OnUpdateString.Add(owner, [label](const std::string& value) {
    if (ember::ui::Label* shown = label.Get()) shown->SetText(value);
  });
}

void LocalizeStringEvent::RefreshString() {
  OnUpdateString(Format(ExtensionLocalization::GetString(table, key, fallback), arguments));
}

}  // namespace emberwall
