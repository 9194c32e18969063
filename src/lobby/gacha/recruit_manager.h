// The older recruit's draw: a row of graves, each showing a random bundle of rewards drawn from the older
// table (RewardTable: resources and hero pieces by tier); a light runs over the graves and stops on one
// chosen at random, whose rewards fly to the player. One extra draw picks another of the remaining graves.
// The draw keeps nothing between series and saves nothing: the screen pays and grants at the click, the
// world animation only shows what was chosen. Nothing in the lobby opens it.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/game_resource.h"
#include "engine/anim/tween.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/skeleton_graphic.h"
#include "foundation/singleton.h"

namespace emberwall {

class HeroBasicStatGlobalDataConfig;
class RecruitRewardTable;

EMBER_ENUM(RecruitComboStatus, None = 0, Unclaimed = 1, Claimable = 2, Claimed = 3)

// One grave's bundle; a draw that gave nothing stays in the list as null.
struct RecruitComboData {
  GameResourceList GameResources;
  bool isVip = false;
};

// Waits that many seconds of game time, or less when the token is cancelled meanwhile: true when the time
// ran out.
ember::Task<bool> DelayUnlessCancelled(ember::Node& owner, double seconds, ember::CancellationToken token);

// One entry of the table by its rate (0 or less never counts); null without entries, or for a hero entry
// whose tier has none of the table's heroes.
GameResourcePtr RollOne(const RecruitRewardTable& table, const HeroBasicStatGlobalDataConfig& heroes);
// A bundle of minReward to maxReward draws (both included).
RecruitComboData RollCombo(const RecruitRewardTable& table, const HeroBasicStatGlobalDataConfig& heroes,
                           int minReward, int maxReward);

// One reward slot on a grave: a hero's figure or a resource's icon, its shadow and "x" and the amount.
class RecruitItem final : public ember::Component {
 public:
  ember::Ref<ember::Node> container;
  ember::Ref<ember::ui::SkeletonGraphic> rigLegion;
  ember::Ref<ember::ui::Image> spriteResource;
  ember::Ref<ember::ui::Label> txtAmount;
  ember::Ref<ember::ui::Image> spriteShadow;

  void SetData(const GameResourcePtr& gameResource);
  void Clear();
  const GameResourcePtr& Resource() const { return _gameResource; }

  DESCRIBE(RecruitItem, ember::Component, container, rigLegion, spriteResource, txtAmount, spriteShadow)

 private:
  GameResourcePtr _gameResource;
};

// One grave: its status marks, its reward slots and its two figures (the grave and the hand that rises
// from it when it is chosen).
class RecruitCombo final : public ember::Component {
 public:
  static constexpr const char* STR_ANIM_START = "start";
  static constexpr const char* STR_ANIM_LOOP = "loop";
  static constexpr const char* STR_ANIM_LOOP2 = "loop2";
  static constexpr const char* STR_ANIM_END = "end";

  int minReward = 1;
  int maxReward = 10;
  float delayBetween = 0.1f;
  std::vector<ember::Ref<ember::Node>> statusObjs;  // one per RecruitComboStatus
  ember::Ref<ember::Node> like;
  ember::Ref<ember::Node> claimed;
  std::vector<ember::Ref<RecruitItem>> recruitItems;
  ember::Ref<ember::ui::SkeletonGraphic> graveRig;
  ember::Ref<ember::ui::SkeletonGraphic> handRig;

  void Init();
  void GenerateCombo(GameResourceList resources, bool isVip, ember::Vec2 startPos);
  void RevertCombo(ember::Vec2 endPos);
  void VisualSetClaimable();
  void VisualSetClaimed();
  void ClearData();
  // Pieces of a hero the player holds become one DevilStone each; any other hero is unlocked. Nothing in
  // the draw calls it.
  void CheckHasAnyHero();
  void StopAllAnimations();
  void FastForwardToClaimed(ember::Vec2 endPos);
  void FastForwardToIdle();

  // Raised as each reward leaves a grave for the player: the screen's skull bounces.
  static ember::Event<>& OnRewardLeaves();

  RecruitComboStatus Status() const { return _status; }
  const GameResourceList& BoundResources() const { return _boundResources; }

  DESCRIBE(RecruitCombo, ember::Component, minReward, maxReward, delayBetween, statusObjs, like, claimed,
           recruitItems, graveRig, handRig)

 protected:
  void OnDisable() override { StopAllAnimations(); }
  void OnDestroy() override { StopAllAnimations(); }

 private:
  void SetStatus(RecruitComboStatus status);
  void Play(const ember::Ref<ember::ui::SkeletonGraphic>& rig, const char* clip, bool loop, float speed = 1);
  ember::CancellationToken Restart();
  ember::Task<> GenerateAsync(ember::Vec2 startPos, ember::CancellationToken token);
  ember::Task<> RevertAsync(ember::Vec2 endPos, ember::CancellationToken token);

  GameResourceList _boundResources;
  RecruitComboStatus _status = RecruitComboStatus::None;
  std::optional<ember::CancellationSource> _cts;
};

// The light that runs over the graves: `loopCount` full rounds in `duration` seconds, easing in and out,
// and stops on the chosen grave.
class SelectionRecruit final : public ember::Component {
 public:
  static constexpr const char* STR_SKIN_DEFAULT = "default";
  static constexpr const char* STR_SKIN_PARTICLES = "particles";

  ember::Ref<ember::Node> tfLight;
  ember::Ref<ember::ui::SkeletonGraphic> skeletonLight;
  int loopCount = 20;
  float duration = 4;

  ember::Task<> Initialize(std::vector<ember::Ref<RecruitCombo>> recruitCombos, int chooseIdx,
                           ember::CancellationToken ct);
  void Show();
  void Hide();
  void TrySetSkin(const std::string& skinName, bool setSlotsToSetupPose);
  void Pause();
  void Resume();
  void ForceHideImmediate();

  RecruitCombo* CurrentCombo() const { return current_.Get(); }
  float Process() const { return process_; }

  DESCRIBE(SelectionRecruit, ember::Component, tfLight, skeletonLight, loopCount, duration)

 private:
  void MoveTo(float process);

  std::vector<ember::Ref<RecruitCombo>> _recruitCombos;
  ember::Ref<RecruitCombo> current_;
  ember::Tween TweenBonus;
  float process_ = 0;
};

class RecruitManager final : public Singleton<RecruitManager> {
 public:
  ember::Ref<ember::Node> container;
  std::vector<ember::Ref<RecruitCombo>> recruitCombos;
  ember::Ref<ember::Node> tfStart;
  ember::Ref<ember::Node> tfEnd;
  ember::Ref<SelectionRecruit> selectionRecruit;

  void Init() override;
  void CleanUp() override;
  // A new series: a bundle for every grave, one chosen; the animation runs on while the bundle returns.
  GameResourceList Summon();
  // Another grave of the series, never one already chosen.
  GameResourceList OnceMore();
  void Skip();
  GameResourceList ClaimRandomOne();

  // When the chosen grave's rewards have reached the player; true after an extra draw.
  static ember::Event<bool>& OnAnimationFinished();

  bool IsSpinning() const { return _isSpinning; }
  const std::vector<RecruitComboData>& CombosData() const { return _recruitCombosData; }
  const std::set<int>& ClaimedIndices() const { return _claimedIndices; }
  // The grave last chosen, as its index in the row; -1 before any.
  int PickedIndex() const { return picked_index_; }

  static const RecruitRewardTable* Table();

  DESCRIBE(RecruitManager, ember::Component, container, recruitCombos, tfStart, tfEnd, selectionRecruit)

 protected:
  void OnDestroy() override;

 private:
  ember::Vec2 PositionOf(const ember::Ref<ember::Node>& node) const;
  void NewSpin();
  ember::Task<> DrawAsync(ember::CancellationToken token);
  ember::Task<> SpinAsync(bool isOnceMore, ember::CancellationToken ct);

  std::vector<RecruitComboData> _recruitCombosData;
  std::set<int> _claimedIndices;
  std::vector<ember::Ref<RecruitCombo>> _recruitCombosAnim;
  int _pickedLocalIdx = 0;
  int picked_index_ = -1;
  bool _isOnceMore = false;
  std::optional<ember::CancellationSource> _spinCts;
  bool _isSpinning = false;
  bool _skipRequested = false;
};

}  // namespace emberwall
