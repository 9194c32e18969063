// The picture of one lightning bolt: a rig whose "unit" bone is pinned to the bolt's source and whose
// "target" bone is pinned to the enemy struck, after every pose, whatever the clip does. The "bolt" bone
// between them is turned and stretched to span the two, so one drawing serves every length.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ember::anim {
class Skeleton;
}

namespace emberwall {

class LightningChainRig final : public ember::Component {
 public:
  ember::Ref<ember::anim::Skeleton> skeletonAnimation;  // optional: the node's own when unset
  std::string unitBoneName = "unit";
  std::string targetBoneName = "target";
  std::string boltBoneName = "bolt";
  float boltLength = 256;           // pixels the bolt part is drawn long, along +x from its pivot
  ember::Ref<ember::Node> tfStart;  // the marker on the source
  ember::Ref<ember::Node> tfEnd;    // the marker on the target

  // Shows the bolt and plays "hit" once.
  void Active();
  void Disable();
  // The rig's bones of that role, -1 when it has none.
  int UnitBone() const { return _unitBone; }
  int TargetBone() const { return _targetBone; }

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The bones by name, once the skeleton has its rig.
  void FindBones();
  void OnPosed(ember::anim::Skeleton& skeleton);
  void Pin(ember::anim::Skeleton& skeleton, int bone, const ember::Node* marker);
  void Stretch(ember::anim::Skeleton& skeleton);

  int _unitBone = -1;
  int _targetBone = -1;
  int _boltBone = -1;
  bool bones_found_ = false;
  bool listening_ = false;

  DESCRIBE(LightningChainRig, ember::Component, unitBoneName, targetBoneName, boltBoneName, boltLength)
};

}  // namespace emberwall
