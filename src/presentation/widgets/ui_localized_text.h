// UILocalizedText puts a string-table text into the label on its node: by table and key, in the selected
// language, again whenever the language changes. The label's authored text is the fallback, so a screen
// reads right before the tables are loaded and a missing key never shows as a raw key.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/label.h"

namespace emberwall {

class UILocalizedText : public ember::Component {
 public:
  std::string table;
  std::string key;

  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  std::string fallback_;
  bool fallback_taken_ = false;

  DESCRIBE(UILocalizedText, ember::Component, table, key)
};

}  // namespace emberwall
