/*
 * Turns game events into analytics names and passes them to the markets manager with a count of 1.
 * A switch picks the name: some are fixed texts, two are built from the current player's cloud
 * level, and LearnXinfa goes to its own method, which may send nothing. A type the switch does not
 * list returns before the send.
 */
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/core/GameMgr.h"
#include "game/platform/CorvaneMarketsManager.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

// Reads 0 without a current player, so UpCloudLv then gives Stage0_1_st and ReBorn gives D1_st.
int CurCloudLv() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    return player ? player->CloudLv() : 0;
}

}  // namespace

void GameMgr::EventLogByEventType(EventLogType type) {
    std::string name;
    switch (type) {
        case EventLogType::LearnXinfa:
            EventLogLearnXinfaHelp();
            return;
        case EventLogType::UpCloudLv:
            name = "Stage" + std::to_string(CurCloudLv()) + "_1_st";
            break;
        case EventLogType::CloudLv9:
            name = "Stage9_1_st";
            break;
        case EventLogType::ReBorn:
            // One above the current level: at level 3 this gives D4_st, while UpCloudLv gives
            // Stage3_1_st.
            name = "D" + std::to_string(CurCloudLv() + 1) + "_st";
            break;
        case EventLogType::OpenSectPage:
            name = "Zm_click";
            break;
        case EventLogType::OpenAuctionPage:
            name = "Pm_click";
            break;
        case EventLogType::OpenRoamPage:
            name = "Yy_click";
            break;
        case EventLogType::OpenSacrificePage:
            name = "Xj_click";
            break;
        case EventLogType::AdClick:
            name = "ad_click";
            break;
        case EventLogType::AdST:
            name = "ad_st";
            break;
        case EventLogType::AdSuc:
            name = "ad_suc";
            break;
        case EventLogType::LoadingSt:
            name = "loading_st";
            break;
        case EventLogType::LoadingFi:
            name = "loading_fi";
            break;
        case EventLogType::GuideSt:
            name = "guide_st";
            break;
        case EventLogType::GuideFi:
            name = "guide_fi";
            break;
        default:
            return;
    }
    EventLogHelp(name, 1);
}

void GameMgr::EventLogHelp(const std::string& eventName, int count) {
    CorvaneMarkets::Runtime::Market::CorvaneMarketsManager::Instance().EventLog(eventName, count);
}

void GameMgr::EventLogLearnXinfaHelp() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || player->LearntXinfas().empty()) return;
    const int maxCount = player->LearnXinfaMaxCount();
    if (player->CloudLv() == 0) {
        // At level 0 the limit is the second number: 3 sends Stage1_3_st, 1 sends nothing.
        if (maxCount >= 2) EventLogHelp("Stage1_" + std::to_string(maxCount) + "_st", 1);
    } else if (maxCount == 1) {
        // Level 2 with a limit of 1 sends Stage3_0_st; higher limits are not reported here.
        EventLogHelp("Stage" + std::to_string(player->CloudLv() + 1) + "_0_st", 1);
    }
}

}  // namespace Halvoran
