/*
 * Plays a short dialogue as speech bubbles on the left and right, then credits the talk to the
 * right-hand partner and closes the panel. OnOpen stores both roles and the favor value and starts
 * the Talk coroutine, which picks the lines and shows them one at a time. The credit can come from
 * the last bubble's callback, the end of the coroutine or OnClose; owesTalk lets only the first of
 * them count. talkRun tells a waiting coroutine that its talk has ended or been replaced.
 */
#include "game/social/TalkPanel.h"

#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/SocialDialogData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/Delay.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/LiveForm.h"
#include "game/character/CharacterLogic.h"
#include "game/character/PartnerLogic.h"
#include "game/mainui/Bubble.h"
#include "game/mainui/DeathTip.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

}  // namespace

void TalkPanel::RegisterType() {
    UIFormType::Register<TalkPanel>();
}

void TalkPanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_LeftIconImage, "LeftBkg/LeftIcon");
    Bind(m_RightIconImage, "RightBkg/RightIcon");
    Bind(m_LeftBubblePosRect, "LeftBkg/LeftBubblePos");
    Bind(m_RightBubblePosRect, "RightBkg/RightBubblePos");
}

void TalkPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
}

void TalkPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // The pointer form of any_cast gives null for any other type instead of throwing; in that case
    // no talk is started.
    const auto* para = std::any_cast<TalkPanelPara>(&userData);
    if (!para) return;
    left = para->LeftRole();
    right = para->RightRole();
    if (ResMgr* res = ResMgr::Instance()) {
        if (left) res->SetSpriteHelp(m_LeftIconImage, DeathTip::HeadPictureName(*left));
        if (right) res->SetSpriteHelp(m_RightIconImage, DeathTip::HeadPictureName(*right));
    }
    // Must be set before Talk starts, which picks its lines by this value.
    curFavor = para->Favor();
    Talk(para->IsDead()).Forget();
}

void TalkPanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    // A talk cut short still used its chance.
    SpendTalk();
    // A Talk waiting on a template or a delay finds the number changed when it resumes, and stops.
    ++talkRun;
    UIFormRoot::OnClose(userData, closeComplete);
    curFavor = 0;
    // The roles may be let go only after SpendTalk above, which still needs the right one.
    left.reset();
    right.reset();
}

void TalkPanel::SpendTalk() {
    if (!owesTalk) return;
    // Cleared before the partner is called, so a second call does nothing, even one made from
    // inside Talk(addFavor). A right role that isn't a PartnerLogic settles the debt without any
    // credit.
    owesTalk = false;
    if (auto* partner = dynamic_cast<PartnerLogic*>(right.get())) partner->Talk(addFavor);
}

engine::Task<> TalkPanel::Talk(bool isDead) {
    const int run = ++talkRun;
    shownLines = 0;
    std::shared_ptr<Config::SocialDialogData> row;
    try {
        row = ConfigDataMgr::GetSocialWordsByFavor(curFavor, isDead);
    } catch (const Config::ConfigQueryError& e) {
        // After a failed query row stays null, so the error ends in the same early close as a
        // missing or empty row.
        engine::Log::Error(std::string("TalkPanel: ") + e.what());
    }
    if (!row || row->Words.empty()) {
        if (CoreHotFix::UI) CoreHotFix::UI->Close<TalkPanel>();
        co_return;
    }
    // Kept in a member because SpendTalk may run from OnClose or from a bubble, where the row is
    // out of reach.
    addFavor = row->AddFavor;
    owesTalk = true;
    // A weak pointer, so a talk that is waiting doesn't keep a closed panel alive.
    std::weak_ptr<UIBase> self = weak_from_this();
    // Gives the panel only while it exists and still runs this talk. The result is a raw pointer,
    // so ask again after every co_await instead of keeping the old one.
    auto alive = [self, run]() -> TalkPanel* {
        auto form = LiveForm<TalkPanel>(self);
        return form && form->talkRun == run ? form.get() : nullptr;
    };
    const std::vector<Config::SocialWords> lines = row->Words;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        TalkPanel* form = alive();
        if (!form) co_return;
        const bool last = i + 1 == lines.size();
        // Stays empty except for the last line: with three lines only the bubble at index 2 gets a
        // callback.
        std::function<void()> finish;
        if (last)
            finish = [alive] {
                if (TalkPanel* f = alive()) f->SpendTalk();
            };
        engine::RectTransform* at =
            lines[i].IsLeftRole ? form->m_LeftBubblePosRect : form->m_RightBubblePosRect;
        auto handle = UITemplateLoader::Instantiate(kBubbleTemplate, at->gameObject());
        engine::GameObject* go = co_await handle;
        form = alive();
        if (!form || !go) {
            if (!go)
                engine::Log::Error(std::string("TalkPanel: the bubble template \"") + kBubbleTemplate +
                                   "\" could not be made");
            co_return;
        }
        go->SetName("Bubble" + std::to_string(i));
        auto* bubble = go->AddComponent<Bubble>();
        bubble->Init(lines[i].IsLeftRole ? TalkRoleType::Left : TalkRoleType::Right, lines[i].Words, last,
                     std::move(finish));
        ++form->shownLines;
        // The wait follows the last bubble too, so three lines wait three times and the final one
        // can be read before the panel closes.
        co_await engine::Delay(kLineSeconds);
    }
    if (TalkPanel* form = alive()) {
        // However the last bubble ended, the talk is over now.
        form->SpendTalk();
        if (CoreHotFix::UI) CoreHotFix::UI->Close<TalkPanel>();
    }
}

}  // namespace Halvoran
