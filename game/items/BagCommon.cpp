/*
 * Builds the bag's confirm dialog, fills looked-up texts without letting a std::exception from a
 * bad format reach the caller, and turns a quality number into a rim sprite name.
 */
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

void Confirm(const std::string& text, std::function<void()> confirm, std::function<void()> cancel) {
    // With no UI component the call does nothing: no dialog opens and neither action runs.
    if (!CoreHotFix::UI) return;
    ConfirmPara para;
    para.SetConfirmInfo(text).SetConfirmAction(std::move(confirm));
    // An empty cancel is not handed over, so the para keeps whatever cancel behaviour it starts
    // with.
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
    // Quality 3 gives "ItemRim_3".
    return "ItemRim_" + std::to_string(quality);
}

}  // namespace Halvoran::BagCommon
