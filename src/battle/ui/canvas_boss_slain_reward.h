// The boss-slain reward screen: a choice of heroes offered after a boss falls.
#pragma once

namespace emberwall {

// TODO(boss-reward-screen): the reward choice; a revive blessing opens it with the level's boss count.
class CanvasBossSlainReward {
 public:
  static CanvasBossSlainReward* Open() { return nullptr; }
  void SetupBossReward(int bossCount) {}
};

}  // namespace emberwall
