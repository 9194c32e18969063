// The names of the enemy ability frame: the phases an ability plays through, the keys of its parameter block
// and of its area's shape block. Hero abilities use only the ability kind (a table enum).
#pragma once

#include "config/table_enums.h"
#include "engine/core/type_info.h"
#include "foundation/enum_table.h"

namespace emberwall {

EMBER_ENUM(AbilityPlayState, None = 0, Windup = 1, Channel = 2, Recover = 3)

// Keys of an ability's parameters. 16 is not used; DMG and ATK_SPD are spelt so in the ability table.
EMBER_ENUM(AbilityParam, CastTime = 0, Duration = 1, RecoverTime = 2, DamagePercent = 3, Cooldown = 4,
           Range = 5, ProjectileSpeed = 6, ProjectileLifeTime = 7, ProjectileHeight = 8, PerHit = 9,
           RecoveryHpMax = 10, ProjectileCount = 11, ProjectileDelayTime = 12, ProjectileAngleDeg = 13,
           ChanceActive = 14, DotDmgPercent = 15, TickInterval = 17, SummonCount = 18, BuffPercent = 19,
           DashDistance = 20, DashTime = 21, DotDuration = 22, BuffDuration = 23, IndexCount = 24,
           HealTime = 25, MoveSpeed = 26, RangeIncrease = 27, DMG = 28, ATK_SPD = 29, Armor = 30,
           ShotCount = 31, CommonBuffPercent = 32, EliteBuffPercent = 33, BossBuffPercent = 34,
           ChannelingDuration = 35, DebuffDuration = 36, MissAttackPercent = 37, WarningDuration = 38,
           HpPercentage = 39)

EMBER_ENUM(ShapeKind, None = 0, Circle = 1, Rect = 2, Ellipse = 3, Cone = 4)
EMBER_ENUM(ShapeParam, Radius = 0, Width = 1, Height = 2, AngleDeg = 3)

}  // namespace emberwall
