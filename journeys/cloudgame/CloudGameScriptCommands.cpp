#include "journeys/cloudgame/CloudGameScriptCommands.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/InputQueue.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/cloudgame/CloudGameGuangQiu.h"
#include "game/cloudgame/CloudGamePanel_10.h"
#include "game/cloudgame/CloudGameSuoLian.h"
#include "game/cloudgame/CloudGame_4.h"
#include "game/cloudgame/CloudGame_5.h"
#include "game/cloudgame/CloudGame_6.h"
#include "game/cloudgame/InspirationPanel.h"
#include "game/cloudgame/InspirationWidgets.h"
#include "game/common/GameText.h"
#include "game/mainui/NormalTip.h"
#include "game/mainui/TipPanel.h"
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

// The words of the trials' checks: "playing [FEWEST]" (FEWEST into `fewest`) or "closed".
bool PlayingOrClosed(const Args& args, int& fewest) {
    if (args.empty() || args.size() > 2 || (args[0] != "playing" && args[0] != "closed")) return false;
    return args.size() == 1 || (args[0] == "playing" && WholeNumber(args[1], fewest));
}

// playing [FEWEST] | closed: the trial is open and running, its time text is the seconds left and its score
// bar on its way to the score; with FEWEST, at least that many points.
std::string ExpectLightBalls(const Args& args) {
    int fewest = 0;
    if (!PlayingOrClosed(args, fewest)) return "expected playing and the fewest points, or closed";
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

InspirationPanel* Inspiration() {
    if (!CoreHotFix::UI || !CoreHotFix::UI->OpenParameter<InspirationPanel>()) return nullptr;
    return CoreHotFix::UI->Get<InspirationPanel>();
}

// The experience of the life when the inspiration game last started to play.
double expAtPlay = -1;

// playing | result | closed [cloud]: the inspiration game runs its batches, or shows its result with the
// background open to leave, or is not open; with cloud, open as the cloud game of the first cloud level.
std::string ExpectInspiration(const Args& args) {
    if (args.empty() || args.size() > 2 ||
        (args[0] != "playing" && args[0] != "result" && args[0] != "closed") ||
        (args.size() == 2 && args[1] != "cloud"))
        return "expected playing, result or closed, and cloud for the cloud game";
    InspirationPanel* form = Inspiration();
    if (args[0] == "closed") return form ? "the inspiration game is still open" : "";
    if (!form) return "the inspiration game is not open";
    const bool cloud = form->GameType() == ExtraGameType::CloudGame2;
    if ((args.size() == 2) != cloud) return cloud ? "it is the cloud game" : "it is the plain game";
    if (args[0] == "playing") {
        if (!form->IsPlaying() || form->IsEvaluated()) return "the game is not playing";
        if (expAtPlay < 0 && PlayerLogic::Current()) expAtPlay = PlayerLogic::Current()->Exp();
        if (Shown(form->m_ScoreText) == cloud) return "the score shows in the wrong variant";
        if (!cloud && TextOf(form->m_ScoreText).empty()) return "the score text is empty";
        return "";
    }
    if (!form->IsEvaluated()) return "no result yet";
    if (!form->m_Bkg_2Button->interactable()) return "the background does not lead out yet";
    if (!Shown(form->m_TipText) || TextOf(form->m_TipText).empty()) return "the result tip does not show";
    return "";
}

// Taps one circle whose rim is about to match it, as a player does (of the stand point given in the cloud
// game: justice, normal or evil); passes once the score (the stand point's in the cloud game) reaches SCORE
// or the game shows its result.
std::string TapInspiration(const Args& args) {
    int target = 0;
    if (args.empty() || args.size() > 2 || !WholeNumber(args[0], target))
        return "expected the score to reach and at most a stand point";
    int want = -1;
    if (args.size() == 2) {
        if (args[1] == "justice")
            want = 0;
        else if (args[1] == "normal")
            want = 1;
        else if (args[1] == "evil")
            want = 2;
        else
            return "expected justice, normal or evil";
    }
    InspirationPanel* form = Inspiration();
    if (!form) return "the inspiration game is not open";
    if (form->IsEvaluated()) return "";
    int reached = form->Score();
    if (want >= 0) {
        reached = 0;
        for (const auto& [sp, value] : InspirationPanel::CurScoreDic)
            if (static_cast<int>(sp) == want) reached = value;
    }
    if (reached >= target) return "";
    for (ClickCircle* circle : form->LiveCircles()) {
        if (!circle->Tappable()) continue;
        if (want >= 0 && static_cast<int>(circle->curStandPoint) != want) continue;
        const float s = circle->RimScale();
        if (s < 0.45f || s > 0.53f) continue;
        const engine::Vector2 p = engine::RectTransformUtility::ScreenCenter(circle->Rect());
        engine::InputQueue::PushPointerDown(p);
        engine::InputQueue::PushPointerUp(p);
        break;
    }
    return "the score is " + std::to_string(reached);
}

// The plain game paid: closed, the life's experience rose past what it held when play began, and the job's
// reward toast shows.
std::string ExpectInspirationPaid(const Args& args) {
    if (!args.empty()) return "expected no arguments";
    if (Inspiration()) return "the inspiration game is still open";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    if (expAtPlay < 0) return "the game was never seen playing";
    if (player->Exp() <= expAtPlay) return "the experience stayed at " + std::to_string(player->Exp());
    TipPanel* tips = CoreHotFix::UI ? CoreHotFix::UI->Get<TipPanel>() : nullptr;
    if (!tips || !tips->m_NormalTipNormalTip) return "there is no tip form";
    const std::string done = GameText::GS("[PlayerLogic.Bag.e334377c59b2417234defa9242674ad8]");
    engine::GameObject* parent = tips->m_NormalTipNormalTip->gameObject()->parent();
    for (engine::GameObject* child : parent ? parent->Children() : std::vector<engine::GameObject*>{}) {
        auto* tip = child->GetComponent<NormalTip>();
        if (tip && child->activeInHierarchy() && tip->info.rfind(done, 0) == 0) return "";
    }
    return "the job's reward toast does not show";
}

CloudGame_6* Chains() {
    if (!CoreHotFix::UI || !CoreHotFix::UI->OpenParameter<CloudGame_6>()) return nullptr;
    return CoreHotFix::UI->Get<CloudGame_6>();
}

// playing [STANDING] | won | lost | closed: the chain trial runs (its time text the seconds left, with
// STANDING chains at most), or shows its won or lost end with the button that leaves, or is not open.
std::string ExpectChains(const Args& args) {
    int most = CloudGame_6::kPositions;
    if (args.empty() || args.size() > 2 ||
        (args[0] != "playing" && args[0] != "won" && args[0] != "lost" && args[0] != "closed") ||
        (args.size() == 2 && (args[0] != "playing" || !WholeNumber(args[1], most))))
        return "expected playing [STANDING], won, lost or closed";
    CloudGame_6* form = Chains();
    if (args[0] == "closed") return form ? "the chain trial is still open" : "";
    if (!form) return "the chain trial is not open";
    const int standing = static_cast<int>(form->CreatedIds().size());
    if (args[0] == "playing") {
        if (!form->IsPlaying() || CloudGame_6::IsGameOver) return "the trial is not running";
        if (standing > most) return std::to_string(standing) + " chains stand";
        std::ostringstream seconds;
        seconds << form->GameTime();
        if (TextOf(form->m_LeftTimeText) != seconds.str())
            return "the time reads \"" + TextOf(form->m_LeftTimeText) + "\" with " + seconds.str() +
                   " s left";
        return "";
    }
    if (!CloudGame_6::IsGameOver) return "the trial has not ended";
    const bool won = form->m_BkgRoleButton->interactable();
    const bool lost = form->m_RimButton->interactable();
    if (args[0] == "won" && !won) return lost ? "the trial was lost" : "the figure does not lead out";
    if (args[0] == "lost" && !lost) return won ? "the trial was won" : "the play area does not lead out";
    const char* key = args[0] == "won" ? CloudGame_6::kWonKey : CloudGame_6::kLostKey;
    if (TextOf(form->m_GameEndTipText) != GameText::GS(key))
        return "the end reads " + TextOf(form->m_GameEndTipText);
    return "";
}

// Taps the chains as a player does, a tap a call on a point of a standing chain that takes it (the lock
// head first, the chains it covers after); passes once every chain is broken or the trial is over.
std::string TapChains(const Args& args) {
    if (!args.empty()) return "expected no arguments";
    CloudGame_6* form = Chains();
    if (!form) return "the chain trial is not open";
    if (CloudGame_6::IsGameOver || form->CreatedIds().empty()) return "";
    std::vector<CloudGameSuoLian*> order = form->CreatedChains();
    std::stable_sort(order.begin(), order.end(), [](CloudGameSuoLian* a, CloudGameSuoLian* b) {
        return (a->Id() == CloudGame_6::kLockHead) > (b->Id() == CloudGame_6::kLockHead);
    });
    for (CloudGameSuoLian* chain : order) {
        if (chain->IsBroken() || !chain->btnClick || !chain->btnClick->interactable()) continue;
        engine::RectTransform* area = chain->btnClickRect;
        const engine::Camera* cam = engine::RectTransformUtility::CameraFor(area);
        for (float x : {0.0f, 120.0f, -120.0f, 220.0f, -220.0f, 60.0f, -60.0f}) {
            const engine::Vector3 world = area->TransformPoint(engine::Vector3{x, 0, 0});
            const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(cam, world);
            const engine::RaycastResult hit = engine::EventSystem::Raycast(p);
            if (hit.gameObject != area->gameObject() &&
                (!chain->btnSuoTou || hit.gameObject != chain->btnSuoTou->gameObject()))
                continue;
            engine::InputQueue::PushPointerDown(p);
            engine::InputQueue::PushPointerUp(p);
            return std::to_string(form->CreatedIds().size()) + " chains stand";
        }
    }
    return "no chain can be tapped; " + std::to_string(form->CreatedIds().size()) + " stand";
}

CloudGamePanel_10* HeartBalls() {
    if (!CoreHotFix::UI || !CoreHotFix::UI->OpenParameter<CloudGamePanel_10>()) return nullptr;
    return CoreHotFix::UI->Get<CloudGamePanel_10>();
}

// playing [FEWEST] | closed: the heart-ball trial runs (its bar shows the balls not yet tapped; with FEWEST
// at least that many tapped), or is not open.
std::string ExpectHeartBalls(const Args& args) {
    int fewest = 0;
    if (!PlayingOrClosed(args, fewest)) return "expected playing and the fewest taps, or closed";
    CloudGamePanel_10* form = HeartBalls();
    if (args[0] == "closed") return form ? "the heart-ball trial is still open" : "";
    if (!form) return "the heart-ball trial is not open";
    if (form->IsEnding()) return "the trial is ending";
    if (CloudGamePanel_10::winCount < fewest) return std::to_string(CloudGamePanel_10::winCount) + " tapped";
    const float fill = (form->BallNum() - static_cast<float>(CloudGamePanel_10::winCount)) / form->BallNum();
    if (std::abs(form->m_CountFillImage->fillAmount() - std::max(0.0f, fill)) > 0.01f)
        return "the bar shows " + std::to_string(form->m_CountFillImage->fillAmount());
    return "";
}

// Taps a live ball on screen, a tap a call, as a player does; passes when TAPS balls are tapped or the trial
// has closed.
std::string TapHeartBalls(const Args& args) {
    int target = 0;
    if (args.size() != 1 || !WholeNumber(args[0], target)) return "expected the taps to reach";
    CloudGamePanel_10* form = HeartBalls();
    if (!form || CloudGamePanel_10::winCount >= target) return "";
    for (const engine::Ref<CloudGameBall>& ref : CloudGamePanel_10::cloudGameBalls) {
        CloudGameBall* ball = ref.Get();
        if (!ball || !ball->CanClick()) continue;
        const engine::Vector2 p =
            engine::RectTransformUtility::ScreenCenter(engine::RectTransform::Of(ball->gameObject()));
        if (!std::isfinite(p.x) || p.x < 0 || p.y < 0 || p.x > engine::Screen::width() ||
            p.y > engine::Screen::height())
            continue;
        engine::InputQueue::PushPointerDown(p);
        engine::InputQueue::PushPointerUp(p);
        break;
    }
    return std::to_string(CloudGamePanel_10::winCount) + " tapped";
}

CloudGame_4* FallingClouds() {
    if (!CoreHotFix::UI || !CoreHotFix::UI->OpenParameter<CloudGame_4>()) return nullptr;
    return CoreHotFix::UI->Get<CloudGame_4>();
}

// playing catch|sort [FEWEST] | closed: the falling-cloud trial runs in the mode named (its score at least
// FEWEST; in the sorting mode the time text is the seconds left), or is not open.
std::string ExpectFallingClouds(const Args& args) {
    int fewest = 0;
    if (args.empty() || (args[0] == "closed" && args.size() != 1) ||
        (args[0] == "playing" &&
         (args.size() < 2 || args.size() > 3 || (args[1] != "catch" && args[1] != "sort") ||
          (args.size() == 3 && !WholeNumber(args[2], fewest)))) ||
        (args[0] != "playing" && args[0] != "closed"))
        return "expected playing catch|sort [FEWEST], or closed";
    CloudGame_4* form = FallingClouds();
    if (args[0] == "closed") return form ? "the falling-cloud trial is still open" : "";
    if (!form) return "the falling-cloud trial is not open";
    const bool sort = CloudGame_4::CurGameType == ExtraGameType::CloudGame9;
    if (sort != (args[1] == "sort")) return sort ? "it is the sorting mode" : "it is the catching mode";
    if (!form->IsPlaying() || form->IsEnding()) return "the trial is not running";
    if (form->Score() < static_cast<float>(fewest)) return "the score is " + std::to_string(form->Score());
    if (sort && TextOf(form->m_FightTimeText) != std::to_string(static_cast<int>(form->CdLeft())))
        return "the time reads " + TextOf(form->m_FightTimeText);
    return "";
}

// Holds a move button toward the lowest white cloud above the figure and lets go under it, as a player
// does; passes once the score reaches SCORE or the trial has closed.
std::string SteerFigure(const Args& args) {
    int target = 0;
    if (args.size() != 1 || !WholeNumber(args[0], target)) return "expected the score to reach";
    static int held = 0;  // -1 left, 1 right
    CloudGame_4* form = FallingClouds();
    auto release = [&form] {
        if (held == 0 || !form) return;
        engine::Button* button = held < 0 ? form->m_LeftMove : form->m_RightMove;
        engine::InputQueue::PushPointerUp(
            engine::RectTransformUtility::ScreenCenter(engine::RectTransform::Of(button->gameObject())));
        held = 0;
    };
    if (!form || form->Score() >= static_cast<float>(target) || form->IsEnding()) {
        release();
        held = 0;
        return "";
    }
    const float figure = form->m_ChaoRenDi->localPosition().x;
    const float figureY = form->m_ChaoRenDi->transform()->position().y;
    CloudGameCloud* aim = nullptr;
    float lowest = 0;
    for (CloudGameCloud* cloud : form->CloudsOut()) {
        if (!cloud->IsWhite() || cloud->IsDestroy() || !cloud->Picture()) continue;
        const float y = cloud->Picture()->transform()->position().y;
        if (y < figureY) continue;
        if (!aim || y < lowest) {
            aim = cloud;
            lowest = y;
        }
    }
    int want = 0;
    if (aim) {
        const engine::Vector3 local =
            form->m_ChaoRenDi->parent()->InverseTransformPoint(aim->Picture()->transform()->position());
        if (local.x < figure - 30) want = -1;
        if (local.x > figure + 30) want = 1;
    }
    if (want != held) {
        release();
        if (want != 0) {
            engine::Button* button = want < 0 ? form->m_LeftMove : form->m_RightMove;
            engine::InputQueue::PushPointerDown(
                engine::RectTransformUtility::ScreenCenter(engine::RectTransform::Of(button->gameObject())));
            held = want;
        }
    }
    return "the score is " + std::to_string(form->Score());
}

// Taps the sorting button that names the current cloud while it may be sorted, as a player does; passes
// once the score reaches SCORE or the trial has closed.
std::string SortClouds(const Args& args) {
    int target = 0;
    if (args.size() != 1 || !WholeNumber(args[0], target)) return "expected the score to reach";
    CloudGame_4* form = FallingClouds();
    if (!form || form->Score() >= static_cast<float>(target)) return "";
    CloudGameCloud* cloud = CloudGame_4::CurCloud.Get();
    if (cloud && cloud->CanClickDestroy() && !cloud->IsDestroy()) {
        engine::Button* button = cloud->IsWhite() ? form->m_LeftClickTip : form->m_RightClickTip;
        const engine::Vector2 p =
            engine::RectTransformUtility::ScreenCenter(engine::RectTransform::Of(button->gameObject()));
        engine::InputQueue::PushPointerDown(p);
        engine::InputQueue::PushPointerUp(p);
    }
    return "the score is " + std::to_string(form->Score());
}

}  // namespace

void CloudGameScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("set-cloud-trial", SetCloudTrial);
    engine::ScriptRunner::AddCommand("expect-cloud-trial", ExpectCloudTrial);
    engine::ScriptRunner::AddCommand("expect-light-balls", ExpectLightBalls);
    engine::ScriptRunner::AddCommand("tap-light-balls", TapLightBalls);
    engine::ScriptRunner::AddCommand("expect-inspiration", ExpectInspiration);
    engine::ScriptRunner::AddCommand("tap-inspiration", TapInspiration);
    engine::ScriptRunner::AddCommand("expect-inspiration-paid", ExpectInspirationPaid);
    engine::ScriptRunner::AddCommand("expect-chains", ExpectChains);
    engine::ScriptRunner::AddCommand("tap-chains", TapChains);
    engine::ScriptRunner::AddCommand("expect-heart-balls", ExpectHeartBalls);
    engine::ScriptRunner::AddCommand("tap-heart-balls", TapHeartBalls);
    engine::ScriptRunner::AddCommand("expect-falling-clouds", ExpectFallingClouds);
    engine::ScriptRunner::AddCommand("steer-figure", SteerFigure);
    engine::ScriptRunner::AddCommand("sort-clouds", SortClouds);
}

}  // namespace Halvoran
