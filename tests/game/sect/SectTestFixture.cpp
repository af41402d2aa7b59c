/*
 * Builds the world the sect tests share. SetUp seeds the random after the base setup and starts
 * recording nine sect UI messages, which SectPosted then counts by key. PlayerInSect joins a new
 * player to a new sect, GiveFacilities fills that sect's list, and Levels reads the list back.
 */
#include "tests/game/sect/SectTestFixture.h"

#include <algorithm>

#include "engine/io/Random.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectFacilityLogic.h"
#include "game/sect/SectLogic.h"

using namespace Halvoran;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

void SectTest::SetUp() {
    GenerationTest::SetUp();
    engine::Random::InitState(testing_support::RunSeed());
    sectMessages.Listen({"MissionWndRefreshMissionByType", "ShopPanelLogicRefreshShopItem",
                         "SectWndSectRefreshRefreshSectFacilityLv", "SectBuildPanelInitNotePad",
                         "SectBuildPanelResetPanelUI", "SectFacilityPanelRefreshSectFacility",
                         "SectFacilityPanelSetOnBuildPoints", "MissionWndHideSectBtnOnDefect",
                         "SectWndResetSectHarmonic"});
}

void SectTest::TearDown() {
    sectMessages.clear();
    GenerationTest::TearDown();
}

std::shared_ptr<PlayerLogic> SectTest::PlayerInSect(Config::SectLv lv, bool makeCurrent) {
    auto player = makeCurrent ? MakeCurrentPlayer() : std::make_shared<PlayerLogic>();
    auto sect = std::make_shared<SectLogic>();
    sect->SetSectLv(lv);
    sect->SetHighLvNeed(3);
    player->SetSectLogic(sect);
    return player;
}

// Replaces the facilities the sect had. Types cycle through four values, so a fifth level would
// produce a second facility of the first type.
void SectTest::GiveFacilities(SectLogic& sect, const std::vector<int>& levels) {
    sect.SectFacilities().clear();
    for (std::size_t i = 0; i < levels.size(); ++i)
        sect.SectFacilities().push_back(
            std::make_shared<SectFacilityLogic>(levels[i], static_cast<Config::SectFacilityType>(i % 4)));
}

// An empty slot reads as level 0, so the positions still match those in the sect's list. The cast
// only gives access to the list, which is read and not changed.
std::vector<int> SectTest::Levels(const SectLogic& sect) {
    std::vector<int> levels;
    for (const auto& f : const_cast<SectLogic&>(sect).SectFacilities()) levels.push_back(f ? f->Level() : 0);
    return levels;
}

int SectTest::SectPosted(const std::string& key) const {
    return sectMessages.Count(key);
}
