/*
 * Forwards messages, tips and sounds to the framework's UI and audio components, which are checked
 * on each call, so anything sent too early is dropped and not queued.
 */
#include "game/common/UiPost.h"

#include "framework/audio/AudioComponent.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/common/TipPara.h"

namespace Halvoran {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;

void Post(const std::string& key, const std::any& para) {
    if (CoreHotFix::UI) CoreHotFix::UI->SendUIMessage(key, para);
}

// SetNeedNote returns an lvalue reference, so std::any copies the tip and the message outlives the
// temporary.
void Toast(const std::string& text, bool needNote) {
    Post("TipPanelShowTip", std::any(TipPara().SetInfo(text).SetNeedNote(needNote)));
}

void News(const std::string& text, bool needNote) {
    Post("TipPanelShowTip",
         std::any(TipPara().SetTipType(TipType::News).SetInfo(text).SetNeedNote(needNote)));
}

void PlaySound(int id) {
    if (CoreMain::Audio) CoreMain::Audio->PlaySound(id, 0, 0);
}

}  // namespace Halvoran
