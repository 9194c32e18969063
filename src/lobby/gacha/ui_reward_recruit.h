// One result card of the recruit screen: a hero (name, copies, tier frame, stars and the way to the next
// star) or a hero's pieces. The screen moves it through its states: empty, revealed (the face grows in), and
// converted, where a hero the player already had shrinks away and the pieces it became take its place.
#pragma once

#include <string>

#include "config/game_resource.h"
#include "engine/anim/tween.h"
#include "engine/async/cancellation.h"
#include "engine/async/completion_source.h"
#include "engine/async/task.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/skeleton_graphic.h"
#include "engine/ui/slider.h"
#include "foundation/game_enums.h"
#include "lobby/legion/ui_game_resource_require.h"
#include "presentation/anim/skeleton_controller_graphic.h"
#include "presentation/cached_behaviour.h"
#include "presentation/widgets/ui_stars.h"

namespace emberwall {

EMBER_ENUM(ERewardRecruitStatus, None = 0, ShowBack = 1, Reveal = 2, Convert = 3)

// The hero face.
class UIRecruitLegionHero : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Label> txtName;
  ember::Ref<ember::ui::Label> txtAmount;
  ember::Ref<ember::Node> isNew;
  ember::Ref<ember::Node> goVfx;
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::ui::Image> imgFrame;
  ember::Ref<UIStars> uiStars;
  ember::Ref<UIGameResourceRequire> uiGameResourceHeroPieceRequire;
  ember::Ref<ember::ui::Slider> slider;
  std::string id;

  void Setup(const std::string& id_hero, const BigNumber& piece_add);
  void ClearData();
  float Progress() const { return progress_; }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIRecruitLegionHero, CachedBehaviour, txtName, txtAmount, isNew, goVfx, imgIcon, imgFrame)

 private:
  float progress_ = 0;
};

// The pieces face.
class UIRecruitPieceHero : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Label> txtAmount;
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::ui::Image> imgFrame;
  ember::Ref<ember::ui::Image> imgFrameExChange;
  ember::Ref<ember::ui::Image> imgBackExChange;
  ember::Ref<ember::ui::Image> imgIconExChange;
  std::string id;

  void Setup(const std::string& id_hero, const BigNumber& piece_add);
  void ClearData();

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIRecruitPieceHero, CachedBehaviour, txtAmount, imgIcon)
};

class UIRewardRecruit : public CachedBehaviour {
 public:
  static constexpr const char* STR_SHOW_BACK = "open_F";
  static constexpr const char* STR_REVEAL = "reward";
  static constexpr const char* STR_CONVERT = "convert";

  ember::Ref<ember::ui::SkeletonGraphic> glow;  // the front's burst: "reward" and "convert"
  ember::Ref<ember::ui::SkeletonGraphic> back;  // the card back: "open_F"
  SkeletonControllerGraphic skeleton;           // drives `glow`
  SkeletonControllerGraphic skeletonShowBack;   // drives `back`
  ember::Ref<ember::Node> gobackCard;
  ember::Ref<UIRecruitLegionHero> uiReveal;
  ember::Ref<UIRecruitPieceHero> uiConvert;
  std::string showCurve = "in-out-sine";  // the reveal's easing
  float durationShowScale = 0.25f;
  std::string convertCurve = "in-out-sine";  // the shrink's easing
  float durationConvertScale = 0.25f;
  std::string getSoundID;
  std::string convertSoundID;

  void Setup(const GameResourcePtr& reward, bool is_convert);
  // Completes at once for every state but Convert, which ends with the shrink (or with `token`).
  ember::Task<> UpdateStatusAsync(ERewardRecruitStatus status, ember::CancellationToken token);
  void UpdateStatus(ERewardRecruitStatus status);
  std::string GetHeroId() const { return id_hero_; }
  ERewardRecruitStatus Status() const { return status_; }
  bool IsConvert() const { return is_convert_; }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIRewardRecruit, CachedBehaviour, glow, back, gobackCard, uiReveal, uiConvert, showCurve,
           durationShowScale, convertCurve, durationConvertScale, getSoundID, convertSoundID)

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StopTweens();
  void ApplyEmpty();
  void ApplyReveal();
  void ApplyConvert(std::function<void()> on_complete);
  // Ends a Convert that a stopped tween will never complete.
  void ReleaseConvertWaiter();

  ERewardRecruitStatus status_ = ERewardRecruitStatus::None;
  ember::Tween scale_show_tween_;
  ember::Tween scale_convert_tween_;
  std::string id_hero_;
  HeroTier tier_ = HeroTier::Common;
  bool is_convert_ = false;
  bool is_direct_hero_piece_ = false;
  std::optional<ember::CompletionSource<>> convert_waiter_;
};

}  // namespace emberwall
