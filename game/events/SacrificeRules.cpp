/*
 * Checks, charges and pays out an offering for the current player, with no state of its own
 * between calls. Judge is a separate question that Sacrifice does not repeat, so a caller asks it
 * first. Sacrifice then takes the cost, draws and grants through GetSacrificeReward, and starts
 * the cool-down. GetSacrificeReward can also be run alone, and then neither cost nor cool-down
 * applies.
 */
#include "game/events/SacrificeRules.h"

#include <any>
#include <cmath>
#include <exception>
#include <memory>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/SacrificeData.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/events/SacrificeLogic.h"
#include "game/events/SacrificeParas.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran::SacrificeRules {
namespace {

using Config::ConsumableType;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;

constexpr const char* kSeparatorKey = "[SacrificeWnd.8a45b95af059241466e722b25a5c992a]";
constexpr const char* kNoMoneyKey = "[SacrificeWnd.a311b124b441439090a82da4915dbcbf]";
constexpr const char* kNoLifeKey = "[SacrificeWnd.52217c9d1be897befdcd9d1a0ad62aea]";
constexpr double kOfferedShare = 0.7;

void ShowTip(const TipPara& tip) {
    Post("TipPanelShowTip", std::any(tip));
}

// A draw that throws is logged and becomes null, so the caller can skip it and go on with the next
// one.
std::shared_ptr<Config::SacrificeData> DrawRow(const SacrificePara& para) {
    try {
        return ConfigDataMgr::GetRandSacrificeDataByType(para.sacrificeType, para.isSect, para.goodRate,
                                                         para.isGood);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("SacrificeWnd: no offering outcome could be drawn: ") + e.what());
        return nullptr;
    }
}

}  // namespace

bool Judge(ConsumableType type) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return false;
    // Other kinds pass unchecked, in step with TakeCost, which takes nothing for them.
    if (type != ConsumableType::Money && type != ConsumableType::Life) return true;
    if (player->JudgeConsumablesNeed(type, kLeastOffering)) return true;
    ShowTip(TipPara()
                .SetInfo(GameText::GS(type == ConsumableType::Money ? kNoMoneyKey : kNoLifeKey))
                .SetNeedNote(false));
    return false;
}

// Money 1005 gives 703.5, rounded down to 703, and leaves 302. Lifetime starts from the same 703,
// but a reduction of 10 percent makes it 632.7, rounded up to 633, and leaves 372.
void TakeCost(PlayerLogic& player, ConsumableType type) {
    if (type == ConsumableType::Money) {
        player.SetMoney(player.Money() - std::floor(player.Money() * kOfferedShare));
    } else if (type == ConsumableType::Life) {
        double cost = std::floor(player.LifeTime() * kOfferedShare);
        const float reduce = player.ReduceSacrificeCost();
        if (reduce > 0) cost = std::ceil(cost * (1.0f - reduce / 100.0f));
        player.SetLifeTime(player.LifeTime() - cost);
    }
}

std::string GetSacrificeReward(const SacrificePara& para) {
    const std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!player) return "";
    // One lucky time goes per call, not per outcome, so a double draw still uses just one.
    player->SetGoodRateTimes(player->GoodRateTimes() - 1);
    int count = 1;
    const float extra = player->ExtraSacrificeRate();
    // The extra rate is a percentage: at 30, a roll of 29.5 draws two outcomes and a roll of 30
    // draws one.
    if (extra > 0 && engine::Random::Range(0.0f, 100.0f) < extra) count = 2;
    std::string text;
    for (int i = 0; i < count; ++i) {
        auto row = DrawRow(para);
        if (!row) continue;
        SacrificeLogic logic;
        logic.Init(*row);
        // The separator goes in only once there is text, so a skipped first draw leaves none at
        // the front.
        if (!text.empty()) text += GameText::GS(kSeparatorKey);
        text += logic.GetReward();
    }
    ShowTip(TipPara().SetTipType(TipType::News).SetInfo(text));
    return text;
}

void Sacrifice(const SacrificeTypePara& para) {
    const std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!player) return;
    // Charged before the draw, so the share is taken from what the player held before the outcome
    // could add to it.
    TakeCost(*player, para.conType);
    // The luck is read while the payload is built, before GetSacrificeReward takes one off: with
    // one lucky time left, isGood is still true for this offering.
    GetSacrificeReward(SacrificePara()
                           .SetType(para.sacType)
                           .SetIsSect(false)
                           .SetGoodRate(player->GoodRate())
                           .SetIsGood(player->GoodRateTimes() > 0));
    player->SetIsSacrificeCd(true);
}

}  // namespace Halvoran::SacrificeRules
