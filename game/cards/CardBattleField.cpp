/*
 * Drives the hub of the card battles, from which the player reaches the card library, a street
 * battle or a level of the battle field. A click on a level entry asks for confirmation, takes the
 * cost and posts the level as a message; the form receives it, fills the detail page and stores
 * the level in the shared CardBattleFieldState. Opening the street or battle field page pauses the
 * game and pushes a back key, and closing it undoes both. Two run counters, one for the street
 * loading text and one for the reward bar, turn callbacks of an earlier run into no-ops.
 */
#include "game/cards/CardBattleField.h"

#include <algorithm>
#include <exception>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/BFLevelConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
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
#include "game/cards/CardBattle.h"
#include "game/cards/CardLib.h"
#include "game/cards/CardLogic.h"
#include "game/cards/ChooseCardPanel.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/items/ItemEnum.h"
#include "game/items/PlayerItemSlot.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/mainui/TransitionsPara.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran {
namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Config::BFLevelType;
using Corvane::Framework::Runtime::Audio::LibSounds;
using HotFix::CoreHotFix;
using HotFix::UI::MessageReceiver;
using HotFix::UI::OpenMode;
using HotFix::UI::UIFormType;
using HotFix::UI::UITemplateLoader;

constexpr const char* kLevelTemplate = "ui/BFLevelUI.json";
// Text keys looked up through GameText. Three of them are formatted with a value: kEnterKey takes
// the entry cost, kWinCountKey the wins in a row and kNextPayKey the pay of the next win.
constexpr const char* kCostUnitKey = "[BFLevelUI.7402599bc6350c095fb3ca545d950480]";
constexpr const char* kNoMoneyKey = "[BFLevelUI.961ad8baf93040289f2aa25b40cd21ee]";
constexpr const char* kNeedBodyKey = "[ChooseCardPanelLogic.96bd98bb05b3c4776ed0bd1157a36f1a]";
constexpr const char* kEnterKey = "[BFLevelUI.d1ca971b417bc100482108d9b5db31e0]";
constexpr const char* kLoadingKey = "[CardBattleFieldLogic.603236265982e3861d36760538359934]";
constexpr const char* kWinCountKey = "[CardBattleFieldLogic.f42038134b489986e5e42995e95d9a65]";
constexpr const char* kNextPayKey = "[CardBattleFieldLogic.78200e992429a1c58a6e60feb5e5f157]";
constexpr const char* kUnclaimedKey = "[CardBattleFieldLogic.072099eefd94ef4dff3052741c4df1a9]";
// The street page shows four loading texts 0.4 s apart, then the deck choice.
constexpr float kStreetStep = 0.4f;
// Steps 0 to 3 show no dot up to three dots; step 4 comes 4 x 0.4 = 1.6 s after the page opened
// and moves on to the deck choice.
constexpr int kStreetSteps = 4;

// Builds the sprite name from sex and head symbol: sex 1 with symbol 3 gives "HeadPicture_1_3".
// The sex goes in as the enum's number, so renumbering that enum would point to other pictures.
std::string PortraitOf(const PlayerLogic& player) {
    return "HeadPicture_" + std::to_string(static_cast<int>(player.CharacterSex())) + "_" +
           std::to_string(player.HeadSymbol());
}

}  // namespace

// Called once for each cloned entry by MakeLevels. A second call on the same entry would add a
// second click listener, and one click would then ask twice.
void BFLevelUI::Init(const Config::BFLevelItemData& levelItemData) {
    bfLevel = levelItemData.BFLevel;
    txtLevel = WidgetChild<engine::Text>(this, "LevelName");
    txtCost = WidgetChild<engine::Text>(this, "Cost/CostInfo");
    btnClickArea = WidgetChild<engine::Button>(this, "ClickArea");
    txtExtralTip = WidgetChild<engine::RectTransform>(this, "ExtralTip");
    if (btnClickArea) {
        // The listener holds a Ref and tests it at the click, rather than keeping a bare this that
        // could outlive the entry.
        engine::Ref<BFLevelUI> self(this);
        btnClickArea->onClick().AddListener([self] {
            if (BFLevelUI* level = self.Get()) level->OnClick();
        });
    }
    // Has to come after bfLevel and the text fields are set: RefreshUI finds its table row by
    // bfLevel and writes into those fields.
    RefreshUI();
}

// Reads the row from the tables again instead of keeping the one given to Init, so it can be
// called later as well. Without a row for the level the texts stay as they are.
void BFLevelUI::RefreshUI() {
    const Config::BFLevelItemData* row = ConfigDataMgr::GetBfLevelItemDataByLevel(bfLevel);
    if (!row) return;
    SetText(txtLevel, ItemEnum::GetBFLevelName(bfLevel));
    SetText(txtCost, std::to_string(row->Cost) + GameText::GS(kCostUnitKey));
    SetActive(txtExtralTip, bfLevel == BFLevelType::High);
}

// Checks in order: a table row and a player, enough money, a body card in the collection. Nothing
// is paid here; the money goes when the player confirms. Money equal to the cost is enough.
void BFLevelUI::OnClick() {
    PlaySound(LibSounds::NormalButton);
    const Config::BFLevelItemData* row = ConfigDataMgr::GetBfLevelItemDataByLevel(bfLevel);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!row || !player) return;
    if (player->Money() < row->Cost) {
        Toast(GameText::GS(kNoMoneyKey), false);
        return;
    }
    // The entry is paid only when a deck can begin: a collection without a body card would pay for a
    // level it cannot play.
    bool body = false;
    for (const auto& card : GeneralInfoLogic::Instance()->Cards())
        body = body || (card && card->CurCardtype() == CardType::TiXiu);
    if (!body) {
        Toast(GameText::GS(kNeedBodyKey), false);
        return;
    }
    // Copied into locals so that the confirm callback works on plain values and does not depend on
    // this entry or the table row still being there.
    const BFLevelType level = bfLevel;
    const int32_t cost = row->Cost;
    ConfirmPanel::Ask(GameText::Format("BFLevelUI", kEnterKey, {cost}), [level, cost] {
        const std::shared_ptr<PlayerLogic>& p = PlayerLogic::Current();
        // The player and the money are looked up again because the dialog may stay open for a
        // while. With a cost of 100, a player who had 120 at the click but 90 at the confirm pays
        // nothing and stays on the level list.
        if (!p || p->Money() < cost) return;
        p->SetMoney(p->Money() - cost);
        // The name must match the one registered in CardBattleField::OnInit, and the payload must
        // stay a BFLevelType, the type that handler takes.
        Post("CardBattleFieldEnterBFLevelDetailPage", std::any(level));
        ProfileMgr::RequestSave();
    });
}

void CardBattleField::RegisterType() {
    UIFormType::Register<CardBattleField>();
}

// Ties the members to the form's widgets by path. OnInit uses the buttons without a null test, so
// their paths must match the layout and be bound before it runs.
void CardBattleField::InstallField() {
    UIFormRoot::InstallField();
    const std::string bf = "BattleFieldLoadPage/Rim";
    const std::string detail = bf + "/BFLevelPageDetailPage";
    const std::string sb = "StreetBattleLoadPage/Rim";
    Bind(m_BattleFieldButton, "BattleField");
    Bind(m_StreetBattleButton, "StreetBattle");
    Bind(m_CardPackButton, "CardPack");
    Bind(m_BtnCloseButton, "BtnClose");
    Bind(m_StreetBattleLoadPageRectTransform, "StreetBattleLoadPage");
    Bind(m_BFLevelContentRectTransform, bf + "/ChooseBFLevelPage/ChooseBFLevelSV/Viewport/BFLevelContent");
    Bind(m_BattleFieldLoadPageRectTransform, "BattleFieldLoadPage");
    Bind(m_SBLoadPageCloseButton, sb + "/SBLoadPageClose");
    Bind(m_BFLoadPageCloseButton, bf + "/ChooseBFLevelPage/BFLoadPageClose");
    Bind(m_ChooseBFLevelPageRectTransform, bf + "/ChooseBFLevelPage");
    Bind(m_BFLevelPageDetailPageRectTransform, detail);
    Bind(m_BFDetailCloseButton, detail + "/BFLevelInfo/BFDetailClose");
    Bind(m_BeginBattleButton, detail + "/BeginBattle");
    Bind(m_BFPlayerRoleImage, detail + "/BFLevelInfo/BFPlayerRole");
    Bind(m_SBPlayerRoleImage, sb + "/SBPlayerRole");
    Bind(m_SBLoadTipInfoText, sb + "/Tip/SBLoadTipInfo");
    // The widget names count from 1 while the array counts from 0: index 0 is CardBattleReward1.
    // The balls on the win bar, looked up in UpdateWinCountProcess, count from 0.
    for (int i = 0; i < kRewardSlots; ++i)
        BindWidget(m_CardBattleRewardSlots[i], detail +
                                                   "/SuccessiveReward/Scroll View/Viewport/RewardContent/"
                                                   "CardBattleReward" +
                                                   std::to_string(i + 1));
    Bind(m_ChooseBFLevelSVRectTransform, bf + "/ChooseBFLevelPage/ChooseBFLevelSV");
    Bind(m_BFCloseTipInfoRectTransform, bf + "/ChooseBFLevelPage/BFCloseTipInfo");
    Bind(m_OpenTipRectTransform, bf + "/ChooseBFLevelPage/OpenTip");
    Bind(m_CloseTipRectTransform, bf + "/ChooseBFLevelPage/CloseTip");
    Bind(m_WinCountFillImage, detail + "/SuccessiveReward/CardBattleWinSlider/WinCountFill");
    Bind(m_WinCountInfoText, detail + "/BFLevelInfo/WinCount/WinCountInfo");
    Bind(m_RewardCoinInfoText, detail + "/BFLevelInfo/Reward/RewardCoinInfo");
    Bind(m_TitleInfoText, detail + "/BFLevelInfo/Title/TitleInfo");
    Bind(m_FlagsBallsRectTransform, detail + "/SuccessiveReward/CardBattleWinSlider/FlagsBalls");
}

// Does the work needed once per form: message receivers, button listeners and the reward slots'
// use scope. What has to be reset at each opening belongs in OnOpen.
void CardBattleField::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    RegisterUIMessageReceiver("CardBattleFieldEnterBFLevelDetailPage",
                              MessageReceiver::Of(this, &CardBattleField::EnterBFLevelDetailPage));
    RegisterUIMessageReceiver("CardBattleFieldUpdateWinCountProcess",
                              MessageReceiver::Of(this, &CardBattleField::UpdateWinCountProcess));
    CardBattleFieldState::OnceWinSuccessiveCount = 0;
    m_CardPackButton->onClick().AddListener([] {
        PlaySound(LibSounds::NormalButton);
        if (!CoreHotFix::UI) return;
        TransitionsPara para;
        // Set before the Open call, since std::any(para) takes a copy and an action set afterwards
        // would not be in it. The action tests CoreHotFix::UI again because it runs later than the
        // click.
        para.SetMidAction([] {
            if (CoreHotFix::UI) CoreHotFix::UI->Open<CardLib>(OpenMode::Cover);
        });
        CoreHotFix::UI->Open<TransitionsPanel>(OpenMode::Cover, std::any(para));
    });
    m_BattleFieldButton->onClick().AddListener([this] { OpenBattleFieldPage(); });
    m_StreetBattleButton->onClick().AddListener([this] { OpenStreetPage(); });
    m_BFLoadPageCloseButton->onClick().AddListener([this] {
        PlaySound(LibSounds::CloseButton);
        CloseBattleFieldPage();
    });
    m_SBLoadPageCloseButton->onClick().AddListener([this] {
        PlaySound(LibSounds::CloseButton);
        CloseStreetPage();
    });
    m_BFDetailCloseButton->onClick().AddListener([this] { CloseDetailPage(); });
    // Opens the deck choice without an argument, whereas the street path passes true. The level
    // has by then been stored by EnterBFLevelDetailPage.
    m_BeginBattleButton->onClick().AddListener([] {
        PlaySound(LibSounds::NormalButton);
        if (CoreHotFix::UI) CoreHotFix::UI->Open<ChooseCardPanel>(OpenMode::Cover);
    });
    m_BtnCloseButton->onClick().AddListener([] {
        PlaySound(LibSounds::CloseButton);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<CardBattleField>();
    });
    for (PlayerItemSlot* slot : m_CardBattleRewardSlots)
        if (slot) slot->Init(UseScope::CardReward);
}

// Puts the pages back to their starting state, since the form may have been closed with one of
// them showing. The level list is switched on inside its hidden parent, ready for the battle field
// page.
void CardBattleField::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    isOpen_ = true;
    CardBattleFieldState::IsInCardBattleField = true;
    SetActive(m_StreetBattleLoadPageRectTransform, false);
    SetActive(m_BattleFieldLoadPageRectTransform, false);
    SetActive(m_BFLevelPageDetailPageRectTransform, false);
    SetActive(m_ChooseBFLevelPageRectTransform, true);
    // Once the template is there the entries can be made at once; otherwise LoadLevels makes them
    // when it finishes, if the form is still open.
    if (levelsLoaded_)
        MakeLevels();
    else
        LoadLevels().Forget();
}

void CardBattleField::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    isOpen_ = false;
    CardBattleFieldState::IsInCardBattleField = false;
    // Makes a waiting street step stale. Without it the delayed call could go on counting if the
    // form were reopened in time, and open the deck choice unasked.
    ++streetRun_;
    streetRunning_ = false;
    // Likewise drops the callback of a bar still filling, so it does not light rewards after the
    // form has closed.
    ++progressRun_;
    PopPageBackKey();
    IGameMgr::Current().ChangeTimePauseState(false);
}

// Loads the entry template in the background. The flag keeps a second opening during the load from
// starting another one. If the form closes meanwhile, the template is still kept and the next
// OnOpen makes the entries from it.
engine::Task<> CardBattleField::LoadLevels() {
    if (levelsLoading_) co_return;
    levelsLoading_ = true;
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::GameObject* holder = engine::GameObject::Create("Templates", EngineObject());
    // The template hangs under an inactive object, so it does not show itself; the visible entries
    // are clones placed in the level list.
    holder->SetActive(false);
    try {
        auto load = UITemplateLoader::Instantiate(kLevelTemplate, holder);
        engine::GameObject* made = co_await load;
        // The form may be gone after the wait, so from here on members are reached through form
        // and not through this.
        auto form = LiveForm<CardBattleField>(self);
        if (!form) co_return;
        // Cleared before the test of made: when no template came, levelsLoaded_ stays false and
        // the next opening tries again.
        form->levelsLoading_ = false;
        if (!made) {
            engine::Log::Error("CardBattleField: the level entry template could not be made");
            co_return;
        }
        form->levelTemplate_ = engine::Ref<engine::GameObject>(made);
        form->levelsLoaded_ = true;
        if (form->isOpen_) form->MakeLevels();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CardBattleField: the level entries could not be loaded: ") +
                           e.what());
    }
}

// Makes one entry per table row, in table order. Entries survive a close, and the first test keeps
// a reopening from adding the same levels twice.
void CardBattleField::MakeLevels() {
    if (!createBfLevels.empty() || !levelTemplate_.Get()) return;
    std::vector<Config::BFLevelItemData>* rows = ConfigDataMgr::GetAllBFLevelDatas();
    if (!rows) return;
    for (const auto& row : *rows) {
        auto* level = CloneInto<BFLevelUI>(levelTemplate_.Get(), m_BFLevelContentRectTransform,
                                           "Level" + std::to_string(static_cast<int>(row.BFLevel)));
        if (!level) continue;
        level->Init(row);
        createBfLevels.emplace_back(level);
    }
}

void CardBattleField::SetPortrait(engine::Image* image) const {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (image && player && ResMgr::HasInstance())
        ResMgr::Instance()->SetSpriteHelp(image, PortraitOf(*player));
}

// Takes the page's own closer, so the back key runs the same code as the close button, apart from
// the button's sound.
void CardBattleField::PushPageBackKey(void (CardBattleField::*close)()) {
    pageBackKey_.Push(*this, [close](CardBattleField& form) { (form.*close)(); });
}

// OnClose calls this even when no page is open, so the pop has to tolerate having nothing pushed.
void CardBattleField::PopPageBackKey() {
    pageBackKey_.Pop();
}

// The battle field counts as open while BFLastTime is above 0; at 0, or without a player, the
// closing tips take the place of the level list.
void CardBattleField::OpenBattleFieldPage() {
    PlaySound(LibSounds::NormalButton);
    IGameMgr::Current().ChangeTimePauseState(true);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    const bool open = player && player->BFLastTime() > 0;
    SetActive(m_ChooseBFLevelPageRectTransform, true);
    SetActive(m_BFLevelPageDetailPageRectTransform, false);
    SetActive(m_ChooseBFLevelSVRectTransform, open);
    SetActive(m_OpenTipRectTransform, open);
    SetActive(m_CloseTipRectTransform, !open);
    SetActive(m_BFCloseTipInfoRectTransform, !open);
    SetActive(m_BattleFieldLoadPageRectTransform, true);
    PushPageBackKey(&CardBattleField::CloseBattleFieldPage);
}

// Also ends a street run, so that no loading step is left to open the deck choice afterwards.
void CardBattleField::CloseBattleFieldPage() {
    IGameMgr::Current().ChangeTimePauseState(false);
    ++streetRun_;
    streetRunning_ = false;
    SetActive(m_BattleFieldLoadPageRectTransform, false);
    PopPageBackKey();
}

void CardBattleField::OpenStreetPage() {
    PlaySound(LibSounds::NormalButton);
    IGameMgr::Current().ChangeTimePauseState(true);
    SetPortrait(m_SBPlayerRoleImage);
    SetActive(m_StreetBattleLoadPageRectTransform, true);
    PushPageBackKey(&CardBattleField::CloseStreetPage);
    // A new number for this run: steps scheduled by an earlier opening carry the old one and stop
    // at their first test. It must be taken before the first StreetStep.
    const int run = ++streetRun_;
    streetRunning_ = true;
    StreetStep(run, 0);
}

// Shows one loading text and schedules the next step, passing run along unchanged. A step returns
// early once the page has been closed or opened anew, as both change streetRun_.
void CardBattleField::StreetStep(int run, int step) {
    if (run != streetRun_ || !isOpen_) return;
    static const char* const kDots[] = {"", ".", "..", "..."};
    SetText(m_SBLoadTipInfoText, GameText::GS(kLoadingKey) + kDots[step % 4]);
    if (step >= kStreetSteps) {
        streetRunning_ = false;
        SetActive(m_StreetBattleLoadPageRectTransform, false);
        // Taken off before the deck choice covers the form, since the key would otherwise still
        // lead to the closer of a page that is already hidden.
        PopPageBackKey();
        if (CoreHotFix::UI) CoreHotFix::UI->Open<ChooseCardPanel>(OpenMode::Cover, std::any(true));
        return;
    }
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::DOVirtual::DelayedCall(
        kStreetStep,
        [self, run, step] {
            if (auto form = LiveForm<CardBattleField>(self)) form->StreetStep(run, step + 1);
        },
        true);
}

void CardBattleField::CloseStreetPage() {
    IGameMgr::Current().ChangeTimePauseState(false);
    ++streetRun_;
    streetRunning_ = false;
    SetActive(m_StreetBattleLoadPageRectTransform, false);
    PopPageBackKey();
}

// Receives the message of a paid entry. A new visit starts with no wins in a row, so the counter
// is cleared before UpdateWinCountProcess shows it and works out the pay.
void CardBattleField::EnterBFLevelDetailPage(const BFLevelType& level) {
    CardBattleFieldState::OnceWinSuccessiveCount = 0;
    SetText(m_TitleInfoText, ItemEnum::GetBfLevelName(level));
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (player) {
        const auto& rewards = player->CurBFRewardDic()[level];
        // Only the rewards the list has are shown; a short list is a fault of the tables, not a crash.
        for (int i = 0; i < kRewardSlots; ++i) {
            PlayerItemSlot* slot = m_CardBattleRewardSlots[i];
            if (!slot) continue;
            // A null entry hides its slot just as a missing one does, but the error below looks at
            // the list's length alone. With three rewards, the slots from index 3 on are hidden
            // and the error is logged.
            const bool has = i < static_cast<int>(rewards.size()) && rewards[i];
            SetActive(slot->gameObject(), has);
            if (has) slot->RefreshInfo(rewards[i]);
        }
        if (rewards.size() < kRewardSlots)
            engine::Log::Error("CardBattleField: the level holds " + std::to_string(rewards.size()) +
                               " rewards of five");
    }
    SetPortrait(m_BFPlayerRoleImage);
    // Must be set before UpdateWinCountProcess, which takes the streak from its argument but the
    // cost for the next pay from this shared value.
    CardBattleFieldState::ChoosedBFLevelType = level;
    SetActive(m_BFLevelPageDetailPageRectTransform, true);
    SetActive(m_ChooseBFLevelPageRectTransform, false);
    UpdateWinCountProcess(level);
}

// Works with two different counts: the player's session streak for the level drives the bar and
// the lit rewards, while OnceWinSuccessiveCount, cleared at each entry, drives the win text and
// the next pay. Street battles have no such page and are ignored.
void CardBattleField::UpdateWinCountProcess(const BFLevelType& level) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || level == BFLevelType::SBBattle) return;
    const int32_t streak = player->SessionSuccessiveCountDic()[level];
    auto ball = [this](int i) -> engine::GameObject* {
        if (!m_FlagsBallsRectTransform) return nullptr;
        return m_FlagsBallsRectTransform->gameObject()->Find("Ball" + std::to_string(i));
    };
    // Everything is put out first, so the rewards light up when the bar has reached its mark and
    // none stays lit from another level.
    for (int i = 0; i < kRewardSlots; ++i) {
        if (engine::GameObject* b = ball(i))
            if (engine::GameObject* lit = b->Find("Lit")) lit->SetActive(false);
        if (m_CardBattleRewardSlots[i]) m_CardBattleRewardSlots[i]->SetCanGetReward(false);
    }
    // By the rules of BattleFieldRules the bar is empty up to a streak of 1 and full from 5 on.
    barTarget_ = BattleFieldRules::BarFill(streak);
    litMarkers_ = 0;
    // If a second update arrives within the half second of the fill, the first callback finds a
    // newer number and leaves the lights to the second.
    const int run = ++progressRun_;
    std::weak_ptr<UIBase> self = weak_from_this();
    // The form is tested before ball is used, because ball holds a bare this. With litMarkers_ at
    // 2, Ball0 and Ball1 are lit and slots 0 and 1 can be claimed.
    auto lightUp = [self, run, streak, ball] {
        auto form = LiveForm<CardBattleField>(self);
        if (!form || form->progressRun_ != run) return;
        form->litMarkers_ = BattleFieldRules::LitRewards(streak);
        for (int i = 0; i < kRewardSlots; ++i) {
            engine::GameObject* b = ball(i);
            if (b) {
                if (engine::GameObject* lit = b->Find("Lit")) lit->SetActive(i < form->litMarkers_);
                if (engine::GameObject* next = b->Find("Next")) next->SetActive(streak < 6);
            }
            if (i < form->litMarkers_ && form->m_CardBattleRewardSlots[i])
                form->m_CardBattleRewardSlots[i]->SetCanGetReward(true);
        }
    };
    // Without a fill image there is no tween to complete, so the rewards are lit directly;
    // otherwise they would stay dark and could not be claimed.
    if (m_WinCountFillImage)
        engine::DOFillAmount(m_WinCountFillImage, barTarget_, 0.5f)
            .SetEase(engine::Ease::Linear)
            .OnComplete(lightUp);
    else
        lightUp();
    SetText(m_WinCountInfoText, GameText::Format("CardBattleField", kWinCountKey,
                                                 {CardBattleFieldState::OnceWinSuccessiveCount}));
    const Config::BFLevelItemData* row =
        ConfigDataMgr::GetBfLevelItemDataByLevel(CardBattleFieldState::ChoosedBFLevelType);
    // A level without a table row shows a pay of 0.
    const float pay =
        row ? BattleFieldRules::NextWinPay(row->Cost, CardBattleFieldState::OnceWinSuccessiveCount) : 0;
    SetText(m_RewardCoinInfoText, GameText::Format("CardBattleField", kNextPayKey, {pay}));
}

// Leaves at once unless a slot can be claimed, holds a reward and that reward has not been taken;
// then the player has to confirm first.
void CardBattleField::CloseDetailPage() {
    PlaySound(LibSounds::CloseButton);
    bool unclaimed = false;
    for (PlayerItemSlot* slot : m_CardBattleRewardSlots)
        if (slot && slot->CanGetReward() && slot->CurRewardLogic() && !slot->CurRewardLogic()->HasGetReward())
            unclaimed = true;
    if (!unclaimed) {
        BackToLevelList();
        return;
    }
    // The answer may come after the form is gone, so the callback holds a weak pointer and does
    // nothing in that case.
    std::weak_ptr<UIBase> self = weak_from_this();
    ConfirmPanel::Ask(GameText::GS(kUnclaimedKey), [self] {
        if (auto form = LiveForm<CardBattleField>(self)) form->BackToLevelList();
    });
}

// Swaps the two inner pages and nothing more: the battle field page stays open with its pause and
// back key, and the entry cost is not paid back. Entering a level again costs money again.
void CardBattleField::BackToLevelList() {
    SetActive(m_BFLevelPageDetailPageRectTransform, false);
    SetActive(m_ChooseBFLevelPageRectTransform, true);
}

}  // namespace Halvoran
