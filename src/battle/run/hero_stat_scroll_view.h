// The damage ranking of the pause screen: one row per hero id, highest damage first, each with its rank,
// the hero's name, its total and a bar measured against the largest total. The bars count up once each
// time the ranking is opened: the screen bumps the shared epoch, and a row animates when it shows its
// content under an epoch it has not animated for yet.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_list.h"
#include "foundation/big_number.h"

namespace emberwall {

class HeroStatItemData {
 public:
  HeroStatItemData(std::string heroId, BigNumber damage, int rank)
      : heroId_(std::move(heroId)), damage_(damage), rank_(rank) {}
  const std::string& HeroId() const { return heroId_; }
  const BigNumber& Damage() const { return damage_; }
  int Rank() const { return rank_; }

 private:
  std::string heroId_;
  BigNumber damage_;
  int rank_;
};

// What every row of the ranking shares.
struct HeroStatScrollContext {
  std::function<void(int index)> OnCellClicked;
  int SelectedIndex = -1;
  BigNumber MaxDamage;
};

class UIHeroStatCell final : public ember::Component {
 public:
  static constexpr float kCountUpSeconds = 0.25f;

  ember::Ref<ember::ui::Label> txtRank;
  ember::Ref<ember::ui::Label> txtName;
  ember::Ref<ember::ui::Label> txtDamage;
  ember::Ref<ember::ui::Image> imgBar;  // filled by damage / the largest damage
  ember::Ref<ember::Node> goSelected;

  // A new opening of the ranking: every row counts up once more.
  static void BumpAnimEpoch() { ++epoch_; }
  void UpdateContent(const HeroStatItemData& item, const HeroStatScrollContext& context, int index);

 private:
  void ShowValues(double damage, float fill) const;

  static inline int epoch_ = 0;
  int animatedEpoch_ = -1;

 public:
  DESCRIBE(UIHeroStatCell, ember::Component, txtRank, txtName, txtDamage, imgBar, goSelected)
};

class HeroStatScrollView final : public ember::Component {
 public:
  ember::Ref<ember::ui::RecyclingList> list;

  HeroStatScrollContext& ContextData() { return context_; }
  void UpdateData(std::vector<HeroStatItemData> items);
  // Selects the index, then scrolls over `duration` seconds so that its row sits in the middle.
  void ScrollTo(int index, float duration, ember::Ease ease);
  const std::vector<HeroStatItemData>& Items() const { return items_; }

 private:
  HeroStatScrollContext context_;
  std::vector<HeroStatItemData> items_;

 public:
  DESCRIBE(HeroStatScrollView, ember::Component, list)
};

}  // namespace emberwall
