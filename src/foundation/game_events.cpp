/*
 * Defines the accessors through which GameEvents fires and subscribers register, one shared event
 * behind each.
 */
#include "foundation/game_events.h"

namespace emberwall {

// The function-local static is built on the first call, so static initialisers elsewhere can
// already subscribe, and the language constructs it once even if threads race.
#define GAME_EVENT_SLOT(Name, Signal)       \
  SignalEvent<Signal>& GameEvents::Name() { \
    static SignalEvent<Signal> event;       \
    return event;                           \
  }

GAME_EVENT_SLOT(OnHeroUnlocked, HeroUnlockedSignal)
GAME_EVENT_SLOT(OnHeroUpgraded, HeroUpgradedSignal)
GAME_EVENT_SLOT(OnShowHeroNew, ShowHeroNewSignal)
GAME_EVENT_SLOT(OnNotify, NotifySignal)
GAME_EVENT_SLOT(OnArtifactUpdate, ArtifactUpdateSignal)
GAME_EVENT_SLOT(OnMarkFavorite, MarkFavoriteHeroSignal)
GAME_EVENT_SLOT(OnResourceConsumed, ResourceConsumedSignal)
GAME_EVENT_SLOT(OnCampaignChapterLost, CampaignChapterLostSignal)
GAME_EVENT_SLOT(OnCampaignChapterCompleted, CampaignChapterCompletedSignal)
GAME_EVENT_SLOT(OnRunBossesSlain, RunBossesSlainSignal)

#undef GAME_EVENT_SLOT

}  // namespace emberwall
