/*
 * Rolls a random reward bundle for each grave in a row, picks one grave by chance and plays the
 * coroutines that show the pick. Summon settles the result at once and returns it, while DrawAsync
 * fills the graves and SpinAsync runs the light, opens the chosen grave and sends its rewards off.
 * OnceMore reuses the bundles Summon left and goes straight to SpinAsync. The waits of a spin
 * share one cancellation source, and _skipRequested tells them whether a cancel means hurry on or
 * stop. Each grave has its own source for its reward flights.
 */
#include "lobby/gacha/recruit_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/hero_rig_global_data_config.h"
#include "config/recruit_reward_table.h"
#include "config/sprite_tier_hero_config.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "player/user_data.h"
#include "player/user_legion_data.h"
#include "player/user_resource.h"
#include "presentation/widgets/shown_resource.h"

namespace emberwall {

namespace {

// How long one reward takes to fly between the draw's start, a slot and the player.
constexpr double kFlySeconds = 0.3;

// A piece takes its hero's tier. A piece whose hero has no row falls through to the last line and
// gets the Legend shadow, like any resource other than DevilStone.
HeroTier ShadowTierOf(const GameResource& resource) {
  if (const auto* piece = dynamic_cast<const GameResourceHeroPiece*>(&resource)) {
    const HeroBasicStatGlobalDataConfig* heroes = GlobalDataConfigLoader::Ins().HeroStatConfig();
    const HeroBasicStatDataConfig* row = heroes ? heroes->GetBasicStatById(piece->HeroId.Value()) : nullptr;
    if (row) return row->tier;
  }
  return resource.GetResourceType() == EResourceType::DevilStone ? HeroTier::Mythic : HeroTier::Legend;
}

}  // namespace

ember::Task<bool> DelayUnlessCancelled(ember::Node& owner, double seconds, ember::CancellationToken token) {
  const double end = ember::Engine::Current().Time().time + seconds;
  co_await ember::WaitUntil(
      [token, end] { return token.IsCancelled() || ember::Engine::Current().Time().time >= end; });
  // The token decides the result, not the clock: a cancel that lands in the same frame as the
  // deadline still gives false.
  co_return !token.IsCancelled();
}

GameResourcePtr RollOne(const RecruitRewardTable& table, const HeroBasicStatGlobalDataConfig& heroes) {
  if (table.entries.empty()) return nullptr;
  float total = 0;
  for (const RecruitRewardEntry& entry : table.entries) total += std::max(0.0f, entry.rate);
  const float r = ember::Engine::Current().Rng().Range(0.0f, total);
  // The last entry is the fallback, in case rounding leaves the running sum just short of r.
  const RecruitRewardEntry* taken = &table.entries.back();
  float sum = 0;
  for (const RecruitRewardEntry& entry : table.entries) {
    sum += std::max(0.0f, entry.rate);
    // The entry whose share of the running sum covers r wins. With rates 50, 30 and 20 and r = 65,
    // the sums go 50, 80, and the second entry is taken.
    if (r <= sum) {
      taken = &entry;
      break;
    }
  }
  if (!taken->IsLegion()) return std::make_shared<GameResource>(taken->resourceType, taken->amount);
  std::vector<std::string> ids;
  for (const HeroBasicStatDataConfig* row : heroes.GetAllHeroStatDataConfigWithTier(taken->heroTier)) {
    // A hero must have the rolled tier and also be listed in the table; the pick among those that
    // pass is even.
    if (row && std::ranges::find(table.heroIds, row->id) != table.heroIds.end()) ids.push_back(row->id);
  }
  // A tier without a listed hero gives nothing; the table's rule keeps the shipped one from it.
  if (ids.empty()) return nullptr;
  const std::string& id = ids[ember::Engine::Current().Rng().Below(ids.size())];
  return std::make_shared<GameResourceHeroPiece>(id, taken->amount);
}

RecruitComboData RollCombo(const RecruitRewardTable& table, const HeroBasicStatGlobalDataConfig& heroes,
                           int minReward, int maxReward) {
  RecruitComboData combo;
  const int count = ember::Engine::Current().Rng().Range(minReward, maxReward);
  for (int i = 0; i < count; ++i) {
    GameResourcePtr reward = RollOne(table, heroes);
    // A null reward is pushed too, so the bundle's length stays the rolled count and reward i
    // still belongs to slot i.
    combo.GameResources.push_back(reward);
    if (!reward) continue;
    // The entry that gave it marks the bundle: find it by what it gives.
    for (const RecruitRewardEntry& entry : table.entries) {
      if (entry.isVip && entry.amount == reward->GetAmount() &&
          (entry.IsLegion() ? reward->GetResourceType() == EResourceType::HeroPiece
                            : reward->GetResourceType() == entry.resourceType))
        combo.isVip = true;
    }
  }
  return combo;
}

// ---- RecruitItem

void RecruitItem::SetData(const GameResourcePtr& gameResource) {
  _gameResource = gameResource;
  // Hidden until it is filled: a null reward leaves the slot invisible, and the old contents are
  // not seen while the new ones are set.
  GetNode().SetActive(false);
  if (!gameResource) return;
  if (txtAmount) txtAmount->SetText("x" + gameResource->GetAmount().ToString());
  GlobalDataConfigLoader& tables = GlobalDataConfigLoader::Ins();
  const auto* piece = dynamic_cast<const GameResourceHeroPiece*>(gameResource.get());
  if (rigLegion) rigLegion->GetNode().SetActive(piece != nullptr);
  if (spriteResource) spriteResource->GetNode().SetActive(piece == nullptr);
  if (piece && rigLegion) {
    if (const HeroRigGlobalDataConfig* rigs = tables.HeroRigConfig()) {
      rigLegion->SetRig(rigs->GetSkeletonDataAsset(piece->HeroId.Value()));
      rigLegion->scale = rigs->GetScaleFactor(piece->HeroId.Value());
    }
  } else if (spriteResource) {
    spriteResource->SetSprite(ResourceArt::Current().IconSprite(*ShownResourceOf(*gameResource)));
  }
  if (spriteShadow) {
    if (const SpriteTierHeroConfig* sprites = tables.SpriteTierConfig())
      spriteShadow->SetSprite(sprites->GetSpriteShadowByTier(ShadowTierOf(*gameResource)));
  }
  GetNode().SetActive(true);
}

void RecruitItem::Clear() {
  _gameResource.reset();
  GetNode().SetActive(false);
}

// ---- RecruitCombo

ember::Event<>& RecruitCombo::OnRewardLeaves() {
  // One event for all graves, so a listener subscribes once and can't tell from it which grave the
  // reward left.
  static ember::Event<> event;
  return event;
}

void RecruitCombo::SetStatus(RecruitComboStatus status) {
  if (status == _status) return;
  _status = status;
  for (std::size_t i = 0; i < statusObjs.size(); ++i) {
    // The status value is the index of its mark: Claimable is 2, so statusObjs[2] is lit and the
    // others go dark. The list must keep the order of the enum.
    if (ember::Node* mark = statusObjs[i].Get())
      mark->SetActive(static_cast<int>(i) == static_cast<int>(status));
  }
  if (like) like->SetActive(status == RecruitComboStatus::Claimable || status == RecruitComboStatus::Claimed);
  if (claimed) claimed->SetActive(status == RecruitComboStatus::Claimed);
}

void RecruitCombo::Play(const ember::Ref<ember::ui::SkeletonGraphic>& rig, const char* clip, bool loop,
                        float speed) {
  ember::ui::SkeletonGraphic* live = rig.Get();
  // A figure that is missing or has no rig is skipped, so a grave without art still goes through
  // its statuses.
  if (!live || !live->HasRig()) return;
  live->time_scale = speed;
  live->Play(clip, loop);
}

// Stops the running coroutine from launching further rewards. Flights already started are tied to
// their slot's node and not to this token.
void RecruitCombo::StopAllAnimations() {
  if (_cts) _cts->Cancel();
  _cts.reset();
}

// Cancels the previous sequence before handing out a new token, so filling and emptying the same
// grave don't run against each other.
ember::CancellationToken RecruitCombo::Restart() {
  StopAllAnimations();
  _cts.emplace();
  return _cts->Token();
}

void RecruitCombo::Init() {
  StopAllAnimations();
  // Set even when it already was None, so the marks start right.
  _status = RecruitComboStatus::Unclaimed;
  SetStatus(RecruitComboStatus::None);
  Play(graveRig, STR_ANIM_LOOP, true);
  ClearData();
}

void RecruitCombo::ClearData() {
  _boundResources.clear();
  for (const auto& item : recruitItems) {
    if (RecruitItem* live = item.Get()) live->Clear();
  }
}

void RecruitCombo::GenerateCombo(GameResourceList resources, bool isVip, ember::Vec2 startPos) {
  ember::CancellationToken token = Restart();
  _boundResources = std::move(resources);
  Play(graveRig, STR_ANIM_LOOP, true);
  GenerateAsync(startPos, token).WithCancellation(token);
}

ember::Task<> RecruitCombo::GenerateAsync(ember::Vec2 startPos, ember::CancellationToken token) {
  // Works on a copy, because ClearData or a new bundle can change _boundResources while this
  // coroutine is suspended between two slots.
  const GameResourceList resources = _boundResources;
  for (std::size_t i = 0; i < recruitItems.size(); ++i) {
    RecruitItem* item = recruitItems[i].Get();
    if (!item) continue;
    if (i >= resources.size() || !resources[i]) {
      item->Clear();
      continue;
    }
    item->SetData(resources[i]);
    // The reward flies from the draw's start to its slot.
    ember::Node& node = item->GetNode();
    const ember::Vec2 home = node.Position();
    // The tween moves the node in local coordinates but startPos is a world position. Placing the
    // node there and reading Position() back converts it.
    node.SetWorldPosition(startPos);
    const ember::Vec2 from = node.Position();
    ember::TweenVec2(ember::Lifetime(node), from, home, kFlySeconds,
                     [slot = ember::Ref<ember::Node>(node)](ember::Vec2 at) {
                       if (ember::Node* live = slot.Get()) live->SetPosition(at);
                     })
        .SetEase(ember::Ease::OutQuad);
    // Waits for the stagger and not for the flight, so flights overlap. With the default 0.1 s,
    // ten rewards start between 0 and 0.9 s and the last lands at about 1.2 s, inside the 2 s that
    // DrawAsync waits.
    co_await ember::Delay(delayBetween);
  }
}

void RecruitCombo::RevertCombo(ember::Vec2 endPos) {
  ember::CancellationToken token = Restart();
  RevertAsync(endPos, token).WithCancellation(token);
}

ember::Task<> RecruitCombo::RevertAsync(ember::Vec2 endPos, ember::CancellationToken token) {
  // Drops the bundle however the coroutine ends, by running through or by being cancelled at a
  // delay.
  struct Forget {
    RecruitCombo* combo;
    ~Forget() { combo->_boundResources.clear(); }
  } forget{this};
  for (std::size_t i = 0; i < recruitItems.size(); ++i) {
    RecruitItem* item = recruitItems[i].Get();
    if (!item) continue;
    OnRewardLeaves().Invoke();
    if (!item->Resource()) {
      item->Clear();
      continue;
    }
    ember::Node& node = item->GetNode();
    const ember::Vec2 home = node.Position();
    const ember::Vec2 from = node.Position();
    node.SetWorldPosition(endPos);
    const ember::Vec2 to = node.Position();
    // The node was moved to endPos just to read that point in local coordinates; it goes back
    // before the flight starts.
    node.SetPosition(from);
    ember::Ref<RecruitItem> slot(*item);
    ember::TweenVec2(ember::Lifetime(node), from, to, kFlySeconds,
                     [slot](ember::Vec2 at) {
                       if (RecruitItem* live = slot.Get()) live->GetNode().SetPosition(at);
                     })
        .SetEase(ember::Ease::InQuad)
        .OnComplete([slot, home] {
          if (RecruitItem* live = slot.Get()) {
            // Hidden first and moved afterwards, so the reward isn't seen jumping back to the
            // grave. The slot must return home because GenerateAsync takes its current position as
            // the landing point of the next bundle.
            live->Clear();
            live->GetNode().SetPosition(home);
          }
        });
    co_await ember::Delay(delayBetween);
  }
}

void RecruitCombo::VisualSetClaimable() {
  SetStatus(RecruitComboStatus::Claimable);
  Play(graveRig, STR_ANIM_START, false);
  // The loop is queued on the same track behind the start clip, so the grave opens once and then
  // idles open. The rig is checked again because Play returns silently without one.
  if (ember::ui::SkeletonGraphic* grave = graveRig.Get(); grave && grave->HasRig())
    grave->Instance().State().AddAnimation(0, STR_ANIM_LOOP2, true, 0);
  Play(handRig, STR_ANIM_START, false, 2);
}

void RecruitCombo::VisualSetClaimed() {
  // Empties the slots at once, including any reward still on its way, so a claimed grave shows
  // nothing but its marks.
  for (const auto& item : recruitItems) {
    if (RecruitItem* live = item.Get()) live->Clear();
  }
  SetStatus(RecruitComboStatus::Claimed);
  Play(graveRig, STR_ANIM_END, false);
  Play(handRig, STR_ANIM_END, false);
}

void RecruitCombo::FastForwardToIdle() {
  SetStatus(RecruitComboStatus::Unclaimed);
  Play(graveRig, STR_ANIM_LOOP, true);
  Play(handRig, STR_ANIM_LOOP, true);
}

// The end position is ignored: nothing flies, and the grave goes straight to its claimed look.
void RecruitCombo::FastForwardToClaimed(ember::Vec2) { VisualSetClaimed(); }

void RecruitCombo::CheckHasAnyHero() {
  UserData* data = UserResource::Data();
  const HeroBasicStatGlobalDataConfig* heroes = GlobalDataConfigLoader::Ins().HeroStatConfig();
  if (!data || !data->LegionData || !heroes) return;
  // Taken by reference because the entry is replaced in the list itself. The slots hold their own
  // pointers, so what they show does not change.
  for (GameResourcePtr& reward : _boundResources) {
    const auto* piece = dynamic_cast<const GameResourceHeroPiece*>(reward.get());
    if (!piece) continue;
    const std::string id = piece->HeroId.Value();
    if (data->LegionData->GetLegionSaveDataByIdNoFallback(id)) {
      // The whole entry is replaced whatever its amount: 5 pieces of a held hero become 1
      // DevilStone.
      reward = std::make_shared<GameResource>(EResourceType::DevilStone, BigNumber(1));
    } else {
      data->LegionData->UnlockHero(id, *heroes);
    }
  }
}

// ---- SelectionRecruit

void SelectionRecruit::Show() {
  if (tfLight) tfLight->SetActive(true);
}

void SelectionRecruit::Hide() {
  // The tween goes first, or it would keep moving the light and the current grave after the light
  // is hidden.
  if (TweenBonus.Active()) TweenBonus.Kill();
  if (tfLight) tfLight->SetActive(false);
}

void SelectionRecruit::ForceHideImmediate() { Hide(); }
void SelectionRecruit::Pause() {
  if (TweenBonus.Active()) TweenBonus.Pause();
}
void SelectionRecruit::Resume() {
  if (TweenBonus.Active()) TweenBonus.Play();
}

void SelectionRecruit::TrySetSkin(const std::string& skinName, bool setSlotsToSetupPose) {
  ember::ui::SkeletonGraphic* light = skeletonLight.Get();
  if (!light || !light->HasRig()) return;
  light->skin = skinName;
  light->Instance().SetSkin(skinName);
  if (setSlotsToSetupPose) light->Instance().SetToSetupPose();
}

void SelectionRecruit::MoveTo(float process) {
  process_ = process;
  if (_recruitCombos.empty()) return;
  const int count = static_cast<int>(_recruitCombos.size());
  // The whole part of process, wrapped round the row, is the grave under the light: with 5 graves,
  // 7.6 gives 7 % 5 = 2. The clamp turns the negative remainder of a negative process into 0.
  const int index = std::clamp(static_cast<int>(std::floor(process)) % count, 0, count - 1);
  current_ = _recruitCombos[static_cast<std::size_t>(index)];
  if (tfLight && current_) tfLight->SetWorldPosition(current_->GetNode().WorldPosition());
}

ember::Task<> SelectionRecruit::Initialize(std::vector<ember::Ref<RecruitCombo>> recruitCombos, int chooseIdx,
                                           ember::CancellationToken ct) {
  _recruitCombos = std::move(recruitCombos);
  if (_recruitCombos.empty()) {
    Hide();
    co_return;
  }
  MoveTo(0);
  Show();
  TrySetSkin(STR_SKIN_DEFAULT, true);
  if (TweenBonus.Active()) TweenBonus.Kill();
  const auto count = static_cast<float>(_recruitCombos.size());
  // Full rounds are added to the target so that the wrap in MoveTo lands on it: index 3 of 5
  // graves with 20 rounds ends at 103, and 103 % 5 = 3.
  const float end = static_cast<float>(chooseIdx) + count * static_cast<float>(loopCount);
  ember::Ref<SelectionRecruit> self(*this);
  TweenBonus = ember::TweenFloat(ember::Lifetime(*this), 0, end, duration,
                                 [self](float at) {
                                   if (SelectionRecruit* live = self.Get()) live->MoveTo(at);
                                 })
                   .SetEase(ember::Ease::InOutQuad)
                   .OnComplete([self] {
                     if (SelectionRecruit* live = self.Get()) live->TrySetSkin(STR_SKIN_PARTICLES, false);
                   });
  // A skip cancels the wait: the light jumps to the chosen grave, and the skip goes no further.
  if (!co_await DelayUnlessCancelled(GetNode(), duration, ct)) {
    // Killed before the jump, since a live tween would pull the light back to where it was on its
    // run.
    if (TweenBonus.Active()) TweenBonus.Kill();
    MoveTo(end);
    TrySetSkin(STR_SKIN_PARTICLES, false);
  }
}

// ---- RecruitManager

const RecruitRewardTable* RecruitManager::Table() {
  return GlobalDataConfigLoader::Ins().RewardTableConfig();
}

void RecruitManager::Init() {
  if (SelectionRecruit* light = selectionRecruit.Get()) light->Hide();
  for (const auto& combo : recruitCombos) {
    if (RecruitCombo* live = combo.Get()) live->Init();
  }
  if (container) container->SetActive(true);
}

void RecruitManager::CleanUp() {
  if (SelectionRecruit* light = selectionRecruit.Get()) light->Hide();
  for (const auto& combo : recruitCombos) {
    if (RecruitCombo* live = combo.Get()) live->ClearData();
  }
  if (container) container->SetActive(false);
  if (_spinCts) _spinCts->Cancel();
  _spinCts.reset();
  _isSpinning = false;
  // With the flag clear, a wait that CleanUp has cancelled reads as stopped and not as skipped.
  _skipRequested = false;
}

void RecruitManager::OnDestroy() {
  if (_spinCts) _spinCts->Cancel();
  _spinCts.reset();
}

ember::Vec2 RecruitManager::PositionOf(const ember::Ref<ember::Node>& node) const {
  return node ? node->WorldPosition() : GetNode().WorldPosition();
}

// Picks evenly among the graves not chosen yet and records the pick twice: as a place in the row,
// and as a place in the shorter list the light runs over. With 5 graves and grave 1 taken, the
// candidates are 0, 2, 3, 4; drawing 2 sets _pickedLocalIdx to 2 and picked_index_ to 3. When no
// grave is left it returns an empty list and keeps the last pick.
GameResourceList RecruitManager::ClaimRandomOne() {
  std::vector<int> candidates;
  for (int i = 0; i < static_cast<int>(_recruitCombosData.size()); ++i) {
    if (!_claimedIndices.contains(i)) candidates.push_back(i);
  }
  if (candidates.empty()) return {};
  const auto picked = static_cast<int>(ember::Engine::Current().Rng().Below(candidates.size()));
  _pickedLocalIdx = picked;
  _recruitCombosAnim.clear();
  for (int index : candidates) {
    if (static_cast<std::size_t>(index) < recruitCombos.size())
      _recruitCombosAnim.push_back(recruitCombos[static_cast<std::size_t>(index)]);
  }
  picked_index_ = candidates[static_cast<std::size_t>(picked)];
  _claimedIndices.insert(picked_index_);
  return _recruitCombosData[static_cast<std::size_t>(picked_index_)].GameResources;
}

// Cancels the spin before it and clears the skip flag, so an earlier skip doesn't carry over into
// the new spin.
void RecruitManager::NewSpin() {
  if (_spinCts) _spinCts->Cancel();
  _spinCts.emplace();
  _skipRequested = false;
}

GameResourceList RecruitManager::Summon() {
  _recruitCombosData.clear();
  _claimedIndices.clear();
  picked_index_ = -1;
  const RecruitRewardTable* table = Table();
  const HeroBasicStatGlobalDataConfig* heroes = GlobalDataConfigLoader::Ins().HeroStatConfig();
  for (const auto& combo : recruitCombos) {
    const int low = combo ? combo->minReward : 1;
    const int high = combo ? combo->maxReward : 1;
    // Without the table or the heroes an empty bundle is still pushed, which keeps the data's
    // indices in step with the graves.
    _recruitCombosData.push_back(table && heroes ? RollCombo(*table, *heroes, low, high)
                                                 : RecruitComboData{});
  }
  GameResourceList chosen = ClaimRandomOne();
  NewSpin();
  // Started last: DrawAsync reads the bundles and the pick, and needs the token NewSpin has just
  // made. The result is already fixed, so skipping the animation can't change it.
  DrawAsync(_spinCts->Token());
  return chosen;
}

// The graves are already filled from Summon, so the spin starts without DrawAsync and its 2 s
// wait.
GameResourceList RecruitManager::OnceMore() {
  GameResourceList chosen = ClaimRandomOne();
  NewSpin();
  SpinAsync(true, _spinCts->Token());
  return chosen;
}

void RecruitManager::Skip() {
  // Set before the cancel, so that a wait woken by it finds the flag and goes on to the end of the
  // sequence.
  _skipRequested = true;
  if (_spinCts) _spinCts->Cancel();
}

ember::Task<> RecruitManager::DrawAsync(ember::CancellationToken token) {
  const ember::Vec2 start = PositionOf(tfStart);
  for (std::size_t i = 0; i < recruitCombos.size() && i < _recruitCombosData.size(); ++i) {
    if (RecruitCombo* combo = recruitCombos[i].Get())
      combo->GenerateCombo(_recruitCombosData[i].GameResources, _recruitCombosData[i].isVip, start);
  }
  // Cleaned up rather than skipped: the draw ends here.
  if (!co_await DelayUnlessCancelled(GetNode(), 2, token) && !_skipRequested) co_return;
  // After a skip the token is already cancelled, so the light's wait ends early and it jumps to
  // the chosen grave.
  co_await SpinAsync(false, token);
}

ember::Task<> RecruitManager::SpinAsync(bool isOnceMore, ember::CancellationToken ct) {
  if (_recruitCombosAnim.empty()) co_return;
  _isSpinning = true;
  _isOnceMore = isOnceMore;
  if (SelectionRecruit* light = selectionRecruit.Get())
    co_await light->Initialize(_recruitCombosAnim, _pickedLocalIdx, ct);
  RecruitCombo* chosen = _recruitCombosAnim[static_cast<std::size_t>(_pickedLocalIdx)].Get();
  if (chosen) chosen->VisualSetClaimable();
  // Three ways through: a skip made earlier passes over the wait, a full second goes on, and a
  // wait cut short goes on just when the cause was a skip. Any other cancel ends the spin here.
  if (!_skipRequested && !co_await DelayUnlessCancelled(GetNode(), 1, ct) && !_skipRequested) co_return;
  _skipRequested = false;
  // From here on the spin has no source to cancel, so the rewards' flight and the second after it
  // run at full length.
  _spinCts.reset();
  if (SelectionRecruit* light = selectionRecruit.Get()) light->Hide();
  if (chosen) chosen->RevertCombo(PositionOf(tfEnd));
  co_await ember::Delay(1);
  if (chosen) chosen->VisualSetClaimed();
  OnAnimationFinished().Invoke(isOnceMore);
  _isSpinning = false;
}

ember::Event<bool>& RecruitManager::OnAnimationFinished() {
  static ember::Event<bool> event;
  return event;
}

}  // namespace emberwall
