// The shipped ordinary and friends' events, read as the game reads them: each graph offers a real choice,
// every choice leads somewhere, every record names what exists, and young or old lives, in a sect or not,
// find many of them drawable.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/model/RewardData.h"
#include "config/tables/CharacterTemplateConfig.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/io/Random.h"
#include "framework/resources/EventDataBase.h"
#include "game/character/PartnerLogic.h"
#include "game/events/CharacterTemplatePara.h"
#include "game/events/Event.h"
#include "game/events/EventTableIdCheck.h"
#include "game/events/EventType.h"
#include "game/events/nodegraph/Guid.h"
#include "game/events/nodegraph/IVariableParam.h"
#include "game/sect/SectLogic.h"
#include "tests/game/events/VocabularyTestSupport.h"

namespace {

using namespace Halvoran;
using namespace Halvoran::NodeEditor;
using Config::RewardType;
using Corvane::NodeEditor::Runtime::IVariableParam;
using ViewNodePtr = Corvane::NodeEditor::Runtime::NodeView::NodePtr;

struct Shipped {
    std::string name;  // file name, for messages
    std::shared_ptr<EventNodeViewAsset> asset;
};

// Null means that the file could not be read, so callers test the pointer before they use it.
std::shared_ptr<EventDataBase> ReadDatabase(const std::string& language) {
    std::string path =
        engine::Paths::Join(engine::Paths::ContentDir(), "events/" + language + "/EventDataBase.json");
    std::string text;
    if (!engine::File::ReadText(path, text)) return nullptr;
    return EventDataBase::Parse(text, path);
}

// The graphs of a library in the order the database lists them; a graph that does not read fails the test.
std::vector<Shipped> ReadLibrary(const std::string& language, const std::string& key) {
    // Each problem is recorded as a failure and the reading goes on, so one run can name several
    // bad graphs. The returned list is then shorter than the library.
    std::vector<Shipped> graphs;
    auto db = ReadDatabase(language);
    if (!db) {
        ADD_FAILURE() << language << ": no event database";
        return graphs;
    }
    auto library = db->Values.find(key);
    if (library == db->Values.end()) {
        ADD_FAILURE() << language << ": no library " << key;
        return graphs;
    }
    for (auto& entry : library->second.EventNodeViewAssets) {
        std::string path =
            engine::Paths::Join(engine::Paths::ContentDir(), entry->Asset.AssetKey() + ".json");
        std::string text;
        if (!engine::File::ReadText(path, text)) {
            ADD_FAILURE() << path << ": cannot be read";
            continue;
        }
        try {
            auto asset = EventGraphFormat::Read(text, path);
            // The database and the graph file each carry the Guid, and the two must agree. Both
            // are normalized first, so a different way of writing the same Guid does not count as
            // a mismatch.
            EXPECT_EQ(Corvane::NodeEditor::Runtime::Guid::Normalized(asset->AssetGuid.ToString()),
                      Corvane::NodeEditor::Runtime::Guid::Normalized(entry->Guid))
                << path;
            // Keeps what follows the last slash, so "events/a.json" gives "a.json".
            graphs.push_back({path.substr(path.find_last_of('/') + 1), asset});
        } catch (const std::exception& e) {
            // Caught for each graph, so a bad file does not keep the rest of the library from
            // being read.
            ADD_FAILURE() << e.what();
        }
    }
    return graphs;
}

// These names serve twice: as keys in the database, and as the kind that the entry of each graph
// must have.
const std::vector<std::string> kLibraries = {"Normal", "NormalFriends"};

class NormalEventLibraryTest : public vocabulary_test::VocabularyTest {
protected:
    // Every option node below `node`, depth first, with the path of titles that reaches it.
    static void Walk(const EventNodeView& view, const EventNode& node, const std::string& path,
                     const std::function<void(const EventNode&, const std::vector<ViewNodePtr>&,
                                              const std::string&)>& visit) {
        // Visits a node before its children and hands the children over, so the visitor need not
        // look them up. Visited nodes are not remembered: a node with two parents is visited once
        // for each path, and the walk ends only on graphs without cycles.
        auto children = view.FindChildNodes(node);
        visit(node, children, path);
        for (auto& child : children)
            if (auto* c = dynamic_cast<const EventNode*>(child.get()))
                Walk(view, *c, path + " > " + c->m_Title, visit);
    }

    static std::set<std::string> VariableNames(const EventNodeView& view) {
        // Collected once per graph, so that the check of each slot is a simple lookup.
        std::set<std::string> names;
        for (auto& v : view.GetVariableView()->VariableBases()) names.insert(v->Name());
        return names;
    }

    // The variable parameters of a record's slots all name a variable of the graph.
    static void ExpectBound(const std::vector<std::any>& slots, const std::set<std::string>& names,
                            const std::string& where) {
        // The cast matches the stored type exactly: slots that hold numbers, texts or reward rows
        // give null and are passed over. An empty variable name counts as missing unless a
        // variable has that name.
        for (auto& slot : slots)
            if (auto* p = std::any_cast<std::shared_ptr<IVariableParam>>(&slot)) {
                EXPECT_TRUE(names.count((*p)->m_VariableName))
                    << where << ": no variable \"" << (*p)->m_VariableName << "\"";
            }
    }

    // What a reward row draws from must be in the tables: a box of its level, an equipment piece of its
    // quality, a material of its kind.
    static void ExpectRewardsExist(const std::vector<Config::RewardData>& rows, const std::string& where) {
        // Rows of other kinds draw from no table that is checked here, so they pass. For a
        // material the level is fixed at 1 and only the kind varies.
        for (auto& row : rows) {
            if (row.RewardType == RewardType::Box) {
                EXPECT_NE(ConfigDataMgr::GetRewardBoxDataByLv(row.BoxLv, false), nullptr)
                    << where << ": box level";
            }
            if (row.RewardType == RewardType::Equip) {
                EXPECT_NE(ConfigDataMgr::GetRandEquipDataByQua(row.Quality), nullptr)
                    << where << ": equipment quality";
            }
            if (row.RewardType == RewardType::Material) {
                EXPECT_NE(ConfigDataMgr::GetMaterialByLv(1, row.MaterialType), nullptr)
                    << where << ": material kind";
            }
        }
    }
};

// Walks each graph from its entry and applies the rules for a playable event to every node on the
// way. Which rules apply depends on whether a node is offered now or waits for later.
TEST_F(NormalEventLibraryTest, EveryGraphOffersTwoToFourDistinctChoicesThatEachLeadSomewhere) {
    // The ids come from the game's own tables and are loaded once for all graphs.
    const EventTableIdCheck::TableIds ids = EventTableIdCheck::Load();
    std::set<int> templates;
    for (auto& row : ConfigDataMgr::GetCharacterTemplateConfig()->Datas) templates.insert(row.Id);
    std::map<std::string, std::size_t> counts;
    for (auto& key : kLibraries)
        for (auto& [name, asset] : ReadLibrary("ChineseSimplified", key)) {
            ++counts[key];
            const EventNodeView& view = *asset->SmartView();
            auto& entry = view.GetEntryEventNode();
            ASSERT_TRUE(entry) << name;
            EXPECT_EQ(EventTypeName(entry->eventType), key) << name << ": the entry's kind is its library";
            const auto names = VariableNames(view);
            // A variable may get its value from a producer that is given a character template. The
            // template's id sits inside the producer's parameters, so it is looked for there and
            // compared with the table.
            for (auto& v : view.GetVariableView()->VariableBases())
                for (auto& para : v->ProducerPara())
                    if (auto* t = std::any_cast<CharacterTemplatePara>(&para)) {
                        EXPECT_TRUE(templates.count(t->Id))
                            << name << ": template " << t->Id << " of " << v->Name();
                    }
            std::vector<std::string> idErrors;
            EventTableIdCheck::CheckGraph(*asset, name, ids, idErrors);
            // Compared with an empty list instead of tested for emptiness, so that a failure
            // prints the errors themselves.
            EXPECT_EQ(idErrors, std::vector<std::string>{});

            Walk(view, *entry, entry->m_Title,
                 [&](const EventNode& node, const std::vector<ViewNodePtr>& children,
                     const std::string& path) {
                     EXPECT_FALSE(node.m_Title.empty()) << path;
                     EXPECT_FALSE(node.m_Content.empty()) << path;
                     for (auto& c : node.m_Conditions)
                         ExpectBound(c->ConditionPara(), names, name + ": " + path);
                     for (auto& r : node.m_Results) {
                         ExpectBound(r->ResultPara(), names, name + ": " + path);
                         for (auto& slot : r->ResultPara())
                             if (auto* rows = std::any_cast<std::vector<Config::RewardData>>(&slot))
                                 ExpectRewardsExist(*rows, name + ": " + path);
                     }
                     // A child that waits for its years, or for a year of life, is no choice now: it shows
                     // later with choices or results of its own.
                     auto later = [](const EventNode& n) {
                         // An AfterTrigger node with 0 years does not wait and counts as a choice
                         // like any other, whereas UntilTrigger counts as later whatever its years
                         // are.
                         return (n.eventType == EventType::AfterTrigger && n.afterYears > 0) ||
                                n.eventType == EventType::UntilTrigger;
                     };
                     // Holds the children that the player can pick as soon as this node is shown;
                     // the rules on number and titles apply to these alone.
                     std::vector<const EventNode*> choices;
                     for (auto& child : children)
                         if (auto* c = dynamic_cast<const EventNode*>(child.get()); c && !later(*c))
                             choices.push_back(c);
                     const bool waits = later(node);
                     // A choice at the end of its path must at least give a result. The entry is
                     // left out here because the check after the walk covers it, and waiting nodes
                     // have their own rules below.
                     if (&node != entry.get() && !waits && children.empty()) {
                         EXPECT_FALSE(node.m_Results.empty())
                             << name << ": " << path << " ends without a result";
                     }
                     // A waiting node is shown, not chosen, so results of its own would not be
                     // given; it needs choices to give anything.
                     if (node.eventType == EventType::AfterTrigger && node.afterYears > 0) {
                         EXPECT_FALSE(choices.empty())
                             << name << ": " << path << " shows later with no choice";
                     }
                     if (node.eventType == EventType::UntilTrigger) {
                         // Shown when its conditions hold, not chosen: it gives through its choices.
                         EXPECT_FALSE(choices.empty()) << name << ": " << path << " comes with no choice";
                         // Its conditions decide when such a node appears, so an empty list would
                         // leave it nothing to wait for.
                         EXPECT_FALSE(node.m_Conditions.empty())
                             << name << ": " << path << " waits for nothing";
                     }
                     // Leaves the visitor, not the test. A node without immediate choices, such as
                     // the end of a path, is not held to the count of two to four.
                     if (choices.empty()) return;
                     std::set<std::string> titles;
                     for (auto* c : choices) titles.insert(c->m_Title);
                     // The set drops equal titles, so three choices of which two share a title
                     // give 2 against 3.
                     EXPECT_EQ(titles.size(), choices.size())
                         << name << ": " << path << ": two choices share a title";
                     EXPECT_GE(choices.size(), 2u) << name << ": " << path;
                     EXPECT_LE(choices.size(), 4u) << name << ": " << path;
                 });
            // Needed because the visitor returns early for a node without choices and would let an
            // entry with no children pass.
            EXPECT_FALSE(view.FindChildNodes(*entry).empty()) << name << ": no choice at all";
        }
    // Without these lower limits a library that lists no graphs would pass, since the loops above
    // would have nothing to check. The count takes in only graphs that could be read.
    EXPECT_GE(counts["Normal"], 55u);
    EXPECT_GE(counts["NormalFriends"], 15u);
}

// The Traditional set is the same graphs, its texts converted.
TEST_F(NormalEventLibraryTest, TheTraditionalSetHoldsTheSameGraphsInItsOwnTexts) {
    // The graphs are paired by their position in the two databases, so both must list them in the
    // same order.
    for (auto& key : kLibraries) {
        auto simplified = ReadLibrary("ChineseSimplified", key);
        auto traditional = ReadLibrary("ChineseTraditional", key);
        // Stops the test on a mismatch, because the loop uses one index for both lists.
        ASSERT_EQ(simplified.size(), traditional.size()) << key;
        std::size_t differ = 0;
        for (std::size_t i = 0; i < simplified.size(); ++i) {
            auto& s = *simplified[i].asset->SmartView();
            auto& t = *traditional[i].asset->SmartView();
            EXPECT_EQ(simplified[i].name, traditional[i].name);
            EXPECT_EQ(s.NodeBases().size(), t.NodeBases().size()) << simplified[i].name;
            // A text may happen to read the same in both scripts, so equal contents are counted
            // and not refused one by one.
            if (s.GetEntryEventNode()->m_Content != t.GetEntryEventNode()->m_Content) ++differ;
        }
        // More than half must differ: for 55 graphs the integer half is 27, so at least 28 entries
        // need a text of their own.
        EXPECT_GT(differ, simplified.size() / 2) << key << ": texts left unconverted";
    }
}

// Where one Simplified character stands for several Traditional ones, the Traditional texts of every library
// use the one the sentence means: a beard, not "must"; a ferryman, not a porter; water that washes plants
// down, not a charge.
TEST_F(NormalEventLibraryTest, TheTraditionalTextsUseTheCharacterTheSentenceMeans) {
    // The same phrase twice, first with the character that does not fit and then with the one that
    // does.
    struct Misread {
        const char* wrong;
        const char* right;
    };
    // Whole phrases are listed, not single characters, because the same character can be right in
    // another word. The right-hand phrases must differ from one another, or the count at the end
    // cannot reach the number of rows.
    const Misread misreads[] = {
        {"捋須", "捋鬚"},
        {"撫須", "撫鬚"},
        {"一頭髮狂", "一頭發狂"},
        {"隨手摺枝", "隨手折枝"},
        {"擦去菸灰", "擦去煙灰"},
        {"爹孃", "爹娘"},
        {"被託上了岸", "被托上了岸"},
        {"週轉", "周轉"},
        {"鬨笑", "哄笑"},
        {"硃紅", "朱紅"},
        {"衝倒的藥株", "沖倒的藥株"},
        {"舍寶", "捨寶"},
        {"緩緩遊過", "緩緩游過"},
        {"請你準他", "請你准他"},
        {"閤眼", "合眼"},
        {"船伕", "船夫"},
        {"默唸", "默念"},
        {"那壇酒", "那罈酒"},
        {"廢墟里", "廢墟裡"},
        {"拼死", "拚死"},
        {"以性命相托", "以性命相託"},
    };
    auto db = ReadDatabase("ChineseTraditional");
    ASSERT_TRUE(db);
    std::set<std::string> rightSeen;
    std::size_t graphs = 0;
    // Goes through every library that the database holds, not just the two that the other tests
    // read.
    for (auto& [key, library] : db->Values)
        for (auto& [name, asset] : ReadLibrary("ChineseTraditional", key)) {
            ++graphs;
            const EventNodeView& view = *asset->SmartView();
            // The walk starts its path with the file name, so a failure tells both the graph and
            // the titles that lead to the node.
            Walk(view, *view.GetEntryEventNode(), name,
                 [&](const EventNode& node, const std::vector<ViewNodePtr>&, const std::string& path) {
                     for (const std::string* text : {&node.m_Title, &node.m_Content})
                         for (const Misread& m : misreads) {
                             EXPECT_EQ(text->find(m.wrong), std::string::npos)
                                 << path << ": \"" << m.wrong << "\" should read \"" << m.right << "\"";
                             // Remembers which right-hand phrases turned up, in whatever graph,
                             // for the last check.
                             if (text->find(m.right) != std::string::npos) rightSeen.insert(m.right);
                         }
                 });
        }
    // Both closing checks guard against passing on nothing: the first wants enough graphs to have
    // been read, the second wants each phrase of the table to occur, so a row that no longer
    // matches a text shows up.
    EXPECT_GT(graphs, 250u);
    EXPECT_EQ(rightSeen.size(), std::size(misreads)) << "each mended phrase is still told somewhere";
}

// Every result of every choice runs on a player with kin and an enemy, as a chosen option runs it.
TEST_F(NormalEventLibraryTest, EveryResultRunsOnAPlayer) {
    // One relationship of each of these kinds, so that results aimed at family, friends or enemies
    // have somebody to act on.
    for (auto type : {Config::RelationshipType::Father, Config::RelationshipType::Friend,
                      Config::RelationshipType::Enemy}) {
        auto other = std::make_shared<PartnerLogic>();
        other->SetLifeTimeLimit(500);
        other->SetLifeTime(200);
        player->AddRelationship(other, type);
    }
    for (auto& key : kLibraries)
        for (auto& [name, asset] : ReadLibrary("ChineseSimplified", key)) {
            const EventNodeView& view = *asset->SmartView();
            const auto& variables = view.GetVariableView()->VariableBases();
            // The same player goes through every node of every graph without a reset, so effects
            // pile up. A result therefore has to cope with whatever the earlier ones left behind,
            // and a failure may depend on the order of the graphs.
            Walk(view, *view.GetEntryEventNode(), name,
                 [&](const EventNode& node, const std::vector<ViewNodePtr>&, const std::string& path) {
                     try {
                         // Results run whether or not the node's conditions hold. They must be
                         // finished when the call returns; one still waiting fails here.
                         auto run = ResultBase::InvokeResult(node.m_Results, &variables);
                         EXPECT_TRUE(run.IsCompleted()) << path;
                         // The answer is not used: this only shows that the conditions can be
                         // evaluated without an exception.
                         ConditionBase::CheckCondition(node.m_Conditions, &variables);
                     } catch (const std::exception& e) {
                         // Caught for each node, so the walk goes on to its children and to the
                         // graphs after it.
                         ADD_FAILURE() << path << ": " << e.what();
                     }
                 });
        }
}

// One kind of life to draw events for. The name becomes part of the test's name, and the numbers
// are copied to the player before the first draw.
struct Life {
    const char* name;
    // The life time limit is set to twice this, so Young with 400 gets a limit of 800 and stands
    // at half of it.
    double lifeLeft;
    int highLv;
    int cloudLv;
    bool inSect;
};

// Takes the parameter through WithParamInterface because the base is already a test fixture;
// TestWithParam would bring in a second ::testing::Test.
class NormalEventDrawTest : public NormalEventLibraryTest, public ::testing::WithParamInterface<Life> {};

// Draws as the random event manager does, a graph of a library at random, for many normal countdowns: a graph
// counts as drawn when its entry holds and it offers at least one choice now.
TEST_P(NormalEventDrawTest, ManyYearsOfDrawsFindManyDistinctEvents) {
    const Life& life = GetParam();
    player->SetLifeTimeLimit(life.lifeLeft * 2);
    player->SetLifeTime(life.lifeLeft);
    player->SetTotalLifeTime(100);
    player->SetHighLv(life.highLv);
    player->SetCloudLv(life.cloudLv);
    // The other lives are given no sect, so conditions on a sect meet both situations across the
    // four runs.
    if (life.inSect) player->SetSectLogic(std::make_shared<SectLogic>());
    // Father, mother and friend each start with a favourability of 50, so conditions on such
    // relationships have something to find.
    for (auto type : {Config::RelationshipType::Father, Config::RelationshipType::Mother,
                      Config::RelationshipType::Friend}) {
        auto kin = std::make_shared<PartnerLogic>();
        kin->SetLifeTimeLimit(500);
        kin->SetLifeTime(200);
        kin->SetFavorability(50);
        player->AddRelationship(kin, type);
    }
    // A fixed seed makes each run draw the same graphs. It is set once before both libraries, so a
    // change in the first library can also shift the draws of the second.
    engine::Random::InitState(20261227);
    for (auto& key : kLibraries) {
        auto graphs = ReadLibrary("ChineseSimplified", key);
        ASSERT_FALSE(graphs.empty());
        // Holds file names, so a graph that comes up several times counts once.
        std::set<std::string> drawn;
        // Five hundred years of countdowns of 50 to 99 years, each time every library drawn from.
        for (int draw = 0; draw < 200; ++draw) {
            // The number is used as an index, so this relies on Range leaving out its upper bound:
            // 55 graphs allow 0 to 54.
            auto& picked =
                graphs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(graphs.size())))];
            // Each draw gets a new event over the shared asset, also when the same graph was drawn
            // before.
            auto event = Event::Create(picked.asset);
            ASSERT_TRUE(event->IsValid()) << picked.name;
            // An entry that does not hold uses up its draw; no other graph is picked in its place.
            if (!event->CheckEntry()) continue;
            // An entry that holds is not enough: at least one node below it must be open to this
            // player now.
            if (!event->CalcAvailableNode(*picked.asset->SmartView()->GetEntryEventNode()).empty())
                drawn.insert(picked.name);
        }
        // Integer division rounds down, so 55 graphs ask for 27 different ones among the 200
        // draws.
        EXPECT_GE(drawn.size(), graphs.size() / 2)
            << life.name << ": " << key << ": " << drawn.size() << " of " << graphs.size() << " drawable";
    }
}

// Two lives with much time left and two with little, one of each in a sect, so the limit of one
// half must hold at both ends of a life.
INSTANTIATE_TEST_SUITE_P(Lives, NormalEventDrawTest,
                         ::testing::Values(Life{"Young", 400, 2, 0, false}, Life{"Old", 20, 8, 1, false},
                                           Life{"YoungInASect", 300, 5, 1, true},
                                           Life{"OldInASect", 25, 9, 3, true}),
                         [](const ::testing::TestParamInfo<Life>& info) {
                             // GoogleTest wants these names to be unique and made of letters,
                             // digits or underscores, so a Life's name must not hold spaces.
                             return std::string(info.param.name);
                         });

}  // namespace
