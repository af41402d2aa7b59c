/*
 * Runs the social window from binding to closing. InstallField binds the widgets, OnInit registers
 * two UI messages and the button handlers, OnOpen fills the window from the current player and
 * connects to the player's roam signals, and OnClose drops those connections. A click on a tile
 * comes back as a message and ends in ShowRelationshipInfo, which either opens the list or
 * explains in a toast why not. The widgets must be bound before OnInit, which uses them without
 * null checks.
 */
#include "game/social/SocialWnd.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/character/CharacterLogic.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/items/ItemEnum.h"
#include "game/mainui/ChangePanelButton.h"
#include "game/mainui/DeathTip.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/mainui/TransitionsPara.h"
#include "game/player/PlayerLogic.h"
#include "game/roam/RoamChoose.h"
#include "game/social/RelationshipGraph.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using TextFormat = CorvaneUtility::Runtime::RuntimeUtilities::Text;
using namespace BagCommon;

constexpr const char* kWho = "SocialWnd";
constexpr const char* kNoRoamKey = "[SocialWndLogic.26ebe0f0a819014a8319c233702a1c4f]";
constexpr const char* kNoTradeKey = "[SocialWndLogic.ecbc814ea014f3f2742666f5a88df959]";
constexpr const char* kRoamFullKey = "[SocialWndLogic.62a50bdcbb9e471397347b35820c0344]";
constexpr const char* kRoamCdKey = "[SocialWndLogic.0ba2547604502f86adfda5c1cc881890]";
constexpr const char* kEmptyGroupKey = "[SocialWndLogic.7be39f8dd14abd327d11266afa2fb98a]";
constexpr const char* kNoCompanionKey = "[SocialWndLogic.f4c4ce31680a7a2a5abc8f44b26d1d3b]";
constexpr int kRoamLevel = 3;

}  // namespace

void SocialWnd::RegisterType() {
    UIFormType::Register<SocialWnd>();
}

RelationshipGroup SocialWnd::GetGroupByRelationship(Config::RelationshipType type) {
    using Kind = Config::RelationshipType;
    // A kind without a case of its own lands in Relative, so Brother and Apprentice do, and so
    // will a new kind until it gets a case. The reverse lookup in
    // RelationshipPart::GetRelationshipGroupByType is narrower: for Relative it gathers only
    // Brother, Master and Apprentice.
    switch (type) {
        case Kind::Father:
        case Kind::Mother:
            return RelationshipGroup::Parents;
        case Kind::Friend:
            return RelationshipGroup::Friend;
        case Kind::Partner:
            return RelationshipGroup::Partner;
        case Kind::Enemy:
            return RelationshipGroup::Enemy;
        default:
            return RelationshipGroup::Relative;
    }
}

// Built from the members on each call. Entries are null until InstallField has run, so the loops
// over the result check each one.
std::vector<RelationshipPart*> SocialWnd::Parts() const {
    return {m_FriendPartRelationshipPart, m_PartnerPartRelationshipPart, m_ParentsPartRelationshipPart,
            m_RelativePartRelationshipPart, m_EnemyPartRelationshipPart};
}

// The paths name nodes of the window's layout, so renaming or moving a node there means changing
// its path here.
void SocialWnd::InstallField() {
    UIFormRoot::InstallField();
    BindWidget(m_FriendPartRelationshipPart, "FriendPart");
    BindWidget(m_PartnerPartRelationshipPart, "PartnerPart");
    BindWidget(m_ParentsPartRelationshipPart, "ParentsPart");
    BindWidget(m_EnemyPartRelationshipPart, "EnemyPart");
    BindWidget(m_RelativePartRelationshipPart, "RelativePart");
    Bind(m_SelfIconImage, "Self/SelfIcon");
    Bind(m_SelfNameText, "Self/SelfNameBkg/SelfName");
    Bind(m_RoamEntryButton, "RoamEntry");
    Bind(m_CountInfoText, "RoamEntry/CountInfo");
    Bind(m_RefreshTimeText, "RoamEntry/RefreshTime");
    Bind(m_TransactionButton, "Transaction");
    Bind(m_BattleFieldEntryButton, "BattleFieldEntry");
    Bind(m_GraphEntryButton, "GraphEntry");
    Bind(m_GraphRect, "Graph");
    Bind(m_GraphCloseButton, "Graph/Rim/Close");
    BindWidget(m_GraphRole, "Graph/Rim/Slots/Role");
}

void SocialWnd::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    RegisterUIMessageReceiver("SocialWndShowRelationshipInfo",
                              MessageReceiver::Of(this, &SocialWnd::ShowRelationshipInfo));
    RegisterUIMessageReceiver("SocialWndRefreshRelationshipGroupHead",
                              MessageReceiver([this](const std::any&) {
                                  // The message may arrive after the window is gone, so the form
                                  // is checked before any widget is touched. ShowRelationshipInfo
                                  // makes the same check itself.
                                  if (!IsDestroyed()) RefreshRelationshipGroupHead();
                              }));
    // Each tile learns its group here; later refreshes ask the tile for it through CurType(). Init
    // also adds the tile's click listener, so it belongs in this one-time setup and not in OnOpen.
    m_FriendPartRelationshipPart->Init(RelationshipGroup::Friend);
    m_PartnerPartRelationshipPart->Init(RelationshipGroup::Partner);
    m_ParentsPartRelationshipPart->Init(RelationshipGroup::Parents);
    m_RelativePartRelationshipPart->Init(RelationshipGroup::Relative);
    m_EnemyPartRelationshipPart->Init(RelationshipGroup::Enemy);
    clickRelationGroup = RelationshipGroup::Parents;
    m_RoamEntryButton->onClick().AddListener([this] { OnRoamEntry(); });
    m_TransactionButton->onClick().AddListener([this] { OnTransaction(); });
    m_BattleFieldEntryButton->onClick().AddListener([this] { OnBattleField(); });
    m_GraphEntryButton->onClick().AddListener([this] {
        PlaySound(LibSounds::NormalButton);
        ShowGraph(true);
    });
    m_GraphCloseButton->onClick().AddListener([this] {
        PlaySound(LibSounds::CloseButton);
        ShowGraph(false);
    });
    SetActive(m_GraphRect, false);
}

// With no current player the method stops after the base call: the texts stay as they were and no
// roam link is connected.
void SocialWnd::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) {
        engine::Log::Error("SocialWnd: opened without a current player");
        return;
    }
    SetText(m_SelfNameText, player->Name());
    if (ResMgr* res = ResMgr::Instance())
        res->SetSpriteHelp(m_SelfIconImage, DeathTip::HeadPictureName(*player));
    RefreshGroupCount();
    RefreshRelationshipGroupHead();
    // The callbacks capture this window, and the links are members so that OnClose can drop them.
    roamLink.Connect(player->OnCanRoamTime, [this](float n) { OnCanRoamTime(n); });
    roamCdLink.Connect(player->OnCanRoamTimeCD, [this](float cd) { OnCanRoamTimeCD(cd); });
    // Called by hand once, so both texts show the present values without waiting for the next
    // signal. The cast matches the float that the signal's handler takes.
    OnCanRoamTime(static_cast<float>(player->CanRoamTime()));
    OnCanRoamTimeCD(player->CanRoamTimeCD());
    // A graph left open at the last closing would otherwise still cover the window when it opens
    // again.
    SetActive(m_GraphRect, false);
}

void SocialWnd::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    // From here on the player's signals no longer reach the closed window; OnOpen connects them
    // again.
    roamLink.Drop();
    roamCdLink.Drop();
    if (m_GraphRole) m_GraphRole->DropListeners();
}

// The count arrives as a float and is cut to a whole number: 2 with a limit of 4 gives "2/4".
// Without account data the limit reads as 0, giving "2/0".
void SocialWnd::OnCanRoamTime(float count) {
    const auto& account = GeneralInfoLogic::Instance();
    const int limit = account ? account->CanRoamTimeLimit() : 0;
    SetText(m_CountInfoText, std::to_string(static_cast<int>(count)) + "/" + std::to_string(limit));
}

void SocialWnd::OnCanRoamTimeCD(float cd) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    const auto& account = GeneralInfoLogic::Instance();
    if (!player) return;
    // The stored count decides the text, not cd: at 4 of 4 the full text appears whatever cd says,
    // at 3 of 4 the countdown text with cd filled in. Without account data the limit is unknown
    // and the countdown text is used.
    if (account && player->CanRoamTime() >= account->CanRoamTimeLimit())
        SetText(m_RefreshTimeText, GameText::Format(kWho, kRoamFullKey, {}));
    else
        SetText(m_RefreshTimeText, GameText::Format(kWho, kRoamCdKey, {cd}));
}

void SocialWnd::ShowRelationshipInfo(const RelationshipGroup& type) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || IsDestroyed()) return;
    // An empty group opens no list. The toast joins a fixed text with the group's name, and
    // Partner gets one more sentence.
    if (player->GetRelationshipGroupCount(type) <= 0) {
        std::string text = GameText::GS(kEmptyGroupKey) + ItemEnum::GetRelationshipGroupName(type);
        if (type == RelationshipGroup::Partner) text += GameText::GS(kNoCompanionKey);
        Toast(text);
        return;
    }
    FormsByName::Open(kWho, "SocialInfo", std::any(type));
    // Remembered only when the list was requested, so a click on an empty group leaves the earlier
    // choice in place.
    clickRelationGroup = type;
}

void SocialWnd::RefreshRelationshipGroupHead() {
    // The tiles refresh side by side, since each task is started and not awaited. If a tile is
    // still busy with an earlier refresh, its generation number makes that one give way.
    for (RelationshipPart* part : Parts())
        if (part) part->RefreshRelationshipGroupHead(part->CurType()).Forget();
    // A visible graph shows the same relationships, so it is redrawn too; a hidden one is left
    // alone and gets its data when ShowGraph(true) next runs.
    if (m_GraphRect && m_GraphRect->gameObject()->activeSelf()) ShowGraph(true);
}

void SocialWnd::RefreshGroupCount() {
    for (RelationshipPart* part : Parts())
        if (part) part->RefreshCount();
}

void SocialWnd::ShowRelationshipView() {
    RefreshGroupCount();
}

// Hiding only switches the panel off. Showing also fills the centre role: Init the first time,
// when it has no character yet, and RefreshInfo on later calls.
void SocialWnd::ShowGraph(bool shown) {
    SetActive(m_GraphRect, shown);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!shown || !player || !m_GraphRole) return;
    if (m_GraphRole->Logic())
        m_GraphRole->RefreshInfo(player);
    else
        m_GraphRole->Init(player);
}

void SocialWnd::OnRoamEntry() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    // The remaining count is tested before the unlock level, so a player with none left gets this
    // toast whatever the level.
    if (player->CanRoamTime() <= 0) {
        Toast(GameText::GS(kNoRoamKey));
        return;
    }
    if (ChangePanelButton::JudgeUnlockHelp(kRoamLevel) && CoreHotFix::UI)
        CoreHotFix::UI->Open<RoamChoose>(OpenMode::Cover);
}

void SocialWnd::OnTransaction() {
    PlaySound(LibSounds::NormalButton);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    // Checked before opening so that the list isn't shown with no partner to trade with.
    if (!player->JudgeHasCanTransactionPartner()) {
        Toast(GameText::GS(kNoTradeKey), true);
        return;
    }
    // Uses the same form as the tiles, told apart only by the group passed. clickRelationGroup is
    // not changed, as no tile was clicked.
    FormsByName::Open(kWho, "SocialInfo", std::any(RelationshipGroup::TransactionPartner));
}

void SocialWnd::OnBattleField() {
    PlaySound(LibSounds::NormalButton);
    if (!CoreHotFix::UI) return;
    // The battlefield isn't opened directly: its opening is handed to the transition panel as the
    // mid action, together with the message that follows it. The action captures nothing, so it
    // doesn't rely on this window still existing when it runs.
    TransitionsPara para;
    para.SetMidAction([] {
        FormsByName::Open(kWho, "CardBattleField");
        Post("ChangePanelHideBtnBkgImage");
    });
    CoreHotFix::UI->Open<TransitionsPanel>(OpenMode::Cover, std::any(para));
}

}  // namespace Halvoran
