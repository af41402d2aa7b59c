#include "journeys/cloudgame/CloudGameScriptCommands.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/InputQueue.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/cloudgame/CloudGameGuangQiu.h"
#include "game/cloudgame/CloudGame_5.h"
#include "game/player/PlayerLogic.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran {
namespace {

using Args = std::vector<std::string>;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using ScriptCommandSupport::Shown;
using ScriptCommandSupport::TextOf;
using ScriptCommandSupport::WholeNumber;

CloudGame_5* LightBalls() {
    if (!CoreHotFix::UI || !CoreHotFix::UI->OpenParameter<CloudGame_5>()) return nullptr;
    return CoreHotFix::UI->Get<CloudGame_5>();
}

// The cloud level as the debug tools set it, with the body level the practice window asks for the trial
// (twice the practice level and 2).
std::string SetCloudTrial(const Args& args) {
    int level = 0;
    if (args.size() != 1 || !WholeNumber(args[0], level) || level < 1 || level > 9)
        return "expected a cloud level from 1 to 9";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    if (player->HighLv() <= 2)
        return "the practice level " + std::to_string(player->HighLv()) + " is not above 2";
    player->SetCloudLv(level);
    player->SetBodyLv(player->HighLv() * 2 + 2);
    if (!player->JudgeCanTriggerCloudGame()) return "the life still cannot start its cloud trial";
    return "";
}

// ready | won | cooling: the life's cloud trial can be started, is won, or waits out its cool-down.
std::string ExpectCloudTrial(const Args& args) {
    if (args.size() != 1 || (args[0] != "ready" && args[0] != "won" && args[0] != "cooling"))
        return "expected ready, won or cooling";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const bool won = player->HasFinishCloudGame();
    const float cd = player->CloudGameCd();
    const std::string state = won ? "won" : cd > 0 ? "cooling for " + std::to_string(cd) + " years" : "ready";
    const bool match = (args[0] == "won" && won) || (args[0] == "cooling" && !won && cd > 0) ||
                       (args[0] == "ready" && !won && cd <= 0);
    return match ? "" : "the trial is " + state;
}

// playing [FEWEST] | closed: the trial is open and running, its time text is the seconds left and its score
// bar on its way to the score; with FEWEST, at least that many points.
std::string ExpectLightBalls(const Args& args) {
    int fewest = 0;
    if (args.empty() || args.size() > 2 || (args[0] != "playing" && args[0] != "closed") ||
        (args.size() == 2 && !WholeNumber(args[1], fewest)))
        return "expected playing and the fewest points, or closed";
    CloudGame_5* form = LightBalls();
    if (args[0] == "closed") return form ? "the light-ball trial is still open" : "";
    if (!form) return "the light-ball trial is not open";
    if (!form->IsPlaying() || form->IsEnding()) return "the trial is not running";
    if (form->Score() < fewest) return "the score is " + std::to_string(form->Score());
    if (!Shown(form->m_LeftTimeText)) return "the seconds left are not shown";
    const std::string shown = TextOf(form->m_LeftTimeText);
    if (shown != CloudGame_5::TimeText(form->SecondsLeft()))
        return "the time reads \"" + shown + "\" with " + std::to_string(form->SecondsLeft()) + " s left";
    return "";
}

// Taps the light balls on screen, one a call, as a player does, until the score reaches SCORE; it passes
// then (a ball already flying may still add its points).
std::string TapLightBalls(const Args& args) {
    int target = 0;
    if (args.size() != 1 || !WholeNumber(args[0], target)) return "expected the score to reach";
    CloudGame_5* form = LightBalls();
    if (!form) return "the light-ball trial is not open";
    if (form->Score() >= target) return "";
    if (!form->IsPlaying() || form->IsEnding()) return "the trial ended at " + std::to_string(form->Score());
    for (CloudGameGuangQiu* ball : form->BallsOut()) {
        if (ball->IsClicked() || !ball->imgGuangQiu || ball->imgGuangQiu->color().a < 0.3f) continue;
        const engine::Vector2 p = engine::RectTransformUtility::ScreenCenter(ball->Rect());
        if (!std::isfinite(p.x) || p.x < 0 || p.y < 0 || p.x > engine::Screen::width() ||
            p.y > engine::Screen::height())
            continue;
        engine::InputQueue::PushPointerDown(p);
        engine::InputQueue::PushPointerUp(p);
        break;
    }
    return "the score is " + std::to_string(form->Score());
}

}  // namespace

void CloudGameScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("set-cloud-trial", SetCloudTrial);
    engine::ScriptRunner::AddCommand("expect-cloud-trial", ExpectCloudTrial);
    engine::ScriptRunner::AddCommand("expect-light-balls", ExpectLightBalls);
    engine::ScriptRunner::AddCommand("tap-light-balls", TapLightBalls);
}

}  // namespace Halvoran
