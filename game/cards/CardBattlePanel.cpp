/*
 * Runs one card battle on screen: the rules and scores live in battle_, while this code deals with
 * views, input, timing and the opponent's reveals. StartGame prepares the model and the slots,
 * BeginCardBattle draws who starts, and ShowNextPlayTip then hands the turn back and forth until
 * the battle is over and FinalCount leads to the end tip. Input goes to the model first, and
 * RefreshViews then copies the model's state to the slots. Delayed steps carry the battleRun_ they
 * were made under and are dropped once that number has moved on, so opening, closing or giving up
 * cancels them.
 */
#include "game/cards/CardBattlePanel.h"

#include <algorithm>
#include <exception>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/CharacterTemplateConfig.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/cards/AIOnBattleCardInfo.h"
#include "game/cards/CardLogic.h"
#include "game/cards/CardPara.h"
#include "game/cards/FullCardSlotUI.h"
#include "game/cards/MiniCardSlotUI.h"
#include "game/character/CharacterLogic.h"
#include "game/character/CharacterMgr.h"
#include "game/character/NpcLogic.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/ProfileMgr.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/mainui/TransitionsPara.h"
#include "game/missions/GuidePanel.h"
#include "game/missions/GuidePara.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Corvane::Framework::Runtime::Audio::LibSounds;
using HotFix::CoreHotFix;
using HotFix::UI::MessageReceiver;
using HotFix::UI::OpenMode;
using HotFix::UI::UIFormType;
using HotFix::UI::UITemplateLoader;

constexpr const char* kTemplate = "ui/MiniCardSlotUI.json";
constexpr const char* kRoundKey = "[CardBattlePanelLogic.d7f05a9333915baf90a676296ee5c60d]";
constexpr const char* kYourTurnKey = "[CardBattlePanelLogic.6ce521c135c087940405bac042726207]";
constexpr const char* kNoCardsKey = "[CardBattlePanelLogic.7ea138dd697ca4351fac3d11a7faaed1]";
constexpr const char* kAITurnKey = "[CardBattlePanelLogic.eca64de4add74d767446728963cb70e4]";
constexpr const char* kGiveUpKey = "[CardBattlePanelLogic.42e4167c263f0fee88972db0a2515fbb]";
constexpr const char* kNoCardsMadeKey = "[CardBattlePanelLogic.5e1a4f0c2b7d9e3a8c6f1b0d2e4a7c95]";

// Seconds. Every notice but an immediate one waits kTurnPause, fades in for half of tipFadeIOTime,
// stays for kHold and leaves over kFadeOut, so 2 + 1 + 1 = 4 seconds plus the fade-in pass before
// the next side can act.
constexpr float kTurnPause = 2;
constexpr float kFadeOut = 1;
constexpr float kHold = 1;
constexpr float kEndTipWait = 0.6f;

// Builds the sprite name from the numeric sex and the head symbol: sex 1 with symbol 12 gives
// "HeadPicture_1_12". The enum's numbers are therefore part of the asset names and cannot be
// reordered freely.
std::string PortraitOf(const CharacterLogic& who) {
    return "HeadPicture_" + std::to_string(static_cast<int>(who.CharacterSex())) + "_" +
           std::to_string(who.HeadSymbol());
}

}  // namespace

// Turns the end of either side's score animation into the same message, so whichever ends first
// starts the end tip and ShowBattleEndTip's own guards drop the second. Other event names return
// false and are left unhandled.
bool OnCardAniOver::OnAnimationEvent(const std::string& function, const engine::AnimationEventArg&) {
    if (function != "OnPlayerAniOver" && function != "OnAIAniOver") return false;
    Post("CardBattlePanelShowBattleEndTip");
    return true;
}

void CardBattlePanel::RegisterType() {
    UIFormType::Register<CardBattlePanel>();
}

// The paths describe the hierarchy before anything is moved. OnInit moves Slot3, BeginCardBattle
// moves FirstTip and ShowAllWeakenEffect moves the weakening effect, so binding by these paths
// must come before all of them. Some objects are bound twice, once as a transform to show or hide
// and once for their canvas group or animator.
void CardBattlePanel::InstallField() {
    UIFormRoot::InstallField();
    const std::string area = "Rim/CardBattleArea";
    Bind(m_SelfCardPackContentRectTransform, area + "/CardPack/CardPackSV/Viewport/SelfCardPackContent");
    Bind(m_SelfCardContentRectTransform, area + "/SelfCardPart/Scroll View/Viewport/SelfCardContent");
    Bind(m_EnemyCardContentRectTransform, area + "/EnemyCardSV/Scroll View/Viewport/EnemyCardContent");
    Bind(m_SelfTotalPVText, area + "/SelfCardPart/SelfPV/PrePlayerPVDi/SelfTotalPV");
    Bind(m_EnemyTotalPVText, area + "/EnemyCardSV/EnemyPV/PreAIPVDi/EnemyTotalPV");
    Bind(m_PlayTipInfoRectTransform, "Rim/PlayTip/PlayTipPart/PlayTipInfo");
    Bind(m_FullCardPartRectTransform, "Rim/FullCardPart");
    Bind(m_FullCardPartMaskButton, "Rim/FullCardPart/FullCardPartMask");
    Bind(m_BattleEndMaskButton, "Rim/BattleEndTip/BattleEndMask");
    Bind(m_PlayTipRectTransform, "Rim/PlayTip");
    Bind(m_TurnTipInfoText, "Rim/PlayTip/PlayTipPart/TurnTip/TurnTipInfo");
    Bind(m_RoundTipInfoText, "Rim/PlayTip/PlayTipPart/RoundTipInfo");
    Bind(m_BattleEndTipRectTransform, "Rim/BattleEndTip");
    Bind(m_BattleEndTipCanvasGroup, "Rim/BattleEndTip");
    Bind(m_PlayTipPartCanvasGroup, "Rim/PlayTip/PlayTipPart");
    Bind(m_BeginAniMaskRectTransform, "Rim/BeginAniMask");
    Bind(m_EnemyHeadRectTransform, area + "/EnemyCardSV/EnemyHead");
    Bind(m_SelfHeadRectTransform, area + "/SelfCardPart/SelfHead");
    Bind(m_FirstTipRectTransform, area + "/SelfCardPart/SelfHead/FirstTip");
    Bind(m_SelfRoleImage, area + "/SelfCardPart/SelfHead/SelfRole");
    Bind(m_EnemyRoleImage, area + "/EnemyCardSV/EnemyHead/EnemyRole");
    Bind(m_FirstTipCanvasGroup, area + "/SelfCardPart/SelfHead/FirstTip");
    BindWidget(m_OnBatCardInfoFullCardSlotUI, "Rim/FullCardPart/OnBatCardInfo");
    Bind(m_WinnerRoleHeadImage, "Rim/BattleEndTip/WinRim/WinnerRole/WinnerRoleHead");
    Bind(m_WinRimImage, "Rim/BattleEndTip/WinRim");
    Bind(m_BattleEndFlowerImage, "Rim/BattleEndTip/WinRim/BattleEndFlower");
    Bind(m_ReadyCardsContentsRectTransform, "Rim/ReadyOnBattle/ReadyCardsContents");
    Bind(m_ReadyOnBattleRectTransform, "Rim/ReadyOnBattle");
    Bind(m_SkillCancelPartRectTransform, area + "/CardPack/SkillCancelPart");
    Bind(m_SkillCancelMaskRectTransform, area + "/CardPack/SkillCancelPart/SkillCancelMask");
    Bind(m_SkillCancelButton, area + "/CardPack/SkillCancelPart/SkillCancelMask/SkillCancel");
    Bind(m_GiveUpButton, area + "/SelfCardPart/SelfPV/GiveUp");
    Bind(m_Slot3RectTransform, area + "/CardPack/CardPackSV/Viewport/SelfCardPackContent/Slot3");
    Bind(m_SelfAllWeakenEffectPosRectTransform, area + "/SelfCardPart/SelfAllWeakenEffectPos");
    Bind(m_EnemyAllWeakenEffectPosRectTransform, area + "/EnemyCardSV/EnemyAllWeakenEffectPos");
    Bind(m_OverallWeakening_FXRectTransform,
         area + "/EnemyCardSV/EnemyAllWeakenEffectPos/OverallWeakening_FX");
    Bind(m_AIPVDiRectTransform, area + "/EnemyCardSV/AIPVDi");
    Bind(m_PlayerPVDiRectTransform, area + "/SelfCardPart/PlayerPVDi");
    Bind(m_AIPVDiAnimator, area + "/EnemyCardSV/AIPVDi");
    Bind(m_PlayerPVDiAnimator, area + "/SelfCardPart/PlayerPVDi");
    Bind(m_PreAIPVDiRectTransform, area + "/EnemyCardSV/EnemyPV/PreAIPVDi");
    Bind(m_PrePlayerPVDiRectTransform, area + "/SelfCardPart/SelfPV/PrePlayerPVDi");
}

void CardBattlePanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    RegisterUIMessageReceiver("CardBattlePanelBeginCardBattle",
                              MessageReceiver::Of(this, &CardBattlePanel::BeginCardBattle));
    RegisterUIMessageReceiver("CardBattlePanelTapHand", MessageReceiver::Of(this, &CardBattlePanel::TapHand));
    RegisterUIMessageReceiver("CardBattlePanelPlayerPlayCard",
                              MessageReceiver::Of(this, &CardBattlePanel::PlayerPlayCard));
    RegisterUIMessageReceiver("CardBattlePanelTapOwnSlot",
                              MessageReceiver::Of(this, &CardBattlePanel::TapOwnSlot));
    RegisterUIMessageReceiver("CardBattlePanelTapEnemySlot",
                              MessageReceiver::Of(this, &CardBattlePanel::TapEnemySlot));
    RegisterUIMessageReceiver("CardBattlePanelShowBattleEndTip",
                              MessageReceiver::Of(this, &CardBattlePanel::ShowBattleEndTip));
    // The waiting row's placeholder lives in the waiting container from now on.
    if (m_Slot3RectTransform && m_ReadyCardsContentsRectTransform)
        m_Slot3RectTransform->gameObject()->SetParent(m_ReadyCardsContentsRectTransform->gameObject());
    // No card, no scope and index -1: the large card view starts out tied to no slot.
    if (m_OnBatCardInfoFullCardSlotUI) m_OnBatCardInfoFullCardSlotUI->Init(nullptr, CardUseScope::None, -1);
    m_FullCardPartMaskButton->onClick().AddListener([this] {
        PlaySound(LibSounds::CloseButton);
        SetActive(m_FullCardPartRectTransform, false);
    });
    m_SkillCancelButton->onClick().AddListener([this] {
        PlaySound(LibSounds::NormalButton);
        // Cancelling goes around AfterPlayerAnswer on purpose of the turn order: only the tip and
        // the views are handled, so the turn stays with the player.
        const CardBattle::Answer answer = battle_.Cancel();
        if (!answer.tip.empty()) Toast(answer.tip);
        RefreshViews();
    });
    m_BattleEndMaskButton->onClick().AddListener([this] {
        PlaySound(LibSounds::CloseButton);
        Leave();
    });
    m_GiveUpButton->onClick().AddListener([this] {
        PlaySound(LibSounds::CloseButton);
        GiveUp();
    });
    // The component is added only where it is absent, since a second one on the same display would
    // post the end message twice for one animation.
    for (engine::RectTransform* display : {m_PlayerPVDiRectTransform, m_AIPVDiRectTransform})
        if (display && !display->gameObject()->GetComponent<OnCardAniOver>())
            display->gameObject()->AddComponent<OnCardAniOver>();
}

// Resets what the last battle left behind before looking at the argument, so even an open without
// a battle shows a clean state. The battle itself starts here only if the guide was already
// finished; otherwise the guide's finish action starts it.
void CardBattlePanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    IGameMgr::Current().ChangeTimePauseState(true);
    // The back key does nothing while a battle runs: its entry swallows the key.
    backKey_.Push(*this, [](CardBattlePanel&) {});
    SetActive(m_PrePlayerPVDiRectTransform, true);
    SetActive(m_PreAIPVDiRectTransform, true);
    SetActive(m_PlayerPVDiRectTransform, false);
    SetActive(m_AIPVDiRectTransform, false);
    isInEndTipAni = false;
    endTipShown_ = false;
    resultCount_ = 0;
    setUp_ = false;
    beginPending_ = false;
    // A new number for each opening makes every delayed step and callback of an earlier battle
    // fail its check.
    ++battleRun_;
    // The pointer form of any_cast gives null for an empty or differently typed argument instead
    // of throwing. In that case setUp_ stays false, which makes the input methods and
    // BeginCardBattle return early.
    const CardBattlePara* para = std::any_cast<CardBattlePara>(&userData);
    if (!para) {
        engine::Log::Warning("CardBattlePanel: opened without a battle; the give-up button leaves");
        return;
    }
    // Copied because the guide's finish action may run long after this call, when userData can no
    // longer be relied on.
    para_ = *para;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    bool guided = false;
    if (player) {
        const auto& guides = player->FinishGuides();
        guided = std::find(guides.begin(), guides.end(), GuideType::CardBattle) != guides.end();
    }
    // With the guide done, only the setup happens here. The first turn waits for the
    // CardBattlePanelBeginCardBattle message.
    if (guided) {
        StartGame(para_);
        return;
    }
    const int run = battleRun_;
    std::weak_ptr<UIBase> self = weak_from_this();
    GuidePara guide;
    guide.SetType(GuideType::CardBattle).SetFinish([self, run] {
        auto form = LiveForm<CardBattlePanel>(self);
        if (!form || form->battleRun_ != run) return;
        const std::shared_ptr<PlayerLogic>& p = PlayerLogic::Current();
        // Must be recorded before BeginCardBattle is called, because that method returns without
        // doing anything while the guide is missing from this list.
        if (p) p->FinishGuides().push_back(GuideType::CardBattle);
        if (form->StartGame(form->para_)) form->BeginCardBattle(true);
    });
    if (CoreHotFix::UI) CoreHotFix::UI->Open<GuidePanel>(OpenMode::Cover, std::any(guide));
}

// Moves battleRun_ on so that pending steps die with the battle, then undoes what opening set up:
// the slots are destroyed, the back-key entry is popped and the time pause is lifted. The back
// key's Pop and the pause change must stay paired with OnOpen.
void CardBattlePanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    IsInCardBattle = false;
    ++battleRun_;
    if (m_PlayTipPartCanvasGroup) engine::DOKill(m_PlayTipPartCanvasGroup);
    Post("AIOnBattleCardInfoReSetMiniCardSlot");
    DestroySlots();
    backKey_.Pop();
    IGameMgr::Current().ChangeTimePauseState(false);
}

// Runs a step later only if the form is still alive and still in the battle numbered run. The step
// receives the form as an argument, so steps need not capture this, which could be gone by then.
void CardBattlePanel::After(float seconds, int run, std::function<void(CardBattlePanel&)> step) {
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::DOVirtual::DelayedCall(
        seconds,
        [self, run, step = std::move(step)] {
            auto form = LiveForm<CardBattlePanel>(self);
            if (form && form->battleRun_ == run) step(*form);
        },
        true);
}

// Fills the model before any view is built, since ResetUI and MakeSlots are followed by a refresh
// that reads battle_. With no character templates ai_ stays null: the portrait is left as it was,
// the opponent's name in notices is empty and the result is recorded with a null opponent.
bool CardBattlePanel::StartGame(const CardBattlePara& para) {
    battle_.Setup(para.onSelfCards, para.curBFLevelType);
    IsInCardBattle = true;
    setUp_ = true;
    ResetUI();
    // The opponent: a character of a uniformly drawn template.
    ai_.reset();
    auto templates = ConfigDataMgr::GetCharacterTemplateConfig();
    if (templates && !templates->Datas.empty()) {
        const auto& data =
            templates->Datas[engine::Random::Range(0, static_cast<int>(templates->Datas.size()))];
        ai_ = CharacterMgr::SpawnCharacter(static_cast<Config::RelationshipType>(-1), data, -1, -1);
    }
    if (ai_) battle_.SetAIName(ai_->Name());
    SetPortrait(m_EnemyRoleImage, ai_.get());
    SetPortrait(m_SelfRoleImage, PlayerLogic::Current().get());
    // The loaded template is kept between battles, so later ones make their slots at once. The
    // first has to wait for the load, and MakeSlots is then called from LoadTemplate.
    if (templateLoaded_)
        MakeSlots();
    else
        LoadTemplate(battleRun_).Forget();
    return true;
}

// Loads the small card once and keeps it as the source for cloning. After the wait the form may
// have been closed or destroyed, so from there on it is reached through the weak pointer and not
// through this.
engine::Task<> CardBattlePanel::LoadTemplate(int run) {
    if (templateLoading_) co_return;
    templateLoading_ = true;
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::GameObject* holder = engine::GameObject::Create("Templates", EngineObject());
    // An inactive holder keeps the template itself from being drawn while clones of it are placed
    // elsewhere.
    holder->SetActive(false);
    try {
        auto load = UITemplateLoader::Instantiate(kTemplate, holder);
        engine::GameObject* made = co_await load;
        auto form = LiveForm<CardBattlePanel>(self);
        if (!form) co_return;
        form->templateLoading_ = false;
        if (!made) {
            form->CloseWithTip(GameText::GS(kNoCardsMadeKey));
            co_return;
        }
        form->template_ = engine::Ref<engine::GameObject>(made);
        form->templateLoaded_ = true;
        // Slots are made only for the battle that asked for the load. If BeginCardBattle was
        // called meanwhile, it left beginPending_ set, and the start is made up for here once the
        // slots exist.
        if (form->battleRun_ == run && form->setUp_) {
            form->MakeSlots();
            if (form->beginPending_) form->BeginCardBattle(true);
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CardBattlePanel: the small card could not be loaded: ") + e.what());
    }
}

// Builds both grids and the hand so that a view's position in its list equals the model's index. A
// failed clone is stored as null instead of being skipped, which keeps later indexes aligned;
// users of the lists test for null.
void CardBattlePanel::MakeSlots() {
    DestroySlots();
    auto make = [this](engine::RectTransform* parent, CardUseScope scope, int i,
                       float scale) -> MiniCardSlotUI* {
        auto* slot = CloneInto<MiniCardSlotUI>(template_.Get(), parent,
                                               std::string(scope == CardUseScope::SelfOnPack     ? "Hand"
                                                           : scope == CardUseScope::SelfOnBattle ? "Self"
                                                                                                 : "Enemy") +
                                                   std::to_string(i),
                                               scale);
        if (!slot) return nullptr;
        slot->Init(nullptr, scope, i);
        // Indexes from kHandSize on belong to the waiting row. The flag keeps them from being
        // clicked until RefreshHandClicks finds the card in the hand.
        slot->isInReadyPart = i >= CardBattle::kHandSize;
        return slot;
    };
    for (int i = 0; i < CardBattle::kSlots; ++i) {
        aiGrid_.emplace_back(make(m_EnemyCardContentRectTransform, CardUseScope::EnemyOnBattle, i, 0.8f));
        selfGrid_.emplace_back(make(m_SelfCardContentRectTransform, CardUseScope::SelfOnBattle, i, 0.8f));
        hand_.emplace_back(make(i < CardBattle::kHandSize ? m_SelfCardPackContentRectTransform
                                                          : m_ReadyCardsContentsRectTransform,
                                CardUseScope::SelfOnPack, i, 1.0f));
    }
    RefreshViews();
    RefreshHandClicks(false);
}

void CardBattlePanel::DestroySlots() {
    // The power-value callback is cleared first, so a slot on its way out can no longer call into
    // whatever was listening.
    for (auto* list : {&hand_, &selfGrid_, &aiGrid_})
        DestroyAll(*list, [](MiniCardSlotUI& slot) { slot.OnViewPowerValue = {}; });
}

// Gives null for an index out of range as well as for a slot that was never made or is gone, so
// callers need a single test. GridSlot follows the same rule.
MiniCardSlotUI* CardBattlePanel::HandSlot(int i) const {
    return i >= 0 && i < static_cast<int>(hand_.size()) ? hand_[i].Get() : nullptr;
}

MiniCardSlotUI* CardBattlePanel::GridSlot(bool player, int i) const {
    const auto& list = player ? selfGrid_ : aiGrid_;
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].Get() : nullptr;
}

void CardBattlePanel::ResetUI() {
    SetActive(m_FullCardPartRectTransform, false);
    SetActive(m_PlayTipRectTransform, false);
    SetActive(m_BattleEndTipRectTransform, false);
    if (m_PlayTipPartCanvasGroup) m_PlayTipPartCanvasGroup->SetAlpha(0);
    if (m_BattleEndTipCanvasGroup) m_BattleEndTipCanvasGroup->SetAlpha(0);
    if (m_FirstTipCanvasGroup) m_FirstTipCanvasGroup->SetAlpha(0);
    // The mask is up from setup until two seconds into the opening animation, when BeginCardBattle
    // takes it down.
    SetActive(m_BeginAniMaskRectTransform, true);
    SetText(m_SelfTotalPVText, "0");
    SetText(m_EnemyTotalPVText, "0");
    SetActive(m_SkillCancelPartRectTransform, false);
    SetActive(m_OverallWeakening_FXRectTransform, false);
}

void CardBattlePanel::SetPortrait(engine::Image* image, const CharacterLogic* who) const {
    if (image && who && ResMgr::HasInstance()) ResMgr::Instance()->SetSpriteHelp(image, PortraitOf(*who));
}

// Copies the model to the views and can be called at any time, as it changes nothing in battle_.
// Card faces are redrawn only when the card differs; masks and frames are set on each pass,
// because they can change while the card stays the same.
void CardBattlePanel::RefreshViews() {
    const std::vector<int> placeable = battle_.PlaceableSlots();
    for (bool player : {true, false}) {
        const std::vector<int> choosable = battle_.ChoosableSlots(player);
        for (int i = 0; i < CardBattle::kSlots; ++i) {
            MiniCardSlotUI* slot = GridSlot(player, i);
            if (!slot) continue;
            const BattleSlot& model = battle_.Grid(player, i);
            // Placement is offered on the player's grid only, while the choosable frame is worked
            // out for both sides.
            const bool canPut = player && std::find(placeable.begin(), placeable.end(), i) != placeable.end();
            const bool framed = std::find(choosable.begin(), choosable.end(), i) != choosable.end();
            if (slot->Card() != model.card) slot->RefreshCardUI(model.card, canPut, false, framed);
            SetActive(slot->transOnBatMask, canPut);
            slot->SetEffectRimState(framed);
            // Listeners hear of a power value only when it differs from the one shown, so repeated
            // refreshes do not repeat the change. Empty slots are passed over.
            if (model.card && slot->viewPowerValue != model.viewPowerValue) {
                slot->SetViewPowerValue(model.viewPowerValue);
                slot->OnPowerValue(model.viewPowerValue);
            }
        }
    }
    const auto& hand = battle_.Hand();
    for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
        MiniCardSlotUI* slot = HandSlot(i);
        if (!slot) continue;
        if (slot->Card() != hand[i].card) slot->RefreshCardUI(hand[i].card, false, false, false);
        if (hand[i].inHand &&
            slot->gameObject()->parent() != m_SelfCardPackContentRectTransform->gameObject()) {
            // The entering card joins the hand at its end; it is played from the next turn on.
            slot->gameObject()->SetParent(m_SelfCardPackContentRectTransform->gameObject());
            slot->gameObject()->SetAsLastSibling();
        }
        // A used card is hidden and not removed, so the indexes of the remaining hand cards stay
        // valid for taps and confirm actions.
        SetActive(slot->gameObject(), !hand[i].used);
        slot->SetIsChoosed(battle_.ChosenHand() == i && battle_.State() != CardBattle::PlayState::None);
    }
    SetActive(m_SkillCancelPartRectTransform, battle_.CancelShown());
    // The cast drops the fraction: a score of 12.7 is shown as 12. FinalCount shows its totals the
    // same way.
    SetText(m_SelfTotalPVText, std::to_string(static_cast<long long>(battle_.Score(true))));
    SetText(m_EnemyTotalPVText, std::to_string(static_cast<long long>(battle_.Score(false))));
}

// Switches the whole hand on or off. The hand is locked while notices and the opponent's play run,
// and unlocked once the player's notice has gone.
void CardBattlePanel::RefreshHandClicks(bool canClick) {
    for (int i = 0; i < static_cast<int>(hand_.size()); ++i) {
        MiniCardSlotUI* slot = hand_[i].Get();
        if (!slot || !slot->btnClickArea) continue;
        const bool inHand = i < static_cast<int>(battle_.Hand().size()) && battle_.Hand()[i].inHand;
        // The waiting flag is cleared only when clicks are being enabled. A card that has just
        // entered the hand after a play therefore stays locked through the
        // RefreshHandClicks(false) that follows, and becomes playable on the player's next turn.
        if (canClick && inHand) slot->isInReadyPart = false;
        slot->btnClickArea->SetInteractable(canClick && !slot->isInReadyPart);
    }
}

void CardBattlePanel::CloseWithTip(const std::string& tip) {
    Toast(tip);
    if (CoreHotFix::UI) CoreHotFix::UI->Close<CardBattlePanel>();
}

// Opens the battle once the player, the setup, the finished guide and the template are all there.
// A missing template only postpones the start through beginPending_; the other cases return with
// nothing remembered.
void CardBattlePanel::BeginCardBattle(const bool& isBegin) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || !setUp_) return;
    const auto& guides = player->FinishGuides();
    if (std::find(guides.begin(), guides.end(), GuideType::CardBattle) == guides.end()) return;
    if (!templateLoaded_) {
        beginPending_ = true;
        return;
    }
    beginPending_ = false;
    RefreshHandClicks(false);
    // Cards that cannot be made end the battle at once, with a tip.
    if (!battle_.MakeAICards()) {
        CloseWithTip(GameText::GS(kNoCardsMadeKey));
        return;
    }
    // The upper bound is exclusive, so the draw gives 0 or 1 and each side starts half of the
    // time.
    const bool playerBegins = engine::Random::Range(0, 2) == 0;
    if (m_FirstTipCanvasGroup) m_FirstTipCanvasGroup->SetAlpha(1);
    if (m_FirstTipRectTransform) {
        m_FirstTipRectTransform->gameObject()->SetParent(
            (playerBegins ? m_SelfHeadRectTransform : m_EnemyHeadRectTransform)->gameObject());
        // Set after the change of parent, because the anchored position is measured against the
        // head the tip now hangs on.
        m_FirstTipRectTransform->SetAnchoredPosition({10, -120});
    }
    const int run = battleRun_;
    engine::RectTransform* enemyHead = m_EnemyHeadRectTransform;
    engine::RectTransform* selfHead = m_SelfHeadRectTransform;
    // The resting places are read before the heads are pushed aside. A head resting at x = 100
    // starts from 900 on the enemy's side or from -700 on the player's, and slides back to 100 in
    // two seconds.
    const engine::Vector2 enemyHome = enemyHead->anchoredPosition();
    const engine::Vector2 selfHome = selfHead->anchoredPosition();
    enemyHead->SetAnchoredPosition({enemyHome.x + 800, enemyHome.y});
    selfHead->SetAnchoredPosition({selfHome.x - 800, selfHome.y});
    engine::DOAnchorPos(enemyHead, enemyHome, 2).SetEase(engine::Ease::OutBounce);
    engine::DOAnchorPos(selfHead, selfHome, 2).SetEase(engine::Ease::OutBounce);
    After(2, run, [](CardBattlePanel& form) {
        if (form.m_FirstTipCanvasGroup)
            engine::DOFade(form.m_FirstTipCanvasGroup, 0, 1).SetEase(engine::Ease::Linear);
        form.SetActive(form.m_BeginAniMaskRectTransform, false);
    });
    // Three seconds is the two-second slide plus the one-second fade of the first-player tip, so
    // the first notice does not overlap it.
    After(3, run,
          [playerBegins, isBegin](CardBattlePanel& form) { form.ShowNextPlayTip(playerBegins, isBegin); });
}

// Announces the next turn and then hands control to that side. It is the one step both sides go
// through after a play, which makes the battle a chain of delayed calls and not a loop. If the
// battle is already over on entry it returns, so the final count is not started again from here.
void CardBattlePanel::ShowNextPlayTip(bool isPlayerTurn, bool isBegin) {
    if (battle_.IsOver()) return;
    RefreshHandClicks(false);
    const bool over = battle_.NextTurnIsOver();
    const int run = battleRun_;
    // Captures only the side and receives the form as an argument, so the same code can run at
    // once or be handed to After.
    auto notice = [isPlayerTurn](CardBattlePanel& form) {
        if (form.battle_.IsOver()) {
            form.FinalCount();
            return;
        }
        // The turn changes when the notice appears, not when the previous play was made.
        form.playerTurn_ = isPlayerTurn;
        form.SetText(form.m_RoundTipInfoText,
                     GameText::Format("CardBattlePanel", kRoundKey, {form.battle_.PlayNumber(isPlayerTurn)}));
        form.SetActive(form.m_PlayTipRectTransform, true);
        form.SetActive(form.m_PlayTipInfoRectTransform, isPlayerTurn);
        if (isPlayerTurn) {
            form.SetText(form.m_TurnTipInfoText,
                         GameText::GS(form.battle_.PlayerCardsLeft() != 0 ? kYourTurnKey : kNoCardsKey));
        } else {
            form.SetText(form.m_TurnTipInfoText,
                         GameText::Format("CardBattlePanel", kAITurnKey,
                                          {form.ai_ ? form.ai_->Name() : std::string()}));
        }
        if (form.m_PlayTipPartCanvasGroup) {
            // Stops a fade still running on the group, which would otherwise pull the alpha
            // against the new one.
            engine::DOKill(form.m_PlayTipPartCanvasGroup);
            engine::DOFade(form.m_PlayTipPartCanvasGroup, 1, tipFadeIOTime * 0.5f)
                .SetEase(engine::Ease::OutCirc);
        }
        const int r = form.battleRun_;
        form.After(tipFadeIOTime * 0.5f + kHold, r, [](CardBattlePanel& f) {
            if (f.m_PlayTipPartCanvasGroup)
                engine::DOFade(f.m_PlayTipPartCanvasGroup, 0, kFadeOut).SetEase(engine::Ease::Linear);
        });
        // Timed from the start of the fade-in, like the step above it. If tipFadeIOTime were 1,
        // the fade-out would begin at 1.5 seconds and the side would get control at 2.5.
        form.After(tipFadeIOTime * 0.5f + kHold + kFadeOut, r, [isPlayerTurn](CardBattlePanel& f) {
            f.SetActive(f.m_PlayTipRectTransform, false);
            if (!isPlayerTurn) {
                f.AIPlayCard();
                return;
            }
            f.RefreshHandClicks(true);
            // A player without cards passes; the pass counts as one of the six plays.
            if (f.battle_.BeginPlayerTurn()) f.ShowNextPlayTip(false, false);
        });
    };
    // The opening notice has had its wait in the head animation, and a finished battle needs no
    // pause before its count, so both skip the delay.
    if (over || isBegin)
        notice(*this);
    else
        After(kTurnPause, run, notice);
}

// A first tap does not play the card. It opens the card's details, and only confirming there leads
// to PlayerPlayCard. A tip from the model means the tap was refused, and then nothing opens.
void CardBattlePanel::TapHand(const int& handIndex) {
    if (!setUp_ || battle_.IsOver() || !playerTurn_) return;
    const std::string tip = battle_.TapHand(handIndex);
    if (!tip.empty()) {
        Toast(tip);
        return;
    }
    const auto& hand = battle_.Hand();
    if (handIndex < 0 || handIndex >= static_cast<int>(hand.size())) return;
    // Copied because the argument is a reference and the confirm action runs after this call has
    // returned.
    const int index = handIndex;
    const int run = battleRun_;
    std::weak_ptr<UIBase> self = weak_from_this();
    FormsByName::Open("CardBattlePanel", "FullCardInfoPanel",
                      std::any(ShowFullCardInfoPara()
                                   .SetCurCardLogic(hand[index].card)
                                   .SetCurUseScope(CardUseScope::SelfOnPack)
                                   .SetAniType(AniType::FadeIn)
                                   .SetConfirmAction([self, run, index] {
                                       auto form = LiveForm<CardBattlePanel>(self);
                                       if (form && form->battleRun_ == run) form->PlayerPlayCard(index);
                                   })));
}

// Common end of every player action. An answer that has not acted, such as one still waiting for a
// target, leaves the turn with the player; one that has acted locks the hand and announces the
// opponent.
void CardBattlePanel::AfterPlayerAnswer(const CardBattle::Answer& answer) {
    if (!answer.tip.empty()) Toast(answer.tip);
    for (bool side : battle_.Weakenings()) ShowAllWeakenEffect(side);
    RefreshViews();
    if (!answer.acted) return;
    RefreshHandClicks(false);
    ShowNextPlayTip(false, false);
}

// Repeats the turn check made in TapHand, as the confirmation can come later, when the battle or
// the turn has moved on.
void CardBattlePanel::PlayerPlayCard(const int& handIndex) {
    if (!setUp_ || battle_.IsOver() || !playerTurn_) return;
    AfterPlayerAnswer(battle_.PlayHand(handIndex));
}

void CardBattlePanel::TapOwnSlot(const int& slot) {
    if (!setUp_ || battle_.IsOver() || !playerTurn_) return;
    AfterPlayerAnswer(battle_.TapOwnSlot(slot));
}

void CardBattlePanel::TapEnemySlot(const int& slot) {
    if (!setUp_ || battle_.IsOver() || !playerTurn_) return;
    AfterPlayerAnswer(battle_.TapEnemySlot(slot));
}

// One effect object serves both sides, so it is moved to the side that was hit, centred there and
// hidden again after a second. The flag names the side that suffers, not the one that attacks.
void CardBattlePanel::ShowAllWeakenEffect(bool isPlayerAttacked) {
    engine::RectTransform* anchor =
        isPlayerAttacked ? m_SelfAllWeakenEffectPosRectTransform : m_EnemyAllWeakenEffectPosRectTransform;
    if (!m_OverallWeakening_FXRectTransform || !anchor) return;
    m_OverallWeakening_FXRectTransform->gameObject()->SetParent(anchor->gameObject());
    m_OverallWeakening_FXRectTransform->SetAnchoredPosition({0, 0});
    SetActive(m_OverallWeakening_FXRectTransform, true);
    After(1, battleRun_,
          [](CardBattlePanel& form) { form.SetActive(form.m_OverallWeakening_FXRectTransform, false); });
}

// Picks the opponent's play first and applies it only after the reveal. Until then it waits in
// pendingAIPlay_, and the board keeps showing the state before the play.
void CardBattlePanel::AIPlayCard() {
    playerTurn_ = false;
    pendingAIPlay_ = battle_.PickAIPlay();
    // Numbers the play, so that the reveal's finish callback and the timer below can both refer to
    // it and only one of them takes effect.
    const int play = ++aiPlayNumber_;
    const int run = battleRun_;
    // An opponent with nothing to play passes its turn.
    if (!pendingAIPlay_.card) {
        ApplyAIPlay(run, play);
        return;
    }
    std::weak_ptr<UIBase> self = weak_from_this();
    AIOnBattlePara para;
    para.SetCardLogic(pendingAIPlay_.card)
        .SetCardCanTakeEffect(pendingAIPlay_.canTakeEffect)
        .SetOnFinish([self, run, play](engine::GameObject*) {
            if (auto form = LiveForm<CardBattlePanel>(self)) form->ApplyAIPlay(run, play);
        });
    if (CoreHotFix::UI) CoreHotFix::UI->Open<AIOnBattleCardInfo>(OpenMode::Cover, std::any(para));
    // A reveal that cannot load or close still lets the play act, after a reveal's length.
    After(kRevealTime + 1, run, [run, play](CardBattlePanel& form) { form.ApplyAIPlay(run, play); });
}

// Puts the pending play into the model, refreshes the views and passes the turn to the player. A
// pass comes through here too, with a play that has no card, so the turn order is the same in both
// cases.
void CardBattlePanel::ApplyAIPlay(int run, int play) {
    // Lets each play act once. If the reveal of play 3 finishes first, aiPlayApplied_ becomes 3
    // and the timer for play 3 returns here. A callback from an earlier battle fails on the run
    // number.
    if (run != battleRun_ || play != aiPlayNumber_ || aiPlayApplied_ == play) return;
    aiPlayApplied_ = play;
    const std::string tip = battle_.ApplyAIPlay(pendingAIPlay_);
    if (!tip.empty()) Toast(tip);
    for (bool side : battle_.Weakenings()) ShowAllWeakenEffect(side);
    RefreshViews();
    ShowNextPlayTip(true, false);
}

// Freezes both scores in fields, swaps the running totals for the animated displays and plays the
// outcome. Nothing is recorded yet; that happens in ShowBattleEndTip.
void CardBattlePanel::FinalCount() {
    playerScore = battle_.Score(true);
    enemyScore = battle_.Score(false);
    SetActive(m_PlayerPVDiRectTransform, true);
    SetActive(m_AIPVDiRectTransform, true);
    SetActive(m_PrePlayerPVDiRectTransform, false);
    SetActive(m_PreAIPVDiRectTransform, false);
    SetActive(m_PlayTipRectTransform, false);
    auto show = [this](engine::RectTransform* display, const char* child, float score) {
        if (!display) return;
        if (engine::GameObject* text = display->gameObject()->Find(child))
            SetText(text->GetComponent<engine::Text>(), std::to_string(static_cast<long long>(score)));
    };
    show(m_PlayerPVDiRectTransform, "SelfTotalPV", playerScore);
    show(m_AIPVDiRectTransform, "EnemyTotalPV", enemyScore);
    // A tie shows both sides as winners: at 20 to 20 the first test is true and gives PlayerWin,
    // while the strict test below fails and gives AIWin.
    if (m_PlayerPVDiAnimator)
        m_PlayerPVDiAnimator->Play(playerScore >= enemyScore ? "PlayerWin" : "PlayerLose");
    if (m_AIPVDiAnimator) m_AIPVDiAnimator->Play(playerScore > enemyScore ? "AILose" : "AIWin");
    // Where no animation ends (or none exists), the end tip follows the animation's length.
    After(kResultAniTime + 0.1f, battleRun_, [](CardBattlePanel& form) { form.ShowBattleEndTip(); });
}

// Can be reached from an animation event and from FinalCount's timer. The first call sets
// isInEndTipAni at once, before the wait, so a second call in those 0.6 seconds is ignored;
// afterwards endTipShown_ keeps blocking it.
void CardBattlePanel::ShowBattleEndTip() {
    if (!setUp_ || !battle_.IsOver() || isInEndTipAni || endTipShown_) return;
    isInEndTipAni = true;
    After(kEndTipWait, battleRun_, [](CardBattlePanel& form) {
        // Recorded once per battle, then saved.
        const bool first = !form.battle_.ResultRecorded();
        // Read after the check above, because recording is what makes ResultRecorded true. With no
        // spawned opponent the second argument is null.
        const CardBattle::Result& result =
            form.battle_.RecordResult(PlayerLogic::Current().get(), form.ai_.get());
        if (first) {
            ++form.resultCount_;
            // Street battles have no win streak to update, so the progress message is sent for the
            // other levels only.
            if (form.battle_.Level() != Config::BFLevelType::SBBattle)
                Post("CardBattleFieldUpdateWinCountProcess", std::any(form.battle_.Level()));
            ProfileMgr::RequestSave();
        }
        if (!result.tip.empty()) Toast(result.tip);
        ResMgr* res = ResMgr::HasInstance() ? ResMgr::Instance() : nullptr;
        const bool draw = result.outcome == CardBattle::Outcome::Draw;
        form.SetActive(form.m_BattleEndFlowerImage, !draw);
        if (res) {
            if (draw)
                res->SetSpriteHelp(form.m_WinRimImage, std::string("CardBattlePingJu"));
            else
                res->SetLocalizedSprite(form.m_WinRimImage, "CardBattleShengLi", true);
        }
        // The opponent is shown only when the player has lost; a draw uses the player's portrait.
        // SetPortrait ignores a null character, so a missing opponent leaves the picture
        // unchanged.
        const CharacterLogic* winner = result.outcome == CardBattle::Outcome::Lose
                                           ? static_cast<const CharacterLogic*>(form.ai_.get())
                                           : PlayerLogic::Current().get();
        form.SetPortrait(form.m_WinnerRoleHeadImage, winner);
        form.SetActive(form.m_BattleEndTipRectTransform, true);
        form.endTipShown_ = true;
        if (form.m_BattleEndTipCanvasGroup) {
            const int run = form.battleRun_;
            std::weak_ptr<UIBase> self = form.weak_from_this();
            // The animation flag is dropped when the fade has finished, and only for the same
            // battle, so an old fade cannot clear the flag of a new one.
            engine::DOFade(form.m_BattleEndTipCanvasGroup, 1, tipFadeIOTime * 0.5f)
                .SetEase(engine::Ease::OutCirc)
                .OnComplete([self, run] {
                    auto f = LiveForm<CardBattlePanel>(self);
                    if (f && f->battleRun_ == run) f->isInEndTipAni = false;
                });
        }
    });
}

// Closes the panel from the transition's middle action and not directly. The action looks the
// panel up by type and captures nothing, so it does not depend on this object still existing.
void CardBattlePanel::Leave() {
    if (!CoreHotFix::UI) return;
    TransitionsPara para;
    para.SetMidAction([] {
        if (CoreHotFix::UI) CoreHotFix::UI->Close<CardBattlePanel>();
    });
    CoreHotFix::UI->Open<TransitionsPanel>(OpenMode::Cover, std::any(para));
}

void CardBattlePanel::GiveUp() {
    std::weak_ptr<UIBase> self = weak_from_this();
    // The question can outlive the form, so its answer goes through the weak pointer and does
    // nothing if the form is gone.
    ConfirmPanel::Ask(GameText::GS(kGiveUpKey), [self] {
        auto form = LiveForm<CardBattlePanel>(self);
        if (!form) return;
        // Nothing of this battle may play on: its steps stop at the number's check.
        ++form->battleRun_;
        form->Leave();
    });
}

}  // namespace Halvoran
