/*
 * Shows reached achievements in a banner, one row at a time from a queue. A UI message adds a row
 * and asks for the form to open; opening takes the first row, fills the texts and starts the
 * sequence of fade in, hold and fade out. The end of the sequence takes the next row or, with none
 * waiting, closes the form. A row leaves the queue when its showing begins, so the queue holds
 * only rows still waiting. Each delayed step carries its run number and stops when a newer
 * sequence or a close has raised run_.
 */
#include "game/missions/AchieveTip.h"

#include <string>

#include "config/tables/AchieveData.h"
#include "engine/core/Log.h"
#include "engine/tasks/Delay.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "game/common/BagCommon.h"

namespace Halvoran {

namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

constexpr const char* kFlower = "flower";

}  // namespace

void AchieveTip::RegisterType() {
    UIFormType::Register<AchieveTip>();
}

std::string AchieveTip::InfoText(const Config::AchieveData& row) {
    // Counting types print their whole-number Count, the others their Value without decimals.
    const std::string need = row.IsIntValue() ? std::to_string(row.Count)
                                              : BagCommon::FillText("AchieveTip", "{0:0}", {row.Value});
    std::string info = row.Info;
    // The search goes on behind the inserted text, so every placeholder is filled and the inserted
    // text is not searched again.
    for (std::size_t at = info.find("{0}"); at != std::string::npos; at = info.find("{0}", at + need.size()))
        info.replace(at, 3, need);
    return info;
}

void AchieveTip::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_NameText, "Rim/InfoPart/Name");
    Bind(m_InfoText, "Rim/InfoPart/Info");
    Bind(m_CountText, "Rim/InfoPart/Icon/CountRim/Count");
    Bind(m_RimCanvasGroup, "Rim");
    Bind(m_InfoPartCanvasGroup, "Rim/InfoPart");
    Bind(m_IconImage, "Rim/InfoPart/Icon");
}

void AchieveTip::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    // Registered at creation and not on opening, because it is this message that opens the form.
    RegisterUIMessageReceiver("AchieveTipEnqueueData", MessageReceiver::Of(this, &AchieveTip::EnqueueData));
}

void AchieveTip::EnqueueData(const std::shared_ptr<Config::AchieveData>& row) {
    if (!row) return;
    // Queued before the open request, so that OnOpen finds the row.
    datas.push_back(row);
    // An open banner shows the row when its sequence gets to it.
    if (CoreHotFix::UI) CoreHotFix::UI->Open<AchieveTip>(OpenMode::Cover);
}

void AchieveTip::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // Both groups start transparent: the rim fades in first and the info part follows inside it.
    m_RimCanvasGroup->SetAlpha(0);
    m_InfoPartCanvasGroup->SetAlpha(0);
    // Rows queued while the form was still loading would otherwise leave it open and empty.
    if (datas.empty()) return;
    std::shared_ptr<Config::AchieveData> row = datas.front();
    datas.pop_front();
    RefreshInfo(*row);
    ShowAni();
}

void AchieveTip::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    // Ends the running sequence; its pending fade callbacks and the hold then find a different
    // number and do nothing.
    ++run_;
}

void AchieveTip::RefreshInfo(const Config::AchieveData& row) {
    SetText(m_NameText, row.Name);
    SetText(m_CountText, std::to_string(row.TrophyCount));
    SetText(m_InfoText, InfoText(row));
    if (ResMgr* res = ResMgr::Instance()) res->SetSpriteHelp(m_IconImage, kFlower);
}

void AchieveTip::ShowAni() {
    const int run = ++run_;
    // The callbacks hold the form weakly, so a running tween does not keep a discarded form alive.
    // Locking a form that is gone gives null, which the cast passes on.
    std::weak_ptr<UIBase> self = weak_from_this();
    auto form = [self]() { return std::static_pointer_cast<AchieveTip>(self.lock()); };
    engine::DOFade(m_RimCanvasGroup, 1, kRimFadeSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([form, run] {
            auto tip = form();
            if (!tip || !tip->IsRun(run)) return;
            engine::DOFade(tip->m_InfoPartCanvasGroup, 1, kInfoFadeSeconds)
                .SetEase(engine::Ease::Linear)
                .OnComplete([form, run] {
                    auto shown = form();
                    if (shown && shown->IsRun(run)) shown->HoldThenFadeOut(run).Forget();
                });
        });
}

engine::Task<> AchieveTip::HoldThenFadeOut(int run) {
    std::weak_ptr<UIBase> self = weak_from_this();
    // The hold begins once both fades are done, which makes 0.3 + 0.5 + 1.7 + 0.3 = 2.8 s for a
    // row.
    co_await engine::Delay(kShowSeconds);
    auto tip = std::static_pointer_cast<AchieveTip>(self.lock());
    if (!tip || !tip->IsRun(run)) co_return;
    // Fading the rim alone is enough, since the info part lies beneath it in the hierarchy.
    engine::DOFade(tip->m_RimCanvasGroup, 0, kRimFadeSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, run] {
            auto faded = std::static_pointer_cast<AchieveTip>(self.lock());
            if (faded && faded->IsRun(run)) faded->ShowNextOrClose(run);
        });
}

void AchieveTip::ShowNextOrClose(int run) {
    if (!IsRun(run)) return;
    // Decided only now, after the fade out, so a row queued during the showing is still picked up
    // without closing the form.
    if (datas.empty()) {
        if (CoreHotFix::UI) CoreHotFix::UI->Close<AchieveTip>();
        return;
    }
    std::shared_ptr<Config::AchieveData> row = datas.front();
    datas.pop_front();
    RefreshInfo(*row);
    ShowAni();
}

}  // namespace Halvoran
