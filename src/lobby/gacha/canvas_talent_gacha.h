// The artifact chest opening: everything is drawn, granted and saved before the chest is shown; a tap opens
// it (its animation chosen by the best tier drawn), then the cards turn over one after another, and a tap on
// Continue closes it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "config/shared_enums.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "foundation/object_pool.h"
#include "lobby/gacha/gacha_chest.h"
#include "presentation/anim/skeleton_controller_graphic.h"
#include "presentation/cached_behaviour.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

// One card of a chest's result.
class UIArtifactInfo : public CachedBehaviour {
 public:
  static constexpr const char* STR_OPEN_B = "open_B";
  static constexpr const char* STR_OPEN_LOOP_B = "open_loop_B";
  static constexpr const char* STR_OPEN_F = "open_F";
  static constexpr const char* STR_OPEN_LOOP_F = "open_loop_F";
  static constexpr const char* STR_EVENT_APPEAR = "card_appear";

  ember::Ref<ember::Node> goContent;
  ember::Ref<ember::Node> goNew;
  ember::Ref<ember::Node> goUpgrade;
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::ui::Image> imgBg;
  ember::Ref<ember::ui::Image> imgFill;
  ember::Ref<ember::ui::Label> txtName;
  ember::Ref<ember::ui::Label> txtLevel;
  ember::Ref<ember::ui::Label> txtPiece;
  ember::Ref<ember::ui::SkeletonGraphic> front;
  ember::Ref<ember::ui::SkeletonGraphic> back;
  SkeletonControllerGraphic openAnim;  // drives `front`
  SkeletonControllerGraphic bgAnim;    // drives `back`, whose "card_appear" shows the content

  void Setup(int id);
  void ShowArtifactInfo();
  void PlayAnimationArtifactInfo(const std::string& name, bool loop, float time_scale);
  void PlayAnimationBackGround(const std::string& name, bool loop, float time_scale);
  int Id() const { return id_; }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIArtifactInfo, CachedBehaviour, goContent, goNew, imgIcon, imgBg, imgFill, txtName, txtLevel,
           txtPiece, front, back)

 protected:
  void Awake() override;

 private:
  int id_ = 0;
  HeroTier tier_ = HeroTier::Common;
};

class CanvasTalentGacha : public UICanvas {
 public:
  static constexpr const char* STR_ANIM_IDLE = "close_idle";
  static constexpr const char* STR_ANIM_OPEN_COMMON = "open_B";
  static constexpr const char* STR_ANIM_OPEN_EPIC = "open_B2";
  static constexpr const char* STR_ANIM_OPEN_LEGEND = "open_B3";

  // Once per result, when every card has started to turn (or the player went on before that).
  static ember::Event<>& OnGachaComplete();

  ember::Ref<ember::ui::Button> btnTapToOpen;
  ember::Ref<ember::ui::Button> btnTapToContinue;
  ember::Ref<ember::ui::SkeletonGraphic> chest;
  GachaChest chestRigController;  // drives `chest`
  ember::Ref<GameObjectPoolController> gameObjectPoolController;
  ember::Ref<UIArtifactInfo> cardPrefab;
  ember::Ref<ember::Node> cardContainer;
  std::string mySoundID;
  std::vector<ember::Ref<UIArtifactInfo>> listArtifact;

  void OnInit() override;
  // Draws, grants and saves `key_amount` artifacts, one card each; the caller has paid.
  void GachaTalent(int key_amount);
  void GachaTutorial();
  void OnClickTapToOpen();
  void OnClickTapToContinue();
  void ShowArtifactInfo();
  const char* GetOpenAnimName() const;
  HeroTier HighestTier() const { return highest_tier_; }
  bool IsRevealing() const { return reveal_.has_value(); }
  // How large the cards of a result of `count` are drawn, and in how many columns: a single one large in the
  // middle, up to three side by side, then rows of four, and five a row past eight.
  struct CardLayout {
    float scale;
    int columns;
  };
  static CardLayout CardLayoutFor(int count);

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasTalentGacha, UICanvas, btnTapToOpen, btnTapToContinue, chest, cardPrefab, cardContainer,
           mySoundID)

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowResult(const std::vector<int>& ids, HeroTier highest);
  void RaiseCompleteOnce();
  void EnsureChest();
  void LayOutCards();
  ember::Task<> OpenArtifactAsync(ember::CancellationToken token);

  HeroTier highest_tier_ = HeroTier::Common;
  int id_ = 0;
  bool complete_raised_ = true;
  std::optional<ember::CancellationSource> reveal_;
  std::optional<ember::Vec2> base_spacing_;  // the grid's own spacing, before a layout widened it
};

}  // namespace emberwall
