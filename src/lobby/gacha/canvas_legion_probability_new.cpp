/*
 * Fills the recruit's rate lines from the recruit table. The canvas pairs table rows with its line
 * widgets by position once, in OnInit; each line keeps a copy of its row and rewrites its texts
 * from it whenever it is enabled.
 */
#include "lobby/gacha/canvas_legion_probability_new.h"

#include <fmt/format.h>

#include "config/color_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "foundation/extension_text.h"
#include "foundation/localization.h"

namespace emberwall {
namespace {

const RecruitRewardConfig* RecruitTable() {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  return tables ? tables->RecruitRewardConfig() : nullptr;
}

}  // namespace

// The colour tag stays open, so it colours whatever text is appended. Without a colour config the
// tier is written in white.
std::string UILegionProbabilityNew::KindText(HeroTier tier) {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const ColorGlobalDataConfig* colours = tables ? tables->ColorConfig() : nullptr;
  std::string hex = colours ? HexColor(colours->GetColorByHeroTier(tier)) : "FFFFFF";
  return "<color=#" + hex + ">" +
         ExtensionLocalization::GetEnumString("HeroTier", tier, ember::EnumName(tier));
}

std::string UILegionProbabilityNew::RateText(const RecruitRewardConfig& table, const RecruitReward& entry) {
  return fmt::format("{:.2f}%", table.RatePercent(entry));
}

void UILegionProbabilityNew::Setup(const RecruitReward* entry) {
  if (!entry) return;
  // Kept by value so that OnEnable can write the line again without the table's row; OnEnable
  // passes this very member, which makes the assignment a harmless copy onto itself.
  recruitReward = *entry;
  has_entry_ = true;
  if (txtKind) txtKind->SetText(KindText(entry->heroTier));
  const RecruitRewardConfig* table = RecruitTable();
  if (txtRate && table) txtRate->SetText(RateText(*table, *entry));
}

void UILegionProbabilityNew::OnEnable() {
  ember::Component::OnEnable();
  // Before the first Setup there is no row to show, so the line is left alone.
  if (has_entry_) Setup(&recruitReward);
}

void CanvasLegionProbabilityNew::OnInit() {
  UICanvas::OnInit();
  for (const auto& button : {btnClose, btnSubClose}) {
    if (button) button->onClick.Add(ember::Lifetime(*this), [this] { CloseDirectly(); });
  }
  const RecruitRewardConfig* table = RecruitTable();
  if (!table) return;
  // The shorter list sets the limit: rows beyond the last widget are not shown, and widgets beyond
  // the last row keep their text.
  std::size_t count = std::min(table->recruitRewards.size(), legionProbabilities.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (legionProbabilities[i]) legionProbabilities[i]->Setup(&table->recruitRewards[i]);
  }
}

}  // namespace emberwall
