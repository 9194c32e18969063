/*
 * Turns revive blessings into display text, draws them, and finds the price of the next revive.
 * Text goes from the localised template through the blessing's parameters, which fill its numbered
 * placeholders in the buff colour. Draws treat group 0 apart from the rest, so the order of the
 * groups carries meaning. The table rule at the end checks what these methods rely on.
 */
#include "config/in_game_revive_blessing_global_data_config.h"

#include <algorithm>
#include <stdexcept>

#include "config/blood_path_global_data_config.h"
#include "config/global_data_config_reader.h"
#include "config/table_text.h"
#include "config/value_text.h"
#include "foundation/extension_text.h"

namespace emberwall {

EMBER_TABLE(InGameReviveBlessingConfig, InGameReviveBlessingGlobalDataConfig,
            "InGameReviveBlessingGlobalDataConfig", OnFirstUse, 0)

std::string FloatValueBlessingParams::FormatDescription(const std::string& description) const {
  return FillValuePlaceholder(description, 0, FloatText(value), TableColorHex("cTextBuff"));
}

// Value i fills placeholder i, each pass working on the text the last one returned: values 5 and
// 10 go into placeholders 0 and 1.
std::string MultipleFloatValueBlessingParams::FormatDescription(const std::string& description) const {
  std::string text = description;
  std::string color = TableColorHex("cTextBuff");
  for (std::size_t i = 0; i < values.size(); ++i) {
    text = FillValuePlaceholder(text, static_cast<int>(i), FloatText(values[i]), color);
  }
  return text;
}

std::string RewardsBlessingParams::FormatDescription(const std::string& description) const {
  std::string text = description;
  std::string color = TableColorHex("cTextBuff");
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    // Each reward reads as its amount, a space and the rich-text tag of its resource.
    std::string value =
        rewards[i].GetAmount().ToString() + " " + std::string(ToRichTextTag(rewards[i].GetResourceType()));
    text = FillValuePlaceholder(text, static_cast<int>(i), value, color);
  }
  return text;
}

// The template is looked up by the blessing's id; the row's own description field is not read
// here.
std::string InGameReviveBlessingDataConfig::GetFormatDescription() const {
  return GetFormatDescription(TableText("ReviveDescription", DescriptionKey()));
}

std::string InGameReviveBlessingDataConfig::GetFormatDescription(const std::string& text) const {
  // A blessing without parameters shows its text as it stands, placeholders included.
  return parameters ? parameters->FormatDescription(text) : text;
}

InGameReviveBlessingDataConfig InGameReviveBlessingGlobalDataConfig::GetRandomHealing() const {
  // front() on an empty vector is undefined, so a table without groups throws instead.
  if (reviveBlessingConfigGroups.empty()) throw std::out_of_range("the revive table has no healing group");
  return reviveBlessingConfigGroups.front().ingameReviveBlessingGroup.GetRandomItem();
}

std::vector<const InGameReviveBlessingDataConfigGroup*>
InGameReviveBlessingGlobalDataConfig::GetRandomExceptHealing(int count) const {
  std::vector<const InGameReviveBlessingDataConfigGroup*> groups;
  // With no groups, size() - 1 would wrap to a huge unsigned number; with one, only healing exists
  // and nothing is left to offer.
  if (reviveBlessingConfigGroups.size() < 2) return groups;
  for (std::size_t i : RandomUniqueIndexes(reviveBlessingConfigGroups.size() - 1, count)) {
    // The indexes count from the first group after healing, hence the + 1: with 4 groups, 0 to 2
    // become groups 1 to 3. The pointers refer into this table's vector and hold only while it is
    // unchanged.
    groups.push_back(&reviveBlessingConfigGroups[i + 1]);
  }
  return groups;
}

std::optional<ReviveOption> InGameReviveBlessingGlobalDataConfig::TryGetReviveOption(int revive_count) const {
  // A negative count must stop here, as the cast to size_t below would turn it into a huge index.
  if (revive_count < 0 || revive_count >= static_cast<int>(reviveBlessingOptions.size())) return std::nullopt;
  std::vector<ReviveOption> options;
  for (const auto& option : reviveBlessingOptions) {
    if (option) options.push_back(*option);
  }
  // The index field sets the order, not the place in the list: rows with indexes 2, 0, 1 make the
  // second row the first revive. Equal indexes keep their list order.
  std::stable_sort(options.begin(), options.end(),
                   [](const auto& a, const auto& b) { return a.index < b.index; });
  // Empty entries were dropped above, so the limit is tested again: three entries with one empty
  // leave two prices, and revive 2 has none.
  if (revive_count >= static_cast<int>(options.size())) return std::nullopt;
  return options[static_cast<std::size_t>(revive_count)];
}

// Group 0 heals, every group can draw, and every revive has a price.
TABLE_RULE(RevivesHaveHealingAndPrices) {
  const auto* revive =
      tables.Get<InGameReviveBlessingGlobalDataConfig>("InGameReviveBlessingGlobalDataConfig");
  if (!revive) return;
  const char* file = "InGameReviveBlessingGlobalDataConfig.json";
  if (revive->reviveBlessingConfigGroups.empty())
    report.Problem(file, "reviveBlessingConfigGroups", "group 0 heals");
  for (std::size_t g = 0; g < revive->reviveBlessingConfigGroups.size(); ++g) {
    const auto& group = revive->reviveBlessingConfigGroups[g].ingameReviveBlessingGroup;
    std::string place = "reviveBlessingConfigGroups[" + std::to_string(g) + "]";
    if (group.Total() <= 0) report.Problem(file, place, "a group needs weights above 0");
    for (const auto& entry : group.probabilityValues) {
      tables.RequireText(report, file, place, "ReviveDescription", entry.objectValue.DescriptionKey());
      if (!entry.objectValue.parameters) report.Problem(file, place, "a blessing names its parameters");
    }
  }
  for (std::size_t i = 0; i < revive->reviveBlessingOptions.size(); ++i) {
    const auto& option = revive->reviveBlessingOptions[i];
    // The null test comes first because the rest reads through the option. An ad is exempt from
    // the amount test, since its value is not a price.
    if (!option || option->resourceType == EResourceType::None ||
        (option->resourceType != EResourceType::Ads && option->value <= 0)) {
      report.Problem(file, "reviveBlessingOptions[" + std::to_string(i) + "]",
                     "a revive costs an ad or an amount above 0 of a resource");
    }
  }
}

}  // namespace emberwall
