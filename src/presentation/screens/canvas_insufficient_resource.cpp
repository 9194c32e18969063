/*
 * Explains a missing resource and offers the way to more of it. The Open that takes a price works
 * out the sector and the shortfall, then hands them to the Open that stores the sector and the
 * asking screen, writes the message and sizes the card. Confirming uses those stored values and
 * calls the lobby through the shared redirect.
 */
#include "presentation/screens/canvas_insufficient_resource.h"

#include "config/resource_global_data_config.h"
#include "engine/ui/rect.h"
#include "foundation/extension_text.h"
#include "foundation/localization.h"
#include "player/user_resource.h"

namespace emberwall {
namespace {

// One redirect serves every instance of the screen. Its pointers start null, so each is tested
// before it is called.
ShopRedirect redirect;

}  // namespace

// Registers these two fields as optional: a template may leave them out, and the code tests both
// before use.
void CanvasInsufficientResource::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&CanvasInsufficientResource::btnSubClose>("btnSubClose", /*optional=*/true));
  info.fields.push_back(
      ember::detail::MakeField<&CanvasInsufficientResource::txtMessage>("txtMessage", /*optional=*/true));
}

void CanvasInsufficientResource::SetRedirect(ShopRedirect shop) { redirect = shop; }

void CanvasInsufficientResource::OnInit() {
  UICanvas::OnInit();
  for (ember::ui::Button* button : {btnClose.Get(), btnSubClose.Get()})
    if (button) button->onClick.Add(ember::Lifetime(*this), [this] { CloseDirectly(); });
  if (btnConfirm) btnConfirm->onClick.Add(ember::Lifetime(*this), [this] { OnClickRedirectToShop(); });
}

EShopSectorType CanvasInsufficientResource::SectorOf(const GameResource* resource) {
  if (!resource) return EShopSectorType::None;
  // Pieces are recognised by class before the switch looks at the type, so they lead to the daily
  // gifts whatever resource type they report.
  if (dynamic_cast<const GameResourceArtifactPiece*>(resource) ||
      dynamic_cast<const GameResourceHeroPiece*>(resource) ||
      dynamic_cast<const GameResourceRandomArtifactPiece*>(resource))
    return EShopSectorType::DailyGift;
  switch (resource->GetResourceType()) {
    case EResourceType::Gold: return EShopSectorType::GoldBundle;
    case EResourceType::Gem: return EShopSectorType::GemBundle;
    case EResourceType::Energy: return EShopSectorType::EnergyBundle;
    case EResourceType::KeyGacha: return EShopSectorType::DailyGift;
    default: return EShopSectorType::None;
  }
}

void CanvasInsufficientResource::Open(UICanvas* canvas, EShopSectorType sector) { Open(canvas, sector, {}); }

void CanvasInsufficientResource::Open(UICanvas* canvas, EShopSectorType sector,
                                      const GameResourceList& missing) {
  // Both values are kept for OnClickRedirectToShop, which runs later, when the player confirms.
  lastCanvas = canvas;
  sector_ = sector;
  if (txtMessage) txtMessage->SetText(MessageOf(missing));
  // The way to the shop shows where the shop sells what is missing; blood stones lead to the blood path,
  // which pays them.
  if (btnConfirm) {
    // The button needs both a sector and a handler for it: GoldBundle shows it once `open_shop` is
    // set, while None hides it. Bloodpath depends on its own handler alone.
    const bool way = sector == EShopSectorType::Bloodpath
                         ? redirect.open_blood_path != nullptr
                         : sector != EShopSectorType::None && redirect.open_shop;
    btnConfirm->GetNode().SetActive(way);
    FitCard(way);
  }
}

void CanvasInsufficientResource::FitCard(bool withShop) {
  // The card holds the message alone, or grows to hold the way to the shop under it (the template's sizes).
  constexpr float kCardHeight = 520, kCardHeightWithShop = 760;
  constexpr float kMessageY = -30, kMessageYWithShop = 40;
  // The card is found as the message's parent, so without a message there is nothing to fit. The
  // message and the card are each adjusted only if they have a Rect.
  if (!txtMessage) return;
  ember::Node& message = txtMessage->GetNode();
  if (auto* placed = message.GetComponent<ember::ui::Rect>())
    placed->offset.y = withShop ? kMessageYWithShop : kMessageY;
  ember::Node* card = message.Parent();
  if (auto* panel = card ? card->GetComponent<ember::ui::Rect>() : nullptr)
    panel->size.y = withShop ? kCardHeightWithShop : kCardHeight;
}

std::string CanvasInsufficientResource::MessageOf(const GameResourceList& missing) {
  std::string text;
  for (const GameResourcePtr& item : missing) {
    if (!item) continue;
    const EResourceType type = item->GetResourceType();
    std::string icon(ToRichTextTag(type));
    if (!icon.empty()) icon += " ";
    // The separator depends on the text so far and not on the index, so a skipped null item leaves
    // no stray comma. The first item gets none, the second is preceded by ", ".
    text += (text.empty() ? "" : ", ") + icon + CountedResourceName(type, item->GetAmount());
  }
  // An empty list and a list of only null items both end here, with the general line.
  if (text.empty()) return ExtensionLocalization::GetString("System", "NotEnoughYet", "");
  return ExtensionLocalization::GetString("System", "NotEnoughMissing", "") + " " + text;
}

void CanvasInsufficientResource::Open(const GameResourcePtr& resource, UICanvas* canvas) {
  // `resource` is the price asked: the pop-up names what of it the wallet still lacks.
  Open(canvas, SectorOf(resource.get()), resource ? UserResource::Shortfall({resource}) : GameResourceList{});
}

void CanvasInsufficientResource::OnClickRedirectToShop() {
  // The asking screen may be null or gone by now, so it is closed only if the reference still
  // holds one.
  if (UICanvas* asking = lastCanvas.Get()) asking->CloseDirectly();
  CloseDirectly();
  // Both screens are closed by this point, so a shop that is already showing needs nothing more.
  // An unset `is_shop_open` counts as not showing.
  if (redirect.is_shop_open && redirect.is_shop_open()) return;
  // The blood path returns here even when its handler is unset, so this sector is not passed to
  // `open_shop`.
  if (sector_ == EShopSectorType::Bloodpath) {
    if (redirect.open_blood_path) redirect.open_blood_path();
    return;
  }
  if (redirect.open_shop) redirect.open_shop(sector_);
}

}  // namespace emberwall
