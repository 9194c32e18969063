/*
 * Shows one purchase as a sheet and hands its outcome to a callback. Buy builds the sheet, gives
 * it the request and the callback, then fills the labels. The buttons, the back key and the
 * sheet's destruction all end in Answer, where the first outcome wins.
 */
#include "platform/purchases.h"

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/ui/ui_input.h"

namespace ember::platform {

void PurchaseSheet::Answer(PurchaseOutcome outcome) {
  if (answered_) return;
  // Set before Destroy, because OnDestroy calls Answer again with Failed, which must not replace
  // the player's choice.
  answered_ = true;
  if (!IsDestroying()) GetNode().Destroy();
  auto answer = std::move(answer_);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly.
  answer_ = nullptr;
  if (answer) answer(outcome);
}

void PurchaseSheet::OnEnable() {
  back_ = Engine::Current().Service<ui::UiInput>().PushBackHandler(*this, [this] {
    Fail();
    return true;
  });
}

void PurchaseSheet::OnDisable() {
  if (back_) Engine::Current().Service<ui::UiInput>().RemoveBackHandler(back_);
  back_ = {};
}

void PurchaseSheet::ShowRequest() {
  if (product) product->SetText(request_.title);
  if (price) price->SetText(request_.price);
  // An empty price hides the label's whole node rather than leaving a blank.
  if (price) price->GetNode().SetActive(!request_.price.empty());
}

void PurchaseSheet::DescribeMore(TypeInfo& info) {
  info.fields.push_back(detail::MakeField<&PurchaseSheet::product>("product", /*optional=*/true));
  info.fields.push_back(detail::MakeField<&PurchaseSheet::price>("price", /*optional=*/true));
  info.methods.push_back(EMBER_METHOD(PurchaseSheet, Purchase));
  info.methods.push_back(EMBER_METHOD(PurchaseSheet, Fail));
  info.methods.push_back(EMBER_METHOD(PurchaseSheet, Defer));
}

void SheetPurchaseStore::Buy(PurchaseRequest request, std::function<void(PurchaseOutcome)> answer) {
  if (!Engine::Exists()) {
    if (answer) answer(PurchaseOutcome::Failed);
    return;
  }
  if (request.title.empty()) request.title = request.product_id;
  Node& parent = Engine::Current().Persistent();
  PurchaseSheet& sheet =
      maker_ ? maker_(parent) : parent.AddChild("PurchaseSheet").AddComponent<PurchaseSheet>();
  sheet.request_ = std::move(request);
  sheet.answer_ = std::move(answer);
  sheet.ShowRequest();
}

}  // namespace ember::platform
