/*
 * Exercises the parts of a node graph one by one: variables and their producers, parameters that
 * bind to variables and reach their members, the view that holds nodes and connections, and the
 * texts and arguments of a node. The fixture registers a test vocabulary whose producers and
 * members work on a shared hero and a shared record of calls. Tests read those two to see how
 * often something ran and where a write went.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/events/EventNodeView.h"
#include "game/events/VariableList.h"
#include "game/events/nodegraph/IntVariable.h"
#include "tests/game/events/TestVocabulary.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace events_test;
using Halvoran::NodeEditor::EntryEventNode;
using Halvoran::NodeEditor::EventNode;
using Halvoran::NodeEditor::EventNodeView;

class NodeGraphTest : public game_test_support::GameTest {
protected:
    // The call record and the hero outlive a single test, so both are reset here. Without that, a
    // producer count would include earlier tests, and an Hp of 4 or the name "changed" would carry
    // over into the next one.
    void SetUp() override {
        GameTest::SetUp();
        RegisterVocabulary();
        calls().Clear();
        *SharedHero() = Hero();
    }
};

// Two reads make two calls and two different heroes. RuntimeValue then gives the second one again,
// which it could not do if it called the producer anew.
TEST_F(NodeGraphTest, DynamicVariableCallsItsProducerAtEveryRead) {
    auto v = DynamicHero("hero");
    v->SetProducer("GetNamed", {std::string("Lan")});
    HeroPtr first = v->Value();
    HeroPtr second = v->Value();
    EXPECT_EQ(calls().producer, 2);
    EXPECT_NE(first, second);
    EXPECT_EQ(v->RuntimeValue(), second);
    EXPECT_EQ(second->name, "Lan");
}

// An unknown producer name is not an error at the time of reading: the value is null and no
// registered producer runs.
TEST_F(NodeGraphTest, UnregisteredProducerGivesTheDefault) {
    auto v = DynamicHero("hero");
    v->SetProducer("GetNobody", {});
    EXPECT_EQ(v->Value(), nullptr);
    EXPECT_EQ(calls().producer, 0);
}

TEST_F(NodeGraphTest, WritingADynamicVariableIsRefusedAndLogged) {
    // The capture has to exist before the write that logs. The message is compared in full, so its
    // text must not change by a character.
    engine::LogCapture log;
    rt::IntVariable v;
    v.SetType(rt::VariableType::Dynamic);
    v.SetValue(5);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "Dynamic Variable 无法赋值"));
    EXPECT_EQ(v.Value(), 0);
}

TEST_F(NodeGraphTest, VariableNames) {
    // The name is the type name followed by the index: "Int32" and 3 give "Int323". The value 7
    // plays no part in it.
    EXPECT_EQ(rt::Variable<int>::Create(7, 3)->Name(), "Int323");
    EXPECT_EQ(rt::Variable<int>::Create(7, 3)->Value(), 7);
    // Without an index the name ends in a random Guid of version 4, hence the fixed 4 and the 8,
    // 9, a or b in the pattern.
    rt::Variable<int> fresh;
    EXPECT_TRUE(std::regex_match(
        fresh.Name(),
        std::regex("Int32-[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << fresh.Name();
    // The list numbers each type on its own: the boolean starts at 0, and the integer after it
    // goes on with 2.
    Halvoran::NodeEditor::VariableList list;
    list.Add(1);
    list.Add(2);
    list.Add(true);
    list.Add(3);
    std::vector<std::string> names;
    for (auto& v : list.Value()) names.push_back(v->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Int320", "Int321", "Boolean0", "Int322"}));
}

// The static value 9 does not come back after the detour: a variable made static again starts from
// the default with no producer.
TEST_F(NodeGraphTest, SwitchingTypeBackAndForthClearsTheProducerAndValue) {
    rt::IntVariable v;
    v.SetValue(9);
    v.SetType(rt::VariableType::Dynamic);
    v.SetProducer("Anything", {1});
    v.SetType(rt::VariableType::Static);
    EXPECT_EQ(v.ProducerName(), "");
    EXPECT_TRUE(v.ProducerPara().empty());
    EXPECT_EQ(v.Value(), 0);
}

TEST_F(NodeGraphTest, ParameterBindsTheFirstVariableOfItsName) {
    // Two variables share the name "b", and the search must stop at the first, vars[1].
    std::vector<std::shared_ptr<rt::VariableBase>> vars = {DynamicHero("a"), DynamicHero("b"),
                                                           DynamicHero("b")};
    rt::VariableParam<HeroPtr> p;
    p.m_VariableName = "b";
    p.SetVariable(vars);
    EXPECT_EQ(p.BoundVariable(), vars[1].get());

    rt::VariableParam<HeroPtr> unnamed;
    unnamed.SetVariable(vars[0].get());
    unnamed.SetVariable(vars);  // not dynamic: the binding stays
    EXPECT_EQ(unnamed.BoundVariable(), vars[0].get());

    // Binding checks the type as well as the name: a number offered to a hero parameter throws.
    rt::IntVariable number;
    EXPECT_THROW(p.SetVariable(&number), std::invalid_argument);
}

TEST_F(NodeGraphTest, MemberParameterReadsAndWritesThroughTheRegistry) {
    auto v = DynamicHero("hero");
    rt::VariableParam<HeroPtr, int> hp;
    hp.m_MemberName = "Hp";
    EXPECT_EQ(hp.GetValue(), 0);  // unbound
    hp.SetVariable(v.get());
    EXPECT_EQ(hp.GetValue(), 10);
    // The write goes through the variable to the object its producer gives, here the shared hero,
    // and not to a copy.
    hp.SetValue(4);
    EXPECT_EQ(SharedHero()->hp, 4);

    // A member that is not registered is no error: reading gives the default 0 and writing does
    // nothing, so Hp stays at 4.
    rt::VariableParam<HeroPtr, int> none;
    none.m_MemberName = "Mana";
    none.SetVariable(v.get());
    EXPECT_EQ(none.GetValue(), 0);
    none.SetValue(99);
    EXPECT_EQ(SharedHero()->hp, 4);

    // A registered member that does not fit is treated more strictly than an unknown one: it
    // throws.
    rt::VariableParam<HeroPtr, int> name;
    name.m_MemberName = "Name";
    name.SetVariable(v.get());
    EXPECT_THROW(name.GetValue(), std::runtime_error);   // a text is no number
    EXPECT_THROW(name.SetValue(1), std::runtime_error);  // not writable
}

TEST_F(NodeGraphTest, RemovingANodeDropsItsConnectionsLastFirst) {
    EventNodeView view;
    auto a = std::static_pointer_cast<EventNode>(view.AddNode(std::make_shared<EventNode>()));
    auto b = view.AddNode(std::make_shared<EventNode>());
    auto c = view.AddNode(std::make_shared<EventNode>());
    // The order of these four calls fixes the expected order of removal.
    auto ab = view.AddConnection(*a, *b);
    auto ca = view.AddConnection(*c, *a);
    auto bc = view.AddConnection(*b, *c);
    auto aa = view.AddConnection(*a, *a);
    std::vector<std::string> seen;
    // Both callbacks write into one list, so the order between connections and node is tested too.
    view.OnRemoveNodeConnection = [&](const auto& x) {
        seen.push_back(x == ab ? "ab" : x == ca ? "ca" : x == aa ? "aa" : "?");
    };
    view.OnRemoveNode = [&](const auto& n) { seen.push_back(n == a ? "node a" : "?"); };
    EXPECT_FALSE(view.RemoveNode(rt::Guid::NewGuid()));
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(view.RemoveNode(a->GetGuid()));
    // Removal goes from the newest connection back: aa, ca, ab, and then the node itself. The loop
    // aa is reported once although both its ends are a, and bc stays because it does not touch a.
    EXPECT_EQ(seen, (std::vector<std::string>{"aa", "ca", "ab", "node a"}));
    ASSERT_EQ(view.NodeConnections().size(), 1u);
    EXPECT_EQ(view.NodeConnections()[0], bc);
}

TEST_F(NodeGraphTest, ChildrenFollowConnectionOrderAndSkipMissingNodes) {
    EventNodeView view;
    auto entry = view.GetEntryEventNode();
    auto x = view.AddNode(std::make_shared<EventNode>());
    auto y = view.AddNode(std::make_shared<EventNode>());
    // Never added to the view: a connection to it is accepted, but it yields no child.
    EventNode gone;
    view.AddConnection(*entry, *y);
    view.AddConnection(*entry, gone);
    view.AddConnection(*entry, *x);
    view.AddConnection(*entry, *y);
    // The order is that of the connections, not of the nodes, and the doubled connection to y
    // gives y twice.
    EXPECT_EQ(view.FindChildNodes(*entry), (std::vector<rt::NodeView::NodePtr>{y, x, y}));
}

TEST_F(NodeGraphTest, EntryNodeSitsOutsideTheListAndComesLast) {
    EventNodeView view;
    auto x = view.AddNode(std::make_shared<EventNode>());
    auto total = view.TotalNodeBases();
    ASSERT_EQ(total.size(), 2u);
    EXPECT_EQ(total.back(), view.GetEntryEventNode());
    EXPECT_EQ(view.FindNode(view.GetEntryEventNode()->GetGuid()), view.GetEntryEventNode());
    // The view already has its entry, and AddNode answers a second one with null and leaves the
    // list as it was.
    EXPECT_EQ(view.AddNode(std::make_shared<EntryEventNode>()), nullptr);
    EXPECT_EQ(view.NodeBases().size(), 1u);
    EXPECT_TRUE(view.ExistNodeType(typeid(EntryEventNode)));
    EXPECT_TRUE(view.ExistNodeType(typeid(EventNode)));
    // The entry is not in the list, yet RemoveNode finds it by Guid and leaves a null entry
    // behind.
    EXPECT_TRUE(view.RemoveNode(view.GetEntryEventNode()->GetGuid()));
    EXPECT_EQ(view.GetEntryEventNode(), nullptr);
    EXPECT_FALSE(view.ExistNodeType(typeid(EntryEventNode)));

    EventNodeView onlyEntries;
    EXPECT_FALSE(onlyEntries.ExistNodeType(typeid(EventNode)));  // a derived class does not count
}

// The check returns true for a faulty text. With two arguments "{0} and {2}" is faulty, since
// index 2 needs a third. Words in braces are ignored, and a node without arguments is not checked,
// so "{5}" passes there.
TEST_F(NodeGraphTest, ArgsCountCheck) {
    struct Case {
        int args;
        std::string text;
        bool faulty;
    };
    for (const Case& c : std::vector<Case>{{2, "{0} and {2}", true},
                                           {1, "{0} and {word}", false},
                                           {0, "{5}", false},
                                           {2, "{0}{1}", false},
                                           {1, "{1}", true}}) {
        EventNode node;
        node.m_Args.resize(static_cast<std::size_t>(c.args));
        EXPECT_EQ(node.ArgsCountCheck(c.text), c.faulty) << c.text << " with " << c.args;
    }
}

// Four arguments cover the ways a lookup can end: a member's text, an empty text for an unknown
// variable, an empty any for an unknown member, and a member called with a parameter.
TEST_F(NodeGraphTest, ArgumentTextsAreWorkedOutOnceForTheNodesLife) {
    EventNode node;
    Halvoran::NodeEditor::Args name, missingVariable, missingMember, greeting;
    name.m_VariableName = "hero";
    name.m_MemberName = "Name";
    missingVariable.m_VariableName = "nobody";
    missingVariable.m_MemberName = "Name";
    missingMember.m_VariableName = "hero";
    missingMember.m_MemberName = "Mana";
    greeting.m_VariableName = "hero";
    greeting.m_MemberName = "Greeting";
    greeting.m_MemberParam = {std::string("Hail")};
    node.m_Args = {name, missingVariable, missingMember, greeting};
    std::vector<std::shared_ptr<rt::VariableBase>> vars = {DynamicHero("hero")};
    auto& first = node.GetArgs(vars);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(std::any_cast<std::string>(first[0]), "hero");
    EXPECT_EQ(std::any_cast<std::string>(first[1]), "");
    EXPECT_FALSE(first[2].has_value());
    EXPECT_EQ(std::any_cast<std::string>(first[3]), "Hail hero");
    // The hero is renamed after the first call, and the second call still gives the old name: the
    // node keeps its first results and does not read the variables again.
    SharedHero()->name = "changed";
    EXPECT_EQ(std::any_cast<std::string>(node.GetArgs(vars)[0]), "hero");
}

}  // namespace
