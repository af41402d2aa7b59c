// The offline reward: game years for the real time the game was closed, granted in one yearly update.
#include <algorithm>
#include <any>
#include <cmath>
#include <string>

#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/common/GameText.h"
#include "game/core/GameMgr.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

// One game year for every two real seconds, as on the year clock; 12 hours of real time at most.
constexpr double kYearsPerSecond = 0.5;
constexpr float kMaxOfflineYears = 21600;

// A whole number, halves away from zero.
std::string Whole(double v) {
    return std::to_string(static_cast<long long>(std::round(v)));
}

}  // namespace

float PlayerLogic::GetOfflineTime(float rate) const {
    const double seconds = std::fabs(GameMgr::NetworkNow().SecondsSince(leftTime));
    const float years = std::min(static_cast<float>(std::ceil(seconds * kYearsPerSecond)), kMaxOfflineYears);
    return years * rate;
}

void PlayerLogic::GetOfflineReward(float rate) {
    const float t = canGetOfflineTime * rate;
    RefreshAttrByYear(t, true);
    RefreshPlayerTime(t * 2, true);
    GameMgr* mgr = GameMgr::Instance();
    mgr->SetGotOfflineOver(true);
    mgr->SetLoadMissionHelpDate(GameMgr::NetworkNow());
    namespace HotFix = Corvane::Framework::Runtime::HotFix;
    if (HotFix::CoreHotFix::UI)
        HotFix::CoreHotFix::UI->SendUIMessage("MissionWndDealMissionPassed", std::any());
}

std::string PlayerLogic::GetOfflineInfo(float year) const {
    const double speed = GetCurLifeIncSpeed();
    const double d = speed * year;
    const double n = LifeTime() + d;
    double shownLife = std::min(n, LifeTimeLimit());
    if (shownLife < 1) shownLife = 0;
    double change = d;
    double y = year;
    if (n < 1) {
        change = LifeTime();
        // A life that does not move lasts no further years.
        y = speed == 0 ? 0 : std::fabs(LifeTime() / speed);
    } else if (n > LifeTimeLimit()) {
        change = LifeTimeLimit() - LifeTime();
    }
    const float years = static_cast<float>(y);
    std::string text = GameText::GS("[PlayerLogic.122e92e70fdb2eb3a544f8f30e5871d3]");
    text += GameMgr::GetValueChineseString(std::ceil(GetTotalExp(years)), true, 2) + "</b>\n";
    text += GameText::GS("[PlayerLogic.56d76b650db93c21f6d44508dc1c9ff4]");
    text += GameMgr::GetValueChineseString(GetCurMoneyIncSpeed() * y, true, 2) + "</b>\n";
    text += GameText::GS("[PlayerLogic.a82e0820ca5271476f9c67181443023b]") + Whole(change);
    text += GameText::GS("[PlayerLogic.465260fe80b0c3338d06194bb7a94446]") + "</b>\n";
    text += GameText::GS("[PlayerLogic.4f8b48610053854e94ad5dff8bfb3fef]") + Whole(shownLife);
    text += GameText::GS("[PlayerLogic.c2852498b4e50e83ecd021f92d0a51c5]");
    return text;
}

}  // namespace Halvoran
