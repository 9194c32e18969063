// Zues, a raid boss of lightning: a storm giant in a thundercloud mantle who strides in at the far end of the
// field and never walks. His blows on the wall sometimes set lightning orbs circling round him that then
// fly at the wall, he strikes board cells with lightning that stuns their heroes, once badly hurt he bursts
// into his storm form (skin "zues2") with far more orbs and strikes, and when his rage is full his storm
// stuns the whole board and hits the wall (abilities/zues_abilities.h). He never rages.
//
// His entrance is the elder tree's: the spawn clip's "hit" events shake the camera and roar until it ends.
#pragma once

#include "battle/enemies/big_boss_elder_tree.h"

namespace emberwall {

class BossZues : public BigBossElderTree {
 public:
  DESCRIBE(BossZues, BigBossElderTree)
};

}  // namespace emberwall
