// The rules of the fortress-wall talent tree: two chains, minor talents paid in Gold and major talents paid
// in BloodStone, each learned one node at a time in id order once the player's level reaches the node.
// Learned nodes go to the save's FortressWallData, which the next run reads. The manager also answers the red
// dot of the home tab and the result screens, and keeps the height the tree's progress bar has reached.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "foundation/singleton.h"

namespace emberwall {

class FortressWallData;
class FortressWallGlobalDataConfig;
class UIMajorFortressWallNode;
class UIMinorFortressWallNode;
class UserProfileData;
struct FortressWallMajorNodeDataConfig;
struct FortressWallMinorNodeDataConfig;

class FortressWallManager : public Singleton<FortressWallManager> {
 public:
  // Raised with the widget whose node was just learned; the screens that show the tree follow them.
  static ember::Event<UIMinorFortressWallNode*>& OnClickLearnMinorNode();
  static ember::Event<UIMajorFortressWallNode*>& OnClickLearnMajorNode();

  void Init() override;
  // Makes the save section when it is missing and caches it with the profile; builds the chains once.
  void EnsureRuntimeData();
  void LoadAllConfigs();
  void EnsureConfigs();

  bool HasLearnableNode();
  bool HasLearnableMinorNode();
  bool HasLearnableMajorNode();
  // The level test alone; the chain is not examined.
  bool IsMinorNodeLearnable(const FortressWallMinorNodeDataConfig* config);
  bool IsMajorNodeLearnable(const FortressWallMajorNodeDataConfig* config);
  // The wallet holds a talent's price: Gold for a minor talent, Blood Stone for a major one.
  static bool CanAffordMinorNode(const FortressWallMinorNodeDataConfig* config);
  static bool CanAffordMajorNode(const FortressWallMajorNodeDataConfig* config);

  // Records, pays and saves the node the widget shows, then tells the screens. A node already learned is
  // ignored: nothing is paid twice.
  void LearnMinorFortressWallNode(UIMinorFortressWallNode* node);
  void LearnMajorFortressWallNode(UIMajorFortressWallNode* node);
  // The same without a widget; true when the node was learned now.
  bool LearnMinorNode(const FortressWallMinorNodeDataConfig* config);
  bool LearnMajorNode(const FortressWallMajorNodeDataConfig* config);

  void SetNewProgressHeight(float height);
  bool IsNewHeight(float height);

  // The chains in learning-table order: every group's minor nodes as listed, and each group's major node.
  const std::vector<const FortressWallMinorNodeDataConfig*>& MinorNodeConfigs() const;
  const std::vector<const FortressWallMajorNodeDataConfig*>& MajorNodeConfigs() const;

  DESCRIBE(FortressWallManager, ember::Component)

 private:
  std::optional<std::vector<const FortressWallMinorNodeDataConfig*>> _minorNodeConfigs;
  std::optional<std::vector<const FortressWallMajorNodeDataConfig*>> _majorNodeConfigs;
  const FortressWallGlobalDataConfig* loaded_from_ = nullptr;
  FortressWallData* _fortressData = nullptr;
  UserProfileData* _profileData = nullptr;
};

}  // namespace emberwall
