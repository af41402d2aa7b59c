/*
 * Generates the holder of a sect post, turns it into a character on demand and saves it. A holder
 * is set up either from a post and a level limit or from a table row, and both ways end by rolling
 * name, profession, sex and head. GetCharacter only reads those stored results, so the holder must
 * have been set up or loaded before, and repeated calls build characters with the same traits.
 */
#include "game/sect/SectPositionLogic.h"

#include "config/model/ConfigDataMgr.h"
#include "config/tables/CharacterTemplateData.h"
#include "config/tables/ProfessionData.h"
#include "config/tables/SectPositionData.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "game/character/CharacterMgr.h"
#include "game/character/NpcLogic.h"
#include "game/character/ProfessionLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

// Multiplied by the number of the post, so a post with the enum value 3 needs 300.
constexpr double kChallengeNeedPerPost = 100;
constexpr int kProfessionCount = 3;

// A whole number in lo..hi, both ends included.
int Between(int lo, int hi) {
    // Range leaves out its upper bound, hence the added one: Between(0, 1) gives 0 or 1.
    return engine::Random::Range(lo, hi + 1);
}

}  // namespace

// The post has to be set before the level is worked out, because GetHighLvByLowLimit switches on
// it. The minimum and maximum level are not touched on this path.
void SectPositionLogic::Init(Config::SectPosition post, int32_t lowLimit) {
    sectPosition = post;
    curHighLv = GetHighLvByLowLimit(lowLimit);
    challengeNeed = static_cast<int>(post) * kChallengeNeedPerPost;
    RollLooks();
}

void SectPositionLogic::Init(const Config::SectPositionData& data) {
    sectPosition = data.Position;
    minHighLv = data.MinHighLv;
    maxHighLv = data.MaxHighLv;
    challengeNeed = data.ChallengeNeed;
    // Rolled only after the bounds above are copied, since GetHighLv reads them.
    curHighLv = GetHighLv();
    RollLooks();
}

// Profession ids run from 0 to kProfessionCount - 1, here 0..2.
void SectPositionLogic::RollLooks() {
    Refresh();
    professionId = Between(0, kProfessionCount - 1);
    isPlayer = false;
    sex = Between(0, 1);
    headNum = Between(0, 1);
}

// Each call rolls again; the level the holder keeps is the one stored in curHighLv.
int32_t SectPositionLogic::GetHighLv() const {
    return Between(minHighLv, maxHighLv);
}

// With a limit of 10, QinChuan and Elder get 11, SectLeader gets 12 and the other posts get 10.
int32_t SectPositionLogic::GetHighLvByLowLimit(int32_t limit) const {
    switch (sectPosition) {
        case Config::SectPosition::QinChuan:
        case Config::SectPosition::Elder:
            return limit + 1;
        case Config::SectPosition::SectLeader:
            return limit + 2;
        default:
            return limit;
    }
}

// Draws only a new name; level, profession and looks stay as they are.
void SectPositionLogic::Refresh() {
    firstName = ConfigDataMgr::GetRandFirstName();
    lastName = ConfigDataMgr::GetRandLastName();
}

std::shared_ptr<CharacterLogic> SectPositionLogic::GetCharacter() const {
    Config::CharacterTemplateData* data =
        ConfigDataMgr::GetTemplateByRelationshipType(Config::RelationshipType::SectMate);
    if (!data) {
        engine::Log::Error("SectPositionLogic: no character template of type SectMate");
        return nullptr;
    }
    std::shared_ptr<NpcLogic> c =
        CharacterMgr::SpawnCharacter(Config::RelationshipType::SectMate, *data, curHighLv, -1);
    if (!c) return nullptr;
    c->SetCharacterSex(static_cast<Config::SexType>(sex));
    c->SetHeadSymbol(headNum);
    // Without a current player the character is still returned, just with no sect set here.
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current())
        c->SetSectLogic(player->SectLogic());
    // A missing profession row is not an error: the character is returned without this step.
    if (Config::ProfessionData* row = ConfigDataMgr::GetProfessionDataById(professionId)) {
        auto profession = std::make_shared<ProfessionLogic>();
        profession->Init(*row);
        c->SetProfession(std::move(profession));
    }
    c->SetFirstName(firstName);
    c->SetLastName(lastName);
    return c;
}

// The strings are the field names given to the archive, separate from the member names, so a
// member can be renamed while its string stays.
void SectPositionLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("sectPosition", sectPosition);
    ar.Field("minHighLv", minHighLv);
    ar.Field("maxHighLv", maxHighLv);
    ar.Field("challengeNeed", challengeNeed);
    ar.Field("curHighLv", curHighLv);
    ar.Field("name", name);
    ar.Field("firstName", firstName);
    ar.Field("lastName", lastName);
    ar.Field("isPlayer", isPlayer);
    ar.Field("professionId", professionId);
    ar.Field("sex", sex);
    ar.Field("headNum", headNum);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::SectPositionLogic, "SectPositionLogic")
