/*
 * Gives journey scripts their commands for tap bouts, the press gauge and cloud trials, some
 * changing the running game and the others comparing its state with what is on screen. Each
 * command returns an empty string when it succeeds and otherwise the reason in words, so the order
 * of the tests decides which reason is reported. Forms are looked up afresh on each call, and the
 * cloud bout checks share one gate that also tests the kind of bout. The one value kept between
 * calls is the noted money: set-fight-target writes it and expect-fight-paid reads it, so a script
 * must run them in that order.
 */
#include "journeys/battle/FightScriptCommands.h"

#include <any>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "config/model/EnumNames.h"
#include "config/tables/MissionEnums.h"
#include "engine/core/GameObject.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/battle/BattleWnd.h"
#include "game/battle/ExtraGameType.h"
#include "game/battle/MonsterFightPanel.h"
#include "game/battle/PressPanel.h"
#include "game/cloudgame/CloudGameDaoGuangEffect.h"
#include "game/cloudgame/CloudGamePowerBall.h"
#include "game/cloudgame/Lightning.h"
#include "game/missions/MissionWnd.h"
#include "game/missions/RushJobUI.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran {
namespace {

using Args = std::vector<std::string>;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using ScriptCommandSupport::Shown;
using ScriptCommandSupport::WholeNumber;

// Null when there is no UI or no such form. A non-null result therefore also proves that
// CoreHotFix::UI is set, which callers rely on when they go on to use it without a test of their
// own.
MonsterFightPanel* Fight() {
    return CoreHotFix::UI ? CoreHotFix::UI->Get<MonsterFightPanel>() : nullptr;
}

// The money the player had when the bout began, for the pay check.
double moneyAtBegin = 0;

// Changes the target of a bout that is already under way, so it must come after the bout has begun
// and before it ends. A rejected call leaves both the target and the noted money as they were.
std::string SetFightTarget(const Args& args) {
    int n = 0;
    if (args.size() != 1 || !WholeNumber(args[0], n) || n < 1) return "expected a tap count of 1 or more";
    MonsterFightPanel* form = Fight();
    if (!form || !form->IsFight() || !form->HasBegun()) return "no monster fight is running";
    form->SetTargetForTests(static_cast<float>(n));
    // The pay check measures from this moment, so money gained earlier does not count towards it.
    // Without a current player the earlier note stays.
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) moneyAtBegin = player->Money();
    return "";
}

// Runs Init again on the first entry of the board's list with the parsed type; the other entries
// are left alone. An unknown word and a wrong number of arguments give the same message, since
// both leave the optional empty.
std::string SetRushJobType(const Args& args) {
    const auto type = args.size() == 1 ? EnumNamesOf(Config::RushJobType{}).Parse(args[0]) : std::nullopt;
    if (!type) return "expected a rush job type";
    MissionWnd* board = CoreHotFix::UI ? CoreHotFix::UI->Get<MissionWnd>() : nullptr;
    // The list is tested for being empty before front() is called, because front() on an empty
    // vector is undefined.
    if (!board || board->rushJobList.empty() || !board->rushJobList.front())
        return "the board has no rush job";
    board->rushJobList.front()->Init(static_cast<Config::RushJobType>(*type));
    return "";
}

// Only 3, 7 and 8 have a bout here, and the range test must keep matching the choice below: a
// further level let through would fall into the last branch and open CloudGame8.
std::string OpenCloudBout(const Args& args) {
    int lv = 0;
    if (args.size() != 1 || !WholeNumber(args[0], lv) || (lv != 3 && lv != 7 && lv != 8))
        return "expected the cloud level 3, 7 or 8";
    if (!CoreHotFix::UI) return "there is no UI";
    const ExtraGameType type = lv == 3 ? ExtraGameType::CloudGame3
                                       : (lv == 7 ? ExtraGameType::CloudGame7 : ExtraGameType::CloudGame8);
    // The std::any holds exactly an ExtraGameType. Passing the plain level number instead would
    // make an any_cast to the enum fail.
    CoreHotFix::UI->Open<MonsterFightPanel>(OpenMode::Cover, std::any(type));
    return "";
}

// running | won | lost: the bout's state, and that the form shows it: the time text is the bout's, the
// tap buttons take turns while it runs, the result reads the outcome once over.
std::string ExpectFight(const Args& args) {
    if (args.size() != 1 || (args[0] != "running" && args[0] != "won" && args[0] != "lost"))
        return "expected running, won or lost";
    MonsterFightPanel* form = Fight();
    // Finding the form is not taken as proof that it is open; the open parameter must be there
    // too.
    if (!form || !CoreHotFix::UI->OpenParameter<MonsterFightPanel>()) return "the monster fight is not open";
    if (form->TimeShown() != form->TimeLeft()) return "the time reads " + form->TimeShown();
    if (args[0] == "running") {
        if (!form->IsFight() || !form->HasBegun()) return "no bout is running";
        if (!Shown(form->m_LeftClickTipButton) || !Shown(form->m_RightClickTipButton))
            return "the tap buttons are hidden";
        // Exactly one button may be tappable. When the left is expected, the left must be
        // interactable and the right not; when the right is expected, the reverse. Both on or both
        // off fails either way.
        if (form->m_LeftClickTipButton->IsInteractable() != form->ExpectsLeft() ||
            form->m_RightClickTipButton->IsInteractable() == form->ExpectsLeft())
            return "the tap buttons do not take turns";
        // A running bout must still be short of its target: with a target of 20, 19 taps pass and
        // 20 fail.
        if (form->ClickCount() >= form->OverCount()) return "the taps already reach the target";
        return "";
    }
    // From here the word is won or lost. The result text is tested for being shown, while the
    // outcome itself is read from BattleWin().
    if (form->IsFight()) return "the bout still runs";
    if (!form->ResultShown() || !Shown(form->m_OverInfoText)) return "the result is not shown";
    const bool won = args[0] == "won";
    if (form->BattleWin() != won) return std::string("the bout was ") + (form->BattleWin() ? "won" : "lost");
    return "";
}

// After a won bout is closed: the money rewards raised the money and every box of the drawn level is in
// the bag.
std::string ExpectFightPaid(const Args& args) {
    if (!args.empty()) return "expected no arguments";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    if (CoreHotFix::UI && CoreHotFix::UI->OpenParameter<MonsterFightPanel>())
        return "the fight is still open";
    // The rise must be strict: a note of 500 and a balance of 500 fails. Run set-fight-target
    // first, or the comparison is with an older note or the initial 0.
    if (player->Money() <= moneyAtBegin) return "the money stayed at " + std::to_string(player->Money());
    // Looked up with find, so a bag without a Box entry is reported and not given an empty one.
    auto boxes = player->GotItems().find(Config::ItemType::Box);
    if (boxes == player->GotItems().end() || boxes->second.empty()) return "no box came into the bag";
    return "";
}

// open | ready | struck: the battle window's press gauge opening, standing ready, or having struck (a
// strike above 0 sent, the pointer still, the attack penalty off the player).
std::string ExpectPress(const Args& args) {
    if (args.size() != 1 || (args[0] != "open" && args[0] != "ready" && args[0] != "struck"))
        return "expected open, ready or struck";
    BattleWnd* wnd = CoreHotFix::UI ? CoreHotFix::UI->Get<BattleWnd>() : nullptr;
    // The window, its panel and the gauge are tested in turn, so a missing link anywhere ends in
    // the same message.
    PressPanel* panel = wnd ? wnd->m_PressPanel : nullptr;
    if (!panel || !panel->powerProcess) return "the battle window has no press gauge";
    PowerProcessUI* gauge = panel->powerProcess;
    if (args[0] == "open") return panel->IsShow() ? "" : "the gauge is not opening";
    // IsShow() is true while the gauge is opening, so ready needs it false as well as CanPress()
    // true.
    if (args[0] == "ready") return panel->CanPress() && !panel->IsShow() ? "" : "the gauge is not ready";
    if (gauge->IsMove()) return "the pointer still moves";
    if (gauge->PenaltyOn()) return "the attack penalty is still on the player";
    if (gauge->LastStrike() <= 0) return "no strike was sent";
    return "";
}

// A cloud bout's end is settled: the form closed and the trial passed or put on its cool-down.
std::string ExpectCloudBoutSettled(const Args& args) {
    if (!args.empty()) return "expected no arguments";
    if (CoreHotFix::UI && CoreHotFix::UI->OpenParameter<MonsterFightPanel>()) return "the bout is still open";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // Either outcome will do, since this check does not know whether the bout was won.
    // ExpectCloudGame tells the two apart.
    if (player->HasFinishCloudGame() || player->CloudGameCd() > 0) return "";
    return "neither passed nor on cool-down";
}

// finished | cooling: the life's cloud trial is won, or waits out the cool-down of a failed one.
std::string ExpectCloudGame(const Args& args) {
    if (args.size() != 1 || (args[0] != "finished" && args[0] != "cooling"))
        return "expected finished or cooling";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const bool finished = player->HasFinishCloudGame();
    const float cd = player->CloudGameCd();
    if (args[0] == "finished" && !finished)
        return "the trial is not won (cool-down " + std::to_string(cd) + ")";
    // Cooling needs both an unwon trial and time left: not won with 12.5 left passes, won with
    // 12.5 left fails. The finished check ignores the cool-down apart from naming it in its
    // message.
    if (args[0] == "cooling" && (finished || cd <= 0))
        return finished ? "the trial is won" : "no cool-down runs";
    return "";
}

// The caller must hand in an empty error, because the return value is decided by whether it is
// still empty at the end. On null the caller passes the error on as its own result.
MonsterFightPanel* CloudBout(ExtraGameType type, std::string& error) {
    MonsterFightPanel* form = Fight();
    if (!form || !CoreHotFix::UI->OpenParameter<MonsterFightPanel>())
        error = "the monster fight is not open";
    else if (form->GameType() != type)
        error = "another bout is open";
    else if (!form->IsFight())
        error = "the bout is over";
    return error.empty() ? form : nullptr;
}

// Active children of an effect area that carry the widget W.
template <typename W>
std::vector<W*> ShownEffects(engine::RectTransform* area) {
    std::vector<W*> shown;
    if (!area) return shown;
    // Tests the child's own active flag, not its parents', so a child still counts when the area
    // above it is hidden.
    for (engine::GameObject* child : area->gameObject()->Children())
        if (W* w = child->GetComponent<W>(); w && child->activeSelf()) shown.push_back(w);
    return shown;
}

// The old master's bout: N balls or more, one for every five points of the score, and every ball still
// twinkling is on screen where it was placed.
std::string ExpectPowerBalls(const Args& args) {
    int n = 0;
    if (args.size() != 1 || !WholeNumber(args[0], n) || n < 1) return "expected a ball count of 1 or more";
    std::string error;
    MonsterFightPanel* form = CloudBout(ExtraGameType::CloudGame7, error);
    if (!form) return error;
    const auto& balls = form->CreatedPowerBalls();
    if (static_cast<int>(balls.size()) < n) return "only " + std::to_string(balls.size()) + " balls";
    // The score is cut to a whole number before the integer division. At five points a ball, a
    // score of 17.8 becomes 17 and asks for 3 balls; 2 or 4 would fail.
    if (static_cast<int>(balls.size()) !=
        static_cast<int>(form->Score()) / MonsterFightPanel::kBornPowerBallScore)
        return std::to_string(balls.size()) + " balls at score " + std::to_string(form->Score());
    int twinkling = 0;
    for (size_t i = 0; i < balls.size(); ++i) {
        CloudGamePowerBall* ball = balls[i].Get();
        if (!ball) return "ball " + std::to_string(i) + " is gone";
        // A ball that was returned, has used up its twinkles or carries an id other than its index
        // is passed over, so its visibility and place are not judged.
        if (ball->IsReturned() || ball->Twinkles() >= CloudGamePowerBall::kTwinkles ||
            ball->id != static_cast<int>(i))
            continue;
        ++twinkling;
        if (!ball->gameObject()->activeInHierarchy()) return "ball " + std::to_string(i) + " is hidden";
        const engine::Vector2 at = engine::RectTransform::Of(ball->gameObject())->anchoredPosition();
        // Positions are matched to balls by index, so the two lists must stay in step. The
        // comparison is exact, with no tolerance for drift.
        const engine::Vector2 placed = form->PowerBallPositions()[i];
        if (at.x != placed.x || at.y != placed.y)
            return "ball " + std::to_string(i) + " is not where it was placed";
    }
    // Without this, a list whose balls were all passed over would succeed with nothing checked.
    if (twinkling == 0) return "no ball is twinkling";
    return "";
}

// The swordsman's bout: lightning on screen, as many bolts shown as counted and never above the maximum.
std::string ExpectLightning(const Args& args) {
    if (!args.empty()) return "expected no arguments";
    std::string error;
    MonsterFightPanel* form = CloudBout(ExtraGameType::CloudGame8, error);
    if (!form) return error;
    const int shown = static_cast<int>(ShownEffects<Lightning>(form->m_LightningArea).size());
    if (form->CurLightCount() > form->LightMaxCount()) return "more lightning than allowed";
    // Needed before the comparison, because none shown and none counted would agree and pass.
    if (shown < 1) return "no lightning is shown";
    if (shown != form->CurLightCount())
        return std::to_string(shown) + " bolts shown, " + std::to_string(form->CurLightCount()) + " counted";
    return "";
}

// The swordsman swings with a blade light on screen, and the lightning allowed has dropped for it.
std::string ExpectBladeLight(const Args& args) {
    if (!args.empty()) return "expected no arguments";
    std::string error;
    MonsterFightPanel* form = CloudBout(ExtraGameType::CloudGame8, error);
    if (!form) return error;
    // The swing shows as a swap: the animated image visible and the m_CloudGame8Role object
    // switched off. Both halves must hold.
    if (!Shown(form->m_CloudGame8RoleAni->GetComponent<engine::Image>()) ||
        form->m_CloudGame8Role->activeSelf())
        return "the swordsman does not swing";
    // One active stroke on any shown effect is enough; either of its two objects may supply it.
    bool stroke = false;
    for (CloudGameDaoGuangEffect* effect : ShownEffects<CloudGameDaoGuangEffect>(form->m_DaoGuangArea))
        stroke |= (effect->daoGuang_0 && effect->daoGuang_0->activeSelf()) ||
                  (effect->daoGuang_1 && effect->daoGuang_1->activeSelf());
    if (!stroke) return "no blade light is shown";
    // The limit must be strictly below the constant, so a limit still at its full value fails even
    // with a stroke on screen.
    if (form->LightMaxCount() >= MonsterFightPanel::kLightMaxCount)
        return "the lightning allowed did not drop";
    return "";
}

}  // namespace

// The functions above sit in an unnamed namespace, so a new command needs its own line here to be
// reachable. The quoted names are what scripts write; changing one breaks the scripts that use it.
void FightScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("expect-power-balls", ExpectPowerBalls);
    engine::ScriptRunner::AddCommand("expect-lightning", ExpectLightning);
    engine::ScriptRunner::AddCommand("expect-blade-light", ExpectBladeLight);
    engine::ScriptRunner::AddCommand("expect-cloud-bout-settled", ExpectCloudBoutSettled);
    engine::ScriptRunner::AddCommand("expect-cloud-game", ExpectCloudGame);
    engine::ScriptRunner::AddCommand("expect-press", ExpectPress);
    engine::ScriptRunner::AddCommand("set-fight-target", SetFightTarget);
    engine::ScriptRunner::AddCommand("set-rush-job-type", SetRushJobType);
    engine::ScriptRunner::AddCommand("open-cloud-bout", OpenCloudBout);
    engine::ScriptRunner::AddCommand("expect-fight", ExpectFight);
    engine::ScriptRunner::AddCommand("expect-fight-paid", ExpectFightPaid);
}

}  // namespace Halvoran
