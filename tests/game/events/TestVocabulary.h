/*
 * Gives event graph tests a small domain whose behaviour they can observe and control.
 * RegisterVocabulary puts the Hero type and its classes into the process-wide registry, where
 * graphs and hand-built slots find them by name. The registered methods ignore their instance
 * pointer and report through the one object behind calls(), so a test clears it, runs its graph
 * and then reads the counter and the log. A run can also be held at a waiting result until the
 * test completes the source with the same id.
 */
#pragma once
// A vocabulary of the tests' own: a hero value type with members, a variable class
// with counting producers, a condition class whose method counts its calls and a
// result class whose methods record their order or wait on a completion source.
#include <any>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/tasks/TaskCompletionSource.h"
#include "game/events/Condition.h"
#include "game/events/EventVocabulary.h"
#include "game/events/Result.h"
#include "game/events/nodegraph/NodeGraphRegistryTypes.h"
#include "game/events/nodegraph/Variable.h"

namespace events_test {

namespace rt = Corvane::NodeEditor::Runtime;

struct Hero {
    std::string name = "hero";
    int hp = 10;
    float speed = 1.5f;
};
using HeroPtr = std::shared_ptr<Hero>;

// State shared by the registered methods and the tests. It outlives a single test, so counts and
// log lines from an earlier one remain until Clear.
struct Calls {
    int producer = 0;
    std::vector<std::string> log;
    // Completion sources by the id passed to Wait. Indexing creates a missing entry, so the id is
    // enough for the test and the method to reach the same source.
    std::map<int, engine::TaskCompletionSource<>> waits;
    // Also drops the completion sources, so finish any pending Wait before clearing.
    void Clear() { *this = Calls(); }
};
inline Calls& calls() {
    static Calls c;
    return c;
}

class HeroVariable : public rt::Variable<HeroPtr> {
public:
    std::string ClassName() const override { return "HeroVariable"; }
};

class HeroCondition : public Halvoran::NodeEditor::Condition<HeroPtr> {
public:
    std::string ClassName() const override { return "HeroCondition"; }
};

class HeroResult : public Halvoran::NodeEditor::Result<HeroPtr> {
public:
    std::string ClassName() const override { return "HeroResult"; }
};

// One hero for the whole process, returned by reference so that a test can change or replace it.
// Clearing calls() does not restore it: an hp written through a member setter stays for later
// tests.
inline HeroPtr& SharedHero() {
    static HeroPtr hero = std::make_shared<Hero>();
    return hero;
}

// Can be called from every test's setup. The game's vocabulary is registered on each call, while
// the additions below run once because the registry keeps them for the process.
inline void RegisterVocabulary() {
    Halvoran::NodeEditor::EventVocabulary::Register();
    static bool done = false;
    if (done) return;
    done = true;
    using Reg = rt::NodeGraphRegistry;
    auto& r = Reg::Instance();
    // A hero exists only at run time: reading one from JSON throws and writing one gives null, so
    // graphs obtain heroes from the producers below.
    r.RegisterValueType<HeroPtr>(
        "Hero",
        [](const nlohmann::json&) -> HeroPtr { throw std::runtime_error("a hero has no stored form"); },
        [](const HeroPtr&) { return nlohmann::json(nullptr); });
    // Copies the shared pointer, not the hero, so a setter going through it changes the original
    // object. An any that holds another type throws bad_any_cast.
    auto self = [](const std::any& a) { return std::any_cast<HeroPtr>(a); };
    r.RegisterMember("Hero",
                     {"Hp",
                      "Hp",
                      rt::MemberType::Set,
                      "Int32",
                      false,
                      {},
                      [self](const std::any& a, const std::vector<std::any>&) -> std::any {
                          // A null hero reads as an empty any here. The other accessors
                          // dereference directly and need a real hero.
                          auto h = self(a);
                          return h ? std::any(h->hp) : std::any();
                      },
                      [self](const std::any& a, const std::any& v) { self(a)->hp = std::any_cast<int>(v); }});
    // Stored as float under the name Single. The cast in the setter is exact, so a double or an
    // int throws instead of converting.
    r.RegisterMember(
        "Hero",
        {"Speed",
         "Speed",
         rt::MemberType::Set,
         "Single",
         false,
         {},
         [self](const std::any& a, const std::vector<std::any>&) -> std::any { return self(a)->speed; },
         [self](const std::any& a, const std::any& v) { self(a)->speed = std::any_cast<float>(v); }});
    r.RegisterMember("Hero", {"Name",
                              "Name",
                              rt::MemberType::Get,
                              "String",
                              false,
                              {},
                              [self](const std::any& a, const std::vector<std::any>&) -> std::any {
                                  return self(a)->name;
                              },
                              {}});
    // A member read with an argument: "Hello" on the default hero gives "Hello hero". A missing
    // argument throws from at(0).
    r.RegisterMember("Hero", {"Greeting",
                              "Greeting",
                              rt::MemberType::Get,
                              "String",
                              true,
                              {"String"},
                              [self](const std::any& a, const std::vector<std::any>& args) -> std::any {
                                  return std::any_cast<std::string>(args.at(0)) + " " + self(a)->name;
                              },
                              {}});
    r.RegisterClass(Reg::ClassKind::Variable,
                    {"HeroVariable", "Hero", [] {
                         // The pointer passes through VariableBase before it becomes void, so code
                         // that casts it back to VariableBase gets the right address. Erasing the
                         // HeroVariable pointer directly would not guarantee that.
                         return std::static_pointer_cast<void>(
                             std::shared_ptr<rt::VariableBase>(std::make_shared<HeroVariable>()));
                     }});
    // Returns the same hero each time, so the producer count, not the value, tells whether a
    // variable was evaluated again.
    r.RegisterMethod(Reg::ClassKind::Variable, "HeroVariable",
                     {"GetHero", "GetHero", {}, [](void*, std::vector<std::any>&) -> std::any {
                          ++calls().producer;
                          return SharedHero();
                      }});
    // Makes a new hero per call with the given name and the default hp of 10, so two calls yield
    // distinct objects even for equal names.
    r.RegisterMethod(Reg::ClassKind::Variable, "HeroVariable",
                     {"GetNamed",
                      "GetNamed",
                      {rt::ParamDecl::Value("String")},
                      [](void*, std::vector<std::any>& args) -> std::any {
                          ++calls().producer;
                          auto h = std::make_shared<Hero>();
                          h->name = std::any_cast<std::string>(args.at(0));
                          return h;
                      }});
    HeroCondition::RegisterComparisons<HeroCondition>("HeroCondition", "Hero");
    // Logs before returning, so the log shows which conditions were evaluated and in what order,
    // including those that were false.
    r.RegisterMethod(Reg::ClassKind::Condition, "HeroCondition",
                     {"Flag",
                      "Flag",
                      {rt::ParamDecl::Value("Boolean")},
                      [](void*, std::vector<std::any>& args) -> std::any {
                          bool flag = std::any_cast<bool>(args.at(0));
                          calls().log.push_back(flag ? "Flag true" : "Flag false");
                          return flag;
                      }});
    r.RegisterMethod(
        Reg::ClassKind::Condition, "HeroCondition",
        {"HasHero",
         "HasHero",
         {rt::ParamDecl::Variable("Hero")},
         [](void*, std::vector<std::any>& args) -> std::any {
             // The slot itself arrives here, not the hero it leads to, so the method can tell an
             // unbound slot from a bound one and log the variable's name. The cast must name the
             // interface pointer type exactly.
             auto& p = std::any_cast<std::shared_ptr<rt::IVariableParam>&>(args.at(0));
             calls().log.push_back(p->BoundVariable() ? "bound " + p->BoundVariable()->Name() : "unbound");
             return p->BoundVariable() != nullptr;
         }});
    // Returns an int where a condition is expected to give a bool, for tests of a method with the
    // wrong return type.
    r.RegisterMethod(
        Reg::ClassKind::Condition, "HeroCondition",
        {"NotAFlag", "NotAFlag", {}, [](void*, std::vector<std::any>&) -> std::any { return 3; }});
    HeroResult::RegisterAdditions<HeroResult>("HeroResult", "Hero");
    r.RegisterMethod(Reg::ClassKind::Result, "HeroResult",
                     {"Record",
                      "Record",
                      {rt::ParamDecl::Value("Int32")},
                      [](void*, std::vector<std::any>& args) -> std::any {
                          calls().log.push_back("Record " + std::to_string(std::any_cast<int>(args.at(0))));
                          return {};
                      }});
    r.RegisterMethod(
        Reg::ClassKind::Result, "HeroResult",
        {"Wait", "Wait", {rt::ParamDecl::Value("Int32")}, [](void*, std::vector<std::any>& args) -> std::any {
             int id = std::any_cast<int>(args.at(0));
             calls().log.push_back("Wait " + std::to_string(id));
             // Hands back the task of the source for this id, where Record returns an empty any.
             // The log line is written first, so a test can see that the wait has begun.
             return calls().waits[id].Task();
         }});
    // Logs before it throws, so a test can tell a result that ran and failed from one that was not
    // reached.
    r.RegisterMethod(Reg::ClassKind::Result, "HeroResult",
                     {"Fail", "Fail", {}, [](void*, std::vector<std::any>&) -> std::any {
                          calls().log.push_back("Fail");
                          throw std::runtime_error("result failed");
                      }});
}

// Slot helpers for hand-built conditions and results.
inline std::shared_ptr<rt::IVariableParam> MemberParam(const std::string& valueKind,
                                                       const std::string& variable,
                                                       const std::string& member) {
    // RegisterVocabulary must have run, since the lookup of Hero is dereferenced at once. Only the
    // names are set here; no variable is attached to the slot.
    auto p = rt::NodeGraphRegistry::Instance().FindValueType("Hero")->makeMemberParam(valueKind);
    p->m_VariableName = variable;
    p->m_MemberName = member;
    return p;
}

// Its value comes from the GetHero producer, so reads of it can be followed in calls().producer.
// The name is what a slot from MemberParam refers to.
inline std::shared_ptr<HeroVariable> DynamicHero(const std::string& name) {
    auto v = std::make_shared<HeroVariable>();
    v->SetName(name);
    v->SetType(rt::VariableType::Dynamic);
    v->SetProducer("GetHero", {});
    return v;
}

}  // namespace events_test
