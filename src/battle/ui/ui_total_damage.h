// One hero's row in a damage ranking: the hero's face, the damage dealt, a bar against the best, and a badge
// for the top three.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "foundation/big_number.h"

namespace ember::ui {
class Image;
class Label;
}  // namespace ember::ui

namespace emberwall {

class UITotalDamage final : public ember::Component {
 public:
  std::string heroId;
  BigNumber CurrentDamage;
  ember::Ref<ember::ui::Label> txtDamage, txtRank;
  ember::Ref<ember::ui::Image> imgFillDamageBar, imgFrameAvatar, imgRank;
  ember::Ref<ember::Node> goRank;
  std::vector<std::string> liSpriteRank;  // the badge of rank 1 first

  void Init(const std::string& id) { heroId = id; }
  void SetRank(int rank);
  void UpdateDamage(const BigNumber& damage, const BigNumber& maxDamage, const std::string& id);

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UITotalDamage, ember::Component, heroId, liSpriteRank)
};

}  // namespace emberwall
