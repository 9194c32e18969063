/*
 * Runs the lucky wheel screen from a paid spin through its free extra spins to the reward recap.
 * Spin takes the price, draws the slice and books its stage experience before the wheel turns; the
 * wheel's completion then leads to OnSpinCompleted, which either goes on to MoreSpin or sets the
 * delay that Update counts down. Stage rewards gather in rewards_ along the whole chain, so one
 * recap shows them merged. The notice screen at the end has two panels and shares the countdown
 * text.
 */
#include "lobby/gacha/canvas_lucky_wheel.h"

#include "config/color_global_data_config.h"
#include "engine/core/node.h"
#include "foundation/extension_text.h"
#include "foundation/number_text.h"
#include "foundation/time_helper.h"
#include "foundation/time_manager_utc.h"
#include "lobby/gacha/lucky_wheel_manager.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "player/user_resource_manager.h"
#include "player/wheel_of_fortune_data.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

namespace {

// With now set the data is saved at once, as for a paid spin or a change of page; otherwise it is
// only marked dirty.
void Save(std::string_view reason, bool now) {
  UserDataManager* save = UserDataManager::Find();
  if (!save) return;
  if (now)
    save->SaveUserData(reason);
  else
    save->MarkDirty(reason);
}

}  // namespace

std::string FirstWheelTimeLeft(const WheelOfFortuneData* data) {
  if (!data) return "--:--:--";
  TimeSpan left = TimeManagerUTC::TimeUntilUtc(data->GetEventEndUtc());
  // Once the event's end has passed the countdown rests at zero instead of turning negative.
  if (left.ticks < 0) left = {};
  return TimeHelperUtc::FormatCountdown(left);
}

void CanvasLuckyWheel::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&CanvasLuckyWheel::btnClose>("btnClose", true));
  info.fields.push_back(MakeField<&CanvasLuckyWheel::btnSpinGuide>("btnSpinGuide", true));
  info.fields.push_back(MakeField<&CanvasLuckyWheel::btnRewardPreview>("btnRewardPreview", true));
  info.fields.push_back(MakeField<&CanvasLuckyWheel::popupSpinGuide>("popupSpinGuide", true));
  info.fields.push_back(MakeField<&CanvasLuckyWheel::popupRewardPreview>("popupRewardPreview", true));
  info.fields.push_back(MakeField<&CanvasLuckyWheel::textOwnedCoinWheelLse>("textOwnedCoinWheelLse", true));
  info.fields.push_back(MakeField<&CanvasLuckyWheel::textSpinCoinWheel>("textSpinCoinWheel", true));
  info.fields.push_back(MakeField<&CanvasLuckyWheel::textTimeLeft>("textTimeLeft", true));
  info.fields.push_back(MakeField<&CanvasLuckyWheel::uINotifyText>("uINotifyText", true));
  info.fields.push_back(MakeField<&CanvasLuckyWheel::lightSweep>("lightSweep", true));
  info.fields.push_back(MakeField<&CanvasLuckyWheel::rigLamps>("rigLamps", true));
  info.fields.push_back(MakeField<&CanvasLuckyWheel::rigSlot>("rigSlot", true));
  info.fields.push_back(MakeField<&CanvasLuckyWheel::rigBg>("rigBg", true));
}

// The rigs get their graphics and are initialised before clips are registered on them. The second
// callback runs at a clip's end: opening and closing each pass into their own looping idle, and
// the slot's reward clip hides its rig.
void CanvasLuckyWheel::InitSkeletons() {
  skeletonController.skeletonAnimation = rigLamps;
  skeletonSlot.skeletonAnimation = rigSlot;
  skeletonBg.skeletonAnimation = rigBg;
  for (SkeletonControllerGraphic* rig : {&skeletonController, &skeletonSlot, &skeletonBg}) rig->Init();
  skeletonController.RegisterAnimation(
      STR_CLOSE, nullptr, [this] { PlayOn(skeletonController, STR_CLOSE_IDE, true); }, nullptr);
  skeletonController.RegisterAnimation(
      STR_OPEN, nullptr, [this] { PlayOn(skeletonController, STR_OPEN_IDLE, true); }, nullptr);
  skeletonController.RegisterAnimation(STR_OPEN_IDLE, nullptr, nullptr, nullptr);
  skeletonController.RegisterAnimation(STR_CLOSE_IDE, nullptr, nullptr, nullptr);
  skeletonSlot.RegisterAnimation(STR_REWARD, nullptr, [this] { HideRig(rigSlot); }, nullptr);
  // Only the free-spin branch of OnSpinCompleted plays this clip, so its end can start the next
  // spin without asking what was drawn.
  skeletonBg.RegisterAnimation(
      STR_REWARD, nullptr,
      [this] {
        HideRig(rigBg);
        MoreSpin();
      },
      nullptr);
  PlayOn(skeletonController, STR_CLOSE_IDE, true);
}

// Answers whether a clip is really on the track. OnSpinCompleted relies on a false here, since a
// clip that never started would never reach the callback that goes on with the spin.
bool CanvasLuckyWheel::PlayOn(SkeletonControllerGraphic& rig, const char* clip, bool loop) {
  ember::ui::SkeletonGraphic* graphic = rig.SkeletonAnimation();
  if (!graphic) return false;
  graphic->GetNode().SetActive(true);  // a rig switched off since the start loads as it wakes
  // Repeated after the node is switched on, because the rig may have loaded only at that moment.
  rig.Init();
  rig.PlayAnimation(clip, loop);
  return rig.CurrentTrackEntry() != nullptr;
}

void CanvasLuckyWheel::HideRig(const ember::Ref<ember::ui::SkeletonGraphic>& rig) {
  if (ember::ui::SkeletonGraphic* graphic = rig.Get()) graphic->GetNode().SetActive(false);
}

void CanvasLuckyWheel::TurnSlotTo(int index) {
  const LuckyWheelController* wheel = lWController.Get();
  ember::ui::SkeletonGraphic* slot = rigSlot.Get();
  // A wheel without slices is turned away before its count becomes a divisor.
  if (!wheel || !slot || wheel->Count() <= 0) return;
  // Slices share the circle evenly: with 8 of them, index 3 gives -(360 / 8) * 3 = -135 degrees.
  slot->GetNode().SetRotation(-(360.0f / static_cast<float>(wheel->Count())) * static_cast<float>(index));
}

WheelOfFortuneData* CanvasLuckyWheel::Data() const {
  LuckyWheelManager* manager = LuckyWheelManager::Find();
  return manager ? manager->Data() : nullptr;
}

// The label, the affordability check and the charge all take the price from here, so they agree. A
// price of 10 at scale 5 is 50.
BigNumber CanvasLuckyWheel::SpinPrice() const { return price_ * BigNumber(scale_); }

void CanvasLuckyWheel::OnInit() {
  UICanvas::OnInit();
  InitSkeletons();
  // Copied before the parts below are set up, since the wheel needs the elements, the pager the
  // number of scales and the wallet listener the resource type.
  if (const WheelOfFortuneGlobalDataConfig* table = LuckyWheelManager::DataConfig()) {
    scale_values_ = table->scaleValue;
    elements_ = table->luckyWheelElements;
    resource_type_price_ = table->resourceType;
    price_ = table->price;
  }
  if (LuckyWheelController* wheel = lWController.Get()) {
    wheel->SetData(elements_);
    wheel->OnSpinCompleted.Add(ember::Lifetime(*this), [this] { OnSpinCompleted(); });
  }
  if (PageController* pages = pageController.Get()) {
    // Subscribed before SetData, so a page change raised during that call would already reach
    // SetScale.
    pages->OnChangePage.Add(ember::Lifetime(*this), [this](int page) { SetScale(page); });
    WheelOfFortuneData* data = Data();
    // Without save data the pager starts on page 1, and the stage bar below on stage 1 with no
    // experience.
    pages->SetData(static_cast<int>(scale_values_.size()), data ? data->CurrentPageScale.Value() : 1);
  }
  if (LuckyWheelStageController* bar = lwStageController.Get()) {
    WheelOfFortuneData* data = Data();
    bar->Setup(data ? data->LevelStage.Value() : 1, data ? data->ExpStage.Value() : 0);
  }
  if (ember::ui::Button* button = btnSpin.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { Spin(); });
  if (ember::ui::Button* button = btnClose.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { CloseDirectly(); });
  for (auto [button, popup] :
       {std::pair{btnSpinGuide, popupSpinGuide}, std::pair{btnRewardPreview, popupRewardPreview}}) {
    if (ember::ui::Button* shown = button.Get())
      shown->onClick.Add(ember::Lifetime(*this), [popup] {
        if (ember::Node* panel = popup.Get()) panel->SetActive(true);
      });
  }
  if (LocalizeStringEvent* owned = textOwnedCoinWheelLse.Get()) owned->ShowInOwnLabel(ember::Lifetime(*this));
  // The wallet subscription follows this token instead of the canvas itself, so replacing or
  // releasing the token ends it.
  wallet_listener_ = std::make_shared<int>(0);
  if (GameResourcePtr held = UserResource::GetResource(resource_type_price_)) {
    held->Amount.Subscribe(ember::Lifetime(wallet_listener_), [this](const BigNumber& amount) {
      if (LocalizeStringEvent* owned = textOwnedCoinWheelLse.Get()) {
        owned->SetArguments({GroupThousands(amount.ToInt())});
        owned->RefreshString();
      }
      UpdateImageButtonSpin();
    });
  }
  // Called outside the listener as well, so the button gets its look even when the wallet has no
  // such resource.
  UpdateImageButtonSpin();
}

void CanvasLuckyWheel::OnEnable() {
  UICanvas::OnEnable();
  counting_ = true;
  // Starting at a full second makes the next Update write the time left at once, not a second
  // later.
  timer_ = 1;
  HideRig(rigSlot);
  HideRig(rigBg);
}

void CanvasLuckyWheel::OnDisable() {
  UICanvas::OnDisable();
  counting_ = false;
}

void CanvasLuckyWheel::Update() {
  // A negative delay means that no recap is due. OnSpinCompleted sets it to zero or more, and the
  // recap opens on the frame that takes it below zero, so once for each chain of spins.
  if (recap_delay_ >= 0) {
    recap_delay_ -= static_cast<float>(Time().unscaled_delta);
    // A chain that completed no stage leaves the list empty, and no recap opens.
    if (recap_delay_ < 0 && !rewards_.empty()) {
      UIManager* screens = UIManager::Find();
      if (CanvasRewardRecap* recap = screens ? screens->OpenUI<CanvasRewardRecap>() : nullptr)
        recap->ShowRewardRecap(UserResourceManager::MergeAllResources(rewards_));
      // The list serves the recap alone, as AddExpStage has already granted everything in it;
      // emptying it keeps these rewards out of the next recap.
      rewards_.clear();
    }
  }
  if (!counting_ || !textTimeLeft) return;
  timer_ += static_cast<float>(Time().unscaled_delta);
  if (timer_ < 1) return;
  timer_ = 0;
  textTimeLeft->SetText(FirstWheelTimeLeft(Data()));
}

void CanvasLuckyWheel::SetScale(int page) {
  // Pages count from 1 and the scales from 0, so page 2 of the scales 1, 5, 10 gives 5. A page
  // outside the list changes nothing.
  if (page < 1 || page > static_cast<int>(scale_values_.size())) return;
  scale_ = scale_values_[static_cast<std::size_t>(page - 1)];
  if (LuckyWheelController* wheel = lWController.Get()) wheel->SetScaleValue(scale_);
  if (PageController* pages = pageController.Get()) pages->SetText(std::to_string(scale_));
  if (ember::ui::Label* price = textSpinCoinWheel.Get())
    price->SetText(std::string(ToRichTextTag(EResourceType::FortuneToken)) + " " + SpinPrice().ToStringUI());
  if (WheelOfFortuneData* data = Data()) {
    // The page is saved so that OnInit can open the pager on it next time.
    data->SetCurrentPage(page);
    Save("SetScale", true);
  }
  UpdateImageButtonSpin();
}

void CanvasLuckyWheel::UpdateImageButtonSpin() {
  const bool enough = UserResource::IsEnoughResource(resource_type_price_, SpinPrice());
  WheelOfFortuneData* data = Data();
  const WheelOfFortuneGlobalDataConfig* table = LuckyWheelManager::DataConfig();
  // The stage number runs one past the last when all are complete: with 10 stages, a stored 11
  // means done.
  const bool done = data && table && data->LevelStage.Value() > table->MaxStage();
  if (ember::ui::Button* button = btnSpin.Get()) {
    if (ember::ui::Image* look = button->GetNode().GetComponent<ember::ui::Image>()) {
      // With the stages done the button keeps its "enough" sprite whatever the balance; the price
      // colour and the light sweep go by the balance alone.
      const std::string& sprite = enough || done ? spriteEnough : spriteNotEnough;
      if (!sprite.empty()) look->SetSprite(sprite);
    }
  }
  if (ember::ui::Label* price = textSpinCoinWheel.Get())
    price->color = enough ? ember::Color::White() : NotEnoughTextColour();
  if (UILightSweep* sweep = lightSweep.Get()) {
    if (enough)
      sweep->PlayLightSweep();
    else
      sweep->StopLightSweep();
  }
}

// Spin locks the buttons and the last result of the chain frees them. With the pager locked too,
// the player cannot change the scale between a paid spin and its free ones.
void CanvasLuckyWheel::SetButtonsInteractable(bool on) {
  for (const auto& button : {btnSpin, btnClose})
    if (ember::ui::Button* shown = button.Get()) shown->interactable = on;
  if (PageController* pages = pageController.Get()) pages->ChangeStateButon(on);
}

void CanvasLuckyWheel::AddExpStage(WheelOfFortuneData& data, const WheelOfFortuneGlobalDataConfig& config,
                                   int value, GameResourceList& granted) {
  // Past the last stage, experience is neither added nor stored.
  if (data.LevelStage.Value() > config.MaxStage()) return;
  int exp = data.ExpStage.Value() + value;
  int stage = data.LevelStage.Value();
  // One slice can complete several stages. With 8 held, 15 gained and stages needing 10 and 12,
  // the 23 pays for both, grants two rewards and leaves 1. The stage limit ends the loop even if a
  // stage needs nothing.
  while (stage <= config.MaxStage() && exp >= config.GetMaxExpStage(stage)) {
    if (GameResourcePtr reward = config.GetRewardByStage(stage))
      granted.push_back(UserResource::AddGameResource(reward));
    exp -= config.GetMaxExpStage(stage);
    ++stage;
  }
  data.SetLevelStage(stage);
  data.SetExpStage(exp);
  Save("AddExpStage", false);
}

void CanvasLuckyWheel::Spin() {
  LuckyWheelController* wheel = lWController.Get();
  WheelOfFortuneData* data = Data();
  const WheelOfFortuneGlobalDataConfig* table = LuckyWheelManager::DataConfig();
  // These checks come before any change, so a press during a spin costs nothing.
  if (!wheel || wheel->IsSpinning() || !data || !table) return;
  if (!UserResource::IsEnoughResource(resource_type_price_, SpinPrice())) return;
  // With no stage left to fill, the player gets the notice and keeps the tokens.
  if (data->LevelStage.Value() > table->MaxStage()) {
    if (UINotifyText* notice = uINotifyText.Get()) notice->Show();
    return;
  }
  HideRig(rigSlot);
  PlayOn(skeletonController, STR_OPEN);
  SetButtonsInteractable(false);
  int index = 0;
  float jitter = 0;
  // The result is settled here; the turning wheel only shows it.
  wheel->RandomIndexAndJitter(index, jitter);
  const LuckyWheelElement* slice = table->GetElementById(index);
  is_more_spin_ = slice && slice->eLwElementType == ELwElementType::More;
  TurnSlotTo(index);
  // Paid before the wheel turns.
  UserResource::Consume(resource_type_price_, SpinPrice());
  // Saved straight after the charge, before AddExpStage, which only marks its own changes dirty.
  Save("Spin", true);
  // Experience grows with the scale that was paid for: a slice worth 3 at scale 5 adds 15. An
  // index without an element adds nothing.
  AddExpStage(*data, *table, (slice ? slice->value : 0) * scale_, rewards_);
  // If the wheel does not start, the result is handled directly, so the chain goes on and the
  // buttons do not stay locked.
  if (!wheel->SpinOnce(index, jitter, slice ? slice->eLwElementType : ELwElementType::None))
    OnSpinCompleted();
}

void CanvasLuckyWheel::OnSpinCompleted() {
  WheelOfFortuneData* data = Data();
  const WheelOfFortuneGlobalDataConfig* table = LuckyWheelManager::DataConfig();
  // The slice's experience is already booked, so this sees the stage after the spin. A More slice
  // that completes the last stage therefore ends the chain instead of spinning again.
  const bool stages_left = data && table && data->LevelStage.Value() <= table->MaxStage();
  if (stages_left && is_more_spin_) {
    // The free spin waits for the burst behind the wheel; without one it turns at once.
    PlayOn(skeletonSlot, STR_REWARD);
    if (!PlayOn(skeletonBg, STR_REWARD)) {
      HideRig(rigBg);
      MoreSpin();
    }
    // Leaves the buttons locked and the recap unset, as the chain is still running.
    return;
  }
  if (LuckyWheelStageController* bar = lwStageController.Get(); bar && data) {
    recap_delay_ = bar->GetTimeDelay(0, data->LevelStage.Value());
    bar->OnChangeExpStage(data->ExpStage.Value(), data->LevelStage.Value());
  } else {
    // Zero lets the recap open on the next Update, with no stage bar to wait for.
    recap_delay_ = 0;
  }
  PlayOn(skeletonController, STR_CLOSE);
  PlayOn(skeletonSlot, STR_REWARD);
  SetButtonsInteractable(true);
}

// A More slice spins again for nothing.
void CanvasLuckyWheel::MoreSpin() {
  // Draws and books a slice as Spin does, but without the price check, the charge or the locking,
  // which still holds from the paid spin.
  LuckyWheelController* wheel = lWController.Get();
  WheelOfFortuneData* data = Data();
  const WheelOfFortuneGlobalDataConfig* table = LuckyWheelManager::DataConfig();
  HideRig(rigSlot);
  if (!wheel || !data || !table) return;
  int index = 0;
  float jitter = 0;
  wheel->RandomIndexAndJitter(index, jitter);
  const LuckyWheelElement* slice = table->GetElementById(index);
  // Set anew at each draw, so More slices can follow one another until another slice comes up or
  // the stages run out.
  is_more_spin_ = slice && slice->eLwElementType == ELwElementType::More;
  TurnSlotTo(index);
  AddExpStage(*data, *table, (slice ? slice->value : 0) * scale_, rewards_);
  if (!wheel->SpinOnce(index, jitter, slice ? slice->eLwElementType : ELwElementType::None))
    OnSpinCompleted();
}

// ---- The notice

void CanvasLuckyWheelNotify::OnInit() {
  UICanvas::OnInit();
  if (ember::ui::Button* button = btnContinue.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] {
      // Continue swaps the ended-event panel for the new-event one within the same screen; Confirm
      // closes it.
      if (goEndEvent) goEndEvent->SetActive(false);
      if (goNewEvent) goNewEvent->SetActive(true);
    });
  if (ember::ui::Button* button = btnConfirm.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { CloseDirectly(); });
}

void CanvasLuckyWheelNotify::Open() {
  UICanvas::Open();
  // Every opening starts again from the ended-event panel, even if the last one was left on the
  // other.
  if (goEndEvent) goEndEvent->SetActive(true);
  if (goNewEvent) goNewEvent->SetActive(false);
  counting_ = true;
  timer_ = 1;
}

void CanvasLuckyWheelNotify::OnDisable() {
  counting_ = false;
  UICanvas::OnDisable();
}

void CanvasLuckyWheelNotify::Update() {
  if (!counting_ || !textTimeLeft) return;
  // Counts in unscaled time, so the text goes on changing about once a second while game time is
  // slowed or stopped.
  timer_ += static_cast<float>(Time().unscaled_delta);
  if (timer_ < 1) return;
  timer_ = 0;
  LuckyWheelManager* manager = LuckyWheelManager::Find();
  textTimeLeft->SetText(FirstWheelTimeLeft(manager ? manager->Data() : nullptr));
}

}  // namespace emberwall
