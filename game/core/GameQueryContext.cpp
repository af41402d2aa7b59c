/*
 * Answers the table queries from the game's live state through one shared object, registered under
 * five interfaces by Install() and taken out again by Uninstall(). The object holds no data: its
 * methods look up the current player or the account record at the moment of the call, so a change
 * of player shows at the next query. Questions about the player have a fallback value for a game
 * without one. Those about the account need none, since GeneralInfoLogic::Instance() reads or
 * creates the record when there is none yet.
 */
#include "game/core/GameQueryContext.h"

#include <memory>

#include "config/model/ConfigDataMgr.h"
#include "config/model/WeatherPowerPart.h"
#include "config/tables/EnvironmentConfig.h"
#include "game/character/ProfessionLogic.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectLogic.h"

namespace Halvoran {

namespace {

// A game without a player has no missions.
const std::vector<int32_t>& NoIds() {
    // Static, because callers receive a reference that must outlive the call.
    static const std::vector<int32_t> none;
    return none;
}

}  // namespace

double GameQueryContext::CloudAddition() const {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    return player ? player->GetCloudAddition() : 1.0;
}

void GameQueryContext::Install() {
    // Built at the first call and kept until the program ends, so the five stored pointers stay
    // valid; a second call registers the same object again.
    static GameQueryContext context;
    Config::IConfigQueryContext::Install(&context);
    Config::IMissionQueryContext::Install(&context);
    Config::ISamsaraQueryContext::Install(&context);
    Config::IRoamQueryContext::Install(&context);
    Config::IGrowthQueryContext::Install(&context);
}

void GameQueryContext::Uninstall() {
    // Each interface keeps its own registration, so each is cleared separately; one left out would
    // still answer from the running game.
    Config::IConfigQueryContext::Install(nullptr);
    Config::IMissionQueryContext::Install(nullptr);
    Config::ISamsaraQueryContext::Install(nullptr);
    Config::IRoamQueryContext::Install(nullptr);
    Config::IGrowthQueryContext::Install(nullptr);
}

int32_t GameQueryContext::EnvironmentId() const {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    return player ? player->EnvironmentId() : -1;
}

const std::vector<Config::WeatherPowerPart>& GameQueryContext::EnvPowerList() {
    // Without a player, or before its life took its weights, the table's starting weights apply.
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (player && !player->EnvPowerList().empty()) return player->EnvPowerList();
    // The last resort when the table is missing as well; static because a reference is returned.
    static const std::vector<Config::WeatherPowerPart> none;
    std::shared_ptr<Config::EnvironmentConfig> config = ConfigDataMgr::GetEnvironmentConfig();
    return config ? config->WeatherPowerParts : none;
}

// The player's offer and running missions, so a draw gives none of them again.
const std::vector<int32_t>& GameQueryContext::CurNormalMissionIds() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    return player ? player->CurNormalMissionIds() : NoIds();
}

const std::vector<int32_t>& GameQueryContext::CurSectMissionIds() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    return player ? player->CurSectMissionIds() : NoIds();
}

namespace {

// Collects the ids in the map's own order and drops the start times. The list is made for the
// call, so the two methods below return it by value where their neighbours return references.
std::vector<int32_t> Keys(const engine::OrderedMap<int32_t, engine::DateTime>& doing) {
    std::vector<int32_t> ids;
    for (const auto& [id, start] : doing) ids.push_back(id);
    return ids;
}

}  // namespace

std::vector<int32_t> GameQueryContext::DoingMissionIds() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    return player ? Keys(player->DoingMission()) : std::vector<int32_t>{};
}

std::vector<int32_t> GameQueryContext::DoingSectMissionIds() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    return player ? Keys(player->DoingSectMission()) : std::vector<int32_t>{};
}

bool GameQueryContext::IsTrigerCompensation() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    return player && player->IsTrigerCompensation();
}

bool GameQueryContext::IsAdLearnXinfa() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    return player && player->IsAdLearnXinfa();
}

void GameQueryContext::SetIsAdLearnXinfa(bool value) {
    // Without a player the value is dropped, and IsAdLearnXinfa() goes on answering false.
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) player->SetIsAdLearnXinfa(value);
}

const std::vector<int32_t>& GameQueryContext::GotBowFragIDList() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    return player ? player->GotBowFragIDList() : NoIds();
}

const std::vector<int32_t>& GameQueryContext::FinishAchieve() {
    // This may be the first use of the record, in which case the query is what reads the account
    // file.
    return GeneralInfoLogic::Instance()->FinishAchieve();
}

int32_t GameQueryContext::RoleCount() {
    return GeneralInfoLogic::Instance()->RoleCount();
}

const std::vector<int32_t>& GameQueryContext::HasGotDBRewardId() {
    return GeneralInfoLogic::Instance()->HasGotDBRewardId();
}

const std::vector<int32_t>& GameQueryContext::UnlockSuperEquip() {
    return GeneralInfoLogic::Instance()->UnlockSuperEquip();
}

const std::vector<int32_t>& GameQueryContext::UnlockTalent() {
    return GeneralInfoLogic::Instance()->UnlockTalent();
}

const std::vector<int32_t>& GameQueryContext::UnlockEquip() {
    return GeneralInfoLogic::Instance()->UnlockEquip();
}

int GameQueryContext::HighLv() const {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    return player ? player->HighLv() : 0;
}

bool GameQueryContext::HasSect() const {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // The player's sect pointer is the test; a null one means that no sect is held.
    return player && player->SectLogic();
}

// Without a sect the rank is the lowest; the mission picker asks only while a sect is held.
Config::SectLv GameQueryContext::SectRank() const {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // Held in a shared pointer of its own, so the sect stays alive while its rank is read.
    const std::shared_ptr<SectLogic> sect = player ? player->SectLogic() : nullptr;
    return sect ? sect->SectLv() : Config::SectLv::Five;
}

int32_t GameQueryContext::CloudLv() const {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    return player ? player->CloudLv() : 0;
}

int32_t GameQueryContext::ProfessionId() const {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // 0 stands both for no player and for a player without a profession; the second test keeps
    // Id() from being called on null.
    return player && player->Profession() ? player->Profession()->Id() : 0;
}

}  // namespace Halvoran
