/*
 * Runs the offering window: it receives the offering messages, hands the rules to SacrificeRules
 * and keeps the list of granted buffs. OnInit wires the buttons, the message receivers and the
 * lucky-times signal. A granted buff arrives through AddEventBuff, which records it at once and
 * makes its row in a task; when the buff ends, the row calls RemoveBuffRow and the list closes up.
 * Work that finishes later, such as a row load or an ad, holds the window weakly and checks that
 * it is still there.
 */
#include "game/events/SacrificeWnd.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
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
#include "framework/ui/game/LiveForm.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/core/EventLogType.h"
#include "game/core/GameMgr.h"
#include "game/events/EventBuffUI.h"
#include "game/events/SacrificeBuffLogic.h"
#include "game/events/SacrificeBuffUI.h"
#include "game/events/SacrificeParas.h"
#include "game/events/SacrificeRules.h"
#include "game/events/TemplePanel.h"
#include "game/mainui/PanelStatePara.h"
#include "game/missions/GuidePanel.h"
#include "game/missions/GuideType.h"
#include "game/platform/ADMgr.h"
#include "game/platform/ADType.h"
#include "game/platform/AdPara.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;
using namespace BagCommon;

constexpr const char* kCdKey = "[SacrificeWnd.c1160014705d939e7697575707b55d68]";
constexpr const char* kBagFullKey = "[SacrificeWnd.469ba8352e1919351fd77dd2454f87ae]";
constexpr const char* kNoLuckyKey = "[SacrificeWnd.bb636f1de5a74d5e71db72fc065a85e1]";
constexpr const char* kLuckyKey = "[SacrificeWnd.6ca2b54dd97a86fd50f9f2b7bcf647dd]";
constexpr const char* kLuckyAddedKey = "[SacrificeWnd.4dd659e3f206a87267d07ae5fcbe588b]";
constexpr const char* kAdFailedKey = "[SacrificeWnd.49f078128a9799beff3a607d6b98f8e3]";
constexpr const char* kTitleSprite = "Tip_YuMingYunBoYi";
const engine::Vector2 kTemplePos{250, -855};

}  // namespace

// Registers the temple's form along with this one, since EnterTemple opens it by type.
void SacrificeWnd::RegisterType() {
    UIFormType::Register<SacrificeWnd>();
    UIFormType::Register<TemplePanel>();
}

void SacrificeWnd::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_TempleButton, "Temple");
    Bind(m_SecretAreaButton, "SecretArea");
    Bind(m_GetLuckyButton, "GetLucky");
    Bind(m_BuffContentRectTransform, "ScrollView/Viewport/BuffContent");
    Bind(m_LuckyTimesText, "GetLucky/LuckyTimes");
    Bind(m_TitleImage, "Title");
}

// InstallField must have bound the widgets by now: the buttons are used here without a null check.
void SacrificeWnd::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_GetLuckyButton->onClick().AddListener([this] { GetLucky(); });
    m_TempleButton->onClick().AddListener([this] { EnterTemple(); });
    m_SecretAreaButton->onClick().AddListener([this] { EnterSecretArea(); });
    eventBuffs.clear();
    // The names must match the senders' strings letter for letter. The payload type must match
    // too, since std::any tells exact types apart: AddEventBuff expects a shared pointer to
    // SacrificeBuffLogic, and one to its base would be a different type.
    RegisterUIMessageReceiver("SacrificeWndJudgeSacrifice",
                              MessageReceiver::Of(this, &SacrificeWnd::JudgeSacrifice));
    RegisterUIMessageReceiver("SacrificeWndSacrifice", MessageReceiver::Of(this, &SacrificeWnd::Sacrifice));
    RegisterUIMessageReceiver("SacrificeWndGetSacrificeReward",
                              MessageReceiver::Of(this, &SacrificeWnd::GetSacrificeReward));
    RegisterUIMessageReceiver("SacrificeWndAddEventBuff",
                              MessageReceiver::Of(this, &SacrificeWnd::AddEventBuff));
    RegisterUIMessageReceiver("SacrificeWndRemoveEventBuff",
                              MessageReceiver::Of(this, &SacrificeWnd::RemoveEventBuff));
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) {
        luckyLink_.Connect(player->OnLuckyTimes, [this](int times) { ShowLuckyTimes(times); });
        // Fills the label at once, without waiting for the count to change.
        ShowLuckyTimes(player->GoodRateTimes());
    }
    SetActive(m_SecretAreaButton, true);
    // The position set here replaces the one the button had from its layout, so moving it in the
    // template alone has no effect.
    if (auto* rect = engine::RectTransform::Of(m_TempleButton->gameObject()))
        rect->SetAnchoredPosition(kTemplePos);
    if (ResMgr* res = ResMgr::Instance()) res->SetLocalizedSprite(m_TitleImage, kTitleSprite, true);
}

void SacrificeWnd::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    Post("ChangePanelSetPanelState", std::any(PanelStatePara().SetUpBtnState(false)));
    if (PlayerLogic::Current()) GuidePanel::Request(GuideType::SacrificeTip);
    GameMgr::EventLogByEventType(EventLogType::OpenSacrificePage);
}

// ------------------------------------------------------------------ the messages

void SacrificeWnd::JudgeSacrifice(const JudgeSacrificePara& para) {
    const bool affordable = SacrificeRules::Judge(para.conType);
    // The answer travels back through the callback. A sender that set none gets no answer, though
    // the refusal toast still appears.
    if (para.finishAc) para.finishAc(affordable);
}

void SacrificeWnd::Sacrifice(const SacrificeTypePara& para) {
    SacrificeRules::Sacrifice(para);
}

void SacrificeWnd::GetSacrificeReward(const SacrificePara& para) {
    // The returned text is dropped because the rules have already shown it as a toast. No cost or
    // cool-down is applied on this path, so they are left to the sender.
    SacrificeRules::GetSacrificeReward(para);
}

void SacrificeWnd::AddEventBuff(const std::shared_ptr<SacrificeBuffLogic>& buff) {
    if (!buff) return;
    // Recorded before the row exists, so eventBuffs can be ahead of buffUis while a template is
    // loading. Rows join in the order their loads finish, which may differ from the order of this
    // list.
    eventBuffs.push_back(buff);
    AddBuffRow(buff).Forget();
}

void SacrificeWnd::RemoveEventBuff(const std::shared_ptr<SacrificeBuffLogic>& buff) {
    // Compares pointers, so it finds this very buff and not one with equal contents. A buff that
    // is not listed is ignored, and the row, if there is one, stays.
    auto it = std::find(eventBuffs.begin(), eventBuffs.end(), buff);
    if (it != eventBuffs.end()) eventBuffs.erase(it);
}

// ------------------------------------------------------------------ the buff list

engine::Task<> SacrificeWnd::AddBuffRow(std::shared_ptr<SacrificeBuffLogic> buff) {
    // Taken before the wait, because the window may be destroyed while the template loads; members
    // may be touched again only after the check below it succeeds.
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> content(m_BuffContentRectTransform->gameObject());
    auto handle = UITemplateLoader::Instantiate(SacrificeBuffUI::kTemplate, content.Get());
    engine::GameObject* go = co_await handle;
    auto form = LiveForm<SacrificeWnd>(self);
    if (!form || !content.Get() || !go) {
        // Only a failed load is logged; a window or list that went away in the meantime is an
        // ordinary end.
        if (!go)
            engine::Log::Error(std::string("SacrificeWnd: the row template \"") + SacrificeBuffUI::kTemplate +
                               "\" could not be made");
        if (handle.IsValid()) handle.Release();
        co_return;
    }
    // The buff may have ended while its row was being made.
    if (buff->IsDone()) {
        handle.Release();
        co_return;
    }
    auto* row = go->AddComponent<SacrificeBuffUI>();
    // The row keeps this callback and runs it when the buff finishes. It carries the row and the
    // buff, so both lists can be cleared of them.
    row->Init(buff, [this, row, buff] { RemoveBuffRow(row, buff); });
    if (engine::GameObject* iconObject = go->Find("BuffIcon")) {
        auto* icon = iconObject->GetComponent<EventBuffUI>();
        // Uses the icon component the template may already carry, so that a second one is not
        // added to the same object.
        if (!icon) icon = iconObject->AddComponent<EventBuffUI>();
        icon->Init(buff, {});
    }
    // Must come before the restack, which places only the rows in this list.
    buffUis.push_back(row);
    StackRows(false);
}

void SacrificeWnd::RemoveBuffRow(SacrificeBuffUI* row, const std::shared_ptr<SacrificeBuffLogic>& buff) {
    // The call comes from a row's buff signal, so it can arrive when the window is already
    // destroyed.
    if (IsDestroyed()) return;
    RemoveEventBuff(buff);
    // The row destroys itself right after this returns, so its raw pointer must leave the list now
    // or the next StackRows would use a dead object.
    buffUis.erase(std::remove(buffUis.begin(), buffUis.end(), row), buffUis.end());
    StackRows(true);
}

void SacrificeWnd::StackRows(bool bottomMargin) {
    // Positions run downwards as negative values. With a gap of 20 and two rows 100 high, the rows
    // sit at -20 and -140, y ends at -260 and the content becomes 260 high.
    float y = -kRowGap;
    for (SacrificeBuffUI* row : buffUis) {
        auto* rect = row ? engine::RectTransform::Of(row->gameObject()) : nullptr;
        // A missing row or one without a rectangle takes no space, so those after it move up.
        if (!rect) continue;
        rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
        y -= rect->sizeDelta().y + kRowGap;
    }
    // Growing as rows come keeps the gap below the last one too; restacking after a removal says so.
    const float height = bottomMargin || !buffUis.empty() ? -y : 0;
    m_BuffContentRectTransform->SetSizeDelta({m_BuffContentRectTransform->sizeDelta().x, height});
}

// ------------------------------------------------------------------ the entries and the lucky times

bool SacrificeWnd::CanEnter() {
    // Shared gate of both entries. The sound plays even when entry is refused, and the cool-down
    // is tested before the bag, so a player held back by both sees just the cool-down toast.
    PlaySound(LibSounds::NormalButton);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return false;
    if (player->IsSacrificeCd()) {
        Toast(GameText::Format("SacrificeWnd", kCdKey, {player->SacrificeCd()}));
        return false;
    }
    // At least one free slot is asked for up front, because an outcome may put items in the bag.
    if (!player->JudgeHasEnoughSlot(1)) {
        Toast(GameText::GS(kBagFullKey));
        return false;
    }
    return true;
}

void SacrificeWnd::EnterTemple() {
    if (CanEnter() && CoreHotFix::UI) CoreHotFix::UI->Open<TemplePanel>(OpenMode::Cover);
}

void SacrificeWnd::EnterSecretArea() {
    // Opened by a string, so the compiler will not notice if that form is renamed.
    if (CanEnter()) FormsByName::Open("SacrificeWnd", "SecretAreaPanel");
}

void SacrificeWnd::ShowLuckyTimes(int times) {
    if (IsDestroyed()) return;
    SetText(m_LuckyTimesText,
            times <= 0 ? GameText::GS(kNoLuckyKey) : GameText::Format("SacrificeWnd", kLuckyKey, {times}));
}

void SacrificeWnd::GetLucky() {
    PlaySound(LibSounds::NormalButton);
    std::weak_ptr<UIBase> self = weak_from_this();
    // The ad may be confirmed long after the click, so the callback holds the window weakly; if
    // the window is gone by then, nothing is added.
    ADMgr::OfferAd(AdPara().SetType(ADType::Luck).SetConfirm([self] {
        if (auto form = LiveForm<SacrificeWnd>(self)) form->OnLuckyWatched();
    }));
}

void SacrificeWnd::OnLuckyWatched() {
    Toast(GameText::GS(kLuckyAddedKey));
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current())
        player->SetGoodRateTimes(player->GoodRateTimes() + kLuckyAdTimes);
}

}  // namespace Halvoran
