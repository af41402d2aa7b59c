/*
 * Shows an event as a panel of option buttons while game time is paused. Init looks up the widgets
 * that ShowTip fills, so it comes first. ShowTip replaces the texts, icon and buttons, and
 * CreateOptions builds the new buttons as their templates load. The counter showRun ties each load
 * to its show, so that late ones are thrown away. CloseAsLastChoice lifts the pause and hides the
 * panel.
 */
#include "game/events/ChooseTip.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/WaitForSecondsRealtime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/common/WidgetChild.h"
#include "game/events/EventItemLogic.h"
#include "game/events/EventOption.h"
#include "game/events/RandEventMgr.h"

namespace Halvoran {

namespace HotFix = Corvane::Framework::Runtime::HotFix;

void ChooseTip::Init() {
    txtTitle = WidgetChild<engine::Text>(this, "Content/Rim/Title");
    txtDesc = WidgetChild<engine::Text>(this, "Content/Rim/Description");
    iconRim = WidgetChild<engine::RectTransform>(this, "Content/Rim/IconRim");
    icon = WidgetChild<engine::Image>(this, "Content/Rim/IconRim/Icon");
    optionContent = WidgetChild<engine::RectTransform>(this, "Content/Rim/Scroll View/Viewport/Content");
    content = WidgetChild<engine::RectTransform>(this, "Content");
    group = GetOrAddComponect<engine::CanvasGroup>(gameObject());
}

void ChooseTip::ShowTip(const std::shared_ptr<EventItemLogic>& logic) {
    if (!logic) return;
    IGameMgr::Current().ChangeTimePauseState(true);
    // This is read before SetWndState changes it. A panel that is already up keeps its title and
    // skips the opening animation; only description, icon and options are replaced.
    const bool wasShown = gameObject()->activeSelf();
    SetWndState(true);
    if (!wasShown) {
        SetText(txtTitle, logic->Name());
        if (group) {
            // A fade left from an earlier show would go on writing the alpha against the new one,
            // so it is stopped first.
            engine::DOKill(group);
            group->SetAlpha(0);
            engine::DOFade(group, 1, kFadeSeconds).SetEase(engine::Ease::Linear);
        }
        if (content) {
            engine::Tween::Kill(content);
            content->SetLocalScale(engine::Vector3{0, 0, 0});
            engine::DOScale(content, 1, kFadeSeconds).SetEase(engine::Ease::OutBack);
        }
    }
    SetText(txtDesc, logic->Description());
    if (icon && logic->Icon()) {
        icon->SetSprite(logic->Icon());
        // The panel comes with an empty, clear frame until its first picture.
        SetSpriteAlpha(icon, 1);
    }
    for (auto it = options.rbegin(); it != options.rend(); ++it)
        if (EventOption* op = it->Get()) engine::GameObject::Destroy(op->gameObject());
    options.clear();
    // Raising the counter makes older loads stale: a task started with run 1 that wakes to find
    // showRun at 2 destroys its button and stops.
    CreateOptions(logic, ++showRun).Forget();
}

engine::Task<> ChooseTip::CreateOptions(std::shared_ptr<EventItemLogic> logic, int run) {
    std::vector<std::optional<OptionsPara>> paras(logic->OptionParas().begin(), logic->OptionParas().end());
    // An event without options still gets one button, made from an empty para, so the panel is not
    // left without one.
    if (paras.empty()) paras.emplace_back(std::nullopt);
    // The panel may be destroyed during a wait, so after co_await it is reached through this
    // reference and not through this.
    engine::Ref<ChooseTip> self(this);
    engine::GameObject* parent = optionContent ? optionContent->gameObject() : gameObject();
    for (auto& para : paras) {
        auto handle = HotFix::UI::UITemplateLoader::Instantiate(kOptionTemplate, parent);
        // Waiting for each template before asking for the next keeps the buttons in the order of
        // the options.
        engine::GameObject* go = co_await handle;
        ChooseTip* tip = self.Get();
        if (!tip || tip->IsDestroyed() || tip->showRun != run) {
            // A later show owns the panel's buttons now.
            if (go) engine::GameObject::Destroy(go);
            co_return;
        }
        if (!go) {
            engine::Log::Error(std::string("ChooseTip: the option button \"") + kOptionTemplate +
                               "\" could not be made");
            // A button that could not be made is left out, and the remaining options still get
            // theirs.
            continue;
        }
        EventOption* op = tip->GetOrAddComponect<EventOption>(go);
        op->Init(tip, para);
        tip->options.emplace_back(op);
    }
}

engine::Routine ChooseTip::HideOtherOption(engine::Ref<EventOption> op, std::function<void()> ac) {
    for (auto& other : options) {
        EventOption* button = other.Get();
        if (!button || button == op.Get()) continue;
        // Clicks are switched off before the fade, so no second option can be chosen while the
        // buttons vanish.
        button->SetClickState(false);
        button->Fade();
    }
    // The wait uses real time because ShowTip has paused game time; ac runs only once the fade
    // time is over.
    co_yield engine::WaitForSecondsRealtime(kFadeSeconds);
    if (ac) ac();
}

void ChooseTip::CloseAsLastChoice() {
    RandEventMgr::Instance()->SetHasOccurEvent(false);
    IGameMgr::Current().ChangeTimePauseState(false);
    SetWndState(false);
    IGameMgr::Current().SetCanGetPracticeInc(true);
}

}  // namespace Halvoran
