/*
 * Gives life tests a zeroed save count, recorded messages and new lives, each made current before
 * its Init runs.
 */
#include "tests/game/player/LifeTestFixture.h"

#include <any>
#include <string>

#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/core/GameMgr.h"
#include "game/player/PlayerLogic.h"

using namespace Halvoran;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

void LifeTest::SetUp() {
    GenerationTest::SetUp();
    // This flag is static, so a value left by an earlier test would carry over without the reset.
    GameMgr::JumpExpInc = false;
    saves = 0;
    messages.Listen({"GotXinfaPanelRefreshTimeInfo", "SectWndRefreshFindSectInfo",
                     "FindPetPanelRefreshCdTime", "ItemInfoRefreshSamsaraTime",
                     "ArcheryPanelResetArcheryPanel", "ApoItemPanelRefreshItem"});
}

void LifeTest::TearDown() {
    GenerationTest::TearDown();
}

std::shared_ptr<PlayerLogic> LifeTest::NewLife() {
    auto player = MakeCurrentPlayer();
    player->Init();
    return player;
}
