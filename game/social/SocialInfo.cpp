/*
 * Lists the player's related characters for one relationship group, and for the roam and
 * transaction groups lets one be picked and acted on. OnOpen sets the form up for the group and
 * RefreshPartner starts BuildRows, a coroutine that makes one row per character and waits for each
 * template. Because the form can close or be refreshed during those waits, building, buildRun and
 * refreshAgain decide which build may go on. A row's click posts a message that comes back to
 * SetChoosedPartner, which keeps the choice in choosedCharacter for the begin button. Closing
 * stops a running build and releases the rows.
 */
#include "game/social/SocialInfo.h"

#include <algorithm>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQueryError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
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
#include "framework/ui/game/BaseContent.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/character/AttributeWnd.h"
#include "game/character/CharacterLogic.h"
#include "game/character/NpcLogic.h"
#include "game/character/PartnerLogic.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/WidgetChild.h"
#include "game/core/EventLogType.h"
#include "game/core/GameMgr.h"
#include "game/events/RandEventMgr.h"
#include "game/items/ItemEnum.h"
#include "game/items/PlayerItemSlot.h"
#include "game/mainui/DeathTip.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/mainui/TransitionsPara.h"
#include "game/player/PlayerLogic.h"
#include "game/roam/RoamChoose.h"
#include "game/roam/RoamPanel.h"
#include "game/social/SocialWnd.h"

namespace Halvoran {
namespace {

using Config::RelationshipType;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;
using namespace BagCommon;

// Passed as the caller's name when opening a form by name and when formatting the favour toast.
constexpr const char* kWho = "SocialInfo";
constexpr const char* kRoamBeginKey = "[SocialInfoLogic.95cb4e5c4ecd7bd57d7f790c38e0f20c]";
constexpr const char* kTradeBeginKey = "[SocialInfoLogic.2685c0a029761532fc8ebeccc4e39413]";
constexpr const char* kNoTradeItemKey = "[SocialInfoLogic.8edfda479e7dc40b86370e4a95ed3d6b]";
constexpr const char* kNoChoiceKey = "[SocialInfoLogic.dbfe11bfc36624e4851fed7e7472a47e]";
constexpr const char* kBagFullKey = "[SocialInfoLogic.44270ddd87522e4c9e808f5cdb0cc325]";
constexpr const char* kRoamFavorKey = "[SocialInfoLogic.b36c7aae8abe4619b65e1d63c689a3f7]";
constexpr const char* kRelationKey = "[RelationshipInfo.b9c4f557a6e972513aaa68ccfb0d3647]";
constexpr const char* kFavorKey = "[RelationshipInfo.391e0c69fb76bfa91e6c10441284dbe4]";
constexpr const char* kNoFavorKey = "[RelationshipInfo.8a3cb81219f2379ef3dc186444741da9]";

// The two groups where a character is picked: they list living characters, use the shorter scroll
// view and show the begin button.
bool IsChoosing(RelationshipGroup g) {
    return g == RelationshipGroup::RoamPartner || g == RelationshipGroup::TransactionPartner;
}

// Decides whether a relationship kind belongs in the group's list. Trading takes every kind and
// roaming every kind but Enemy, so a Friend can appear in both; other groups take the kinds
// SocialWnd maps to them.
bool KeepsKind(RelationshipGroup g, RelationshipType k) {
    if (g == RelationshipGroup::TransactionPartner) return true;
    if (g == RelationshipGroup::RoamPartner) return k != RelationshipType::Enemy;
    return SocialWnd::GetGroupByRelationship(k) == g;
}

// A failed lookup is logged and gives an empty name, so the row is still built, with a blank
// level.
std::string LevelName(const CharacterLogic& c) {
    try {
        return ConfigDataMgr::GetPracticeLvNameByLv(c.HighLv(), c.CloudLv());
    } catch (const Config::ConfigQueryError& e) {
        engine::Log::Error(std::string("RelationshipInfo: ") + e.what());
        return {};
    }
}

}  // namespace

// ---- row ----

void RelationshipInfo::Init(const std::shared_ptr<CharacterLogic>& c, RelationshipType t,
                            bool isTransaction) {
    // Fills the row from its character, then hooks up its buttons. The character and kind must be
    // stored before RefreshInfo, which returns at once without a character. The event type starts
    // as None; BuildRows sets it after this call for the groups that allow a choice.
    isChoosed = false;
    curLogic = c;
    type = t;
    choosedEventType = ChoosedEventType::None;
    txtName = WidgetChild<engine::Text>(this, "Name");
    txtDeadTip = WidgetChild<engine::Text>(this, "IconRimBkg/DeadTip");
    imgIcon = WidgetChild<engine::Image>(this, "IconRimBkg/Icon");
    transLvBkg = WidgetChild<engine::RectTransform>(this, "LvBkg");
    txtLv = WidgetChild<engine::Text>(this, "LvBkg/Lv");
    txtRelationship = WidgetChild<engine::Text>(this, "Relationship");
    txtFavorability = WidgetChild<engine::Text>(this, "Favorability");
    deadTip = WidgetChild<engine::RectTransform>(this, "IconRimBkg/Icon/DeadTip");
    choosedRim = WidgetChild<engine::Image>(this, "ChoosedRim");
    btnChoosedRim = WidgetChild<engine::Button>(this, "ChoosedRim");
    transTransactionItem = WidgetChild<engine::RectTransform>(this, "TransactionItem");
    // The slot component is added here at run time and must be initialised before RefreshInfo,
    // which fills it for a transaction row.
    if (engine::GameObject* slot = gameObject()->Find("TransactionItem/PlayerItemSlot")) {
        playerItemSlot = slot->AddComponent<PlayerItemSlot>();
        playerItemSlot->Init(UseScope::ShopItem);
    }
    RefreshInfo(isTransaction);
    if (auto* icon = WidgetChild<engine::Button>(this, "IconRimBkg/Icon"))
        icon->onClick().AddListener([this] {
            PlaySound(LibSounds::NormalButton);
            if (curLogic && CoreHotFix::UI)
                CoreHotFix::UI->Open<AttributeWnd>(OpenMode::Cover, std::any(curLogic));
        });
    if (btnChoosedRim)
        btnChoosedRim->onClick().AddListener([this] {
            // Clicking a row that is already chosen posts an empty parameter, which
            // SetChoosedPartner takes as clearing the choice. Otherwise the row's character and
            // event type are sent.
            SocialInfoChoosedPara para;
            if (!isChoosed) para.SetCharacter(curLogic).SetChoosedEventType(choosedEventType);
            Post("SocialInfoLogicSetChoosedPartner", std::any(para));
        });
    // Partners are the characters with a favourability signal, so their rows follow later changes.
    // ClearInfo calls DropListeners on the row before its instance is released.
    if (auto* partner = dynamic_cast<PartnerLogic*>(c.get()))
        favorLink.Connect(partner->OnFavorability, [this](float value) { OnFavorability(value); });
}

// The level badge and the transaction item exclude each other: a trading row shows the item, other
// rows the level.
void RelationshipInfo::RefreshInfo(bool isTransaction) {
    if (!curLogic) return;
    if (transLvBkg) SetActive(transLvBkg, !isTransaction);
    if (transTransactionItem) SetActive(transTransactionItem, isTransaction);
    if (isTransaction && playerItemSlot)
        if (auto* npc = dynamic_cast<NpcLogic*>(curLogic.get()))
            playerItemSlot->RefreshInfo(npc->TransactionItem(), false, ItemBelongCharacter::Player);
    const bool dead = curLogic->IsDead();
    ResMgr* res = ResMgr::Instance();
    if (imgIcon && res) {
        res->SetSpriteHelp(imgIcon, DeathTip::HeadPictureName(*curLogic));
        // A null material clears the grey one, so a refresh is right whichever state the row
        // showed before.
        imgIcon->SetMaterial(dead ? res->GetMaterial("Gray") : nullptr);
    }
    if (deadTip) SetActive(deadTip, dead);
    SetText(txtName, curLogic->Name());
    SetText(txtLv, LevelName(*curLogic));
    SetText(txtRelationship, GameText::GS(kRelationKey) + ItemEnum::GetRelationshipName(type));
    auto* partner = dynamic_cast<PartnerLogic*>(curLogic.get());
    // The 0 for a character who is not a partner is never displayed, since OnFavorability checks
    // the type before it uses the value.
    OnFavorability(partner ? partner->Favorability() : 0);
}

// Shows the name configured for the value, not the number. Other characters get a fixed text, and
// a failed lookup is logged and leaves the name blank inside the formatted text.
void RelationshipInfo::OnFavorability(float value) {
    if (!dynamic_cast<PartnerLogic*>(curLogic.get())) {
        SetText(txtFavorability, GameText::GS(kNoFavorKey));
        return;
    }
    std::string name;
    try {
        name = ConfigDataMgr::GetFavorNameByValue(value);
    } catch (const Config::ConfigQueryError& e) {
        engine::Log::Error(std::string("RelationshipInfo: ") + e.what());
    }
    SetText(txtFavorability, GameText::Format("RelationshipInfo", kFavorKey, {name}));
}

// Switches the whole rim object, which also carries the choosing button, so a row with its rim off
// cannot be picked.
void RelationshipInfo::SetChoosedRimState(bool shown) {
    if (choosedRim) SetActive(choosedRim, shown);
}

// Lights the rim by colour alone. An unchosen row gets a transparent rim instead of an inactive
// one, because the object must stay active for its button to take the click. The event type has to
// be set beforehand, or the rim stays dark.
void RelationshipInfo::SetChoosedRim(bool v) {
    isChoosed = v;
    if (!choosedRim) return;
    const bool lit = v && (choosedEventType == ChoosedEventType::Roam ||
                           choosedEventType == ChoosedEventType::Transaction);
    choosedRim->SetColor(lit ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 0});
}

// ---- form ----

void SocialInfo::RegisterType() {
    UIFormType::Register<SocialInfo>();
}

void SocialInfo::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_CloseButton, "Rim/Close");
    Bind(m_SocialInfoGroup, "");
    Bind(m_InfoTitleText, "Rim/InfoTitle");
    Bind(m_InfoContentRect, "Rim/ScrollView/Viewport/InfoContent");
    Bind(m_RimRect, "Rim");
    Bind(m_GeneralBeginButton, "Rim/GeneralBegin");
    Bind(m_GeneralBeginRect, "Rim/GeneralBegin");
    Bind(m_ScrollViewRect, "Rim/ScrollView");
    Bind(m_GeneralBeginTextLocalizedText, "Rim/GeneralBegin/GeneralBeginText");
}

// Adds the close listener and message receivers here, not in OnOpen, so that reopening does not
// add them twice.
void SocialInfo::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    std::weak_ptr<UIBase> self = weak_from_this();
    m_CloseButton->onClick().AddListener([self] {
        if (auto form = LiveForm<SocialInfo>(self)) form->OnCloseButton();
    });
    RegisterUIMessageReceiver("SocialInfoLogicRefreshPartner",
                              MessageReceiver::Of(this, &SocialInfo::RefreshPartner));
    // The rows post under this same name, and the SocialInfoChoosedPara they send has to match the
    // receiver's parameter type.
    RegisterUIMessageReceiver("SocialInfoLogicSetChoosedPartner",
                              MessageReceiver::Of(this, &SocialInfo::SetChoosedPartner));
    // Passing true prepares the begin button without setting roamCloseAc; OnOpen sets that flag
    // for the opening itself.
    if (const auto* group = std::any_cast<RelationshipGroup>(&userData))
        SetSpSocialInfoRelative(*group, true);
}

void SocialInfo::OnCloseButton() {
    PlaySound(LibSounds::CloseButton);
    Post("SocialWndRefreshRelationshipGroupHead");
    // Read at the click and carried into the callback, since OnClose clears the flag and could run
    // before the fade ends.
    const bool reopenRoam = roamCloseAc;
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::DOFade(m_SocialInfoGroup, 0, kFadeSeconds).OnComplete([self, reopenRoam] {
        auto form = LiveForm<SocialInfo>(self);
        if (!form) return;
        if (reopenRoam)
            form->OnCloseAc();
        else if (CoreHotFix::UI)
            CoreHotFix::UI->Close<SocialInfo>();
    });
    IGameMgr::Current().ResetPreCanExitGameState(false, false);
}

void SocialInfo::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    const auto* given = std::any_cast<RelationshipGroup>(&userData);
    // With no group given, the form falls back to the relatives and logs the mistake, so the steps
    // below have a valid group.
    const RelationshipGroup g = given ? *given : RelationshipGroup::Relative;
    if (!given) engine::Log::Error("SocialInfo: opened without a relationship group; it lists the relatives");
    curGroup = g;
    IGameMgr::Current().ChangeTimePauseState(true);
    // The begin button's action depends on the group and is added at each opening. Without this, a
    // form opened for trading and then for roaming would run both actions on one click.
    m_GeneralBeginButton->onClick().RemoveAllListeners();
    SetGeneralBtnAction(g);
    // A choice made during an earlier opening must not carry over to this group.
    choosedCharacter.reset();
    m_SocialInfoGroup->SetAlpha(0);
    SetText(m_InfoTitleText, ItemEnum::GetRelationshipGroupName(g));
    engine::DOScale(m_RimRect, 1.0f, kOpenSeconds).SetEase(engine::Ease::Linear);
    engine::DOFade(m_SocialInfoGroup, 1, kOpenSeconds).SetEase(engine::Ease::Linear);
    RefreshPartner(g);
    if (!IsChoosing(g)) {
        // Without a begin button the list is 60 units taller (1380 against 1320) and sits 60
        // lower.
        m_ScrollViewRect->SetAnchoredPosition({0, -60});
        m_ScrollViewRect->SetSizeDelta({910, 1380});
        SetRoamRelative(false);
        SetTransactionRelative(false);
    } else {
        m_ScrollViewRect->SetAnchoredPosition({0, 0});
        m_ScrollViewRect->SetSizeDelta({910, 1320});
        SetSpSocialInfoRelative(g, false);
    }
    PushBackKey(*this, &SocialInfo::m_CloseButton);
}

void SocialInfo::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    // Sets the scale from which the next OnOpen grows the panel back to 1.
    m_RimRect->SetLocalScale({0.3f, 0.3f, 0.3f});
    refreshAgain = false;
    // Makes a build that is still waiting out of date. If it started as run 3, the counter is now
    // 4, so on waking it sees the difference, releases its unfinished row and stops. Clearing
    // building lets the next opening start its own build at once.
    ++buildRun;
    building = false;
    ClearInfo();
    roamCloseAc = false;
    IGameMgr::Current().ChangeTimePauseState(false);
}

// Does nothing for the ordinary groups. For roaming outside OnInit it also sets roamCloseAc, so
// that the close button leads back to RoamChoose.
void SocialInfo::SetSpSocialInfoRelative(RelationshipGroup group, bool isInit) {
    if (group == RelationshipGroup::TransactionPartner) {
        SetTransactionRelative(true);
    } else if (group == RelationshipGroup::RoamPartner) {
        if (!isInit) roamCloseAc = true;
        SetRoamRelative(true);
    }
}

// Shares the label and the button with SetTransactionRelative, so whichever of the two runs last
// decides both text and visibility.
void SocialInfo::SetRoamRelative(bool state) {
    SetText(m_GeneralBeginTextLocalizedText, GameText::GS(kRoamBeginKey));
    SetActive(m_GeneralBeginRect, state);
}

void SocialInfo::SetTransactionRelative(bool state) {
    SetText(m_GeneralBeginTextLocalizedText, GameText::GS(kTradeBeginKey));
    SetActive(m_GeneralBeginRect, state);
}

// Ties the begin button to trading or roaming. Other groups get no action, and OnOpen hides the
// button for them. The wrapper holds the form weakly and calls the given method if it is still
// live.
void SocialInfo::SetGeneralBtnAction(RelationshipGroup group) {
    std::weak_ptr<UIBase> self = weak_from_this();
    auto act = [self](void (SocialInfo::*method)()) {
        return [self, method] {
            if (auto form = LiveForm<SocialInfo>(self)) (form.get()->*method)();
        };
    };
    if (group == RelationshipGroup::TransactionPartner)
        m_GeneralBeginButton->onClick().AddListener(act(&SocialInfo::OnTransactionBegin));
    else if (group == RelationshipGroup::RoamPartner)
        m_GeneralBeginButton->onClick().AddListener(act(&SocialInfo::GoRoam));
}

void SocialInfo::SetRelationshipInfoState(bool state) {
    for (RelationshipInfo* row : infos) row->SetChoosedRimState(state);
}

// Listeners are dropped while the row instances are still held, then the handles are released. The
// row pointers belong to those instances, so both lists are emptied together.
void SocialInfo::ClearInfo() {
    for (std::size_t i = infos.size(); i-- > 0;) infos[i]->DropListeners();
    for (std::size_t i = handles.size(); i-- > 0;)
        if (handles[i].IsValid()) handles[i].Release();
    handles.clear();
    infos.clear();
}

// Requests for an inactive form are ignored, since OnOpen rebuilds the list anyway. During a build
// just the latest group is remembered: three requests lead to one further build, for the last
// group asked for.
void SocialInfo::RefreshPartner(const RelationshipGroup& group) {
    if (IsDestroyed() || !EngineObject() || !EngineObject()->activeInHierarchy()) return;
    if (building) {
        // One rebuild at a time: the rows of the one under way would be made twice.
        refreshAgain = true;
        againGroup = group;
        return;
    }
    BuildRows(group).Forget();
}

// Takes the group by value because the coroutine outlives the reference given to RefreshPartner.
// After each wait it looks the form up again instead of relying on this.
engine::Task<> SocialInfo::BuildRows(RelationshipGroup group) {
    building = true;
    const int run = ++buildRun;
    ClearInfo();
    std::weak_ptr<UIBase> self = weak_from_this();
    const std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    // Collected in full before the first wait, so a change in the player's relationships while
    // templates load cannot disturb the loop that makes the rows.
    std::vector<std::pair<RelationshipType, std::shared_ptr<CharacterLogic>>> rows;
    if (player)
        for (const auto& [kind, list] : player->Relationships()) {
            if (!KeepsKind(group, kind)) continue;
            for (const auto& c : list) {
                if (!c) continue;
                if (IsChoosing(group) && c->IsDead()) continue;
                // A trade needs something to trade, so characters who are not NPCs or hold no
                // transaction item are left out.
                if (group == RelationshipGroup::TransactionPartner) {
                    auto* npc = dynamic_cast<NpcLogic*>(c.get());
                    if (!npc || !npc->TransactionItem()) continue;
                }
                rows.emplace_back(kind, c);
            }
        }
    // Tells a group with no entry at all from one whose characters were filtered out. If the sole
    // friend is dead, the roam list opens empty; with no kept kind, or no player, the form closes.
    bool anyKind = false;
    if (player)
        for (const auto& [kind, list] : player->Relationships())
            if (KeepsKind(group, kind)) anyKind = true;
    if (!anyKind) {
        building = false;
        if (CoreHotFix::UI) CoreHotFix::UI->Close<SocialInfo>();
        co_return;
    }
    engine::Ref<engine::GameObject> content(m_InfoContentRect->gameObject());
    std::vector<engine::RectTransform*> layout;
    for (const auto& [kind, c] : rows) {
        auto handle = UITemplateLoader::Instantiate(kRowTemplate, content.Get());
        engine::GameObject* go = co_await handle;
        auto form = LiveForm<SocialInfo>(self);
        // A closing drops the rebuild under way; so does one that failed.
        if (!form || !content.Get() || !go || form->buildRun != run) {
            if (!go)
                engine::Log::Error(std::string("SocialInfo: the row template \"") + kRowTemplate +
                                   "\" could not be made");
            // This instance is not in handles yet, so ClearInfo cannot release it and it has to be
            // released here.
            if (handle.IsValid()) handle.Release();
            // The flag is cleared by the build that still owns it. An outdated run leaves it
            // alone, because a newer build may have set it.
            if (form && form->buildRun == run) form->building = false;
            co_return;
        }
        go->SetName("Row" + std::to_string(form->infos.size()));
        auto* row = go->AddComponent<RelationshipInfo>();
        row->Init(c, kind, group == RelationshipGroup::TransactionPartner);
        if (group == RelationshipGroup::RoamPartner) {
            row->SetChoosedEventType(ChoosedEventType::Roam);
            row->SetChoosedRimState(true);
            row->SetChoosedRim(false);
        } else if (group == RelationshipGroup::TransactionPartner) {
            row->SetChoosedEventType(ChoosedEventType::Transaction);
            row->SetChoosedRimState(true);
            row->SetChoosedRim(false);
        } else {
            row->SetChoosedRimState(false);
        }
        form->infos.push_back(row);
        form->handles.push_back(handle);
        layout.push_back(engine::RectTransform::Of(go));
    }
    auto form = LiveForm<SocialInfo>(self);
    if (!form || form->buildRun != run) co_return;
    for (std::size_t i = 0, n = form->infos.size(); i < n; ++i) {
        if (!form->infos.front()->CurLogic()->IsDead()) continue;
        std::rotate(form->infos.begin(), form->infos.begin() + 1, form->infos.end());
        std::rotate(layout.begin(), layout.begin() + 1, layout.end());
    }
    // Renumbers the objects so that their names match the final order of the rows.
    for (std::size_t i = 0; i < form->infos.size(); ++i)
        form->infos[i]->gameObject()->SetName("Row" + std::to_string(i));
    BaseContent::SetSize(layout, form->m_InfoContentRect, 20, true, 20);
    // Must be cleared before the call to RefreshPartner below, which would otherwise just queue
    // the request again. refreshAgain is cleared first for a similar reason: the new build would
    // repeat itself when done.
    form->building = false;
    if (form->refreshAgain) {
        form->refreshAgain = false;
        form->RefreshPartner(form->againGroup);
    }
}

// Stores the choice and repaints every row, so picking one character darkens the one before. An
// empty parameter clears the choice and darkens them all.
void SocialInfo::SetChoosedPartner(const SocialInfoChoosedPara& para) {
    choosedCharacter = para.character;
    for (RelationshipInfo* row : infos)
        row->SetChoosedRim(para.character && row->CurLogic() == para.character && !row->IsChoosed());
}

void SocialInfo::OnCloseAc() {
    if (CoreHotFix::UI) CoreHotFix::UI->Open<RoamChoose>(OpenMode::Cover);
    if (CoreHotFix::UI) CoreHotFix::UI->Close<SocialInfo>();
}

// Checks for a tradable item in the player's bag before checking for a choice, so one toast at
// most is shown. The form stays open when either check fails.
void SocialInfo::OnTransactionBegin() {
    PlaySound(LibSounds::NormalButton);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    if (!player->JudgeAirBagHasCanTransactionItem()) {
        Toast(GameText::GS(kNoTradeItemKey));
        return;
    }
    if (!choosedCharacter) {
        Toast(GameText::GS(kNoChoiceKey));
        return;
    }
    // Copied before closing, so the character handed to the panel does not depend on this form's
    // state.
    std::shared_ptr<CharacterLogic> chosen = choosedCharacter;
    if (CoreHotFix::UI) CoreHotFix::UI->Close<SocialInfo>();
    FormsByName::Open(kWho, "TransactionPanel", std::any(chosen));
}

// Starts a roam, with or without a chosen companion. It needs one free slot, and roam points and a
// roam time are used after the early returns, so a refused start costs nothing.
void SocialInfo::GoRoam() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    if (!player->JudgeHasEnoughSlot(1)) {
        Toast(GameText::GS(kBagFullKey));
        return;
    }
    const auto& guides = player->FinishGuides();
    // A player who has neither had the free equipment nor finished the Equip guide gets the
    // equipment event instead of a roam. Both forms close and no roam time is spent.
    if (!player->HasGotFreeEquip() &&
        std::find(guides.begin(), guides.end(), GuideType::Equip) == guides.end()) {
        if (RandEventMgr::HasInstance()) RandEventMgr::Instance()->OccurGiveEquipEvent().Forget();
        if (CoreHotFix::UI) CoreHotFix::UI->Close<SocialInfo>();
        if (CoreHotFix::UI) CoreHotFix::UI->Close<RoamChoose>();
        return;
    }
    player->SetRoamPoints(kRoamPoints);
    player->SetCanRoamTime(player->CanRoamTime() - 1);
    std::shared_ptr<CharacterLogic> chosen = choosedCharacter;
    TransitionsPara para;
    // Captures the character, not the form, because the action closes this form before it uses the
    // choice.
    para.SetMidAction([chosen] {
        if (CoreHotFix::UI) CoreHotFix::UI->Close<SocialInfo>();
        if (CoreHotFix::UI) {
            CoreHotFix::UI->Close<RoamChoose>();
            CoreHotFix::UI->Open<RoamPanel>(
                OpenMode::Cover, std::any(RoamBuildPara().SetNeedReset(true).SetRoamType(RoamType::Normal)));
        }
        GameMgr::EventLogByEventType(EventLogType::OpenAuctionPage);
        // The cast gives null when nobody was chosen or the character is not a partner; the roam
        // then goes ahead with no favour gain and no toast.
        if (auto* partner = dynamic_cast<PartnerLogic*>(chosen.get())) {
            partner->SetFavorability(partner->Favorability() + kRoamFavor);
            Toast(GameText::Format(kWho, kRoamFavorKey, {chosen->Name(), chosen->Name()}), true);
        }
    });
    if (CoreHotFix::UI) CoreHotFix::UI->Open<TransitionsPanel>(OpenMode::Cover, std::any(para));
}

}  // namespace Halvoran
