/*
 * Fills the panel that introduces an enemy, taking its text from the codex and its portrait from
 * the sprite configuration. Showing an enemy stores its id, looks up the codex entry and checks
 * the references before anything on screen changes, so a failed call plays no feedback.
 */
#include "battle/waves/canvas_new_enemy.h"

#include "battle/flow/run_popups.h"
#include "config/enemy_codex_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/sprite_global_data_config.h"
#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/ui/canvas.h"

namespace emberwall {

void CanvasNewEnemy::DescribeMore(ember::TypeInfo& info) {
  // Registered by hand so that the field can be marked optional; the code checks it for null
  // before each use.
  info.fields.push_back(
      ember::detail::MakeField<&CanvasNewEnemy::feedbackShow>("feedbackShow", /*optional=*/true));
}

void CanvasNewEnemy::Update() {
  // Only the alpha changes while a run popup is open, so the node stays active and the panel
  // returns when the popup closes.
  if (auto* group = GetNode().GetComponent<ember::ui::CanvasGroup>()) group->alpha = IsRunPopupOpen() ? 0 : 1;
}

void CanvasNewEnemy::ReloadData() {
  GlobalDataConfigLoader* loader = GlobalDataConfigLoader::Find();
  const EnemyCodexGlobalDataConfig* codex = loader ? loader->EnemyCodexConfig() : nullptr;
  // Becomes null when the loader, the codex or the entry is lacking, so an earlier enemy's data is
  // not shown for a new id.
  codexDataConfig = codex ? codex->GetEnemyCodexDataConfig(id) : nullptr;
}

bool CanvasNewEnemy::ShowEnemyInfo(const std::string& enemyId) {
  if (enemyId.empty()) {
    ember::LogWarning("CanvasNewEnemy: enemyId is null or empty.");
    return false;
  }
  id = enemyId;
  ReloadData();
  if (!codexDataConfig) {
    ember::LogWarning("CanvasNewEnemy: missing enemy codex config for id '" + id + "'.");
    return false;
  }
  if (!imgAvatar || !txtDescription) {
    ember::LogWarning("CanvasNewEnemy: UI references are not assigned.");
    return false;
  }
  if (feedbackShow) feedbackShow->Play();
  GlobalDataConfigLoader* loader = GlobalDataConfigLoader::Find();
  const SpriteGlobalDataConfig* sprites = loader ? loader->SpriteConfig() : nullptr;
  imgAvatar->sprite = sprites ? sprites->GetEnemyAvatarById(id) : std::string();
  // A kind without a portrait leaves the frame's dark backing, not a white square.
  imgAvatar->GetNode().SetActive(!imgAvatar->sprite.empty());
  txtDescription->SetText(codexDataConfig->GetDescription());
  return true;
}

void CanvasNewEnemy::StopFeedback() {
  if (feedbackShow) feedbackShow->Stop();
}

}  // namespace emberwall
