/*
 * Drives the character window, which shows either the current player or another character in one
 * layout. OnInit connects clicks and messages and builds the player's rows; OnOpen picks the
 * character and then runs Refresh, SetControls and CreateShenqi, the last two reading the
 * curCharacter that Refresh sets. Refresh drops old subscriptions, fills its half of the layout
 * and calls Listen, which subscribes and pushes first values. Coroutines make the rows and item
 * buttons, and generation counters let a later clear end an earlier run. OnClose puts back the
 * game-wide switches OnOpen changed.
 */
#include "game/character/AttributeWnd.h"

#include <cmath>
#include <exception>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/EquipItemData.h"
#include "config/tables/EventEnums.h"
#include "config/tables/EventItemData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/character/CharacterLogic.h"
#include "game/character/CharacterWidgets.h"
#include "game/character/PartnerLogic.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/core/GameMgr.h"
#include "game/events/RandEventMgr.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/HasSameAttrItemLogic.h"
#include "game/items/ItemInfo.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectLogic.h"
#include "game/social/SocialWnd.h"

namespace Halvoran {
namespace {

using Config::AttributeType;
using Config::RelationshipType;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;
using namespace BagCommon;

constexpr const char* kRenownKey = "[AttributeWnd.4f65bda36265d65485c39b7351c8350e]";
constexpr const char* kOtherNoSectKey = "[AttributeWnd.d81bb206a889656035b929cd8bb1ef10]";
constexpr const char* kPlayerNoSectKey = "[AttributeWnd.1f36bc9694fe34fd9282dcc66a4c57be]";
constexpr const char* kPlayerSectKey = "[AttributeWnd.4ebfc0cd3ab0bc1f7f7d6883cf56dd5b]";
constexpr const char* kTotalLifeKey = "[AttributeWnd.8a90fa7f1d1364cd9200a4333b04d3fb]";
constexpr float kExpY = 185;
// For a character other than the player the experience panel sits at 185 - 150 = 35.
constexpr float kOtherExpDrop = 150;

// One row of the window's column: its kind and what it shows.
struct RowSpec {
    InfoType info;
    AttributeType attr;
    OtherInfoType other;
    int standPoint;
};

// The order here is the order in which CreateRows makes the rows. The list is static because
// CreateRows keeps looping over it across its waits, so the reference must outlive any single
// call.
const std::vector<RowSpec>& PlayerRows() {
    static const std::vector<RowSpec> rows{
        {InfoType::StandPoint, AttributeType::Atk, OtherInfoType::Coin, 0},
        {InfoType::StandPoint, AttributeType::Atk, OtherInfoType::Coin, 1},
        {InfoType::StandPoint, AttributeType::Atk, OtherInfoType::Coin, 2},
        {InfoType::Attr, AttributeType::ExpIncSpeed, OtherInfoType::Coin, 0},
        {InfoType::Attr, AttributeType::PracticeInc, OtherInfoType::Coin, 0},
        {InfoType::Attr, AttributeType::MoneyIncSpeed, OtherInfoType::Coin, 0},
        {InfoType::Other, AttributeType::Atk, OtherInfoType::Coin, 0},
        {InfoType::Attr, AttributeType::CurLife, OtherInfoType::Coin, 0},
        {InfoType::Attr, AttributeType::LifeTime, OtherInfoType::Coin, 0},
        {InfoType::Other, AttributeType::Atk, OtherInfoType::LifeAdd, 0},
        {InfoType::Other, AttributeType::Atk, OtherInfoType::LifeLimit, 0},
    };
    return rows;
}

const std::vector<RowSpec>& OtherRows() {
    static const std::vector<RowSpec> rows{
        {InfoType::Attr, AttributeType::ExpIncSpeed, OtherInfoType::Coin, 0},
        {InfoType::Attr, AttributeType::CurLife, OtherInfoType::Coin, 0},
        {InfoType::Other, AttributeType::Atk, OtherInfoType::LifeAdd, 0},
        {InfoType::Other, AttributeType::Atk, OtherInfoType::LifeLimit, 0},
    };
    return rows;
}

// Tests both type and identity: a player object that is no longer the current one counts as
// another character. A null character gives false even when there is no current player.
bool IsCurrentPlayer(const std::shared_ptr<CharacterLogic>& c) {
    return c && dynamic_cast<PlayerLogic*>(c.get()) &&
           c == std::static_pointer_cast<CharacterLogic>(PlayerLogic::Current());
}

std::string Filled(const char* key,
                   const std::vector<CorvaneUtility::Runtime::RuntimeUtilities::Text::Arg>& args) {
    return GameText::Format("AttributeWnd", key, args);
}

}  // namespace

void AttributeWnd::RegisterType() {
    UIFormType::Register<AttributeWnd>();
}

// Reads the first row of the death events only. With three texts, indexes 0 to 2 give a text; an
// index outside that, a missing row or a failed table lookup gives an empty string, so callers
// need no check of their own.
std::string AttributeWnd::DeathText(int index) {
    try {
        const auto rows = ConfigDataMgr::GetAllEventItemDataByType(Config::EventType::Death);
        if (rows.empty() || !rows.front()) return "";
        const auto& texts = rows.front()->DeathDes;
        // A partner who died without any text to draw holds -1: no text then.
        if (index < 0 || index >= static_cast<int>(texts.size())) return "";
        return texts[static_cast<std::size_t>(index)].textDes;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("AttributeWnd: ") + e.what());
        return "";
    }
}

// The window goes in as a weak pointer, so a listener stored in a button does not keep the window
// alive.
std::function<void()> AttributeWnd::Guarded(std::function<void(AttributeWnd&)> action) {
    return WhileLive<AttributeWnd>(weak_from_this(), std::move(action));
}

void AttributeWnd::InstallField() {
    // The paths below mirror the object tree of the window's layout. OnInit uses many of these
    // pointers directly, so moving or renaming an object in the layout means changing its path
    // here too.
    UIFormRoot::InstallField();
    Bind(m_PlayerRect, "Rim/Player");
    Bind(m_PlayerRoleImage, "Rim/Player/PlayerRole");
    Bind(m_LvText, "Rim/Player/HighLv/Lv");
    Bind(m_PlayerNameText, "Rim/Player/Name/PlayerName");
    Bind(m_PSectNameText, "Rim/Player/PlayerSect/PSectName");
    Bind(m_TotalLifeValueText, "Rim/Player/TotalLife/TotalLifeValue");
    Bind(m_TalentShowRect, "Rim/Player/Talent/TalentShow");
    Bind(m_OtherRect, "Rim/Other");
    Bind(m_OtherRoleBkgImage, "Rim/Other/OtherRoleBkg");
    Bind(m_OtherRoleImage, "Rim/Other/OtherRoleBkg/OtherRole");
    Bind(m_OtherLvText, "Rim/Other/HighLv/OtherLv");
    Bind(m_OSectNameText, "Rim/Other/Sect/OSectName");
    Bind(m_FavValueText, "Rim/Other/Relationship/FavValue");
    Bind(m_OtherNamePartRect, "Rim/Other/OtherNamePart");
    Bind(m_OtherNameText, "Rim/Other/OtherNamePart/OtherName");
    Bind(m_SexIconTipText, "Rim/Other/OtherNamePart/SexIcon/SexIconTip");
    Bind(m_PartnerNamePartRect, "Rim/Other/PartnerNamePart");
    Bind(m_PartnerNameText, "Rim/Other/PartnerNamePart/PartnerName");
    Bind(m_PartnerSexIconTipText, "Rim/Other/PartnerNamePart/PartnerSexIcon/PartnerSexIconTip");
    Bind(m_ReturnButton, "btnReturn");
    Bind(m_RenownText, "Rim/Renown");
    // One object is bound twice, as a rectangle and as the button that takes its clicks.
    Bind(m_MaskRect, "Mask");
    Bind(m_MaskButton, "Mask");
    Bind(m_TalentInfoRect, "TalentInfo");
    Bind(m_AttrDescPanelRect, "AttrDescPanel");
    BindWidget(m_AttrDescPanelWidget, "AttrDescPanel");
    Bind(m_AttrDescRimImage, "AttrDescPanel/Bkg");
    Bind(m_AttrDescPanelMaskButton, "AttrDescPanel/AttrDescPanelMask");
    Bind(m_AttrDescIconButton, "Rim/Attr/AttrDescIcon");
    const std::string exp = "Rim/Exp/PlayerExp/PlayerExpContent/";
    Bind(m_ExpRect, "Rim/Exp");
    Bind(m_PlayerExpDetailRect, exp + "PlayerExpDetail");
    Bind(m_PExpValueText, exp + "PlayerExpDetail/PExpValue");
    Bind(m_PlayerAutoAddRect, exp + "PlayerAutoAdd");
    Bind(m_PExpAutoAddValueText, exp + "PlayerAutoAdd/PExpAutoAddValue");
    Bind(m_UnitTipRect, exp + "UnitTip");
    Bind(m_DeathDesRect, exp + "DeathDes");
    Bind(m_DeathDesText, exp + "DeathDes/DeathDesText");
    Bind(m_AttrRect, "Rim/Attr");
    Bind(m_PlayerAttrScrollRect, "Rim/Attr/PlayerAttr/PlayerAttrScrollRect");
    Bind(m_PlayerAttrContentRect, "Rim/Attr/PlayerAttr/PlayerAttrScrollRect/Viewport/PlayerAttrContent");
    Bind(m_OtherAttributeRect, "Rim/OtherAttribute");
    Bind(m_OtherAttrRect, "Rim/OtherAttribute/OtherAttr");
    Bind(m_OtherAttrScrollRect, "Rim/OtherAttribute/OtherAttr/OtherAttrScrollRect");
    Bind(m_OtherAttrContentRect,
         "Rim/OtherAttribute/OtherAttr/OtherAttrScrollRect/Viewport/OtherAttrContent");
    Bind(m_ShenqiRect, "Rim/Shenqi");
    Bind(m_ShenqiContentRect, "Rim/Shenqi/Content/Viewport/ShenqiContent");
    Bind(m_ShenqiDesButton, "Rim/ShenqiDes");
    Bind(m_SqNameText, "Rim/ShenqiDes/SqName");
    Bind(m_SqDescText, "Rim/ShenqiDes/SqDesc");
    const std::string pages = "Rim/Other/InterActBtn/";
    // Arrays count from 0 and the layout from 1, so m_PageRects[0] is Page1. Each page is bound as
    // a rectangle, for switching it on and off, and as a group, for its alpha.
    for (int i = 0; i < 3; ++i) {
        Bind(m_PageRects[i], pages + "Page" + std::to_string(i + 1));
        Bind(m_PageGroups[i], pages + "Page" + std::to_string(i + 1));
    }
    Bind(m_TalkButton, pages + "Page1/P2_Talk");
    Bind(m_DeadTalkButton, pages + "Page1/DeadTalk");
    Bind(m_GiftButton, pages + "Page1/P2_Gift");
    Bind(m_ConclusionButton, pages + "Page1/P2_Conclusion");
    Bind(m_LinkButton, pages + "Page1/Link");
    Bind(m_ShuangxiuButton, pages + "Page1/P2_Shuangxiu");
    Bind(m_BattleButton, pages + "Page2/Battle");
    Bind(m_BattleText, pages + "Page2/Battle/BattleText");
    Bind(m_FightButton, pages + "Page2/P2_Fight");
    Bind(m_FightIconImage, pages + "Page2/P2_Fight/Icon");
    Bind(m_FightText, pages + "Page2/P2_Fight/Text");
    Bind(m_StealButton, pages + "Page2/Steal");
    Bind(m_LundaoButton, pages + "Page2/Lundao");
    Bind(m_P2BackButton, pages + "Page2/P2_Back");
    Bind(m_BaishiButton, pages + "Page3/P3_Baishi");
    Bind(m_ShoutuButton, pages + "Page3/P3_Shoutu");
    Bind(m_SwornButton, pages + "Page3/P3_Sworn");
    Bind(m_BloodDeedButton, pages + "Page3/P3_BloodDeed");
    Bind(m_BaishiText, pages + "Page3/P3_Baishi/P3_BaishiText");
    Bind(m_ShoutuText, pages + "Page3/P3_Shoutu/P3_ShoutuText");
    Bind(m_SwornText, pages + "Page3/P3_Sworn/P3_SwornText");
    Bind(m_BloodDeedText, pages + "Page3/P3_BloodDeed/P3_BloodDeedText");
    Bind(m_P3BackButton, pages + "Page3/P3_Back");
    Bind(m_TalkRimRect, "Rim/TalkRim");
    Bind(m_LeftBkgRect, "Rim/TalkRim/LeftBkg");
    Bind(m_RightBkgRect, "Rim/TalkRim/RightBkg");
    Bind(m_LeftBubblePosRect, "Rim/TalkRim/LeftBkg/LeftBubblePos");
    Bind(m_RightBubblePosRect, "Rim/TalkRim/RightBkg/RightBubblePos");
}

void AttributeWnd::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // Connected once here and left out of DropListeners, so the total lifetime text goes on
    // following the player whichever character is shown.
    if (player) totalLifeLink.Connect(player->OnTotalLifeTime, [this](double life) { OnTotalLife(life); });

    // Puts the click sound in front of the action, so the actions passed in need not play it
    // themselves.
    auto bind = [this](engine::Button* button, std::function<void(AttributeWnd&)> action) {
        button->onClick().AddListener([act = Guarded(std::move(action))] {
            PlaySound(LibSounds::NormalButton);
            act();
        });
    };
    bind(m_TalkButton, [](AttributeWnd& w) { w.OnTalk(); });
    bind(m_DeadTalkButton, [](AttributeWnd& w) { w.OnTalk(); });
    bind(m_GiftButton, [](AttributeWnd& w) { w.OnGift(); });
    // Pages are numbered from 0: this button leads from Page1 to Page3, and the back button on
    // Page3 makes the same step in reverse with (2, 0).
    bind(m_ConclusionButton, [](AttributeWnd& w) { w.ChangePage(0, 2); });
    bind(m_LinkButton, [](AttributeWnd& w) { w.ChangePage(0, 1); });
    bind(m_ShuangxiuButton, [](AttributeWnd& w) { w.OnShuangxiu(); });
    bind(m_BattleButton, [](AttributeWnd& w) { w.OnBattle(); });
    bind(m_FightButton, [](AttributeWnd& w) { w.OnFight(); });
    bind(m_StealButton, [](AttributeWnd& w) { w.OnSteal(); });
    bind(m_LundaoButton, [](AttributeWnd& w) { w.OnLundao(); });
    bind(m_P2BackButton, [](AttributeWnd& w) { w.ChangePage(1, 0); });
    bind(m_P3BackButton, [](AttributeWnd& w) { w.ChangePage(2, 0); });
    bind(m_BaishiButton, [](AttributeWnd& w) { w.OnRelationButton(RelationshipType::Master); });
    bind(m_SwornButton, [](AttributeWnd& w) { w.OnRelationButton(RelationshipType::Brother); });
    bind(m_BloodDeedButton, [](AttributeWnd& w) { w.OnRelationButton(RelationshipType::Partner); });
    bind(m_ShoutuButton, [](AttributeWnd& w) { w.OnRelationButton(RelationshipType::Apprentice); });
    // Connected without bind, because OnReturn plays the closing sound and the ordinary click
    // sound would be added to it.
    m_ReturnButton->onClick().AddListener(Guarded([](AttributeWnd& w) { w.OnReturn(); }));

    // The player's rows are built here once and afterwards only refreshed, whereas Refresh
    // rebuilds the rows of any other character.
    if (player) {
        CreateInfo(player);
        CreateTalentTags(player);
    }

    // These receivers are found by name, so each string has to match what the sender posts.
    RegisterUIMessageReceiver("AttributeWndRefreshInfo",
                              MessageReceiver::Of(this, &AttributeWnd::RefreshInfo));
    RegisterUIMessageReceiver("AttributeWndChangeMaskState",
                              MessageReceiver::Of(this, &AttributeWnd::ChangeMaskState));
    RegisterUIMessageReceiver("AttributeWndShowShenqiDetail",
                              MessageReceiver::Of(this, &AttributeWnd::ShowShenqiDetail));
    RegisterUIMessageReceiver("AttributeWndShowOrHideTalentInfoPanel",
                              MessageReceiver::Of(this, &AttributeWnd::ShowOrHideTalentInfoPanel));
    m_MaskButton->onClick().AddListener(Guarded([](AttributeWnd& w) { w.OnMask(); }));
    // The item description is itself the button, so clicking the open description closes it.
    m_ShenqiDesButton->onClick().AddListener(Guarded([](AttributeWnd& w) {
        w.SetActive(w.m_ShenqiDesButton, !w.m_ShenqiDesButton->gameObject()->activeSelf());
    }));
    m_AttrDescIconButton->onClick().AddListener(Guarded([](AttributeWnd& w) {
        PlaySound(LibSounds::NormalButton);
        w.SetActive(w.m_AttrDescPanelRect, true);
    }));
    m_AttrDescPanelMaskButton->onClick().AddListener(Guarded([](AttributeWnd& w) {
        PlaySound(LibSounds::NormalButton);
        w.SetActive(w.m_AttrDescPanelRect, false);
    }));
    m_AttrDescPanelWidget->Init();
    if (ResMgr* res = ResMgr::Instance())
        res->SetLocalizedSprite(m_AttrDescRimImage, "ShuoMingMianBan", true);
}

void AttributeWnd::OnOpen(const std::any& userData) {
    // This switch and the practice one below apply to the whole game, not to this window. OnClose
    // sets both back, so a change to one side needs the matching change on the other.
    RandEventMgr::Instance()->SetDontTriggerEvent(true);
    IGameMgr::Current().SetCanGetPracticeInc(false);
    UIFormRoot::OnOpen(userData);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
    // exact: a shared_ptr to PartnerLogic would not be accepted, so callers must pass a shared_ptr
    // to CharacterLogic.
    const auto* shown = std::any_cast<std::shared_ptr<CharacterLogic>>(&userData);
    std::shared_ptr<CharacterLogic> c = shown ? *shown : nullptr;
    if (!c) {
        engine::Log::Error("AttributeWnd: opened without a character to show; it shows the player");
        c = PlayerLogic::Current();
    }
    curPage = 0;
    // The window may have been closed on another page, so both alpha and visibility are put back
    // to the first one.
    for (int i = 0; i < 3; ++i) {
        m_PageGroups[i]->SetAlpha(i == 0 ? 1.0f : 0.0f);
        SetActive(m_PageRects[i], i == 0);
    }
    // Remembers the relationship as it was on opening. It may change while the window is open, and
    // OnReturn needs the old one to name the group that has to be redrawn.
    if (auto* partner = dynamic_cast<PartnerLogic*>(c.get()))
        preRelationshipType = partner->GetRelationshipWithPlayer();
    // Has to come before SetControls and CreateShenqi, which take the character from curCharacter
    // and not from a parameter.
    Refresh(c);
    SetControls();
    CreateShenqi();
    PushBackKey(*this, &AttributeWnd::m_ReturnButton);
}

void AttributeWnd::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    if (RandEventMgr::HasInstance()) RandEventMgr::Instance()->SetDontTriggerEvent(false);
    IGameMgr::Current().SetCanGetPracticeInc(true);
    // A gift chosen later must not go to the character shown last; the bag opened for it folds away.
    if (ItemInfo::IsGift) {
        Post("AirBagChangeSort", std::any(kBagBelowOrder));
        Post("AirBagHideBag");
    }
    SetGiftMode(false);
    m_GiftButton->SetInteractable(true);
    Post("AirBagRefreshSlotInfo");
    // Ends the subscriptions to the shown character, so its changes no longer write into a closed
    // window. The next OnOpen makes them again through Refresh.
    DropListeners();
    SetActive(m_ShenqiDesButton, false);
}

bool AttributeWnd::IsShowingPlayer() const {
    return IsCurrentPlayer(curCharacter);
}

// Both lists can hold rows at the same time, since the player's rows stay in place while another
// character is shown.
const std::vector<AttrInfo*>& AttributeWnd::ShownRows() const {
    return IsShowingPlayer() ? attrInfos : otherAttrInfos;
}

void AttributeWnd::SetPortrait(engine::Image* image, const CharacterLogic& c) {
    ResMgr* res = ResMgr::Instance();
    if (!res) return;
    // A sex stored as 1 and a head symbol of 7 give the sprite name "HeadPicture_1_7".
    res->SetSpriteHelp(image, "HeadPicture_" + std::to_string(static_cast<int>(c.CharacterSex())) + "_" +
                                  std::to_string(c.HeadSymbol()));
    // The same image serves one character after another, so a living one must set the material
    // back to null, or it would keep the grey of a dead one shown before.
    image->SetMaterial(c.IsDead() ? res->GetMaterial("Gray") : nullptr);
}

void AttributeWnd::SetSectText(const std::shared_ptr<CharacterLogic>& c, bool isPlayer) {
    const auto& sect = c->SectLogic();
    // The player's sect name is put into a sentence, while another character's is shown bare; each
    // has its own text for having no sect.
    if (isPlayer)
        SetText(m_PSectNameText,
                sect ? Filled(kPlayerSectKey, {sect->Name()}) : GameText::GS(kPlayerNoSectKey));
    else
        SetText(m_OSectNameText, sect ? sect->Name() : GameText::GS(kOtherNoSectKey));
}

// Entry point for the refresh message. It can arrive while the window is hidden and is then
// ignored; the next OnOpen calls Refresh directly and catches up.
void AttributeWnd::RefreshInfo(const std::shared_ptr<CharacterLogic>& c) {
    if (!EngineObject() || !EngineObject()->activeInHierarchy()) return;
    Refresh(c);
}

void AttributeWnd::Refresh(const std::shared_ptr<CharacterLogic>& c) {
    if (!c) return;
    // The listeners read curCharacter, so those of the old character go before it is replaced.
    // Otherwise an event of the old one could be handled as if it came from the new one.
    DropListeners();
    curCharacter = c;
    const bool isPlayer = IsCurrentPlayer(c);
    if (!isPlayer) SetSpecialStates();
    // Not the same as isPartner below: this asks whether the object is a PartnerLogic, which has
    // favour and a death text, while isPartner asks whether its relationship to the player is
    // Partner. A PartnerLogic can have another relationship.
    auto* partner = dynamic_cast<PartnerLogic*>(c.get());
    if (isPlayer) {
        SetActive(m_PlayerAttrScrollRect, true);
        SetActive(m_OtherAttrRect, false);
        SetSectText(c, true);
        SetText(m_PlayerNameText, c->Name());
        SetText(m_LvText, ConfigDataMgr::GetPracticeLvNameByLv(c->HighLv(), c->CloudLv()));
        SetActive(m_PlayerRect, true);
        SetActive(m_OtherRect, false);
        SetPortrait(m_PlayerRoleImage, *c);
    } else {
        SetActive(m_PlayerAttrScrollRect, false);
        SetActive(m_OtherAttrRect, true);
        // Starts building the rows and does not wait for them, so they can appear after the rest
        // of this method has run.
        CreateInfo(c);
        SetSectText(c, false);
        const bool isPartner = c->RelationshipType() == RelationshipType::Partner;
        const std::string sex = c->CharacterSex() == Config::SexType::Male ? "♂" : "♀";
        SetText(isPartner ? m_PartnerNameText : m_OtherNameText, c->Name());
        SetText(isPartner ? m_PartnerSexIconTipText : m_SexIconTipText, sex);
        if (ResMgr* res = ResMgr::Instance())
            res->SetSpriteHelp(isPartner ? "TouXiangKuang_DaoLv" : "TouXiangKuang", m_OtherRoleBkgImage,
                               [this] { m_OtherRoleBkgImage->SetNativeSize(); });
        SetActive(m_PartnerNamePartRect, isPartner);
        SetActive(m_OtherNamePartRect, !isPartner);
        SetText(m_OtherLvText, ConfigDataMgr::GetPracticeLvNameByLv(c->HighLv(), c->CloudLv()));
        SetActive(m_PlayerRect, false);
        SetActive(m_OtherRect, true);
        SetPortrait(m_OtherRoleImage, *c);
        if (partner) {
            RefreshFavourText();
            SetText(m_PartnerNameText, c->Name());
        }
    }
    // The player's rows already exist from OnInit, so they only drop their old links and take new
    // figures.
    if (isPlayer)
        for (AttrInfo* row : attrInfos) {
            row->DropListeners();
            row->RefreshInfo(c);
        }
    // For a dead character the death text takes the place of the experience figures, so these four
    // are switched together.
    const bool dead = c->IsDead();
    SetActive(m_DeathDesRect, dead);
    SetActive(m_PlayerExpDetailRect, !dead);
    SetActive(m_PlayerAutoAddRect, !dead);
    SetActive(m_UnitTipRect, !dead);
    // Comes after the switches above, because it calls the experience listener at once, and for a
    // dead partner that fills in the death text and sets the same panels.
    Listen(c);
    // Renown is shown rounded down: 12.7 appears as 12.
    SetText(m_RenownText, Filled(kRenownKey, {static_cast<double>(std::floor(c->Renown()))}));
    if (partner)
        for (OtherAttr* row : otherAttrs) row->RefreshInfo(c);
}

void AttributeWnd::Listen(const std::shared_ptr<CharacterLogic>& c) {
    expLink.Connect(c->OnExp, [this](double value, double limit) { ExpListener(value, limit); });
    // Connecting does not deliver the present value, so the signal is raised by hand to fill the
    // text. This reaches other listeners of the same signal too, not just this window.
    c->OnExp.Invoke(c->Exp(), c->ExpLimit());
    expIncLink.Connect(c->OnExpIncSpeed, [this](double value) { ExpIncListener(value); });
    c->OnExpIncSpeed.Invoke(c->GetCurValue(AttributeType::ExpIncSpeed));
    // Favour needs no first push, as Refresh has already written it through RefreshFavourText.
    if (auto* partner = dynamic_cast<PartnerLogic*>(c.get()))
        favorLink.Connect(partner->OnFavorability, [this](float value) { OnFavorability(value); });
    // The total lifetime link was made to the player in OnInit, so only the player's signal is
    // raised for it.
    if (IsCurrentPlayer(c)) c->OnTotalLifeTime.Invoke(c->TotalLifeTime());
}

void AttributeWnd::DropListeners() {
    expLink.Drop();
    expIncLink.Drop();
    favorLink.Drop();
    // Goes through both lists, not just the shown one, because rows of the character shown before
    // may still be subscribed.
    for (auto* rows : {&attrInfos, &otherAttrInfos})
        for (AttrInfo* row : *rows) row->DropListeners();
}

void AttributeWnd::ExpListener(double value, double) {
    auto* partner = dynamic_cast<PartnerLogic*>(curCharacter.get());
    // The character can die while the window is open, after Refresh has set the panels, so the
    // switch to the death text is repeated here on each experience event.
    if (partner && partner->IsDead()) {
        SetText(m_DeathDesText, DeathText(partner->DeathDesIndex()));
        SetActive(m_DeathDesRect, true);
        SetActive(m_PlayerExpDetailRect, false);
        SetActive(m_PlayerAutoAddRect, false);
        SetActive(m_UnitTipRect, false);
    }
    SetText(m_PExpValueText, GameMgr::GetValueChineseString(value, false, 2));
}

// Hides the growth panel again if the character has died since the last Refresh. The text is still
// written, but then lies in a hidden panel.
void AttributeWnd::ExpIncListener(double value) {
    if (curCharacter && curCharacter->IsDead()) SetActive(m_PlayerAutoAddRect, false);
    SetText(m_PExpAutoAddValueText, GameMgr::GetValueChineseString(value, false, 2));
}

void AttributeWnd::OnFavorability(float value) {
    SetText(m_FavValueText, ConfigDataMgr::GetFavorNameByValue(value));
}

void AttributeWnd::RefreshFavourText() {
    if (auto* partner = dynamic_cast<PartnerLogic*>(curCharacter.get()))
        OnFavorability(partner->Favorability());
}

void AttributeWnd::OnTotalLife(double life) {
    SetText(m_TotalLifeValueText, Filled(kTotalLifeKey, {life}));
}

// Sets what depends on who is shown and whether they live. OnOpen calls it and Refresh does not,
// so a refresh message leaves the open page as it is. A dead character loses the buttons for
// stealing, Lundao and linking, and its talk button is swapped for the one for the dead.
void AttributeWnd::SetControls() {
    const std::shared_ptr<CharacterLogic>& c = curCharacter;
    if (!c) return;
    const bool alive = !c->IsDead();
    SetActive(m_StealButton, alive);
    SetActive(m_LundaoButton, alive);
    SetActive(m_LinkButton, alive);
    SetActive(m_DeadTalkButton, !alive);
    SetActive(m_TalkButton, alive);
    SetText(m_BattleText, GameText::GS(alive ? "[AttributeWnd.a1d96c95397ea50c378781f5ec823f21]"
                                             : "[AttributeWnd.4c754ae1a9c1cee86c90934d819169bf]"));
    for (int i = 0; i < 3; ++i) SetActive(m_PageRects[i], i == 0);
    const bool isPlayer = IsCurrentPlayer(c);
    m_ExpRect->SetAnchoredPosition({0, isPlayer ? kExpY : kExpY - kOtherExpDrop});
    SetActive(m_AttrRect, isPlayer);
    SetActive(m_ShenqiRect, isPlayer);
    SetActive(m_OtherAttributeRect, !isPlayer);
    if (!isPlayer) SetRelationButtons();
}

void AttributeWnd::CreateInfo(const std::shared_ptr<CharacterLogic>& c) {
    // Goes by type alone, without asking whether this is the current player, since it only chooses
    // the list and the container.
    const bool forPlayer = dynamic_cast<PlayerLogic*>(c.get()) != nullptr;
    ClearRows(forPlayer);
    // The generation has to be read after ClearRows has raised it; an older number would make the
    // new run stop at its first row.
    CreateRows(c, forPlayer, forPlayer ? playerRowGeneration : otherRowGeneration).Forget();
}

void AttributeWnd::ClearRows(bool forPlayer) {
    auto& rows = forPlayer ? attrInfos : otherAttrInfos;
    auto& handles = forPlayer ? playerRowHandles : otherRowHandles;
    // Raising the number tells a CreateRows run that is still waiting that its rows are no longer
    // wanted.
    ++(forPlayer ? playerRowGeneration : otherRowGeneration);
    // The rows are plain pointers to components on the objects behind the handles, so they drop
    // their links before those handles are released.
    for (std::size_t i = rows.size(); i-- > 0;) rows[i]->DropListeners();
    for (std::size_t i = handles.size(); i-- > 0;)
        if (handles[i].IsValid()) handles[i].Release();
    rows.clear();
    handles.clear();
}

// Makes the rows one by one, waiting for each template. The character is taken by value, so it
// stays alive across the waits even if the window moves on to another one.
engine::Task<> AttributeWnd::CreateRows(std::shared_ptr<CharacterLogic> c, bool forPlayer, int generation) {
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::RectTransform* container = forPlayer ? m_PlayerAttrContentRect : m_OtherAttrContentRect;
    engine::Ref<engine::GameObject> content(container->gameObject());
    for (const RowSpec& spec : forPlayer ? PlayerRows() : OtherRows()) {
        auto handle = UITemplateLoader::Instantiate(kRowTemplate, content.Get());
        engine::GameObject* go = co_await handle;
        // While this waited, the window may have closed, its container gone or the rows been
        // cleared, so all of it is checked again after every wait.
        auto form = LiveForm<AttributeWnd>(self);
        const int now = form ? (forPlayer ? form->playerRowGeneration : form->otherRowGeneration) : -1;
        // If run 3 is waiting when a refresh starts run 4, run 3 wakes to find 4 in the counter,
        // releases its object and ends. Without this the rows of both characters would mix in one
        // list.
        if (!form || !content.Get() || now != generation || !go) {
            if (!go)
                engine::Log::Error(std::string("AttributeWnd: the row template \"") + kRowTemplate +
                                   "\" could not be made");
            // This handle is not yet in the window's list, so ClearRows could not find it and it
            // has to be released here.
            if (handle.IsValid()) handle.Release();
            co_return;
        }
        auto* row = go->AddComponent<AttrInfo>();
        auto& rows = forPlayer ? form->attrInfos : form->otherAttrInfos;
        go->SetName("Row" + std::to_string(rows.size()));
        row->Init(c, spec.info, spec.attr, spec.other, spec.standPoint);
        // Row and handle are added together, with no wait between, so ClearRows finds a handle for
        // each row it drops.
        rows.push_back(row);
        (forPlayer ? form->playerRowHandles : form->otherRowHandles).push_back(handle);
    }
}

// Runs on every opening and clears first, so buttons from an earlier opening are gone even when
// the character now shown is not the player and gets none.
void AttributeWnd::CreateShenqi() {
    ++shenqiGeneration;
    for (std::size_t i = shenqiHandles.size(); i-- > 0;)
        if (shenqiHandles[i].IsValid()) shenqiHandles[i].Release();
    shenqiHandles.clear();
    shenqiList.clear();
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || !IsCurrentPlayer(curCharacter) || player->SuperEquip().empty()) return;
    SpawnShenqi(player->SuperEquip(), shenqiGeneration).Forget();
}

// Works like CreateRows with its own counter. The items come as a copy, so a change to the
// player's equipment during a wait does not disturb the loop.
engine::Task<> AttributeWnd::SpawnShenqi(std::vector<std::shared_ptr<EquipItemLogic>> items, int generation) {
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> content(m_ShenqiContentRect->gameObject());
    for (const auto& item : items) {
        if (!item) continue;
        auto handle = UITemplateLoader::Instantiate(kShenqiTemplate, content.Get());
        engine::GameObject* go = co_await handle;
        auto form = LiveForm<AttributeWnd>(self);
        if (!form || !content.Get() || form->shenqiGeneration != generation || !go) {
            if (!go)
                engine::Log::Error(std::string("AttributeWnd: the button template \"") + kShenqiTemplate +
                                   "\" could not be made");
            if (handle.IsValid()) handle.Release();
            co_return;
        }
        auto* button = go->AddComponent<Shenqi>();
        go->SetName("Shenqi" + std::to_string(form->shenqiList.size()));
        button->Init(item);
        button->SetShenqiId(item->Id()).SetShenqiIcon(item);
        form->shenqiList.push_back(button);
        form->shenqiHandles.push_back(handle);
    }
}

void AttributeWnd::ShowShenqiDetail(const int& id) {
    const bool shown = m_ShenqiDesButton->gameObject()->activeSelf();
    // Asking for the same item twice closes the description: 5 opens it, 5 again closes it, while
    // 5 and then 7 keeps it open with new text. Visibility is tested too, because a click on the
    // description or OnClose can hide it while curShenqiId still holds 5.
    if (id == curShenqiId && shown) {
        SetActive(m_ShenqiDesButton, false);
        return;
    }
    curShenqiId = id;
    try {
        if (auto row = ConfigDataMgr::GetSuperEquipById(id)) {
            SetText(m_SqNameText, row->Name);
            SetText(m_SqDescText, row->Description);
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("AttributeWnd: ") + e.what());
    }
    SetActive(m_ShenqiDesButton, true);
}

void AttributeWnd::OnReturn() {
    PlaySound(LibSounds::CloseButton);
    // Names the group by the relationship on opening, since that is where the list still shows the
    // character if the relationship has changed meanwhile.
    Post("SocialInfoLogicRefreshPartner", std::any(SocialWnd::GetGroupByRelationship(preRelationshipType)));
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // When the lookup finds nothing under that relationship, the group heads are refreshed as well
    // as the group.
    if (player && !player->GetCharactersByRelationshipType(preRelationshipType))
        Post("SocialWndRefreshRelationshipGroupHead");
    if (CoreHotFix::UI) CoreHotFix::UI->Close<AttributeWnd>();
    IGameMgr::Current().ResetPreCanExitGameState(false, false);
}

}  // namespace Halvoran
