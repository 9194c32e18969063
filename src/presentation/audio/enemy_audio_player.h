// An enemy's own sound source: an independent player that knows the enemy it belongs to.
#pragma once

#include <string>
#include <string_view>

#include "presentation/audio/independent_audio_player.h"

namespace emberwall {

class EnemyAudioPlayer final : public IndependentAudioPlayer {
 public:
  void Setup(std::string_view ownerId) { owner_id_ = std::string(ownerId); }
  const std::string& OwnerId() const { return owner_id_; }

 private:
  std::string owner_id_;

  DESCRIBE(EnemyAudioPlayer, IndependentAudioPlayer)
};

}  // namespace emberwall
