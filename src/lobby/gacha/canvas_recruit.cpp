/*
 * Runs a recruit session from payment to summary. A buy button leads to Draw, which takes the
 * price, gets a bundle from RecruitManager, claims it into the player's data, merges it into
 * _totalRewards and saves; the summary cells wait for the manager's signal that the animation has
 * finished. SetStatus decides which buttons show, and its None state also starts a new session by
 * clearing the totals. The totals span a first draw and its repeat, until the confirm button hands
 * them to the completion panel. The buy button, the cells and that panel are small widgets that
 * read the wallet and the save record when they are filled.
 */
#include "lobby/gacha/canvas_recruit.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/ui/canvas_floating_object.h"
#include "config/color_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/hero_upgrade_cost_global_data_config.h"
#include "config/recruit_reward_table.h"
#include "config/sprite_global_data_config.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/data/clone.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "foundation/extension_text.h"
#include "foundation/localization.h"
#include "lobby/gacha/recruit_manager.h"
#include "lobby/home/canvas_home.h"
#include "lobby/home/canvas_main_menu.h"
#include "lobby/home/canvas_resource.h"
#include "lobby/legion/canvas_legion_probability.h"
#include "lobby/quests/quest_manager.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_legion_data.h"
#include "player/user_resource.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {

namespace {

// Decided by the object's class, not its resource type. Null gives false, so lists can be filtered
// without a check of their own.
bool IsHeroPiece(const GameResourcePtr& item) {
  return item && dynamic_cast<const GameResourceHeroPiece*>(item.get()) != nullptr;
}

// k of the Part's grants: a multiplier below 2 counts once.
int Times(int multiplier) { return multiplier < 2 ? 1 : multiplier; }

void DestroyChildren(ember::Node* parent) {
  if (!parent) return;
  // Counts down so that removing a child does not shift the ones still to be visited. The test
  // comes before the decrement, which lets an unsigned index end cleanly: three children are
  // visited as 2, 1, 0, and an empty parent not at all.
  for (std::size_t i = parent->ChildCount(); i-- > 0;) parent->Child(i).Destroy();
}

std::string IconOf(EResourceType type) {
  // The art lookup takes a resource object, so one with amount zero is built just to carry the
  // type.
  return ResourceArt::Current().IconSprite(*ShownResourceOf(GameResource(type, BigNumber(0))));
}

}  // namespace

// ---- BuyButton

void BuyButton::SetData(EResourceType resourceType, const BigNumber& amount, int mul) {
  _resourceType = resourceType;
  _amount = amount;
  _multiplier = mul;
  // One subscription per button, however often SetData runs. The flag is raised only when a wallet
  // entry was found, so a call that came too early leaves the next one free to try again.
  if (!subscribed_) {
    if (GameResourcePtr held = UserResource::GetResource(resourceType)) {
      subscribed_ = true;
      held->Amount.Subscribe(ember::Lifetime(*this), [this](const BigNumber&) { Refresh(); });
    }
  }
  Refresh();
}

void BuyButton::Refresh() {
  // With an amount of 50 and a multiplier of 10 the need is 500: a balance of 499 is not enough,
  // 500 is. A missing wallet entry counts as zero.
  const BigNumber need = _amount * BigNumber(_multiplier);
  GameResourcePtr held = UserResource::GetResource(_resourceType);
  const BigNumber have = held ? held->GetAmount() : BigNumber(0);
  enough_ = have >= need;
  if (ember::ui::Label* cost = txtCost.Get()) {
    const std::string tag(ToRichTextTag(_resourceType));
    const std::string head = tag + have.ToStringUI();
    // Only the held amount, with its icon tag, takes the warning colour; the needed amount keeps
    // the label's own.
    cost->SetText(enough_ ? head + "/" + need.ToStringUI()
                          : "<color=#" + CurrentDescriptionColors().not_enough + ">" + head + "</color>/" +
                                need.ToStringUI());
  }
  // There are two separate buttons and exactly one is on, so the enough action can be reached only
  // while the last refresh found the price covered. Draw still checks the wallet itself.
  SetShown(btnEnough, enough_);
  SetShown(btnNotEnough, !enough_);
}

void BuyButton::AddListenerEnough(std::function<void()> action) {
  // Actions add up: a second call adds a listener and does not replace the first.
  if (btnEnough) btnEnough->onClick.Add(ember::Lifetime(*this), std::move(action));
}

void BuyButton::AddListenerNotEnough(std::function<void()> action) {
  if (btnNotEnough) btnNotEnough->onClick.Add(ember::Lifetime(*this), std::move(action));
}

// ---- The older hero cell

void UIRecruitLegionHeroCell::ShowName() {
  if (txtName && !id.empty()) txtName->SetText(HeroBasicStatGlobalDataConfig::GetHeroNameById(id));
}

void UIRecruitLegionHeroCell::Setup(const std::string& idHero, const BigNumber& pieceAdd) {
  id = idHero;
  piece_add_ = pieceAdd;
  ShowName();
  // Each call to Setup adds a listener. UIRecruitComplete calls it once on each freshly cloned
  // cell, and the Lifetime ends the listener with the cell.
  LocalizeManager::OnLanguageChanged().Add(ember::Lifetime(*this), [this](ELanguage) {
    if (GetNode().ActiveInHierarchy()) ShowName();
  });
  if (txtPieceAdd) {
    txtPieceAdd->SetText("+" + pieceAdd.ToString());
    // A gain of zero hides the text, so no "+0" is shown.
    txtPieceAdd->GetNode().SetActive(pieceAdd != BigNumber(0));
  }
  GlobalDataConfigLoader& tables = GlobalDataConfigLoader::Ins();
  const SpriteGlobalDataConfig* sprites = tables.SpriteConfig();
  UserData* data = UserResource::Data();
  // A hero without a save record gives null here. The cell then shows level 1 and zero pieces, is
  // not marked new and keeps the frame it already has.
  LegionSaveDataPtr record =
      data && data->LegionData ? data->LegionData->GetLegionSaveDataByIdNoFallback(id) : nullptr;
  if (imgIcon && sprites) imgIcon->SetSprite(sprites->GetHeroIconById(id));
  if (imgFrame && sprites && record) imgFrame->SetSprite(sprites->GetFrameBackground(record->tier));
  SetShown(isNew, record && record->isNew);
  if (txtLevel) txtLevel->SetText(std::to_string(record ? record->level : 1));
  currentPiece = record ? record->GetPieces() : 0;
  // Reset first, because the loop sets it only when the next star's cost contains hero pieces; if
  // it contains several such entries, the last one counts.
  pieceRequire = BigNumber(0);
  if (const HeroUpgradeCostGlobalDataConfig* costs = tables.HeroUpgradeCostConfig(); costs && record) {
    for (const GameResourcePtr& cost : costs->GetHeroUpgradeResourcesByStar(id, record->GetStar() + 1)) {
      if (IsHeroPiece(cost)) pieceRequire = cost->GetAmount();
    }
  }
  if (txtPiece) txtPiece->SetText(fmt::format("{}/{}", currentPiece, pieceRequire.ToString()));
  if (imgFill) {
    const int need = pieceRequire.ToInt();
    // The zero test avoids a division by zero when no pieces are required and leaves the bar
    // empty. Otherwise 30 of 40 pieces fill 0.75, and 55 of 40 are held at 1.
    imgFill->fill_amount = need == 0 ? 0.0f : std::clamp(static_cast<float>(currentPiece) / need, 0.0f, 1.0f);
  }
  GetNode().SetActive(true);
}

void UIRecruitLegionHeroCell::ClearData() { GetNode().SetActive(false); }

// ---- Resource and summary cells

void UIRecruitResource::Setup(const GameResourcePtr& gameResource) {
  if (!gameResource) {
    GetNode().SetActive(false);
    return;
  }
  if (imgIcon) imgIcon->SetSprite(ResourceArt::Current().IconSprite(*ShownResourceOf(*gameResource)));
  if (txtAmount) txtAmount->SetText(gameResource->GetAmount().ToStringUI());
  // One resource type takes the mythic frame and all others the normal one, so exactly one of the
  // two frames is on.
  const bool mythic = gameResource->GetResourceType() == EResourceType::DevilStone;
  SetShown(objFrameMythic, mythic);
  SetShown(objFrameNormal, !mythic);
  GetNode().SetActive(true);
}

void UIRecruitSummaryItem::Set(const std::string& icon, const BigNumber& amount) {
  // Callers that pass no icon keep the sprite given when the cell was made; ZeroSummary and
  // RenderRecruitSummary depend on this.
  if (imgIcon && !icon.empty()) imgIcon->SetSprite(icon);
  if (!txtAmount) return;
  txtAmount->SetText("x" + amount.ToString());
  // A zero is written but raises no floating text, so resetting the summary stays quiet.
  if (amount == BigNumber(0)) return;
  if (CanvasFloatingObjectMain* floating = ember::Engine::Current().FindFirst<CanvasFloatingObjectMain>()) {
    ember::Node& text = txtAmount->GetNode();
    ember::Vec2 size;
    if (auto* rect = text.GetComponent<ember::ui::Rect>()) size = rect->Size();
    // The floating text carries the amount passed in, which for the summary is the session's total
    // and not the gain of the last draw.
    floating->ShowRecruitText(text.WorldPosition(), amount, size);
  }
}

// ---- The completion panel

void UIRecruitComplete::Awake() {
  if (btnClose) btnClose->onClick.Add(ember::Lifetime(*this), [this] { Hide(); });
}

void UIRecruitComplete::Hide() { GetNode().SetActive(false); }

void UIRecruitComplete::SetData(const GameResourceList& gameResources) {
  // Cells of the previous showing go first, since the loop below only appends.
  DestroyChildren(contentLegionHeroes.Get());
  DestroyChildren(contentResources.Get());
  hero_count_ = 0;
  resource_count_ = 0;
  for (const GameResourcePtr& item : gameResources) {
    if (!item) continue;
    if (const auto* piece = dynamic_cast<const GameResourceHeroPiece*>(item.get())) {
      // An item that cannot be shown is skipped before it is counted, so the areas are sized for
      // the cells that really exist.
      if (!uiRecruitLegionHeroPrefab || !contentLegionHeroes) continue;
      ember::Node& node = ember::Clone(*uiRecruitLegionHeroPrefab, *contentLegionHeroes);
      if (auto* cell = node.GetComponent<UIRecruitLegionHeroCell>())
        cell->Setup(piece->HeroId.Value(), item->GetAmount());
      ++hero_count_;
    } else {
      if (!uiRecruitResourcePrefab || !contentResources) continue;
      ember::Node& node = ember::Clone(*uiRecruitResourcePrefab, *contentResources);
      if (auto* cell = node.GetComponent<UIRecruitResource>()) cell->Setup(item);
      ++resource_count_;
    }
  }
  // Sizes an area by its number of cells. For heroes, 4 cells get the small height, 5 to 8 the
  // large one, and from 9 on the large area also scrolls; resources use 5 and 10 as their limits.
  // An area with no cells is hidden.
  auto area = [](const ember::Ref<ember::Node>& container, int count, int few, float small, float large,
                 int scroll_above) {
    ember::Node* node = container.Get();
    if (!node) return;
    node->SetActive(count > 0);
    if (auto* rect = node->GetComponent<ember::ui::Rect>()) rect->size.y = count <= few ? small : large;
    if (auto* scroll = node->GetComponent<ember::ui::ScrollView>()) scroll->vertical = count > scroll_above;
  };
  area(containerLegionHeroes, hero_count_, 4, kHeroAreaSmall, kHeroAreaLarge, 8);
  area(containerResource, resource_count_, 5, kResourceAreaSmall, kResourceAreaLarge, 10);
  GetNode().SetActive(true);
}

// ---- The screen

ember::Event<const std::string&>& CanvasRecruit::OnPurchaseHeroPiece() {
  // Built on the first call and shared by all callers, so subscribers and the code that raises it
  // may come in either order. OnPurchaseHero works the same way.
  static ember::Event<const std::string&> event;
  return event;
}

ember::Event<const std::string&>& CanvasRecruit::OnPurchaseHero() {
  static ember::Event<const std::string&> event;
  return event;
}

void CanvasRecruit::OnInit() {
  UICanvas::OnInit();
  // Read before the buttons are set up below, because SetData copies the price into them. Without
  // a table the members keep the values they had.
  if (const RecruitRewardTable* table = RecruitManager::Table()) {
    _price = table->price;
    _resourceTypePrice = table->resourceTypePrice;
  }
  if (uiRecruitComplete) uiRecruitComplete->Hide();
  ember::Lifetime life(*this);
  if (btnBack) btnBack->onClick.Add(life, [this] { CloseDirectly(); });
  if (btnSkip) {
    btnSkip->onClick.Add(life, [] {
      if (RecruitManager* draw = RecruitManager::Find()) draw->Skip();
    });
  }
  if (btnConfirm) btnConfirm->onClick.Add(life, [this] { OnClickConfirm(); });
  if (btnLegionProbability) {
    btnLegionProbability->onClick.Add(life, [] {
      if (UIManager* screens = UIManager::Find()) screens->OpenUI<CanvasLegionProbability>();
    });
  }
  const std::pair<ember::Ref<BuyButton>, std::function<void()>> buys[] = {
      {btnRecruit, [this] { OnClickRecruit(1); }},
      {btnRecruitX10, [this] { OnClickRecruit(10); }},
      {btnOnceMore, [this] { OnClickOnceMore(1); }},
      {btnOnceMoreX10, [this] { OnClickOnceMore(10); }},
  };
  for (const auto& [buy, action] : buys) {
    if (BuyButton* live = buy.Get()) {
      // The two tenfold buttons are recognised by comparing references and show ten times the
      // price; this must agree with the number their action passes to Draw.
      live->SetData(_resourceTypePrice, _price, buy == btnRecruitX10 || buy == btnOnceMoreX10 ? 10 : 1);
      live->AddListenerEnough(action);
    }
  }
  // These events are reached through static functions and do not belong to the screen, so the
  // Lifetime is what ends the listeners with it.
  RecruitManager::OnAnimationFinished().Add(
      life, [this](bool once_more) { OnRecruitAnimationFinished(once_more); });
  RecruitCombo::OnRewardLeaves().Add(life, [this] { PlayAnimationSkull(STR_ANIM_BOUNCE, false, 1); });
}

void CanvasRecruit::Open() {
  UICanvas::Open();
  // Opening starts a fresh session: the None state clears the totals and builds the summary cells
  // that closing destroyed.
  SetStatus(ERecruitStatus::None);
  PlayAnimationIdle();
  if (UIManager* screens = UIManager::Find(); screens && screens->HasScreen<CanvasResource>()) {
    if (CanvasResource* bar = screens->OpenUI<CanvasResource>())
      bar->SetVisibleResourceType({_resourceTypePrice, EResourceType::Gold, EResourceType::Gem}, false);
  }
}

void CanvasRecruit::SetStatus(ERecruitStatus status) {
  status_ = status;
  // Everything is hidden first and each state then turns on only what it needs, so no button can
  // linger from the state before. While recruiting, the skip button alone remains.
  for (const auto& buy : {btnRecruit, btnRecruitX10, btnOnceMore, btnOnceMoreX10}) SetShown(buy, false);
  SetShown(btnConfirm, false);
  SetShown(btnBack, false);
  SetShown(btnSkip, status == ERecruitStatus::Recruiting);
  switch (status) {
    // This state is a reset and not just a look: whoever still needs _totalRewards must read it
    // before setting None.
    case ERecruitStatus::None:
      _isX10 = false;
      SetShown(objX10.Get(), false);
      if (RecruitManager* draw = RecruitManager::Find()) draw->Init();
      _totalRewards.clear();
      _totalHeroCount = BigNumber(0);
      // The cells have to exist before they can be zeroed.
      MakeSummaryCells();
      ZeroSummary();
      SetShown(btnRecruit, true);
      SetShown(btnRecruitX10, true);
      SetShown(btnBack, true);
      break;
    case ERecruitStatus::Recruiting: break;
    case ERecruitStatus::OnceMoreReady:
      // The repeat is offered in the size of the first draw: after a tenfold draw only the tenfold
      // button appears.
      SetShown(_isX10 ? btnOnceMoreX10 : btnOnceMore, true);
      SetShown(btnConfirm, true);
      break;
    case ERecruitStatus::Confirm: SetShown(btnConfirm, true); break;
  }
}

void CanvasRecruit::OnClickRecruit(int multiplier) { Draw(multiplier, false); }
void CanvasRecruit::OnClickOnceMore(int multiplier) { Draw(multiplier, true); }

void CanvasRecruit::Draw(int multiplier, bool onceMore) {
  RecruitManager* draw = RecruitManager::Find();
  if (!draw) return;
  // Paid before anything is drawn: a wallet that cannot pay draws nothing.
  const BigNumber cost = BigNumber(multiplier) * _price;
  // TryConsume both checks and takes the price, so a failure leaves the status and the totals
  // untouched.
  if (!UserResource::TryConsume(_resourceTypePrice, cost)) return;
  // Set before the roll, which takes the buy buttons off the screen for the whole animation.
  SetStatus(ERecruitStatus::Recruiting);
  if (multiplier == 10) {
    _isX10 = true;
    SetShown(objX10.Get(), true);
  }
  GameResourceList bundle = onceMore ? draw->OnceMore() : draw->Summon();
  // The rewards are claimed before the animation ends, so skipping or interrupting it changes only
  // what is seen.
  Claim(bundle, multiplier);
  AddRewardsMerged(bundle, multiplier);
  // Kept for OnRecruitAnimationFinished, which comes later and brings no bundle with it.
  _lastRollRewards = bundle;
  _lastMultiplier = multiplier;
  // Saved after both the payment and the claim, so one save holds the two together.
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserDataImmediate("RecruitOlder");
  if (QuestManager* quests = QuestManager::Find()) {
    // A repeat counts only towards its own daily target; a first draw counts towards a daily and a
    // weekly one. Progress rises by the multiplier, so a tenfold draw counts as 10.
    if (onceMore) {
      quests->NotifyDailyQuest(EDailyQuestTarget::RecruitLegionOnceMore, multiplier, true);
    } else {
      quests->NotifyDailyQuest(EDailyQuestTarget::RecruitLegion, multiplier, true);
      quests->NotifyWeeklyQuest(EWeeklyQuestTarget::RecruitLegion, multiplier, true);
    }
  }
}

void CanvasRecruit::Claim(const GameResourceList& gameResources, int multiplier) {
  // The bundle is drawn once and its amounts are scaled: an item of 5 in a tenfold draw is granted
  // as 50.
  const int k = Times(multiplier);
  UserData* data = UserResource::Data();
  const HeroBasicStatGlobalDataConfig* heroes = GlobalDataConfigLoader::Ins().HeroStatConfig();
  for (const GameResourcePtr& item : gameResources) {
    if (!item) continue;
    const auto* piece = dynamic_cast<const GameResourceHeroPiece*>(item.get());
    if (!piece) {
      UserResource::AddGameResource(item->GetResourceType(), item->GetAmount() * BigNumber(k));
      continue;
    }
    const std::string id = piece->HeroId.Value();
    const HeroBasicStatDataConfig* row = heroes ? heroes->GetBasicStatById(id) : nullptr;
    // Only a Mythic hero without a save record is unlocked here; for other tiers only the pieces
    // are added. The unlock comes first, so listeners hear of the new hero before they hear of its
    // pieces.
    if (row && row->tier == HeroTier::Mythic && data && data->LegionData &&
        !data->LegionData->GetLegionSaveDataByIdNoFallback(id)) {
      data->LegionData->UnlockHero(id, *heroes);
      OnPurchaseHero().Invoke(id);
    }
    UserResource::AddGameResource(
        GameResourcePtr(std::make_shared<GameResourceHeroPiece>(id, item->GetAmount() * BigNumber(k))));
    OnPurchaseHeroPiece().Invoke(id);
  }
}

void CanvasRecruit::AddRewardsMerged(const GameResourceList& rewards, int multiplier) {
  for (const GameResourcePtr& item : rewards) {
    if (!item) continue;
    // Items with the same stack key share one entry across the session. A stack of 3 drawn tenfold
    // enters as 30, and 2 more in a tenfold repeat raise it to 50.
    auto same = std::ranges::find_if(_totalRewards, [&](const GameResourcePtr& held) {
      return held && held->StackKey() == item->StackKey();
    });
    if (same != _totalRewards.end()) {
      (*same)->Add(item->GetAmount() * BigNumber(multiplier));
    } else {
      // The entry is a scaled copy, so later additions go to the total and not to the bundle item
      // kept for the summary.
      _totalRewards.push_back(item->ScaledCopy(multiplier));
    }
  }
}

void CanvasRecruit::OnRecruitAnimationFinished(bool isOnceMore) {
  RenderRecruitSummary(_lastRollRewards, _lastMultiplier);
  // A first draw leads to the repeat offer and a repeat leads to confirm alone, so the buttons
  // allow one repeat per session.
  SetStatus(isOnceMore ? ERecruitStatus::Confirm : ERecruitStatus::OnceMoreReady);
}

void CanvasRecruit::MakeSummaryCells() {
  if (!summaryContainer || !summaryItemPrefab) return;
  auto make = [this](const std::string& icon) {
    ember::Node& node = ember::Clone(*summaryItemPrefab, *summaryContainer);
    node.SetActive(true);
    auto* cell = node.GetComponent<UIRecruitSummaryItem>();
    if (cell) cell->Set(icon, BigNumber(0));
    return ember::Ref<UIRecruitSummaryItem>(cell);
  };
  // Only missing cells are made, so both the reset and the summary can call this without doubling
  // the row.
  if (!_heroItem) _heroItem = make(iconHeroTotal);
  for (EResourceType type : summaryResourceTypes) {
    // The index operator adds an empty reference for a new type, which is then filled at once.
    if (!_resourceItems[type]) _resourceItems[type] = make(IconOf(type));
  }
}

void CanvasRecruit::ZeroSummary() {
  if (_heroItem) _heroItem->Set({}, BigNumber(0));
  for (auto& [type, cell] : _resourceItems) {
    if (cell) cell->Set({}, BigNumber(0));
  }
}

void CanvasRecruit::RenderRecruitSummary(const GameResourceList& rewardsRaw, int multiplier) {
  MakeSummaryCells();
  const int pieces = static_cast<int>(std::ranges::count_if(rewardsRaw, IsHeroPiece));
  // Counts hero items, not the pieces inside them: three items of 5 pieces in a tenfold draw add
  // 30, not 150. The sum grows with each call, so this must run once per draw.
  _totalHeroCount = _totalHeroCount + BigNumber(pieces * Times(multiplier));
  if (_heroItem) _heroItem->Set({}, _totalHeroCount);
  for (auto& [type, cell] : _resourceItems) {
    if (!cell) continue;
    // Resource amounts are taken afresh from the merged totals instead of being added up here; a
    // type that was not drawn stays at zero.
    BigNumber amount(0);
    for (const GameResourcePtr& item : _totalRewards) {
      if (item && !IsHeroPiece(item) && item->GetResourceType() == type) {
        amount = item->GetAmount();
        break;
      }
    }
    cell->Set({}, amount);
  }
}

void CanvasRecruit::OnClickConfirm() {
  // Handed over before the status changes, because the None state empties the list.
  if (uiRecruitComplete) uiRecruitComplete->SetData(_totalRewards);
  SetStatus(ERecruitStatus::None);
}

void CanvasRecruit::PlayAnimationSkull(const std::string& animName, bool loop, float timeScale) {
  ember::ui::SkeletonGraphic* skull = skullRig.Get();
  if (!skull || !skull->HasRig()) return;
  skull->time_scale = timeScale;
  skull->Play(animName, loop);
  // A one-shot clip queues the looping idle behind it on the same track; otherwise the skull would
  // not return to idle by itself.
  if (!loop) skull->Instance().State().AddAnimation(0, STR_ANIM_IDLE, true, 0);
}

void CanvasRecruit::DestroySummaryCells() {
  if (_heroItem) _heroItem->GetNode().Destroy();
  // The reference is emptied along with the node, since MakeSummaryCells builds a cell only where
  // the reference is empty.
  _heroItem = {};
  for (auto& [type, cell] : _resourceItems) {
    if (cell) cell->GetNode().Destroy();
  }
  _resourceItems.clear();
}

void CanvasRecruit::CloseDirectly() {
  UICanvas::CloseDirectly();
  if (UIManager* screens = UIManager::Find()) {
    // The home screen, the resource bar with the main menu's set and the menu itself are opened
    // again here, once this screen has closed.
    screens->OpenUI<CanvasHome>();
    if (CanvasResource* bar = screens->OpenUI<CanvasResource>())
      bar->SetVisibleResourceType(CanvasHome::VisibleResourcesMainMenu(), true);
    screens->OpenUI<CanvasMainMenu>();
  }
  // Clearing the totals takes nothing from the player: each draw was claimed and saved when it was
  // made.
  _totalRewards.clear();
  DestroySummaryCells();
  if (RecruitManager* draw = RecruitManager::Find()) draw->CleanUp();
  if (AudioMixerManager* audio = AudioMixerManager::Find())
    audio->PlayAudioByGameTheme(EAudioGameThemeType::MainMenu);
}

}  // namespace emberwall
