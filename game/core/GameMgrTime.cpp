// The game manager's game time, back stack, festival windows and per-frame step.
#include <any>
#include <cstddef>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/core/time/NetworkTime.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/BackKey.h"
#include "game/archery/ArcheryPanel.h"
#include "game/common/ConfirmPara.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/core/GameMgrHooks.h"
#include "game/core/ProfileMgr.h"
#include "game/events/RandEventMgr.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;

// An empty para is sent when the message needs no payload.
void SendUI(const std::string& key, const std::any& para = {}) {
    Post(key, para);
}

// A new date against the stamp; a stamp in the future (clock set back) is never a new day.
bool IsNewDay(const engine::DateTime& stamp, const engine::DateTime& now) {
    // The date test keeps a later hour of the same day from counting; the interval gives the
    // direction, which a plain inequality of dates cannot.
    return stamp.Date() != now.Date() && GameMgr::GetDateIntervalValue(stamp, now) > 0;
}

}  // namespace

engine::DateTime GameMgr::NetworkNow() {
    if (GameMgrHooks::networkNow) return GameMgrHooks::networkNow();
    return NetworkTime::GetInstance()->GetCurrentTime();
}

void GameMgr::ChangeTimePauseState(bool isPause) {
    timeState = isPause ? TimeState::Pause : TimeState::Normal;
    RandEventMgr::Instance()->SetDontTriggerEvent(isPause);
    canGetPracticeInc = !isPause;
}

void GameMgr::InitTime() {
    timeState = TimeState::Normal;
    curSpeedUp = 1;
    canGetPracticeInc = true;
}

// The floor is tested first and returned undoubled, so a speed of 0 gives 0.01 even during a timed
// speed-up. Above the floor the speed doubles while the player has speed-up time left: 3 gives 6,
// and 3 again once the time is used up.
float GameMgr::CurSpeedUp() const {
    if (curSpeedUp <= 0.01f) return 0.01f;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    return player && player->SpeedUpLeftTime() > 0 ? curSpeedUp * 2 : curSpeedUp;
}

// Opens a back level that blocks leaving the game. Both stacks grow by one here and shrink by one
// in the wrapper, which closes the level after running its action. After A and then B, the return
// action runs B, pops both stacks and leaves A in its place.
void GameMgr::SetExitGameAction(Action action) {
    canExitGameStack.push_back(false);
    preExitActionStack.push_back(action);
    returnAction = [this, action] {
        if (action) action();
        if (!canExitGameStack.empty()) canExitGameStack.pop_back();
        if (!preExitActionStack.empty()) {
            preExitActionStack.pop_back();
            // The level below runs bare from now on: its own wrapper is gone.
            returnAction = preExitActionStack.empty() ? Action{} : preExitActionStack.back();
        } else {
            returnAction = {};
        }
    };
}

// isManualPop drops the top level; isReset then replaces whatever is left with a single level that
// allows leaving. The return action is not touched, so BackKey() sets it itself after popping.
void GameMgr::ResetPreCanExitGameState(bool isManualPop, bool isReset) {
    if (isManualPop) {
        if (!canExitGameStack.empty()) canExitGameStack.pop_back();
        if (!preExitActionStack.empty()) preExitActionStack.pop_back();
    }
    if (isReset) {
        canExitGameStack.assign(1, true);
        preExitActionStack.assign(1, Action{});
    }
}

// Only true opens a level; false changes the flag alone, since a blocking level comes with its
// action through SetExitGameAction().
void GameMgr::SetCanExitGame(bool canExit) {
    canExitGame = canExit;
    if (!canExit) return;
    canExitGameStack.push_back(true);
    preExitActionStack.push_back(Action{});
}

bool GameMgr::CanExitGame() const {
    return canExitGameStack.empty() || canExitGameStack.back();
}

void GameMgr::SetCanExitGameStack(std::vector<bool> stack) {
    canExitGameStack = std::move(stack);
    engine::Log::Debug("canExitGameStack.count is : " + std::to_string(canExitGameStack.size()));
}

void GameMgr::SetPreCanExitGame(bool v) {
    preCanExitGame = v;
    engine::Log::Debug(std::string("set canExitGame : ") + (v ? "True" : "False"));
}

// The entry matters as well as its value: Update() and RefreshFestivalTime() take an empty table
// to mean that it has not been built.
void GameMgr::InitIsInFestivalTimeDic() {
    isInFestivalTimeDic.clear();
    isInFestivalTimeDic[FestivalType::FesDragonBoat] = false;
}

void GameMgr::RefreshFestivalTime() {
    if (isInFestivalTimeDic.empty()) return;
    const engine::DateTime now = NetworkNow();
    isInFestivalTimeDic[FestivalType::FesDragonBoat] =
        GetDateIntervalValue(FesDBBeginTime, now) > 0 && GetDateIntervalValue(now, FesDBEndTime) > 0;
}

void GameMgr::Update() {
    // The festival table is built with the manager's first frame, since the festival missions read it.
    if (isInFestivalTimeDic.empty()) {
        InitIsInFestivalTimeDic();
        // Refreshed at once, because the new entry starts as false and FrameStep() would correct
        // it only when the date changes.
        RefreshFestivalTime();
    }
    FrameStep();
}

void GameMgr::FrameStep() {
    if (!Inited || IsLoaded) return;
    // The first step seeds preTime with the present, so starting the game does not pass for a
    // change of date.
    if (!timeStarted) {
        preTime = NetworkNow();
        timeStarted = true;
    }
    curTime = NetworkNow();
    // Any change of date counts here, backwards too, while DayReset() ignores a clock set back.
    if (preTime.Date() != curTime.Date()) {
        preTime = curTime;
        RefreshFestivalTime();
        SendUI("MainWndRefreshFesDBEnter");
    }
    DayReset();

    if (engine::Input::touchCount() > 0) {
        const engine::Vector3 pointer = engine::Input::mousePosition();
        LimitTouch(4,
                   [&](const engine::Touch&) { SendUI("PlayerStatusWndPracticeClick", std::any(pointer)); });
        // Only a running game shoots: a tap on the main screen must not fire into the closed form.
        if (ArcheryPanel::ShootsOnTouch()) SendUI("ArcheryPanelShootAni");
    }
    BackKey();
}

// Works with the curTime that FrameStep() has just read. Each reset has its own stamp, set before
// the save, so the player is saved with it and the next frame finds the same date and does
// nothing.
void GameMgr::DayReset() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    if (IsNewDay(player->LastRefreshWinCountTime(), curTime)) {
        player->SetLastRefreshWinCountTime(curTime);
        for (Config::BFLevelType level :
             {Config::BFLevelType::Primary, Config::BFLevelType::Middle, Config::BFLevelType::High})
            player->DaySuccessiveCountDic()[level] = 0;
        player->SetHasGetFreeCardPackDaily(false);
        player->SetLeftDailyCanGetFreeCardCountByAd(3);
        player->LeftLimitBuyCountDic()[Config::CardPackType::ChaoQunJueLun] = 3;
        ProfileMgr::Instance()->Save();
    }
    if (IsNewDay(player->LastWatchExpAdTime(), curTime)) {
        player->SetLastWatchExpAdTime(curTime);
        player->SetLeftWatchExpAdCountCurDay(10);
        ProfileMgr::Instance()->Save();
    }
}

void GameMgr::BackKey() {
    if (!engine::Input::backKeyDown()) return;
    // The result is dropped here; only the answer asked after an entry has run decides whether the
    // press goes further down.
    TakeStaleBackKeyEntry();
    while (!CanExitGame()) {
        // Copied: running it replaces the return action.
        Action run = returnAction;
        if (!run) return;
        // Tells the two kinds of entry apart afterwards: a wrapped one takes the stack from 2 to 1
        // by itself, a bare one leaves it at 2 and is popped below.
        const std::size_t depth = preExitActionStack.size();
        run();
        if (!TakeStaleBackKeyEntry()) return;
        // The entry's form closed since it opened: the press goes on to the level below. A bare entry
        // does not pop itself.
        if (preExitActionStack.size() == depth) {
            ResetPreCanExitGameState(true, false);
            returnAction = preExitActionStack.empty() ? Action{} : preExitActionStack.back();
        }
    }
    // Reached when the top level allows leaving or no level is open.
    ConfirmPara para;
    para.SetConfirmInfo(GameText::GS("[GameMgr.Debug.40e0970965e494aeeac850b83ccf37f7]"))
        .SetConfirmBtnInfo(GameText::GS("[GameMgr.Debug.e83a256e4f5bb4ff8b3d804b5473217a]"))
        .SetCancelBtnInfo(GameText::GS("[GameMgr.Debug.625fb26b4b3340f7872b411f401e754c]"))
        .SetConfirmAction([] { engine::Application::Quit(); });
    ConfirmPanel::Ask(para);
}

}  // namespace Halvoran
