/*
 * Tests how lists of conditions are checked and lists of results are run, using a small test
 * vocabulary around a shared hero. Conditions and results are built by name with untyped
 * parameters, then handed to CheckCondition or InvokeResult together with the variables they may
 * refer to. The vocabulary logs its calls, which lets the tests check order and stopping points as
 * well as outcomes. Results may wait on tasks that a test completes by hand, after which frames
 * have to be advanced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/events/ConditionRange.h"
#include "tests/game/events/TestVocabulary.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace events_test;
using Halvoran::NodeEditor::ConditionBase;
using Halvoran::NodeEditor::ResultBase;
using Op = CorvaneUtility::Runtime::RuntimeUtilities::CompareOperator;
using Log = std::vector<std::string>;

class ConditionResultTest : public game_test_support::GameTest {
protected:
    // The call log and the hero are global, so both are reset here: leftover entries would break
    // the exact log comparisons, and an hp raised by one test would spoil the next.
    void SetUp() override {
        GameTest::SetUp();
        RegisterVocabulary();
        calls().Clear();
        *SharedHero() = Hero();
        vars = {DynamicHero("hero")};
    }
    void TearDown() override {
        calls().Clear();
        GameTest::TearDown();
    }
    // Nothing typed is checked while building: the name and parameters are stored as given, which
    // lets tests form conditions that are meant to fail.
    static std::shared_ptr<ConditionBase> Cond(const std::string& name, std::vector<std::any> para) {
        auto c = std::make_shared<HeroCondition>();
        c->SetConditionName(name);
        c->ConditionPara() = std::move(para);
        return c;
    }
    static std::shared_ptr<ResultBase> Res(const std::string& name, std::vector<std::any> para) {
        auto r = std::make_shared<HeroResult>();
        r->SetResultName(name);
        r->ResultPara() = std::move(para);
        return r;
    }
    // The type inside the any is kept as written: Static(5) holds an int and Static(5.0) a double,
    // a difference that decides whether an addition is accepted.
    static rt::StaticVariableParam Static(std::any v) { return rt::StaticVariableParam{std::move(v)}; }

    ConditionBase::Variables vars;
};

TEST_F(ConditionResultTest, EmptyListHoldsWithoutCallingAnything) {
    EXPECT_TRUE(ConditionBase::CheckCondition({}, &vars));
    EXPECT_TRUE(calls().log.empty());
}

TEST_F(ConditionResultTest, EveryConditionIsEvaluatedAfterAFailure) {
    // The failing condition comes first, so the three log entries prove that evaluation does not
    // stop early. Conditions with side effects therefore run even when the outcome is already
    // settled.
    std::vector<std::shared_ptr<ConditionBase>> list = {Cond("Flag", {false}), Cond("Flag", {true}),
                                                        Cond("Flag", {true})};
    EXPECT_FALSE(ConditionBase::CheckCondition(list, &vars));
    EXPECT_EQ(calls().log, (Log{"Flag false", "Flag true", "Flag true"}));
    // The variables may be null when no parameter refers to one.
    EXPECT_TRUE(ConditionBase::CheckCondition({Cond("Flag", {true})}, nullptr));
}

TEST_F(ConditionResultTest, AParameterNamingNoVariableIsUnboundEvenWhenItWasBound) {
    auto param = std::make_shared<rt::VariableParam<HeroPtr>>();
    param->m_VariableName = "hero";
    auto condition = Cond("HasHero", {std::shared_ptr<rt::IVariableParam>(param)});
    EXPECT_TRUE(ConditionBase::CheckCondition({condition}, &vars));
    ConditionBase::Variables others = {DynamicHero("other")};
    // The same condition object was bound to "hero" a moment ago. Binding has to be redone at each
    // check and cleared when the name is not found, or the old hero would still be seen here.
    EXPECT_FALSE(ConditionBase::CheckCondition({condition}, &others));
    EXPECT_EQ(calls().log, (Log{"bound hero", "unbound"}));
}

TEST_F(ConditionResultTest, UnregisteredOrNonFlagConditionsFail) {
    EXPECT_THROW(ConditionBase::CheckCondition({Cond("Nope", {})}, &vars), std::runtime_error);
    EXPECT_THROW(ConditionBase::CheckCondition({Cond("NotAFlag", {})}, &vars), std::runtime_error);
    // A registered condition that lacks its parameter raises out_of_range, while the two cases
    // above raise runtime_error.
    EXPECT_THROW(ConditionBase::CheckCondition({Cond("Flag", {})}, &vars), std::out_of_range);
}

TEST_F(ConditionResultTest, MemberComparisons) {
    struct Case {
        const char* member;
        Op op;
        std::any value;
        bool holds;
    };
    // The fresh hero has hp 10 and speed 1.5. Numbers of different types compare by value, so the
    // whole number 10 is greater than 9.5; the rows with equal values pin down the limits, where
    // 10 is not less than 10 but 1.5 is at most 1.5.
    for (const Case& c : std::vector<Case>{{"Hp", Op::Equals, 10, true},
                                           {"Hp", Op::GreaterThan, 9.5, true},
                                           {"Hp", Op::LessThan, 10, false},
                                           {"Speed", Op::LessThanOrEquals, 1.5f, true},
                                           {"Name", Op::NotEquals, std::string("hero"), false}}) {
        auto cond = Cond("MemberEqualStaticValue",
                         {MemberParam("Comparable", "hero", c.member), c.op, Static(c.value)});
        EXPECT_EQ(ConditionBase::CheckCondition({cond}, &vars), c.holds) << c.member;
    }
    // Both sides are members here, a whole number against a fraction: 10 is at least 1.5.
    auto both = Cond("MemberEqual", {MemberParam("Comparable", "hero", "Hp"), Op::GreaterThanOrEquals,
                                     MemberParam("Comparable", "hero", "Speed")});
    EXPECT_TRUE(ConditionBase::CheckCondition({both}, &vars));
    // An unbound left side, mixed kinds and an operator out of range are errors.
    ConditionBase::Variables none;
    auto unbound =
        Cond("MemberEqualStaticValue", {MemberParam("Comparable", "hero", "Hp"), Op::Equals, Static(1)});
    EXPECT_THROW(ConditionBase::CheckCondition({unbound}, &none), std::runtime_error);
    auto mixed =
        Cond("MemberEqualStaticValue", {MemberParam("Comparable", "hero", "Name"), Op::Equals, Static(1)});
    EXPECT_THROW(ConditionBase::CheckCondition({mixed}, &vars), std::runtime_error);
    auto badOp = Cond("MemberEqualStaticValue",
                      {MemberParam("Comparable", "hero", "Hp"), static_cast<Op>(9), Static(1)});
    EXPECT_THROW(ConditionBase::CheckCondition({badOp}, &vars), std::out_of_range);
}

TEST_F(ConditionResultTest, ResultsAwaitEachTaskBeforeTheNext) {
    auto task = ResultBase::InvokeResult(
        {Res("Record", {1}), Res("Wait", {7}), Res("Record", {2}), Res("Wait", {8}), Res("Record", {3})},
        &vars);
    // InvokeResult runs at once up to the first unfinished task, so "Record 2" has to be absent.
    EXPECT_EQ(calls().log, (Log{"Record 1", "Wait 7"}));
    // Passing frames alone must not move the list on; only completing the awaited task does.
    Frames(2);
    EXPECT_FALSE(task.IsCompleted());
    // Completing the task makes the rest ready to run, and the frame that follows lets it continue
    // up to the next wait.
    calls().waits[7].TrySetResult();
    Frames(1);
    EXPECT_EQ(calls().log, (Log{"Record 1", "Wait 7", "Record 2", "Wait 8"}));
    calls().waits[8].TrySetResult();
    Frames(1);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(calls().log.back(), "Record 3");
}

TEST_F(ConditionResultTest, AFinishedTaskContinuesAtOnce) {
    // Completed before the list starts, so the wait does not suspend and no frame is needed.
    calls().waits[1].TrySetResult();
    auto task = ResultBase::InvokeResult({Res("Wait", {1}), Res("Record", {2})}, &vars);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(calls().log, (Log{"Wait 1", "Record 2"}));
}

TEST_F(ConditionResultTest, AFailingResultStopsTheRest) {
    auto task = ResultBase::InvokeResult({Res("Record", {1}), Res("Fail", {}), Res("Record", {2})}, &vars);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
    EXPECT_EQ(calls().log, (Log{"Record 1", "Fail"}));
    // An unregistered name does not throw from InvokeResult itself: the error arrives through the
    // task, like that of a failing result. The log stays at 2 entries, so the result after it did
    // not run.
    auto unknown = ResultBase::InvokeResult({Res("Nope", {}), Res("Record", {2})}, &vars);
    EXPECT_THROW(unknown.Result(), std::runtime_error);
    EXPECT_EQ(calls().log.size(), 2u);
}

TEST_F(ConditionResultTest, MemberAdditionsWriteBackOrNothingOnTypeError) {
    auto task = ResultBase::InvokeResult(
        {Res("MemberIntAdd", {MemberParam("Int32", "hero", "Hp"), Static(5)}),
         Res("MemberFloatAdd", {MemberParam("Single", "hero", "Speed"), Static(0.25f)})},
        &vars);
    // Starting from the defaults, hp goes from 10 to 15 and speed from 1.5 to 1.75.
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(SharedHero()->hp, 15);
    EXPECT_FLOAT_EQ(SharedHero()->speed, 1.75f);
    auto wrong = ResultBase::InvokeResult(
        {Res("MemberIntAdd", {MemberParam("Int32", "hero", "Hp"), Static(5.0)})}, &vars);
    // The whole-number addition takes an exact int and does not convert the double 5.0. The
    // failure comes before anything is written, so hp stays at 15.
    EXPECT_THROW(wrong.Result(), std::bad_any_cast);
    EXPECT_EQ(SharedHero()->hp, 15);
}

TEST_F(ConditionResultTest, GetParaAndRange) {
    auto c = Cond("Flag", {true});
    EXPECT_TRUE(c->GetPara(0).has_value());
    // Asking past the end gives an empty any instead of throwing, so callers have to test it
    // before casting.
    EXPECT_FALSE(c->GetPara(1).has_value());
    Halvoran::NodeEditor::ConditionRange range{2, 5};
    // Both ends belong to the range: 2 and 5 are inside, while 1.9999 and 5.0001 are not.
    EXPECT_TRUE(range.IsInConditionRange(2));
    EXPECT_TRUE(range.IsInConditionRange(5));
    EXPECT_FALSE(range.IsInConditionRange(5.0001));
    EXPECT_FALSE(range.IsInConditionRange(1.9999));
}

}  // namespace
