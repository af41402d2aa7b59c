// Every condition and result of the vocabulary must be used by a shipped graph: the check names each one
// that no graph uses, and none that a graph does.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/events/EventGraphFormat.h"
#include "game/events/EventVocabulary.h"
#include "game/events/EventVocabularyUse.h"

namespace {

using namespace Halvoran::NodeEditor;

// Uses one condition, on the entry, and one result, on a listed node, so a tally has to look in
// both places. Fields such as Title and Position are left out, and the graph must still be read.
const char* kGraph = R"({"Guid": "0f0e0d0c-0b0a-4908-8706-050403020101",
  "Variables": [{"Class": "CharacterGroupVariable", "Name": "self", "Type": "Dynamic", "MethodName": "GetSelf",
                 "MethodPara": []}],
  "EntryNode": {"Guid": "0f0e0d0c-0b0a-4908-8706-050403020102", "EventType": "Normal",
    "Conditions": [{"Class": "RandEventConditionBase", "Name": "Probability", "Para": [0.5]}]},
  "Nodes": [{"Kind": "EventNode", "Guid": "0f0e0d0c-0b0a-4908-8706-050403020103", "EventType": "Normal",
    "Results": [{"Class": "EventResult", "Name": "GetReward",
                 "Para": [{"Variable": "self"}, [{"RewardType": "Money", "Value": 5}], "Normal"]}]}],
  "Connections": [{"Guid": "0f0e0d0c-0b0a-4908-8706-050403020104",
                   "Source": "0f0e0d0c-0b0a-4908-8706-050403020102",
                   "Destination": "0f0e0d0c-0b0a-4908-8706-050403020103"}]})";

// Matches whole lines, so a change of wording in the report would make the absence checks pass by
// themselves; the presence checks beside them catch that.
bool Has(const std::vector<std::string>& errors, const std::string& line) {
    return std::find(errors.begin(), errors.end(), line) != errors.end();
}

// Goes from one small graph to the report of unused names, then turns that report round to show
// that it can become empty.
TEST(EventVocabularyUseTest, NamesEveryConditionAndResultNoGraphUses) {
    // Neither Read nor Report is handed a vocabulary, so it is registered before both.
    EventVocabulary::Register();
    std::set<std::string> used;
    EventVocabularyUse::Tally(*EventGraphFormat::Read(kGraph, "g.json"), used);
    EXPECT_EQ(used, (std::set<std::string>{"condition RandEventConditionBase.Probability",
                                           "result EventResult.GetReward"}));
    std::vector<std::string> errors;
    EventVocabularyUse::Report(used, errors);
    EXPECT_FALSE(
        Has(errors, "event graphs: the condition RandEventConditionBase.Probability is used by no graph"));
    EXPECT_FALSE(Has(errors, "event graphs: the result EventResult.GetReward is used by no graph"));
    EXPECT_TRUE(Has(
        errors, "event graphs: the condition RandEventConditionBase.JudgeCloudLvMin is used by no graph"));
    EXPECT_TRUE(Has(errors, "event graphs: the result EventResult.MemberFloatAdd is used by no graph"));

    std::vector<std::string> none;
    used.clear();
    // Cuts each message back to the form that Tally stores: "event graphs: the result
    // EventResult.MemberFloatAdd is used by no graph" becomes "result EventResult.MemberFloatAdd".
    for (auto& line : errors)
        used.insert(line.substr(std::string("event graphs: the ").size(),
                                line.size() - std::string("event graphs: the ").size() -
                                    std::string(" is used by no graph").size()));
    // These two were in use the first time, so no message named them, and clear() dropped them
    // from the set.
    used.insert({"condition RandEventConditionBase.Probability", "result EventResult.GetReward"});
    EventVocabularyUse::Report(used, none);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(none.empty()) << none.front();
}

}  // namespace
