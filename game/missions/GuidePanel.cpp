/*
 * Decides whether a requested guide opens, waits its turn or is passed over, and then runs the
 * open form from its first page to its record in the player's list. Request and Show are the ways
 * in; OnOpen takes the continuation and targets out of the GuidePara and ShowGuide brings up the
 * root. NextStep walks curGuideTrans by curStep, and EndGuide picks between closing, recording and
 * handing over to a follow-up guide. finishAc is shared by HandOver and OnClose: whichever comes
 * first runs it, and HandOver empties it so that the later close does not run it again.
 */
#include "game/missions/GuidePanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/NextFrame.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/common/UiPost.h"
#include "game/core/EventLogType.h"
#include "game/core/GameMgr.h"
#include "game/core/ProfileMgr.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

void PlayNormalSound() {
    PlaySound(LibSounds::NormalButton);
}

std::string GuideName(GuideType type) {
    // A value without a name falls back to its number. InstallField also uses the result as a
    // layout path, so renaming an enum entry there means renaming its root.
    const std::string_view name = EnumNamesOf(type).NameOf(static_cast<int>(type));
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

}  // namespace

void GuidePanel::RegisterType() {
    UIFormType::Register<GuidePanel>();
}

bool GuidePanel::IsFinished(const PlayerLogic& player, GuideType type) {
    // The cast is there because FinishGuides is called on a non-const player; the list is only
    // read. A type recorded twice does no harm to this search.
    const auto& done = const_cast<PlayerLogic&>(player).FinishGuides();
    return std::find(done.begin(), done.end(), type) != done.end();
}

void GuidePanel::Request(GuideType type, std::function<void()> finish,
                         std::vector<engine::RectTransform*> trans) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // Without a player nothing counts as finished, so the guide is shown.
    if (player && IsFinished(*player, type)) {
        if (finish) finish();
        return;
    }
    Show(GuidePara().SetType(type).SetFinish(std::move(finish)).SetTrans(std::move(trans)));
}

namespace {

// A guide form that cannot come up would leave what waits on the guide waiting for good: it goes on as if the
// guide were over.
bool FinishIfTheFormFailed(const GuidePara& para) {
    // True means the request is settled and its continuation, if there is one, has run; the caller
    // must then stop, or it would run twice.
    if (!CoreHotFix::UI || !CoreHotFix::UI->LoadFailed<GuidePanel>()) return false;
    engine::Log::Warning("GuidePanel: the guide form cannot come up; " + GuideName(para.Type()) +
                         " is passed over");
    if (para.Finish()) para.Finish()();
    return true;
}

}  // namespace

void GuidePanel::Show(const GuidePara& para) {
    if (!CoreHotFix::UI) {
        // Nothing can be shown: the feature goes on as if the guide were over.
        engine::Log::Warning("GuidePanel: no UI to show the guide " + GuideName(para.Type()));
        if (para.Finish()) para.Finish()();
        return;
    }
    if (FinishIfTheFormFailed(para)) return;
    // A failed load was dealt with above, so this request waits behind a form that is open or
    // still loading. The para is passed to the coroutine as an argument, not captured, so the copy
    // lives in its frame across the frames it waits.
    if (CoreHotFix::UI->OpenParameter<GuidePanel>()) {
        // One guide at a time: a request made while one shows or loads (or from its closing continuation)
        // waits for the form to close, else the open form would swallow it.
        [](GuidePara waiting) -> engine::Task<> {
            while (Shows()) co_await engine::NextFrame();
            if (FinishIfTheFormFailed(waiting)) co_return;
            // The same guide asked twice (each new piece of equipment asks) is over once the first ends.
            const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
            // The list is checked again because it may have changed during the wait. Show itself
            // does not check it before opening, so only a request that had to queue can be dropped
            // here.
            if (player && IsFinished(*player, waiting.Type())) {
                if (waiting.Finish()) waiting.Finish()();
                co_return;
            }
            if (CoreHotFix::UI) CoreHotFix::UI->Open<GuidePanel>(OpenMode::Cover, std::any(waiting));
        }(para)
                                     .Forget();
        return;
    }
    CoreHotFix::UI->Open<GuidePanel>(OpenMode::Cover, std::any(para));
    if (CoreHotFix::UI->Has<GuidePanel>()) return;
    // The form loads first; should the load fail, the guide is passed over.
    [](GuidePara loading) -> engine::Task<> {
        // The watch ends when the form is there, its request is gone or the load has failed. Only
        // the last case runs the continuation here; a form that came up runs it through HandOver
        // or OnClose.
        while (CoreHotFix::UI && CoreHotFix::UI->OpenParameter<GuidePanel>() &&
               !CoreHotFix::UI->Has<GuidePanel>() && !CoreHotFix::UI->LoadFailed<GuidePanel>())
            co_await engine::NextFrame();
        FinishIfTheFormFailed(loading);
    }(para)
                                 .Forget();
}

bool GuidePanel::Shows() {
    return CoreHotFix::UI && CoreHotFix::UI->OpenParameter<GuidePanel>() &&
           !CoreHotFix::UI->LoadFailed<GuidePanel>();
}

void GuidePanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_BkgRectTransform, "Bkg");
    for (int i = 0; i < kGuideCount; ++i) {
        // Looked up rather than bound: a guide without its root is ended by ShowGuide, not the whole form.
        const std::string path = [i] {
            switch (static_cast<GuideType>(i)) {
                case GuideType::LearnXinfa:
                    return std::string("LearnXinfaPanel");
                case GuideType::CatchPet:
                    return std::string("Pet");
                case GuideType::MainFunc:
                    return std::string("MainFuncPanel");
                case GuideType::SacrificeTip:
                    return std::string("Sacrifice");
                default:
                    return GuideName(static_cast<GuideType>(i));
            }
        }();
        engine::GameObject* root = EngineObject() ? EngineObject()->Find(path) : nullptr;
        // The index is the enum value, so GuideType values must stay within 0 to kGuideCount - 1
        // to have a root.
        roots[static_cast<std::size_t>(i)] = root ? engine::RectTransform::Of(root) : nullptr;
        if (!roots[static_cast<std::size_t>(i)])
            engine::Log::Error("GuidePanel: the layout has no root \"" + path +
                               "\"; that guide cannot be shown");
    }
    BindGuides();
}

void GuidePanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    BindControls();
}

void GuidePanel::OnOpen(const std::any& userData) {
    // Clears what an earlier showing left behind, so that an old continuation or page number
    // cannot reach the new guide.
    curStep = 0;
    finishAc = {};
    StopListeningToExp();
    UIFormRoot::OnOpen(userData);
    IGameMgr::Current().ChangeTimePauseState(true);
    // The pointer form of any_cast gives null for another type instead of throwing, which leads to
    // the branch that closes the form.
    if (const auto* para = std::any_cast<GuidePara>(&userData)) {
        // Stored before ShowGuide, which may close the form at once when the guide has no root;
        // OnClose then still has the continuation to run.
        finishAc = para->Finish();
        aimTrans = para->Trans();
        ShowGuide(para->Type());
    } else {
        engine::Log::Error("GuidePanel: opened without a GuidePara; it closes");
        CloseSelf();
        IGameMgr::Current().ChangeTimePauseState(false);
    }
    IGameMgr::Current().SetCanExitGame(true);
}

void GuidePanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    ClosePanelByType();
    StopListeningToExp();
    // Empty after a hand-over, where the continuation has already run. The targets are cleared
    // only afterwards.
    if (finishAc) finishAc();
    aimTrans.clear();
}

void GuidePanel::OnRelease() {
    StopListeningToExp();
    UIFormRoot::OnRelease();
}

void GuidePanel::CloseSelf() {
    if (CoreHotFix::UI) CoreHotFix::UI->Close<GuidePanel>();
}

engine::RectTransform* GuidePanel::GetTransParentByType(GuideType type) const {
    const int i = static_cast<int>(type);
    if (i < 0 || i >= kGuideCount) return nullptr;
    return roots[static_cast<std::size_t>(i)];
}

void GuidePanel::ClosePanelByType() {
    // Works on curGuideType, so it has to run before ShowGuide moves on to another type, as
    // HandOver does.
    if (engine::RectTransform* root = GetTransParentByType(curGuideType)) SetActive(root, false);
}

void GuidePanel::ShowGuide(GuideType type) {
    curGuideType = type;
    engine::RectTransform* root = GetTransParentByType(type);
    if (!root) {
        CloseWithoutGuide("the guide " + GuideName(type) + " has no layout");
        return;
    }
    SetStepTrans(type);
    SetActive(root, true);
    SetBkgState(type);
    ShowExtras(type);
}

void GuidePanel::CloseWithoutGuide(const std::string& why) {
    // A modal form with time paused and nothing to press would hold the game: it ends unrecorded instead.
    engine::Log::Error("GuidePanel: " + why + "; it closes without recording");
    curStep = 0;
    // The continuation is not called here; it runs from OnClose, so the sender goes on although
    // nothing was recorded.
    IGameMgr::Current().ChangeTimePauseState(false);
    CloseSelf();
}

void GuidePanel::SetBkgState(GuideType type) {
    // Both states are set explicitly because a hand-over keeps the form open: going from MainFunc
    // to LearnXinfa has to turn the background back on.
    switch (type) {
        case GuideType::MainFunc:
        case GuideType::Home:
        case GuideType::InSect:
        case GuideType::FindSect:
        case GuideType::Equip:
        case GuideType::FindTree:
        case GuideType::FindSacrifice:
        case GuideType::FishingExtra:
            SetActive(m_BkgRectTransform, false);
            break;
        default:
            SetActive(m_BkgRectTransform, true);
            break;
    }
}

GuideStepPara GuidePanel::GetStepPara(engine::RectTransform* trans, bool useNormal,
                                      std::function<void()> ac) {
    GuideStepPara page;
    page.SetTrans(trans).SetUseNormal(useNormal).SetFinish(std::move(ac));
    return page;
}

void GuidePanel::NextStep(GuideType type) {
    PlayNormalSound();
    // With three pages, the first two presses go from page 0 to 1 and from 1 to 2; the third finds
    // curStep at n - 1, runs that page's action and ends the guide.
    const int n = static_cast<int>(curGuideTrans.size());
    if (curStep < n - 1) {
        GuideStepPara& left = curGuideTrans[static_cast<std::size_t>(curStep)];
        SetActive(left.Trans(), false);
        // Copied: a page's action may rebuild the pages.
        if (auto finish = left.Finish()) finish();
        ++curStep;
        // n was taken before the page's action ran, so the list is measured again in case it has
        // become shorter.
        if (curStep >= static_cast<int>(curGuideTrans.size())) return;
        const GuideStepPara& shown = curGuideTrans[static_cast<std::size_t>(curStep)];
        SetActive(shown.Trans(), true);
        // A page with UseNormalNext false disables the general button and has to be left through
        // another control.
        if (engine::Button* next = NormalNext(type)) next->SetInteractable(shown.UseNormalNext());
        return;
    }
    // A guide without pages skips this and goes straight to EndGuide.
    if (curStep < n) {
        if (auto finish = curGuideTrans[static_cast<std::size_t>(curStep)].Finish()) finish();
    }
    EndGuide(type);
}

void GuidePanel::EndGuide(GuideType type) {
    // The time pause from OnOpen is lifted here just in the cases that call
    // ChangeTimePauseState(false); a hand-over keeps it, since the form stays up for the next
    // guide.
    switch (type) {
        case GuideType::LearnXinfa:
        case GuideType::Home:
        case GuideType::InSect:
        case GuideType::Tree:
            CloseSelf();
            IGameMgr::Current().ChangeTimePauseState(false);
            SetFinshGuide(type, true);
            break;
        case GuideType::CatchPet:
        case GuideType::Fishing:
            CloseSelf();
            SetFinshGuide(type, true);
            break;
        case GuideType::MainFunc:
            HandOver(GuideType::MainFunc, GuideType::LearnXinfa);
            break;
        case GuideType::Equip:
            HandOver(GuideType::Equip, GuideType::Home);
            break;
        case GuideType::FindTree:
            HandOver(GuideType::FindTree, GuideType::Tree);
            break;
        case GuideType::FindSacrifice:
        case GuideType::FishingExtra:
        case GuideType::CardBattle:
            SetFinshGuide(type, true);
            break;
        case GuideType::SacrificeTip:
            // Finishing the tip also records FindSacrifice, so a later Request for either one runs
            // its continuation at once.
            SetFinshGuide(GuideType::FindSacrifice, true);
            SetFinshGuide(GuideType::SacrificeTip, true);
            IGameMgr::Current().ChangeTimePauseState(false);
            break;
        default:
            // Those guides end through their own controls.
            break;
    }
}

void GuidePanel::HandOver(GuideType finished, GuideType next) {
    ClosePanelByType();
    if (finishAc) {
        // Moved out and emptied before the call, so that a close set off by the continuation finds
        // nothing to run again. The explicit reset is needed because a moved-from std::function
        // has no guaranteed state.
        auto finish = std::move(finishAc);
        finishAc = {};
        finish();
    }
    // Passing false keeps the form open. It also puts curStep back to 0, which must happen before
    // ShowGuide starts the next guide on its first page.
    SetFinshGuide(finished, false);
    if (finished == GuideType::MainFunc) GameMgr::EventLogByEventType(EventLogType::GuideFi);
    ShowGuide(next);
}

void GuidePanel::SetFinshGuide(GuideType type, bool isOver) {
    PlayNormalSound();
    curStep = 0;
    // The profile is saved with each record. Without a player nothing is kept, but the form still
    // closes when isOver is set.
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) {
        player->FinishGuides().push_back(type);
        ProfileMgr::Instance()->Save();
    } else {
        engine::Log::Error("GuidePanel: no player to record the guide " + GuideName(type));
    }
    if (isOver) CloseSelf();
}

void GuidePanel::StartCloudGameGuide(GuideType type, engine::Toggle* toggle) {
    // Only a ticked toggle records the guide; a missing one counts as not ticked. Both ways close
    // the form, so the sender's continuation runs either way.
    if (toggle && toggle->isOn()) {
        SetFinshGuide(type, true);
        return;
    }
    // Not recorded: the guide shows again at the game's next start.
    curStep = 0;
    CloseSelf();
}

void GuidePanel::StopListeningToExp() {
    // Called on open, close and release, so the link does not last from one showing into the next.
    expLink.Drop();
}

}  // namespace Halvoran
