/*
 * Blinks an upgrade mark from a coroutine that runs under a fixed key. ShowUpgradeTip starts the
 * loop, and clearing isShowTip ends it at its next test. Init has to come first, because it finds
 * the image to blink.
 */
#include "game/mainui/ChangeInfo.h"

#include "engine/core/Ref.h"
#include "engine/tasks/WaitForSecondsRealtime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/common/WidgetChild.h"

namespace Halvoran {
namespace {

engine::Routine Blink(engine::Ref<ChangeInfo> info, engine::Ref<engine::Image> mark) {
    while (ChangeInfo* self = info.Get()) {
        if (!self->isShowTip) co_return;
        co_yield engine::WaitForSecondsRealtime(0.3f);
        // The button or its mark may be destroyed during the wait, so both are fetched again
        // before use.
        self = info.Get();
        engine::Image* image = mark.Get();
        if (!self || !image || !self->isShowTip) co_return;
        // An alpha of 1 fades to 0 and an alpha of 0 fades to 1.
        engine::DOFade(image, image->color().a > 0.5f ? 0.0f : 1.0f, 0.3f);
    }
}

}  // namespace

void ChangeInfo::Init() {
    isShowTip = false;
    imgTip = WidgetChild<engine::Image>(this, "Change/Tip");
}

void ChangeInfo::ShowUpgradeTip(bool show) {
    if (!show) {
        isShowTip = false;
        if (imgTip) {
            // A fade still running would bring the mark back.
            engine::Tween::Kill(imgTip);
            engine::Color c = imgTip->color();
            c.a = 0;
            imgTip->SetColor(c);
        }
        return;
    }
    if (isShowTip) return;
    isShowTip = true;
    CoroutineManager::Run(kRoutineKey,
                          Blink(engine::Ref<ChangeInfo>(this), engine::Ref<engine::Image>(imgTip)));
}

}  // namespace Halvoran
