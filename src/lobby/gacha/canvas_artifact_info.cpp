/*
 * Fills an artifact's page and the popup with the chest's chances. Setup chooses the artifact and
 * finds its table row, then hands an owned one to Refresh or writes the locked look itself.
 * Refresh works out the next level's cost from the save record and keeps the prices in
 * piece_require_ and gold_require_, which the gold listener and the upgrade click read later. A
 * successful upgrade runs Refresh again and then the level-up animations. The popup keeps no state
 * and reads the tier weights at each Setup.
 */
#include "lobby/gacha/canvas_artifact_info.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "config/artifact_global_data_config.h"
#include "config/color_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/sprite_global_data_config.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/core/node.h"
#include "engine/ui/rect.h"
#include "foundation/extension_text.h"
#include "lobby/gacha/artifact_chest.h"
#include "player/user_artifact_data.h"
#include "player/user_data.h"
#include "player/user_resource.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/screens/canvas_insufficient_resource.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

// Null when no loader is found, so callers test it before asking for a config.
GlobalDataConfigLoader* Tables() { return GlobalDataConfigLoader::Find(); }

}  // namespace

// Appends the fields that the header's DESCRIBE list leaves out; the two lists together cover the
// page's public fields.
void CanvasArtifactInfo::DescribeMore(ember::TypeInfo& info) {
  using C = CanvasArtifactInfo;
  info.fields.push_back(ember::detail::MakeField<&C::uiNotification>("uiNotification", true));
  info.fields.push_back(ember::detail::MakeField<&C::txtTier>("txtTier", true));
  info.fields.push_back(ember::detail::MakeField<&C::imgTier>("imgTier", true));
  info.fields.push_back(ember::detail::MakeField<&C::imgBtnUpgrade>("imgBtnUpgrade", true));
  info.fields.push_back(ember::detail::MakeField<&C::btnUnlock>("btnUnlock", true));
  info.fields.push_back(ember::detail::MakeField<&C::outsideClick>("outsideClick", true));
  info.fields.push_back(ember::detail::MakeField<&C::rig>("rig", true));
  info.fields.push_back(ember::detail::MakeField<&C::rigIconLevelUp>("rigIconLevelUp", true));
  info.fields.push_back(ember::detail::MakeField<&C::rigDescLevelUp>("rigDescLevelUp", true));
}

void CanvasArtifactInfo::OnInit() {
  UICanvas::OnInit();
  ember::Lifetime life(*this);
  if (btnUpgrade) btnUpgrade->onClick.Add(life, [this] { OnClickUpgrade(); });
  for (const auto& close : {btnClose, outsideClick}) {
    if (close) close->onClick.Add(life, [this] { CloseDirectly(); });
  }
  // The shop, where pieces of an artifact not yet owned are sold, is not open in this build.
  SetShown(btnUnlock ? &btnUnlock->GetNode() : nullptr, false);
  // The price does not change with the wallet but its colour does, so a change of gold recolours
  // the label without a full Refresh.
  if (GameResourcePtr gold = UserResource::GetResource(EResourceType::Gold))
    gold->Amount.Subscribe(life, [this](const BigNumber&) { UpdateTextUpgrade(); });
}

// Writes what does not depend on ownership. An id without a table row leaves row_ null and the
// page's name, icon and tier untouched.
void CanvasArtifactInfo::SetupGeneral() {
  GlobalDataConfigLoader* tables = Tables();
  const ArtifactGlobalDataConfig* artifacts = tables ? tables->ArtifactConfig() : nullptr;
  row_ = artifacts ? artifacts->GetArtifactDataByID(id_) : nullptr;
  if (!row_) return;
  if (txtName) txtName->SetText(row_->GetName());
  // No null test on tables is needed from here on, since row_ could only have come through it.
  const SpriteGlobalDataConfig* sprites = tables->SpriteConfig();
  if (imgIcon && sprites) imgIcon->SetSprite(sprites->GetArtifactIconById(id_));
  if (txtTier) txtTier->SetText(row_->GetTier());
  const ColorGlobalDataConfig* colours = tables->ColorConfig();
  if (imgTier && colours) imgTier->color = colours->GetColorByHeroTier(row_->tier);
  if (ember::ui::SkeletonGraphic* figure = rig.Get(); figure && figure->HasRig()) {
    // The skin name is the tier's enum name in lower case. The lambda takes unsigned char because
    // std::tolower is undefined for negative values.
    std::string skin(ember::EnumName(row_->tier));
    std::transform(skin.begin(), skin.end(), skin.begin(), [](unsigned char c) { return std::tolower(c); });
    figure->Instance().SetSkin(skin);
    // Reset after the skin change and before idle starts, so no pose of an artifact shown earlier
    // carries over.
    figure->Instance().SetToSetupPose();
    figure->Play("idle", true, 0);
  }
}

void CanvasArtifactInfo::Setup(int artifact_id, bool is_unlocked) {
  id_ = artifact_id;
  // Dropped first, so that a locked artifact never keeps the record of the one shown before;
  // Refresh does nothing while record_ is null.
  record_.reset();
  // Has to come before either branch, as both take the buff description from row_.
  SetupGeneral();
  if (is_unlocked) {
    SetShown(goLevel, true);
    SetShown(txtLevel ? &txtLevel->GetNode() : nullptr, true);
    SetShown(goNotOwned, false);
    UserData* data = UserResource::Data();
    record_ = data && data->ArtifactData ? data->ArtifactData->GetArtifactSaveDataById(id_) : nullptr;
    Refresh();
    return;
  }
  if (txtBuffDescription && row_ && row_->artifactType)
    txtBuffDescription->SetText(row_->artifactType->FormatDescription(row_->GetDescription(), 0));
  if (uiNotification) uiNotification->HideNotification();
  has_notification_ = false;
  SetShown(btnUpgrade ? &btnUpgrade->GetNode() : nullptr, false);
  SetShown(txtLevel ? &txtLevel->GetNode() : nullptr, false);
  SetShown(goLevel, false);
  SetShown(goNotOwned, true);
  if (imgFill) imgFill->fill_amount = 0;
  if (txtPiece) txtPiece->SetText(STR_LEVEL_LOCKED);
  // The gold listener keeps reading gold_require_ while a locked artifact is shown, so the prices
  // of an earlier one are cleared.
  piece_require_ = BigNumber(0);
  gold_require_ = BigNumber(0);
}

// Writes the ordinary look first and lets the maximum level override it at the end. Without a
// record it changes nothing.
void CanvasArtifactInfo::Refresh() {
  if (!record_) return;
  if (txtLevel) txtLevel->SetText(std::to_string(record_->level));
  ArtifactLevelCost cost = GetArtifactLevelCost(*record_);
  piece_require_ = cost.pieces;
  gold_require_ = cost.gold;
  if (txtPiece) txtPiece->SetText(BigNumber(record_->pieces).ToString() + "/" + piece_require_.ToString());
  if (txtUpgradeCost) txtUpgradeCost->SetText(fmt::format("<sprite index=1> {}", gold_require_.ToInt()));
  if (txtBuffDescription && row_ && row_->artifactType)
    txtBuffDescription->SetText(
        row_->artifactType->FormatDescription(row_->GetDescription(), record_->level));
  if (imgFill) {
    // A price of zero pieces counts as a full bar, which also avoids dividing by zero. With 30
    // pieces of 40 the bar stands at 0.75, and with 50 of 40 it is held at 1.
    imgFill->fill_amount =
        piece_require_ == BigNumber(0)
            ? 1.0f
            : std::clamp(static_cast<float>(record_->pieces) / piece_require_.ToInt(), 0.0f, 1.0f);
  }
  // This one answer picks the button's sprite, the notification and what HasNotification reports.
  // The colour of the cost label is judged apart, from gold alone.
  bool affordable = CanUpgradeArtifact(*record_);
  SetShown(btnUpgrade ? &btnUpgrade->GetNode() : nullptr, true);
  if (imgBtnUpgrade) imgBtnUpgrade->SetSprite(affordable ? "kit/button/gold" : "kit/button/grey");
  has_notification_ = affordable;
  if (uiNotification) {
    if (affordable) {
      uiNotification->SetNotification(ENotificationType::Upgrade);
    } else {
      uiNotification->HideNotification();
    }
  }
  UpdateTextUpgrade();
  // Must stay after the lines above, which show the button and may raise the notification; at the
  // top level both are taken back and "MAX" replaces the piece count.
  if (cost.atMaximum) {
    if (uiNotification) uiNotification->HideNotification();
    has_notification_ = false;
    SetShown(btnUpgrade ? &btnUpgrade->GetNode() : nullptr, false);
    if (txtPiece) txtPiece->SetText("MAX");
  }
}

void CanvasArtifactInfo::UpdateTextUpgrade() {
  if (!txtUpgradeCost) return;
  bool enough = UserResource::IsEnoughResource(EResourceType::Gold, gold_require_);
  txtUpgradeCost->color = enough ? ember::Color::White() : NotEnoughTextColour();
}

void CanvasArtifactInfo::OnClickUpgrade() {
  AudioMixerManager* audio = AudioMixerManager::Find();
  // Only the id is passed, so the prices kept by the page serve for display and for the shortage
  // notice, not for the payment.
  EArtifactUpgradeResult result = UpgradeArtifactLevel(id_);
  if (result == EArtifactUpgradeResult::NotEnough) {
    if (audio) audio->PlayAudioOneShot(EButtonAudioType::Click);
    UIManager* screens = UIManager::Find();
    if (auto* notice = screens ? screens->OpenUI<CanvasInsufficientResource>() : nullptr)
      notice->Open(
          this, EShopSectorType::None,
          UserResource::Shortfall({std::make_shared<GameResource>(EResourceType::Gold, gold_require_)}));
    return;
  }
  // Any result other than Upgraded or NotEnough ends here, with no sound and no redraw.
  if (result != EArtifactUpgradeResult::Upgraded) return;
  if (audio) audio->PlayAudioOneShot(EButtonAudioType::Upgrade);
  Refresh();
  PlayAnimUpgrade();
}

void CanvasArtifactInfo::PlayAnimUpgrade() {
  for (const auto& figure : {rigIconLevelUp, rigDescLevelUp}) {
    if (!figure) continue;
    // Switched on before HasRig is asked, because a rig that has been off since the start loads as
    // it wakes.
    figure->GetNode().SetActive(true);
    if (!figure->HasRig()) continue;
    // Clears what is left of an earlier run, so a second upgrade in quick succession starts the
    // clip from its beginning.
    figure->Instance().State().ClearTracks();
    figure->Instance().SetToSetupPose();
    ember::Ref<ember::Node> node(&figure->GetNode());
    if (auto entry = figure->Play(STR_ANIM_LEVEL_UP, false, 0)) {
      // The clip does not loop, so its completion hides the node again. The handler holds its own
      // reference and tests it before use.
      entry->on_complete.Add(ember::Lifetime(*figure), [node](ember::anim::TrackEntry&) {
        if (node) node->SetActive(false);
      });
    }
  }
}

// Answers the middle of the piece bar, not of the upgrade button, or a zero vector when there is
// no bar.
ember::Vec2 CanvasArtifactInfo::UpgradePos() const {
  return imgFill ? ember::ui::CentreOf(imgFill->GetNode()) : ember::Vec2{};
}

// ---- Rates
// --------------------------------------------------------------------------------------------------

void CanvasArtifactRate::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&CanvasArtifactRate::outsideClick>("outsideClick", true));
}

void CanvasArtifactRate::OnInit() {
  UICanvas::OnInit();
  for (const auto& close : {btnClose, outsideClick}) {
    if (close) close->onClick.Add(ember::Lifetime(*this), [this] { CloseDirectly(); });
  }
}

std::string CanvasArtifactRate::RateText(int weight) {
  // Dividing by 100, not by the sum of the weights, gives true percentages when the weights total
  // 10000. A weight of 10000 becomes "100.0000", then "100." and finally "100%".
  std::string text = fmt::format("{:.4f}", weight / 100.0);
  while (!text.empty() && text.back() == '0') text.pop_back();
  // The point has stopped the loop above from eating zeros of the whole part; it goes only when no
  // decimals are left, so a weight of 0 reads "0%".
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text + "%";
}

void CanvasArtifactRate::Setup() {
  UICanvas::Setup();
  GlobalDataConfigLoader* tables = Tables();
  const ArtifactGlobalDataConfig* artifacts = tables ? tables->ArtifactConfig() : nullptr;
  // Without the artifact config the labels keep the text they had.
  if (!artifacts) return;
  const HeroTierProbability& rates = artifacts->artifactTierRates;
  if (txtPercentCommon) txtPercentCommon->SetText(RateText(rates.WeightOf(HeroTier::Common)));
  if (txtPercentRare) txtPercentRare->SetText(RateText(rates.WeightOf(HeroTier::Rare)));
  if (txtPercentEpic) txtPercentEpic->SetText(RateText(rates.WeightOf(HeroTier::Epic)));
  if (txtPercentLegend) txtPercentLegend->SetText(RateText(rates.WeightOf(HeroTier::Legend)));
}

}  // namespace emberwall
