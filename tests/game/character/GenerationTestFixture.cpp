/*
 * Prepares each generation test on top of the base character fixture: it drops the general-info
 * instance, installs a query context and starts recording three messages. MakePlayer has to run
 * before JoinPartner, because JoinPartner ties the new character to whatever
 * PlayerLogic::Current() returns at that moment.
 */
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
    // Dropped before the context is installed, so the table queries do not start from a record
    // left by an earlier test.
    GeneralInfoLogic::SetInstance(nullptr);
    GameQueryContext::Install();
    social.Listen({"SocialInfoLogicRefreshPartner", "SocialWndRefreshRelationshipGroupHead",
                   "AttributeWndRefreshInfo"});
}

void GenerationTest::TearDown() {
    CharacterTest::TearDown();
}

std::shared_ptr<PlayerLogic> GenerationTest::MakePlayer(int level, int cloudLv) {
    auto player = MakeCurrentPlayer();
    player->SetHighLv(level);
    player->SetCloudLv(cloudLv);
    return player;
}

std::shared_ptr<PartnerLogic> GenerationTest::JoinPartner(Config::RelationshipType type) {
    // The cast gives null for a character of another class, so type must be one that spawns a
    // PartnerLogic.
    auto partner = std::dynamic_pointer_cast<PartnerLogic>(CharacterMgr::SpawnCharacter(type, 0, -1));
    CharacterMgr::AddRelationship(partner, PlayerLogic::Current(), type, false, {}, true);
    return partner;
}

int GenerationTest::Posted(const std::string& key) const {
    // A key that both recorders listened to would be counted twice.
    return messages.Count(key) + social.Count(key);
}
