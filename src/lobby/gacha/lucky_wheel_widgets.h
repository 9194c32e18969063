// The first lucky wheel's widgets: the wheel built from its slice table (slices and the lines between them)
// and its spin, the multiplier pages, the stage bar, the stage rewards' list and the guide. The turn is the
// live wheel's (LwController's angles); the index and the stop's offset come from the caller.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/wheel_of_fortune_global_data_config.h"
#include "engine/anim/tween.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/skeleton_graphic.h"
#include "engine/ui/slider.h"
#include "lobby/gacha/lw_controller.h"
#include "presentation/cached_behaviour.h"
#include "presentation/widgets/localize_string_event.h"
#include "presentation/widgets/ui_game_resource.h"

namespace emberwall {

class LwLine : public CachedBehaviour {
 public:
  // Turns to the boundary between slice `id` and the one before it.
  void SetUp(int id, int number);
  static float AngleOf(int id, int number);

  DESCRIBE(LwLine, CachedBehaviour)
};

class LwPiece : public CachedBehaviour {
 public:
  ember::Ref<ember::Node> root;
  ember::Ref<ember::ui::Image> image;
  ember::Ref<ember::ui::Label> txtValue;
  ember::Ref<ember::ui::Label> txtDescription;

  void SetGeometry(int id, int total);
  void SetData(const LuckyWheelElement& element);
  void SetScaleValue(int scale);
  void SetValue(int value);
  void UpdateText();
  const LuckyWheelElement& Element() const { return element_; }

  DESCRIBE(LwPiece, CachedBehaviour, root, image, txtValue, txtDescription)

 private:
  LuckyWheelElement element_;
};

class LuckyWheelController : public CachedBehaviour {
 public:
  static constexpr float WHEEL_SPINNING_DURATION = 4.625f;

  ember::Ref<LwPiece> lwPiecePrefab;
  ember::Ref<LwLine> lwLinePrefab;
  ember::Ref<ember::Node> root;
  ember::Ref<ember::Node> containerPiece;
  ember::Ref<ember::Node> containerLine;
  std::string wheelGet;
  std::string wheelSpinning;
  bool isClockwise = true;
  int minFullTurns = 8;
  int maxFullTurns = 10;
  float minDuration = 3;
  float maxDuration = 5;
  float jitterClampDeg = 2;
  CurvePickMode curvePickMode = CurvePickMode::Random;
  int curveIndex = 0;
  std::vector<std::string> curves;
  ember::Event<> OnSpinStart;
  ember::Event<> OnSpinCompleted;

  void Init(int count);
  void ClearElements();
  void SetData(const std::vector<LuckyWheelElement>& elements);
  void SetScaleValue(int value);
  int Count() const { return count_; }
  bool IsSpinning() const { return is_spinning_; }
  const std::vector<ember::Ref<LwPiece>>& Pieces() const { return pieces_; }
  // Every slice with the same chance, and an offset that keeps clear of its edges.
  void RandomIndexAndJitter(int& index, float& jitter) const;
  // False when nothing can turn (no slice, no root).
  bool SpinOnce(int forced_index, float forced_jitter, ELwElementType element_type);
  void CancelSpin(bool complete);
  void SkipSpinAndComplete();

  DESCRIBE(LuckyWheelController, CachedBehaviour, lwPiecePrefab, lwLinePrefab, root, containerPiece,
           containerLine, wheelGet, wheelSpinning, isClockwise, minFullTurns, maxFullTurns, minDuration,
           maxDuration, jitterClampDeg, curvePickMode, curveIndex, curves, OnSpinStart, OnSpinCompleted)

 private:
  void EndSpin(ELwElementType element_type);

  std::vector<ember::Ref<LwPiece>> pieces_;
  int scale_value_ = 0;
  int count_ = 0;
  bool is_spinning_ = false;
  ember::Tween spin_tween_;
};

class PageController : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Button> btnDecrease;
  ember::Ref<ember::ui::Button> btnIncrease;
  ember::Ref<LocalizeStringEvent> textLSE;
  bool loop = false;
  ember::Event<int> OnChangePage;

  void SetData(int max_page, int current_page);
  void Decrease();
  void Increase();
  void SetText(const std::string& text);
  void ChangeStateButon(bool state);
  int CurrentPage() const { return current_page_; }

  DESCRIBE(PageController, CachedBehaviour, btnDecrease, btnIncrease, textLSE, loop, OnChangePage)

 protected:
  void Awake() override;

 private:
  int current_page_ = 1;
  int max_page_ = 1;
};

class LuckyWheelStageController : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Label> textValueStage;
  ember::Ref<ember::ui::Label> textValueReward;
  ember::Ref<ember::ui::Label> textValueExp;
  ember::Ref<ember::ui::BarFill> slider;
  ember::Ref<ember::ui::Image> iconReward;
  // The level-up burst, whose bone `target` stands on the bar's end (`tfEnd`) while the bar runs.
  ember::Ref<ember::ui::SkeletonGraphic> vfxSkeleton;
  ember::Ref<ember::Node> tfEnd;
  std::string animLevelUp = "lvup";
  std::string animIdle = "idle";
  float durationMin = 0.5f;
  float durationRatio = 0.2f;
  float durationVfxLvUp = 0.7f;
  std::string mySoundId;

  void Setup(int lv, int exp);
  // As Setup, with the bar running through every stage gained.
  void OnChangeExpStage(int exp, int lv);
  // The seconds the bar takes from its stored stage to `lv`, and the level-up's.
  float GetTimeDelay(int exp, int lv) const;
  // Where the bar stands for a stage and its experience: 1 past the last stage.
  float Fraction(int lv, int exp) const;
  // The bar's run from its value to `target` past `stages` level-ups; the value shown is always its fraction.
  void TweenSliderTo(bool is_max, float target, int stages);
  float SliderValue() const;
  // Plays the level-up once at `time_scale`, then the idle loop, and calls `on_complete` between the two.
  void PlayLevelUpVfxThen(std::function<void()> on_complete, float time_scale);

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(LuckyWheelStageController, CachedBehaviour, textValueStage, textValueReward, textValueExp, slider,
           iconReward, animLevelUp, animIdle, durationMin, durationRatio, durationVfxLvUp, mySoundId)

 protected:
  void LateUpdate() override;

 private:
  void WriteTexts(int lv, int exp);
  void MoveTargetToBarEnd();

  std::string target_bone_name_ = "target";
  int target_bone_ = -1;
  bool vfx_waiting_ = false;  // a level-up plays and holds the bar
  ember::Tween slider_tween_;
  int lv_stage_ = 1;
  int exp_stage_ = 0;
};

// A row of the first wheel's stage rewards: the reward, the experience its stage needs, and a bar that is
// full for stages already passed.
class LWRewardPreview : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Label> textValue;
  ember::Ref<ember::ui::BarFill> slider;
  ember::Ref<UIGameResource> uiGameResource;

  void UpdateContent(const WheelOfFortuneRewardDataConfig& row, int data_count);

  DESCRIBE(LWRewardPreview, CachedBehaviour, textValue, slider, uiGameResource)
};

// The first wheel's list of stage rewards.
class UIStageRewardPreview : public CachedBehaviour {
 public:
  ember::Ref<LWRewardPreview> cellPrefab;
  ember::Ref<ember::Node> content;
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> btnSubClose;

  void Fill(const std::vector<WheelOfFortuneRewardDataConfig>& rows);

  DESCRIBE(UIStageRewardPreview, CachedBehaviour, cellPrefab, content, btnClose, btnSubClose)

 protected:
  void Awake() override;

 private:
  std::vector<ember::Ref<ember::Node>> cells_;
};

// The first wheel's guide.
class UIStageSpinGuide : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> btnSubClose;

  DESCRIBE(UIStageSpinGuide, CachedBehaviour, btnClose, btnSubClose)

 protected:
  void Awake() override;
};

}  // namespace emberwall
