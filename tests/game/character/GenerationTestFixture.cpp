#include "tests/game/character/GenerationTestFixture.h"

#include <algorithm>

#include "config/model/IConfigQueryContext.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/character/CharacterMgr.h"
#include "game/character/PartnerLogic.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/player/PlayerLogic.h"

using namespace Halvoran;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

void GenerationTest::SetUp() {
    CharacterTest::SetUp();
    GeneralInfoLogic::SetInstance(nullptr);
    GameQueryContext::Install();
    for (const char* key : {"SocialInfoLogicRefreshPartner", "SocialWndRefreshRelationshipGroupHead",
                            "AttributeWndRefreshInfo"}) {
        std::string k = key;
        HotFix::CoreHotFix::UI->RegisterUIMessageReceiver(
            k, HotFix::UI::MessageReceiver([this, k](const std::any& p) { social.emplace_back(k, p); }));
    }
}

void GenerationTest::TearDown() {
    Config::IConfigQueryContext::Install(nullptr);
    GeneralInfoLogic::SetInstance(nullptr);
    CharacterTest::TearDown();
}

std::shared_ptr<PlayerLogic> GenerationTest::MakePlayer(int level, int cloudLv) {
    auto player = MakeCurrentPlayer();
    player->SetHighLv(level);
    player->SetCloudLv(cloudLv);
    return player;
}

std::shared_ptr<PartnerLogic> GenerationTest::JoinPartner(Config::RelationshipType type) {
    auto partner = std::dynamic_pointer_cast<PartnerLogic>(CharacterMgr::SpawnCharacter(type, 0, -1));
    CharacterMgr::AddRelationship(partner, PlayerLogic::Current(), type, false, {}, true);
    return partner;
}

int GenerationTest::Posted(const std::string& key) const {
    int n = static_cast<int>(std::count(messageKeys.begin(), messageKeys.end(), key));
    for (const auto& [k, p] : social)
        if (k == key) ++n;
    return n;
}
