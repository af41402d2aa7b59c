/*
 * Checks the producers behind the character, group, template and level-name variables directly,
 * without a graph. A test builds a dynamic variable with a producer name and arguments, sets up a
 * current player with chosen relationships, and reads the value. The player is shared global state
 * that the producers consult at each read, so replacing it changes what an existing variable
 * returns. Random producers are read many times and the set of outcomes is compared with the
 * possible ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/CharacterTemplateConfig.h"
#include "config/tables/CharacterTemplateData.h"
#include "game/character/CharacterLogic.h"
#include "game/events/CharacterGroupVariable.h"
#include "game/events/CharacterTempVariable.h"
#include "game/events/CharacterTemplatePara.h"
#include "game/events/CharacterVariable.h"
#include "game/events/EventVocabulary.h"
#include "game/events/LvVariable.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/character/CharacterTestFixture.h"

namespace {

using namespace Halvoran;
using namespace Halvoran::NodeEditor;
using Config::RelationshipType;
using Names = std::vector<std::string>;
namespace rt = Corvane::NodeEditor::Runtime;

struct Relation {
    RelationshipType type;
    std::string name;
    // Defaults to living, so the case tables mention only the dead.
    bool dead = false;
};

class CharacterVariablesTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        // Called before each test with no guard around it, so it has to tolerate being repeated
        // within one process.
        EventVocabulary::Register();
    }

    // A dynamic variable of class V that reads its value through the registered producer.
    template <typename V>
    static std::shared_ptr<V> Dynamic(const std::string& producer, std::vector<std::any> para = {}) {
        auto v = std::make_shared<V>();
        v->SetName("v");
        v->SetType(rt::VariableType::Dynamic);
        // The arguments are passed as std::any, so their exact types matter: a producer expecting
        // a list of relationship types does not accept an int.
        v->SetProducer(producer, std::move(para));
        return v;
    }

    // The current player holding the relations, each a character named by its first name.
    std::shared_ptr<PlayerLogic> PlayerWith(const std::vector<Relation>& relations) {
        // Makes a new player current on each call, replacing the previous one, so nothing carries
        // over between cases. Relationships are added in the order listed, which the list test
        // relies on.
        auto player = MakeCurrentPlayer();
        player->SetFirstName("player");
        for (auto& r : relations) {
            auto c = std::make_shared<CharacterLogic>();
            c->SetFirstName(r.name);
            c->SetIsDead(r.dead);
            player->AddRelationship(c, r.type);
        }
        return player;
    }

    static Names NamesOf(const CharacterGroup& group) {
        Names names;
        // A null entry becomes the text "<null>", so it shows up as a mismatch in the comparison
        // instead of crashing. The group itself has to be non-null, which callers assert first.
        for (auto& c : *group) names.push_back(c ? c->FirstName() : "<null>");
        return names;
    }
};

TEST_F(CharacterVariablesTest, SelfNamesTheCurrentPlayerAtEveryRead) {
    // Both variables are created once, before any player exists, and then read under no player, a
    // first and a second one. A value cached at the first read would fail here.
    auto one = Dynamic<CharacterVariable>("GetSelf");
    auto group = Dynamic<CharacterGroupVariable>("GetSelf");
    EXPECT_EQ(one->Value(), nullptr);
    // Without a player the group is empty, never a list holding nothing.
    ASSERT_NE(group->Value(), nullptr);
    EXPECT_TRUE(group->Value()->empty());

    auto first = PlayerWith({});
    EXPECT_EQ(one->Value(), first);
    EXPECT_EQ(*group->Value(), (CharacterLogic::CharacterList{first}));
    auto second = PlayerWith({});
    EXPECT_EQ(one->Value(), second);
    EXPECT_EQ(std::any_cast<std::shared_ptr<CharacterLogic>>(one->GetValue()), second);
    EXPECT_EQ(*group->Value(), (CharacterLogic::CharacterList{second}));
}

TEST_F(CharacterVariablesTest, StaticVariablesKeepTheirValueWhateverThePlayer) {
    PlayerWith({});
    auto stranger = std::make_shared<CharacterLogic>();
    CharacterVariable one;
    // The value is given directly and no producer is set. Players are made current before and
    // after, and neither may affect the stored values.
    one.SetValue(stranger);
    LvVariable stage;
    stage.SetValue("金丹期");
    PlayerWith({});
    EXPECT_EQ(one.Value(), stranger);
    EXPECT_EQ(stage.Value(), "金丹期");
}

TEST_F(CharacterVariablesTest, RandomPicksTakeOnlyLivingCharactersOfTheirTypes) {
    struct Case {
        const char* what;
        const char* producer;
        std::vector<Relation> relations;
        std::set<std::string> possible;
    };
    // An empty set of possible names means that the pick has to yield an empty group. Otherwise
    // the group holds exactly one character, and over all reads each listed name has to appear and
    // no other.
    std::vector<Case> cases = {
        {"one living enemy among the dead",
         "GetRandEnemy",
         {{RelationshipType::Enemy, "dead foe", true},
          {RelationshipType::Enemy, "foe"},
          {RelationshipType::Friend, "friend"}},
         {"foe"}},
        {"two living enemies",
         "GetRandEnemy",
         {{RelationshipType::Enemy, "foe a"}, {RelationshipType::Enemy, "foe b"}},
         {"foe a", "foe b"}},
        {"only dead enemies",
         "GetRandEnemy",
         {{RelationshipType::Enemy, "dead foe", true}, {RelationshipType::Friend, "friend"}},
         {}},
        {"relatives and friends, not the other kinds",
         "GetRandRelativeOrFriend",
         {{RelationshipType::Father, "father"},
          {RelationshipType::Mother, "mother"},
          {RelationshipType::Brother, "brother"},
          {RelationshipType::Friend, "friend"},
          {RelationshipType::Friend, "dead friend", true},
          {RelationshipType::Partner, "partner"},
          {RelationshipType::Master, "master"},
          {RelationshipType::Apprentice, "apprentice"},
          {RelationshipType::Children, "child"},
          {RelationshipType::Enemy, "foe"},
          {RelationshipType::SectMate, "sect mate"}},
         {"father", "mother", "brother", "friend", "partner"}},
        {"nobody living of the kinds",
         "GetRandRelativeOrFriend",
         {{RelationshipType::Master, "master"}, {RelationshipType::Father, "dead father", true}},
         {}},
    };
    for (auto& c : cases) {
        PlayerWith(c.relations);
        auto v = Dynamic<CharacterGroupVariable>(c.producer);
        std::set<std::string> seen;
        // Read afresh every time: over many reads every possible character turns up.
        for (int i = 0; i < 300; ++i) {
            // With five candidates picked evenly, the chance of missing a given one in 300 reads
            // is 0.8 to the power 300, about 1e-29, so the test does not fail by bad luck.
            CharacterGroup group = v->Value();
            ASSERT_NE(group, nullptr) << c.what;
            ASSERT_EQ(group->size(), c.possible.empty() ? 0u : 1u) << c.what;
            for (auto& name : NamesOf(group)) seen.insert(name);
        }
        EXPECT_EQ(seen, c.possible) << c.what;
    }
    // The random producers answer an absent player with an empty group, unlike
    // GetCharacterByRelationship, which gives null.
    PlayerLogic::SetCurrent(nullptr);
    for (const char* producer : {"GetRandEnemy", "GetRandRelativeOrFriend"}) {
        CharacterGroup group = Dynamic<CharacterGroupVariable>(producer)->Value();
        ASSERT_NE(group, nullptr) << producer;
        EXPECT_TRUE(group->empty()) << producer;
    }
}

TEST_F(CharacterVariablesTest, CharacterByRelationshipListsEveryoneOfTheTypesInTypeOrder) {
    using Types = std::vector<RelationshipType>;
    // The whole list of types is wrapped as one argument. Passing the types as separate arguments
    // would not match what the producer reads.
    auto read = [&](Types types) {
        return Dynamic<CharacterGroupVariable>("GetCharacterByRelationship", {std::any(types)})->Value();
    };
    EXPECT_EQ(read({RelationshipType::Friend}), nullptr) << "no player";
    PlayerWith({});
    // Null stands for a player with no relationships at all. Once some exist, a request that
    // matches none of them gives an empty group instead, as the Children and Partner case shows.
    EXPECT_EQ(read({RelationshipType::Friend}), nullptr) << "a player without relationships";

    PlayerWith({{RelationshipType::Friend, "dead friend", true},
                {RelationshipType::Friend, "friend"},
                {RelationshipType::Enemy, "foe"},
                {RelationshipType::Master, "master"}});
    struct Case {
        Types types;
        Names names;
    };
    // Within one type the latest added comes first: "dead friend" was added before "friend" and is
    // listed after it. The dead are included, and a type named twice lists its characters twice.
    std::vector<Case> cases = {
        {{RelationshipType::Enemy, RelationshipType::Friend}, {"foe", "friend", "dead friend"}},
        {{RelationshipType::Friend, RelationshipType::Friend},
         {"friend", "dead friend", "friend", "dead friend"}},
        {{RelationshipType::Children, RelationshipType::Partner}, {}},
        {{}, {}},
    };
    for (auto& c : cases) {
        CharacterGroup group = read(c.types);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(NamesOf(group), c.names);
    }
    // Arguments that do not fit the producer are an authoring error, not a default.
    EXPECT_THROW(Dynamic<CharacterGroupVariable>("GetCharacterByRelationship", {std::any(3)})->Value(),
                 std::invalid_argument);
    // A missing argument is reported in the same way as one of the wrong type.
    EXPECT_THROW(Dynamic<CharacterGroupVariable>("GetCharacterByRelationship")->Value(),
                 std::invalid_argument);
}

TEST_F(CharacterVariablesTest, TemplatesByIdAndByRelationshipType) {
    auto table = ConfigDataMgr::GetCharacterTemplateConfig();
    ASSERT_TRUE(table && !table->Datas.empty());
    const Config::CharacterTemplateData& first = table->Datas.front();

    auto byId = Dynamic<CharacterTempVariable>("GetCharacterTemplate", {CharacterTemplatePara{first.Id}});
    // Compares addresses: the variable hands out the table's own row, not a copy.
    EXPECT_EQ(byId->Value().get(), &first);
    // An id without a row gives null and does not throw, so users of the value have to check it.
    auto missing = Dynamic<CharacterTempVariable>("GetCharacterTemplate", {CharacterTemplatePara{-5}});
    EXPECT_EQ(missing->Value(), nullptr);

    std::set<int> enemies, seen;
    // The expected ids are gathered from the table itself, so the test keeps working when enemy
    // rows are added or removed.
    for (auto& row : table->Datas)
        if (row.Type == RelationshipType::Enemy) enemies.insert(row.Id);
    ASSERT_FALSE(enemies.empty());
    auto byType = Dynamic<CharacterTempVariable>("GetTemplateByRelationshipType", {RelationshipType::Enemy});
    // The reads have to hit every enemy row. With ten rows picked evenly, a given one is missed
    // with a chance of about 7e-10; a much larger table would need more reads.
    for (int i = 0; i < 200; ++i) {
        auto row = byType->Value();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Type, RelationshipType::Enemy);
        seen.insert(row->Id);
    }
    EXPECT_EQ(seen, enemies);
}

TEST_F(CharacterVariablesTest, StageNameFollowsThePlayersLevels) {
    auto stage = Dynamic<LvVariable>("GetLvName");
    // Without a player the producer falls back to this name instead of an empty text.
    EXPECT_EQ(stage->Value(), "筑基期");
    auto player = PlayerWith({});
    player->SetCloudLv(1);
    player->SetHighLv(2);
    std::string name = stage->Value();
    EXPECT_FALSE(name.empty());
    // The high level is the first argument and the cloud level the second, the reverse of the
    // order in which they are set above.
    EXPECT_EQ(name, ConfigDataMgr::GetPracticeLvNameByLv(2, 1));
    player->SetCloudLv(0);
    EXPECT_EQ(stage->Value(), ConfigDataMgr::GetPracticeLvNameByLv(2, 0));
    // Shows that the cloud level really counts: if both names were equal, a producer ignoring it
    // would pass as well.
    EXPECT_NE(stage->Value(), name);
}

}  // namespace
