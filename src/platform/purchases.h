// Real-money purchases: buy one product by its store id and type, answered once by purchased, failed or
// deferred (waiting for someone's approval). On the desktop no money ever changes hands: a sheet names the
// product and its price, says that nothing is charged, and lets the player pick one of the three answers.
// Backing out of the sheet is a failed purchase.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/type_info.h"
#include "engine/ui/label.h"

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

// The sheet on screen; its template binds three buttons to Purchase, Fail and Defer. The back key fails.
class PurchaseSheet final : public Component {
 public:
  Ref<ui::Label> product;  // optional: the product's name
  Ref<ui::Label> price;    // optional: its price

  const PurchaseRequest& Request() const { return request_; }
  bool Answered() const { return answered_; }
  void Purchase() { Answer(PurchaseOutcome::Purchased); }
  void Fail() { Answer(PurchaseOutcome::Failed); }
  void Defer() { Answer(PurchaseOutcome::Deferred); }

  static void DescribeMore(TypeInfo& info);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // A sheet destroyed unanswered (its scene went) answers Failed, so no purchase waits for ever.
  void OnDestroy() override { Answer(PurchaseOutcome::Failed); }

 private:
  friend class SheetPurchaseStore;
  void Answer(PurchaseOutcome outcome);
  void ShowRequest();

  PurchaseRequest request_;
  std::function<void(PurchaseOutcome)> answer_;
  bool answered_ = false;
  ListenerId back_;

  DESCRIBE(PurchaseSheet, Component)
};

class SheetPurchaseStore final : public PurchaseStore {
 public:
  // Builds a sheet under `parent`: the game's template; without one, a bare node that works the same.
  using SheetMaker = std::function<PurchaseSheet&(Node& parent)>;
  void SetSheetMaker(SheetMaker maker) { maker_ = std::move(maker); }
  void Buy(PurchaseRequest request, std::function<void(PurchaseOutcome)> answer) override;

 private:
  SheetMaker maker_;
};

}  // namespace ember::platform
