/*
 * Plays an ad as a timed card. Load marks a kind as ready at once for any unit id that isn't
 * empty, Show spends that mark and creates a card, and the card counts down until End destroys it
 * and reports to the listener.
 */
#include "platform/ads.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/ui/ui_input.h"

namespace ember::platform {

int HouseAdCard::CountdownShown() const {
  // The small subtraction absorbs rounding noise: 2.4 shows 3, but 2.0000000001 shows 2 and not 3.
  return seconds_left_ <= 0 ? 0 : static_cast<int>(std::ceil(seconds_left_ - 1e-9));
}

void HouseAdCard::Close() {
  if (finished_) return;
  End(false);
}

void HouseAdCard::OnEnable() {
  back_ = Engine::Current().Service<ui::UiInput>().PushBackHandler(*this, [this] {
    Close();
    return true;
  });
  ShowCountdown();
}

void HouseAdCard::OnDisable() {
  if (back_) Engine::Current().Service<ui::UiInput>().RemoveBackHandler(back_);
  back_ = {};
}

void HouseAdCard::Update() {
  if (finished_) return;
  // Real time: a paused run (the revive offer) must not hold the ad.
  seconds_left_ -= Time().unscaled_delta;
  if (seconds_left_ <= 0) {
    seconds_left_ = 0;
    End(kind_ == AdKind::Rewarded);
    return;
  }
  ShowCountdown();
}

void HouseAdCard::ShowCountdown() {
  if (countdown) countdown->SetText(std::to_string(CountdownShown()));
}

void HouseAdCard::End(bool rewarded) {
  // Set first, so a later Close or Update can't end the card again.
  finished_ = true;
  GetNode().Destroy();
  // Holding the lock keeps the listener slot alive through both callbacks, even if the service is
  // destroyed in the first.
  auto events = events_.lock();
  if (!events || !*events) return;
  AdEvents* listener = *events;
  if (rewarded) listener->OnRewardReceived();
  // The reward callback may have cleared the listener (its owner went away).
  if (*events) (*events)->OnAdHidden(kind_);
}

void HouseAdCard::DescribeMore(TypeInfo& info) {
  info.fields.push_back(detail::MakeField<&HouseAdCard::countdown>("countdown", /*optional=*/true));
  info.methods.push_back(EMBER_METHOD(HouseAdCard, Close));
}

void HouseAds::Load(AdKind kind, std::string_view unit_id) {
  if (unit_id.empty()) {
    if (*events_) (*events_)->OnAdLoadFailed(kind);
    return;
  }
  loaded_[static_cast<int>(kind)] = true;
  if (*events_) (*events_)->OnAdLoaded(kind);
}

bool HouseAds::IsReady(AdKind kind, std::string_view unit_id) const {
  return !unit_id.empty() && loaded_[static_cast<int>(kind)];
}

void HouseAds::Show(AdKind kind, std::string_view unit_id, std::string_view placement) {
  if (!IsReady(kind, unit_id) || !Engine::Exists()) {
    if (*events_) (*events_)->OnAdDisplayFailed(kind);
    return;
  }
  // One load pays for one showing; the next Show fails until Load is called again.
  loaded_[static_cast<int>(kind)] = false;
  Node& parent = Engine::Current().Persistent();
  HouseAdCard& card = maker_ ? maker_(parent) : parent.AddChild("HouseAdCard").AddComponent<HouseAdCard>();
  // OnEnable reads none of these fields, so it doesn't matter if it has already run.
  card.kind_ = kind;
  card.placement_ = std::string(placement);
  card.events_ = events_;
}

}  // namespace ember::platform
