// A wave profile before it starts (count, countdown, modifiers): every provider in ascending priority may
// change the spawn entry. The blood-path and tower spawners run it once per profile.
#pragma once

#include <memory>

namespace emberwall {

struct EnemyPoolData;

class IEnemyWaveProfileModifierProvider {
 public:
  virtual ~IEnemyWaveProfileModifierProvider() = default;
  virtual int Priority() const = 0;
  virtual void Modify(EnemyPoolData& pool_data) = 0;
};

class EnemyWaveProfileModifierPipeline {
 public:
  static void Register(std::shared_ptr<IEnemyWaveProfileModifierProvider> provider);
  static bool Unregister(const IEnemyWaveProfileModifierProvider* provider);
  static void Modify(EnemyPoolData& pool_data);
  static std::size_t Count();
};

}  // namespace emberwall
