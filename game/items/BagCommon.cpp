#include "game/items/BagCommon.h"

#include <exception>

#include "engine/core/Log.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/mainui/ConfirmPara.h"
#include "game/mainui/TipPara.h"

namespace Halvoran::BagCommon {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;

void Post(const std::string& key, const std::any& para) {
    if (CoreHotFix::UI) CoreHotFix::UI->SendUIMessage(key, para);
}

void Toast(const std::string& text, bool needNote) {
    Post("TipPanelShowTip", std::any(TipPara().SetInfo(text).SetNeedNote(needNote)));
}

void PlaySound(int id) {
    if (CoreMain::Audio) CoreMain::Audio->PlaySound(id, 0, 0);
}

void Confirm(const std::string& text, std::function<void()> confirm, std::function<void()> cancel) {
    if (!CoreHotFix::UI) return;
    ConfirmPara para;
    para.SetConfirmInfo(text).SetConfirmAction(std::move(confirm));
    if (cancel) para.SetCancelAction(std::move(cancel));
    CoreHotFix::UI->Open<ConfirmPanel>(OpenMode::Cover, std::any(para));
}

std::string FillText(const std::string& who, const std::string& text,
                     const std::vector<CorvaneUtility::Runtime::RuntimeUtilities::Text::Arg>& args) {
    try {
        return CorvaneUtility::Runtime::RuntimeUtilities::Text::Format(text, args);
    } catch (const std::exception&) {
        engine::Log::Error(who + ": the text \"" + text + "\" is no format");
        return text;
    }
}

std::string RimName(int quality) {
    return "ItemRim_" + std::to_string(quality);
}

}  // namespace Halvoran::BagCommon
