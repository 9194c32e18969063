/*
 * Keeps the wall's hit points: sets the starting maximum, takes hits, rescales the maximum and
 * shows the result on the sprites, bar and label. New values are written to currentWallHp, whose
 * subscription, made in OnInit, calls UpdateHp. A hit passes the IgnoresHits gate, then the
 * ability controller's multipliers, then LoseHp; feedback, number and sound follow, and Dead comes
 * last. OnInit has to run first, because it fills the base maximum, the sprite list and the height
 * of hits that the other methods read. The free functions at the end reach the wall through the
 * current level.
 */
#include "battle/wall/player_wall_controller.h"

#include <algorithm>
#include <cmath>

#include "battle/combat/damage_info.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/modes/blood_path_manager.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "battle/modifiers/player_wall_health_modifier_pipeline.h"
#include "battle/modifiers/player_wall_max_hp_modifier_pipeline.h"
#include "battle/modifiers/wall_damage_events.h"
#include "battle/run/in_game_fortress_wall_manager.h"
#include "battle/ui/canvas_floating_object.h"
#include "battle/wall/player_wall_ability_controller.h"
#include "battle/wall/player_wall_animation_controller.h"
#include "config/audio_global_data_config.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "config/game_play_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/sprite_global_data_config.h"
#include "config/table_enums.h"
#include "engine/async/cancellation.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_tutorial_data.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/ui_custom_text.h"
#include "presentation/widgets/image_progress.h"

namespace emberwall {

namespace {

void ShowSprite(ember::scene::SpriteRenderer& part, const std::string& sprite) {
  // "atlas:id", or an id of the places atlas.
  const std::size_t colon = sprite.find(':');
  if (colon == std::string::npos) {
    part.SetSprite("places", sprite);
  } else {
    part.SetSprite(sprite.substr(0, colon), sprite.substr(colon + 1));
  }
}

// The tolerance grows with the values: near 0.75 it is about 7.5e-7, enough for float rounding and
// no more. The floor of 1e-30 lets two zeros compare as equal, which a strict "less than 0" would
// refuse.
bool Approximately(float a, float b) {
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

// Both gameplay tutorials are done: the wall no longer shields a beginner at its last hit points.
bool TutorialsComplete() {
  UserDataManager* manager = UserDataManager::Find();
  UserData* data = manager ? manager->GetUserData() : nullptr;
  // Missing user or tutorial data counts as complete, so the beginner's shield needs data that
  // says the tutorial is unfinished.
  return !data || !data->TutorialData || data->TutorialData->IsCompletedGamePlayTutorial();
}

}  // namespace

void PlayerWallController::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&PlayerWallController::animationController>("animationController", true));
  info.fields.push_back(
      ember::detail::MakeField<&PlayerWallController::abilityController>("abilityController", true));
  info.fields.push_back(
      ember::detail::MakeField<&PlayerWallController::tfPreDefinedPoint>("tfPreDefinedPoint", true));
  info.fields.push_back(
      ember::detail::MakeField<&PlayerWallController::tfCenterPoint>("tfCenterPoint", true));
  info.fields.push_back(ember::detail::MakeField<&PlayerWallController::sprWall>("sprWall"));
  info.fields.push_back(ember::detail::MakeField<&PlayerWallController::goBarrier>("goBarrier", true));
  info.methods.push_back(EMBER_METHOD(PlayerWallController, TestDamage100));
  info.methods.push_back(EMBER_METHOD(PlayerWallController, TestHeal10Percent));
  info.methods.push_back(EMBER_METHOD(PlayerWallController, TestShield3Seconds));
}

void PlayerWallController::OnInit(EGamePlayMode mode) {
  // The parts' authored sprites are the whole wall until the mode gives its own.
  whole_sprites_.clear();
  // A missing part still gets an empty entry, so that whole_sprites_ keeps the same indices as
  // sprWall.
  for (const auto& part : sprWall) whole_sprites_.push_back(part ? part->atlas + ":" + part->sprite : "");
  crack_stage_ = 0;
  currentWallHp.Set(BigNumber());
  maxWallHp.Set(BigNumber());
  const GamePlayGlobalDataConfig* table = GlobalDataConfigLoader::Ins().GamePlayConfig();
  const InGameFortressWallManager* talents = InGameFortressWallManager::Find();
  // Only whole points of durability count: 12.9 adds 12 hit points to the base.
  const float durability =
      talents ? std::trunc(talents->GetMinorNodeValue(EMinorFortressWallNodeType::Durability)) : 0.0f;
  _baseMaxHp = (table ? table->basePlayerWallHp : BigNumber(1000)) + BigNumber(durability);
  maxWallHp.Set(_baseMaxHp);
  if (ember::Node* line = tfPreDefinedPoint.Get()) preDefinedY = line->WorldPosition().y;
  currentWallHp.Subscribe(*this, [this](const BigNumber&) { UpdateHp(); });

  // A reference that is already set wins over the component on this node. One of the two must
  // exist, since it is dereferenced at once.
  if (!abilityController) abilityController = GetNode().GetComponent<PlayerWallAbilityController>();
  PlayerWallAbilityController& abilities = *abilityController;
  // An increase of 20 gives a multiplier of 1.2. A value of 0 gives 1 and registers no entry.
  const float boost = 1 + artifactIncreasePercent / 100;
  if (!Approximately(boost, 1))
    abilities.ApplyWallDamageBoost(EWallBuffSource::Artifact, boost, PlayerWallAbilityController::kForever);
  // A reduction of 25 gives 0.75. From 100 upwards the result stays at 0 instead of turning
  // negative, and hits then come to nothing in TakeDamage.
  const float reduction = std::max(0.0f, 1 - artifactReductionPercent / 100);
  if (!Approximately(reduction, 1))
    abilities.ApplyWallDamageReduction(EWallDRSource::Artifact, reduction,
                                       PlayerWallAbilityController::kForever);

  // The wall is filled before the abilities are set up, because their hit-point watcher expects a
  // full wall and would otherwise see the zero set above.
  SetMaxHpAndFillFull(maxWallHp.Value());
  abilities.Setup(*this);
  SetupWallSprite(mode);
  if (ember::Node* barrier = goBarrier.Get()) barrier->SetActive(true);
}

void PlayerWallController::TestDamage100() { TakeDamage(DamageInfo(100, CenterPoint(), false)); }

void PlayerWallController::TestHeal10Percent() { abilityController->RestoreHpPercent(10); }

void PlayerWallController::TestShield3Seconds() {
  // The running number gives each shield its own source id, so a new one is a separate window
  // beside those still running.
  static int shields = 0;
  abilityController->GrantInvulnerability(3, "TestShield" + std::to_string(++shields));
}

void PlayerWallController::SetupWallSprite(EGamePlayMode mode) {
  if (sprWall.empty()) return;
  const SpriteGlobalDataConfig* sprites = GlobalDataConfigLoader::Ins().SpriteConfig();
  if (!sprites) return;
  const PlayerWallSpriteConfig& pair = sprites->GetPlayerWallSpriteByGameMode(mode);
  for (std::size_t i = 0; i < sprWall.size(); ++i) {
    ember::scene::SpriteRenderer* part = sprWall[i].Get();
    // The first and last parts are the outer ones; a wall of a single part counts as outer.
    const bool outer = i == 0 || i + 1 == sprWall.size();
    const std::string& sprite = outer ? pair.sprOuter : pair.sprInner;
    if (!part || sprite.empty()) continue;
    ShowSprite(*part, sprite);
    // Remembered so that ShowCracks puts back the mode's sprite, not the authored one, when the
    // wall is whole again. The index relies on OnInit having sized the list.
    whole_sprites_[i] = sprite;
  }
}

void PlayerWallController::ShowCracks(float ratio) {
  // The bounds belong to the worse stage: exactly 75 % already shows stage 1, 50 % stage 2 and 25
  // % stage 3.
  const int stage = ratio > 0.75f ? 0 : ratio > 0.5f ? 1 : ratio > 0.25f ? 2 : 3;
  // Without a maximum, Ratio gives 0, which would read as the worst stage, so the sprites are left
  // alone then.
  if (stage == crack_stage_ || maxWallHp.Value() <= BigNumber()) return;
  crack_stage_ = stage;
  for (std::size_t i = 0; i < sprWall.size(); ++i) {
    ember::scene::SpriteRenderer* part = sprWall[i].Get();
    if (!part) continue;
    const std::string* sprite = nullptr;
    if (stage > 0 && !crackedSprites.empty()) {
      // Stages count from 1 and the list from 0. With fewer sprites than stages the last one is
      // reused: two sprites serve stages 1, 2 and 3 as entries 0, 1 and 1.
      sprite =
          &crackedSprites[std::min<std::size_t>(static_cast<std::size_t>(stage), crackedSprites.size()) - 1];
    } else if (i < whole_sprites_.size()) {
      sprite = &whole_sprites_[i];
    }
    if (sprite && !sprite->empty()) ShowSprite(*part, *sprite);
  }
}

void PlayerWallController::SetMaxHp(BigNumber hp) {
  currentWallHp.Set(hp);
  maxWallHp.Set(hp);
  maxHp = hp;
  currentHp = hp;
}

void PlayerWallController::RaiseBaseMaxHpPercent(float percent) {
  // Changes only the base; the wall's maximum follows at the next recalculation from it. Raises
  // compound: 1000 raised twice by 10 percent becomes 1100, then 1210.
  _baseMaxHp = _baseMaxHp + _baseMaxHp * BigNumber(percent) / BigNumber(100);
}

// Starts from the base each time, so the multiplier is never applied on top of its own earlier
// result. With keepRatio, 400 of 1000 at a multiplier of 1.5 becomes 600 of 1500; without it, or
// with no maximum yet, the wall is filled.
void PlayerWallController::RecalculateMaxHpWithModifiers(bool keepRatio) {
  const float m = PlayerWallMaxHpModifierPipeline::CalculateFinalMultiplier();
  const BigNumber newMax = _baseMaxHp * BigNumber(m);
  const bool hasMax = maxWallHp.Value() > BigNumber();
  BigNumber current = keepRatio && hasMax ? newMax * BigNumber(Ratio()) : newMax;
  if (current < BigNumber()) current = BigNumber();
  if (current > newMax) current = newMax;
  // The maximum goes first, so that subscribers of currentWallHp work out their ratio against the
  // new one. Ratio() above had to be read before this line for the opposite reason.
  maxWallHp.Set(newMax);
  maxHp = newMax;
  currentHp = current;
  currentWallHp.Set(current);
  UpdateHp();
}

// Works from the base in whole numbers and does not include the multiplier of
// RecalculateMaxHpWithModifiers. Without a blood path the base is taken as it is.
void PlayerWallController::RecalculateMaxHp(bool fillFull, bool keepCurrentRatio) {
  BloodPathManager* path = BloodPathManager::Find();
  const int base = _baseMaxHp.ToInt();
  RecalculateFrom(BigNumber(path ? path->ApplyIntStat(EStatKey::FortressWall, base) : base), fillFull,
                  keepCurrentRatio);
}

void PlayerWallController::SetMaxHp(bool fillFull, bool keepCurrentRatio) {
  BloodPathManager* path = BloodPathManager::Find();
  // Unlike RecalculateMaxHp, this starts from the present maximum, so whatever raised it earlier
  // is carried into the new one.
  const int base = maxWallHp.Value().ToInt();
  RecalculateFrom(BigNumber(path ? path->ApplyIntStat(EStatKey::FortressWall, base) : base), fillFull,
                  keepCurrentRatio);
}

void PlayerWallController::RecalculateFrom(const BigNumber& newMax, bool fillFull, bool keepCurrentRatio) {
  // Taken before the maximum changes. Keeping the ratio wins over filling; with neither, the
  // current value stays, up to the new maximum. For 800 of 1000 and a new maximum of 500 the
  // results are 400 when keeping the ratio, 500 when filling, and 500 with neither.
  const float ratio = Ratio();
  BigNumber current = keepCurrentRatio ? newMax * BigNumber(ratio)
                      : fillFull       ? newMax
                                       : currentWallHp.Value();
  if (current > newMax) current = newMax;
  if (current < BigNumber()) current = BigNumber();
  maxWallHp.Set(newMax);
  maxHp = newMax;
  currentHp = current;
  currentWallHp.Set(current);
  UpdateHp();
}

const EnemyBasicStatGlobalDataConfig* PlayerWallController::StatGlobal() {
  return GlobalDataConfigLoader::Ins().EnemyStatConfig();
}

// Gives a usable type for any input: a null attacker, or one that is not an enemy, is Normal, and
// so is an enemy whose type is None in both its own row and the table.
EnemyType PlayerWallController::GetTypeEnemy(const ember::Object* attacker) {
  const auto* enemy = dynamic_cast<const EnemyControllerBase*>(attacker);
  if (!enemy) return EnemyType::Normal;
  // The enemy carries the table's row of its id from its spawn, so a hit needs no search of the table.
  const EnemyStatModifier* own = enemy->StatModifier();
  EnemyType type = own ? own->GetEnemyType() : EnemyType::None;
  if (type == EnemyType::None) {
    const EnemyBasicStatGlobalDataConfig* stats = StatGlobal();
    type = stats ? stats->GetEnemyType(enemy->Id()) : EnemyType::Normal;
  }
  return type == EnemyType::None ? EnemyType::Normal : type;
}

float PlayerWallController::Ratio() const {
  // Guards the division below; a wall without a maximum counts as empty.
  if (maxWallHp.Value() <= BigNumber()) return 0;
  return (currentWallHp.Value() / maxWallHp.Value()).ToFloat();
}

bool PlayerWallController::IsCurrentHpEqual(float percent) const {
  return Approximately(Ratio(), percent / 100);
}

BigNumber PlayerWallController::GetCurrentHpPercent() const {
  // An empty wall returns before the division, so a zero maximum does no harm while the current
  // value is also zero.
  if (currentWallHp.Value() <= BigNumber()) return BigNumber();
  BigNumber percent = currentWallHp.Value() / maxWallHp.Value() * BigNumber(100);
  return std::clamp(percent, BigNumber(), BigNumber(100));
}

// A fallen wall ignores further hits, so Dead runs once per fall and not again for each hit that
// lands afterwards.
bool PlayerWallController::IgnoresHits() const {
  return (abilityController && abilityController->IsInvulnerableNow()) || HasDead();
}

// Both factors apply together: 100 damage with a boost of 1.2 and a reduction of 0.75 becomes 90.
BigNumber PlayerWallController::Multiplied(BigNumber damage) const {
  if (!abilityController) return damage;
  return damage * BigNumber(abilityController->CachedWallMul()) *
         BigNumber(abilityController->CachedWallDRMul());
}

void PlayerWallController::LoseHp(const BigNumber& final_damage) {
  BigNumber left = currentWallHp.Value() - final_damage;
  if (left < BigNumber()) left = BigNumber();
  // Set before currentWallHp, so that subscribers already find both values in agreement.
  currentHp = left;
  currentWallHp.Set(left);
}

void PlayerWallController::TakeDamage(DamageInfo info) {
  if (IgnoresHits() || info.damage <= 0) return;
  const auto* enemy = dynamic_cast<const EnemyControllerBase*>(info.attacker.Get());
  if (enemy) {
    // Sent before the multipliers and health rules, so listeners get the raw damage of the hit,
    // and only for hits by an enemy.
    GamePlayEventBus::EmitWallDamaged(
        WallDamagedEvent{info.attacker, ember::Ref<PlayerWallController>(this), BigNumber(info.damage)});
  }
  BigNumber final_damage = Multiplied(BigNumber(info.damage));
  if (final_damage > BigNumber()) {
    // The run's wall-health rules change the hit that the wall then takes (a cap at a share of the current
    // hit points, say); a changed hit still carries at least 1, so that a capped wall can fall.
    info.damage = final_damage.ToFloat();
    info = PlayerWallHealthModifierPipeline::Modify(currentWallHp.Value(), info);
    final_damage = BigNumber(info.damage);
  }
  // The limit is 100 hit points, not a percentage. During the tutorial a hit of 500 on a wall with
  // 80 left costs 1. The user data is looked up only once the wall is this low.
  if (currentWallHp.Value() <= BigNumber(100) && !TutorialsComplete()) final_damage = BigNumber(1);
  if (final_damage <= BigNumber()) return;
  LoseHp(final_damage);
  const ember::Vec2 p = GetHitPosition(info);
  if (PlayerWallAnimationController* look = animationController.Get())
    look->PlayAnimationTakeHit(GetWallPart(p));
  enemyType = GetTypeEnemy(enemy);
  // Clamped before the cast, because converting a double outside the range of int is undefined
  // behaviour and a BigNumber can be far larger.
  const double whole = std::trunc(final_damage.ToDouble());
  info.ShowTextDamage(p, static_cast<int>(std::clamp(whole, -2147483648.0, 2147483647.0)), enemyType);
  PlayAudioTakeDamage();
  if (HasDead()) Dead();
}

// For damage without an attacker or hit point: it sends no event, skips the health rules and the
// tutorial limit, and is shown at the wall's centre.
void PlayerWallController::TakeDamage(BigNumber damage, bool isCritical) {
  if (IgnoresHits() || damage <= BigNumber()) return;
  const BigNumber final_damage = Multiplied(damage);
  if (final_damage <= BigNumber()) return;
  LoseHp(final_damage);
  const ember::Vec2 p{CenterPoint().x, preDefinedY};
  if (PlayerWallAnimationController* look = animationController.Get())
    look->PlayAnimationTakeHit(GetWallPart(p));
  if (UIManager* screens = UIManager::Find(); screens && screens->IsOpened<CanvasFloatingObject>())
    screens->GetUI<CanvasFloatingObject>()->ShowTextDamage(p, final_damage);
  PlayAudioTakeDamage();
  if (HasDead()) Dead();
}

ember::Vec2 PlayerWallController::GetHitPosition(const DamageInfo& info) const {
  // Only the x of the hit is kept; the height comes from the predefined line, so all effects line
  // up along the wall.
  return {info.hitPosition.x, preDefinedY};
}

ember::Vec2 PlayerWallController::CenterPoint() const {
  return tfCenterPoint ? tfCenterPoint->WorldPosition() : WorldPosition();
}

int PlayerWallController::GetWallPart(ember::Vec2 position) const {
  if (sprWall.empty()) return 0;
  for (std::size_t i = 0; i < sprWall.size(); ++i) {
    const ember::scene::SpriteRenderer* part = sprWall[i].Get();
    if (!part) continue;
    const float centre = part->GetNode().WorldPosition().x;
    // Both edges count as inside, so a point on the border of two parts goes to the one with the
    // lower index. A point outside every part falls to the middle one: index 2 of 5.
    if (position.x >= centre - partWidth / 2 && position.x <= centre + partWidth / 2)
      return static_cast<int>(i);
  }
  return static_cast<int>(sprWall.size() / 2);
}

ember::Vec2 PlayerWallController::GetRandomHitPosition(int& wallPartIndex) const {
  if (sprWall.empty()) {
    wallPartIndex = 0;
    return CenterPoint();
  }
  ember::Random& rng = ember::Engine::Current().Rng();
  wallPartIndex = rng.Range(0, static_cast<int>(sprWall.size()) - 1);
  const ember::scene::SpriteRenderer* part = sprWall[static_cast<std::size_t>(wallPartIndex)].Get();
  // The chosen index stays set even when its part is missing; only the position falls back to the
  // centre.
  if (!part) return CenterPoint();
  const float centre = part->GetNode().WorldPosition().x;
  return {rng.Range(centre - partWidth / 2, centre + partWidth / 2), preDefinedY};
}

void PlayerWallController::UpdateHp() {
  const float ratio = Ratio();
  ShowCracks(ratio);
  if (ImageProgress* bar = hpProgress.Get()) bar->UpdateByProgress(ratio);
  if (UICustomText* text = hpText.Get()) {
    AnimateHpText(ratio);
    text->SetText(currentWallHp.Value().ToString());
  }
}

void PlayerWallController::AnimateHpText(float ratio) {
  // The running pop is stopped and the scale put back to 1 first; otherwise quick hits would start
  // the next pop from a half-enlarged label.
  _hpTextTw.Kill();
  _targetColor = _lastHpRatio < ratio ? healColor : damageColor;
  _lastHpRatio = ratio;
  UICustomText* text = hpText.Get();
  if (!text) return;
  ember::Node& label = text->GetNode();
  label.SetScale({1, 1});
  ember::Sequence pop(label);
  pop.Append(ember::ScaleTo(label, {1.25f, 1.25f}, 0.15, ember::Ease::OutBack))
      .Append(ember::ScaleTo(label, {1, 1}, 0.15, ember::Ease::InOutSine));
  _hpTextTw = pop.AsTween();
  _hpTextTw.SetRealtime();
}

void PlayerWallController::PlayAudioTakeDamage() {
  if (!IsCurrentHpEqual(75) && !IsCurrentHpEqual(50) && !IsCurrentHpEqual(25)) return;
  if (AudioMixerManager* audio = AudioMixerManager::Find())
    audio->PlayAudioOneShot(EAudioType::WallTakeDamage);
}

void PlayerWallController::Dead() {
  ++falls_;
  // The level offers a revive or posts the failure.
  if (LevelManager* level = LevelManager::Find()) level->Lose();
}

PlayerWallController* CurrentLevelWall() {
  LevelManager* level = LevelManager::Find();
  return level ? level->playerWall.Get() : nullptr;
}

PlayerWallAbilityController* CurrentWallAbilities() {
  PlayerWallController* wall = CurrentLevelWall();
  return wall ? wall->abilityController.Get() : nullptr;
}

namespace {

// Belongs to the level; the heals themselves are the wall's, and stop with this wait.
ember::Task<void> RestoreWallHpWhileLevelLasts(ember::Ref<LevelManager> level,
                                               ember::Ref<PlayerWallAbilityController> wall,
                                               float percentPerSecond, int seconds) {
  // The guard is declared after the source, so it is destroyed first, while the source still
  // exists. As a local object it cancels on every way out, including when the coroutine is
  // destroyed while waiting, and that stops the heals too.
  ember::CancellationSource stop;
  struct StopOnExit {
    ember::CancellationSource& source;
    ~StopOnExit() { source.Cancel(); }
  } stop_on_exit{stop};
  if (PlayerWallAbilityController* abilities = wall.Get()) {
    co_await abilities->RestoreHpOverTime(percentPerSecond, seconds, stop.Token())
        .WithCancellation(stop.Token());
  }
}

}  // namespace

void RestoreCurrentWallHpOverTime(float percentPerSecond, int seconds) {
  LevelManager* level = LevelManager::Find();
  PlayerWallAbilityController* wall = CurrentWallAbilities();
  if (!level || !wall || seconds <= 0) return;
  // The task is not awaited, so the caller goes on at once. With 5 percent and 3 seconds the wall
  // gets three heals of 5 percent.
  RestoreWallHpWhileLevelLasts(level, wall, percentPerSecond, seconds);
}

}  // namespace emberwall
