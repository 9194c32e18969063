// LocalizeStringEvent is a string-table text with format arguments ({0}, {1}...) that tells its listeners
// each time it is worked out again: on RefreshString(), on a language change, and when switched on. The
// authored `fallback` stands in for a missing table or key, so a screen reads right before the tables load.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace emberwall {

class LocalizeStringEvent : public ember::Component {
 public:
  std::string table;
  std::string key;
  std::string fallback;
  std::vector<std::string> arguments;
  ember::Event<const std::string&> OnUpdateString;

  void SetArguments(std::vector<std::string> values) { arguments = std::move(values); }
  // Works the text out and raises OnUpdateString with it.
  void RefreshString();
  // From now on, while `owner` lives, each text worked out is written into the Label on this node (nothing
  // when it has none): the way a screen shows a localised, formatted line in its own label.
  void ShowInOwnLabel(ember::Lifetime owner);
  // The text, with every {i} replaced by arguments[i]; a {i} past the arguments stays as written.
  static std::string Format(const std::string& text, const std::vector<std::string>& arguments);

 protected:
  void Awake() override;
  void OnEnable() override { RefreshString(); }

  DESCRIBE(LocalizeStringEvent, ember::Component, table, key, fallback, arguments)
};

}  // namespace emberwall
