/*
 * Shows whether a Mythic hero is the player's favourite and lets a tap make it so. Setup compares
 * the hero with the id in the legion data, and MarkFavorite changes that id, announces it, saves
 * and switches the marks.
 */
#include "lobby/legion/ui_mark_favorite.h"

#include "foundation/game_events.h"
#include "player/legion_queries.h"
#include "player/user_data_manager.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

void UIMarkFavorite::Start() {
  CachedBehaviour::Start();
  if (btnMarkFavorite && !bound_) {
    bound_ = true;
    btnMarkFavorite->onClick.Add(ember::Lifetime(*this), [this] { MarkFavorite(); });
  }
}

void UIMarkFavorite::Setup(const std::string& hero_id) {
  _heroId = hero_id;
  UserLegionData* legion = PlayerLegion();
  // An empty hero id must not match an empty favourite, so it shows as off.
  UpdateData(legion && !hero_id.empty() && legion->favoriteMythicHeroId == hero_id);
}

void UIMarkFavorite::UpdateData(bool is_favorite) {
  if (goFavoriteOn) goFavoriteOn->SetActive(is_favorite);
  if (goFavoriteOff) goFavoriteOff->SetActive(!is_favorite);
}

bool UIMarkFavorite::MarkFavorite() {
  UserLegionData* legion = PlayerLegion();
  if (!legion || _heroId.empty() || legion->favoriteMythicHeroId == _heroId) return false;
  // Ownership is checked before anything is written, so a refused tap changes and saves nothing.
  if (!legion->HasAnyHeroMythic(_heroId)) return false;
  legion->SetFavoriteMythic(_heroId);
  GameEvents::Fire(MarkFavoriteHeroSignal(_heroId));
  if (UserDataManager* manager = UserDataManager::Find()) manager->SaveUserData("MarkFavorite");
  UpdateData(true);
  return true;
}

}  // namespace emberwall
