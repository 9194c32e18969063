// What the result screens' shortcuts into the lobby mark with a red dot: something new to recruit, an
// artifact to upgrade (or a chest key to spend), a wall talent to learn. The lobby provides the answers;
// without it nothing is marked.
#pragma once

#include "foundation/provided.h"
#include "presentation/widgets/ui_notification.h"

namespace emberwall {

struct LobbyShortcutDots {
  bool recruitNew = false;
  ENotificationType artifact = ENotificationType::None;  // Upgrade, New (a key for the chest) or None
  bool fortressLearnable = false;
};

struct LobbyShortcutDotsTag;
using ReadLobbyShortcutDots = Provided<LobbyShortcutDotsTag, LobbyShortcutDots>;

}  // namespace emberwall
