/*
 * Fills a main-window slot with an event button and frees it again. Spawning marks the slot taken,
 * then a coroutine instantiates the template, attaches the event's logic and asks the main window
 * for its tip.
 */
#include "game/events/EventSpawnArea.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UITemplateLoader.h"
#include "game/common/UiPost.h"
#include "game/events/BtnEvent.h"
#include "game/events/EventItemLogic.h"
#include "game/events/RandEventMgr.h"
#include "game/mainui/WndName.h"

namespace Halvoran {

namespace HotFix = Corvane::Framework::Runtime::HotFix;

void EventSpawnArea::SpawnEventBtn(std::shared_ptr<EventItemLogic> logic) {
    isEmpty = false;
    curlogic = logic;
    MakeButton(std::move(logic)).Forget();
}

engine::Task<> EventSpawnArea::MakeButton(std::shared_ptr<EventItemLogic> logic) {
    // The slot may be destroyed during the await, so it is reached afterwards only through this
    // reference, which then yields null.
    engine::Ref<EventSpawnArea> self(this);
    auto handle = HotFix::UI::UITemplateLoader::Instantiate(BtnEvent::kTemplate, gameObject());
    engine::GameObject* go = co_await handle;
    EventSpawnArea* area = self.Get();
    if (!area || !go) {
        engine::Log::Error(std::string("EventSpawnArea: the event button \"") + BtnEvent::kTemplate +
                           "\" could not be made");
        // The button may exist although its slot is gone; it is destroyed so that it is not left
        // without an owner.
        if (go) engine::GameObject::Destroy(go);
        if (area) area->RemoveEventBtn();
        // Without a button no one can open the event: its run ends without a choice.
        if (logic) logic->RunUnusedAction();
        co_return;
    }
    BtnEvent* button = area->GetOrAddComponect<BtnEvent>(go);
    button->Init(logic, [self] {
        if (EventSpawnArea* a = self.Get()) a->RemoveEventBtn();
    });
    Post("ChangePanelShowTip", std::any(WndName::MainWnd));
}

void EventSpawnArea::RemoveEventBtn() {
    // Drops only the slot's share of the logic; a button still holding it is unaffected.
    curlogic = nullptr;
    isEmpty = true;
    RandEventMgr::Instance()->SetHasOccurEvent(false);
}

}  // namespace Halvoran
