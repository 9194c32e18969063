// One blessing of the revive offer, with its spin-and-reveal, and the blessing's description line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "presentation/cached_behaviour.h"

namespace ember::ui {
class Image;
class Label;
}  // namespace ember::ui

namespace emberwall {

struct InGameReviveBlessingDataConfig;
class UtilityFeedback;

// A slot of the offer: it spins through every blessing's icon, then lands on its own with a flourish.
class UIRevive : public CachedBehaviour {
 public:
  ember::Ref<ember::Node> tfRoot;  // optional
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<UtilityFeedback> spinAnim, resultAnim;  // spinAnim calls RandomiseIcon while it plays
  ember::Ref<ember::Node> goAnim;                    // optional: the reveal effect

  // Keeps the blessing and the table's icons, and hides the reveal effect.
  void Setup(const InGameReviveBlessingDataConfig& config);
  void PlayAnimSpin();
  // One icon of the table's, drawn at random: the spinning look.
  void RandomiseIcon();
  // Stops the spin and lands on the blessing's own icon.
  void PlayAnimResult();
  void PlayAnimFx();

  const InGameReviveBlessingDataConfig* Config() const { return _config.get(); }

 private:
  void ShowIcon(const std::string& sprite);

  std::shared_ptr<const InGameReviveBlessingDataConfig> _config;
  std::vector<std::string> _allIcons;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIRevive, CachedBehaviour)
};

// A line under the slots: the blessing's icon and what it does, hidden until its feedback brings it in.
class UIReviveDescription : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Image> imgIcon;  // optional
  ember::Ref<ember::ui::Label> txtDesc;
  ember::Ref<ember::Node> root;
  ember::Ref<UtilityFeedback> feedback;  // shows root

  void Setup(const InGameReviveBlessingDataConfig& config);
  void PlayAnim();

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIReviveDescription, CachedBehaviour)
};

}  // namespace emberwall
