// Real-money purchases: buy one product by its store id and type, answered once by purchased, failed or
// deferred (waiting for someone's approval). On the desktop no money ever changes hands: a sheet names the
// product and its price, says that nothing is charged, and lets the player pick one of the three answers.
// Backing out of the sheet is a failed purchase.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/type_info.h"

namespace ember::platform {

enum class ProductType : int { Consumable = 0, NonConsumable = 1, Subscription = 2, Unknown = 3 };
enum class PurchaseOutcome { Purchased, Failed, Deferred };

struct PurchaseRequest {
  std::string product_id;
  ProductType type = ProductType::Consumable;
  std::string title;  // the product's name for the player; the id when empty
  std::string price;  // as the player reads it, "$ 4.99"; empty when unknown
};

class PurchaseStore {
 public:
  virtual ~PurchaseStore() = default;
  // `answer` runs exactly once, on the main thread, possibly inside the call.
  virtual void Buy(PurchaseRequest request, std::function<void(PurchaseOutcome)> answer) = 0;
};

// The sheet on screen; its view binds three buttons to Purchase, Fail and Defer, and the back key to Fail.
class PurchaseSheet final : public Component {
 public:
  static constexpr const char* kNoChargeNotice = "This is a test purchase: no money is charged.";

  const PurchaseRequest& Request() const { return request_; }
  bool Answered() const { return answered_; }
  void Purchase() { Answer(PurchaseOutcome::Purchased); }
  void Fail() { Answer(PurchaseOutcome::Failed); }
  void Defer() { Answer(PurchaseOutcome::Deferred); }

  static void DescribeMore(TypeInfo& info);

 protected:
  // A sheet destroyed unanswered (its scene went) answers Failed, so no purchase waits for ever.
  void OnDestroy() override { Answer(PurchaseOutcome::Failed); }

 private:
  friend class SheetPurchaseStore;
  void Answer(PurchaseOutcome outcome);

  PurchaseRequest request_;
  std::function<void(PurchaseOutcome)> answer_;
  bool answered_ = false;

  DESCRIBE(PurchaseSheet, Component)
};

class SheetPurchaseStore final : public PurchaseStore {
 public:
  using SheetView = std::function<void(PurchaseSheet&)>;
  // Called with each new sheet, to dress it.
  void SetSheetView(SheetView view) { view_ = std::move(view); }
  void Buy(PurchaseRequest request, std::function<void(PurchaseOutcome)> answer) override;

 private:
  SheetView view_;
};

}  // namespace ember::platform
