// The player's side of learning arts: the checks and prices of a study, its cool-down and compensation,
// and the record of what the learnt arts add.
#include <algorithm>
#include <any>
#include <cmath>
#include <string>

#include "config/tables/EntryType.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/core/GameMgr.h"
#include "game/cultivation/EntryLogic.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;

constexpr const char* kCoolingKey = "[PlayerLogic.Learn.36803ffab5bfc35d76ff7aae67154a30]";
constexpr const char* kNoRoomKey = "[PlayerLogic.Learn.8823fba7d0a07ec8ee404bc6b75d04b1]";
constexpr const char* kNoLifeKey = "[PlayerLogic.Learn.8519e02206343e29ab445e0c03c8cc20]";
constexpr const char* kNoExpKey = "[PlayerLogic.Learn.eff5f2472965098ba7300e2c45ee22bf]";
constexpr const char* kExpWordKey = "[PlayerLogic.Learn.cb493f3d162e4fac52e57e550cc0fe49]";
constexpr const char* kYearsWordKey = "[PlayerLogic.Learn.c982850b810a6b9ecbe57b441c4777f8]";

// The price may leave half a year of life at least.
constexpr double kLifeMargin = 0.5;
// Used by RefreshLearnXinfaCost: each refresh multiplies the experience price by this, up to the
// share of the experience limit given below.
constexpr double kExpPriceGrowth = 5;
constexpr double kExpPriceCapShare = 0.5;
// In single precision, as the price has always been reckoned: a limit of 100 gives 11.
constexpr float kLifePriceShare = 0.1f;

// Shows the text of the key as a tip; stays silent when no tip is wanted or no UI exists.
void Refuse(bool needTip, const char* key) {
    if (!needTip || !HotFix::CoreHotFix::UI) return;
    TipPara para;
    para.SetInfo(GameText::GS(key)).SetNeedNote(false);
    HotFix::CoreHotFix::UI->SendUIMessage("TipPanelShowTip", std::any(std::move(para)));
}

}  // namespace

bool PlayerLogic::JudgeCanLearnXinfa(bool needTip) {
    const char* refusal = nullptr;
    if (isLearnCD)
        refusal = kCoolingKey;
    else if (!JudgeCanLearnMore())
        refusal = kNoRoomKey;
    else if (LifeTime() < GetLearnXinfaCostLife() + kLifeMargin)
        refusal = kNoLifeKey;
    else if (Exp() < learnCost)
        refusal = kNoExpKey;
    if (!refusal) return true;
    Refuse(needTip, refusal);
    return false;
}

// With 4 allowed, 3 held arts leave room and 4 do not; an allowance of 0 refuses even the first.
bool PlayerLogic::JudgeCanLearnMore() {
    const int32_t allowed = GetCanLearnXinfaCount();
    const auto held = static_cast<int32_t>(LearntXinfas().size());
    return held > 0 ? held < allowed : allowed > 0;
}

// The single source of the life price: both the check and the displayed text use this rounded-down
// value, so they agree.
double PlayerLogic::GetLearnXinfaCostLife() const {
    return std::floor(learnCostLife);
}

std::string PlayerLogic::GetLearnCostExp() const {
    return GameMgr::GetValueChineseString(learnCost, true, 2) + GameText::GS(kExpWordKey);
}

std::string PlayerLogic::GetLearnCostLife() const {
    return GameMgr::GetValueChineseString(GetLearnXinfaCostLife(), true, 2) + GameText::GS(kYearsWordKey);
}

// Raises the price for the next study. With a price of 100 and an experience limit of 2000 it
// becomes 500, then 1000, since 2500 is above the cap of half the limit.
void PlayerLogic::RefreshLearnXinfaCost() {
    // The floor of 1 keeps the cap at 0.5 or more even for a zero or negative limit.
    const double limit = std::max(1.0, ExpLimit());
    learnCost = std::min(learnCost * kExpPriceGrowth, limit * kExpPriceCapShare);
    // The float 0.1 is slightly above a tenth, so a limit of 100 gives a little over 10 and rounds
    // up to 11. A double constant would change such prices.
    learnCostLife = std::ceil(LifeTimeLimit() * static_cast<double>(kLifePriceShare));
}

// Sets the flag that makes JudgeCanLearnXinfa refuse. The compensation counter is refilled to its
// limit when compensation triggers and otherwise drops by one; the trigger is asked before the
// counter is written.
void PlayerLogic::StartLearnCooldown() {
    learnCD = learnCdLimit;
    isLearnCD = true;
    compensationCount = IsTrigerCompensation() ? compensationLimit : compensationCount - 1;
}

// Passes the entries of every learnt art to UpdateAttrsXinfaEntry, each group under its own entry
// type; the stand-point entry goes under None.
void PlayerLogic::UpdateLearnXinfaEntried() {
    for (const auto& art : LearntXinfas()) {
        if (!art) continue;
        // Comes before the entries are read, so they are taken from the loaded art.
        art->Load();
        for (const auto& entry : art->ViceEntryLogics())
            if (entry) art->UpdateAttrsXinfaEntry(*entry, Config::EntryType::Vice, 1);
        if (art->BaseEntryLogic())
            art->UpdateAttrsXinfaEntry(*art->BaseEntryLogic(), Config::EntryType::Main, 1);
        for (const auto& entry : art->ExtraEntryLogics())
            if (entry) art->UpdateAttrsXinfaEntry(*entry, Config::EntryType::Extra, 1);
        if (art->StandPointEntry())
            art->UpdateAttrsXinfaEntry(*art->StandPointEntry(), Config::EntryType::None, 1);
    }
}

}  // namespace Halvoran
