#include "platform/purchases.h"

#include "engine/core/engine.h"
#include "engine/core/node.h"

namespace ember::platform {

void PurchaseSheet::Answer(PurchaseOutcome outcome) {
  if (answered_) return;
  answered_ = true;
  if (!IsDestroying()) GetNode().Destroy();
  auto answer = std::move(answer_);
  answer_ = nullptr;
  if (answer) answer(outcome);
}

void PurchaseSheet::DescribeMore(TypeInfo& info) {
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
  Node& node = Engine::Current().Persistent().AddChild("PurchaseSheet");
  PurchaseSheet& sheet = node.AddComponent<PurchaseSheet>();
  sheet.request_ = std::move(request);
  sheet.answer_ = std::move(answer);
  if (view_) view_(sheet);
}

}  // namespace ember::platform
