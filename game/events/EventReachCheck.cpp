/*
 * Finds graph conditions that cannot hold by looking at their stored parameters alone. CheckGraph
 * takes the entry node and then the node list through one Walker, which asks WhyNever about the
 * conditions of class RandEventConditionBase and adds the reasons to the caller's error list.
 * WhyNever picks a test by condition name and answers with an empty text when the parameters prove
 * nothing. The Walker also looks at each node as a whole, for conditions that exclude each other
 * and results that cannot run.
 */
#include "game/events/EventReachCheck.h"

#include <any>

#include "config/tables/EventConditionData.h"
#include "engine/core/Math.h"
#include "game/events/ConditionBase.h"
#include "game/events/EventNode.h"
#include "game/events/EventNodeView.h"
#include "game/events/EventNodeViewAsset.h"
#include "game/events/EventParas.h"
#include "game/events/EventType.h"
#include "game/events/IntervalTriggerPara.h"
#include "game/events/RandEventConditionBase.h"

namespace Halvoran::NodeEditor {
namespace {

// The highest cloud level a life reaches.
constexpr int kTopCloudLv = 9;

// Gives null when the parameter is absent or holds another type, and the callers then report
// nothing. The cast needs the exact stored type: a float is not found as a double.
template <typename T>
const T* Para(const ConditionBase& c, std::size_t index) {
    const auto& paras = c.ConditionPara();
    return index < paras.size() ? std::any_cast<T>(&paras[index]) : nullptr;
}

// Whether some value passes the operator's test of the range.
bool RangeHasRoom(RangeCompareOperator op, const engine::Vector2& range) {
    switch (op) {
        case RangeCompareOperator::Inside:
        case RangeCompareOperator::InsideWithLow:
        case RangeCompareOperator::InsideWithHigh:
            // At least one bound is left out, so equal bounds leave nothing: 3 to 3 has no room.
            // Values count as continuous, so 3 to 4 has room.
            return range.x < range.y;
        case RangeCompareOperator::InsideWithSide:
            // Both bounds count, so 3 to 3 still lets 3 through.
            return range.x <= range.y;
        case RangeCompareOperator::Outside:
        case RangeCompareOperator::OutsideWithLow:
        case RangeCompareOperator::OutsideWithHigh:
        case RangeCompareOperator::OutsideWithSide:
            // Some value lies beyond the bounds even when the range is empty or reversed.
            return true;
    }
    return false;
}

std::string BattleParaNever(const BattleTriggerPara& para, bool time) {
    // The negated test refuses a negative chance and NaN as well as 0.
    if (!(para.Probability > 0)) return "its chance is 0";
    // BattleTime is judged by its second alone, and 0 is allowed. The range below serves
    // BattleAttr, where equal bounds pass.
    if (time) return para.ConditionData.Time < 0 ? "its battle second is below 0" : "";
    const auto& range = para.ConditionData.AttrConditionData.ConditionRange;
    return range.MinValue > range.MaxValue ? "its range is empty" : "";
}

bool InBattleOnly(const ConditionBase& c) {
    return c.ConditionName() == "BattleAttr" || c.ConditionName() == "BattleTime";
}

bool OutOfBattleOnly(const ConditionBase& c) {
    return c.ConditionName() == "AttributeRange";
}

struct Walker {
    // Both references belong to the caller of CheckGraph, so a Walker must not outlive that call.
    const std::string& path;
    std::vector<std::string>& errors;

    void Node(const EventNode& node, const std::string& at) {
        bool inBattle = false, outOfBattle = false;
        for (std::size_t i = 0; i < node.m_Conditions.size(); ++i) {
            const auto& c = node.m_Conditions[i];
            // A skipped condition still counts in i, so the reported index matches its place in
            // m_Conditions.
            if (!c || c->ClassName() != RandEventConditionBase::kClassName) continue;
            const std::string why = EventReachCheck::WhyNever(*c);
            if (!why.empty())
                errors.push_back(path + ": " + at + ".Conditions[" + std::to_string(i) +
                                 "]: " + c->ConditionName() + " never holds: " + why);
            // Gathered even from a condition already reported, since the clash is judged over the
            // whole node.
            inBattle = inBattle || InBattleOnly(*c);
            outOfBattle = outOfBattle || OutOfBattleOnly(*c);
        }
        if (inBattle && outOfBattle)
            errors.push_back(path + ": " + at +
                             ".Conditions: never hold together: a battle condition with AttributeRange, "
                             "which fails in a battle");
        // A node that waits for its years is shown when they have passed, never chosen, so its own results
        // never run: what it gives belongs in its choices.
        if (node.eventType == EventType::AfterTrigger && node.afterYears > 0 && !node.m_Results.empty())
            errors.push_back(path + ": " + at +
                             ".Results: never run: a node that waits for its years is shown, not chosen");
    }
};

}  // namespace

std::string EventReachCheck::WhyNever(const ConditionBase& c) {
    const std::string& name = c.ConditionName();
    if (name == "Probability") {
        if (auto* value = Para<double>(c, 0); value && !(*value > 0)) return "its chance is 0";
    } else if (name == "TriggerTime") {
        // The bound is -0.1 and not 0, so a value of -0.05 is not reported.
        if (auto* time = Para<float>(c, 0); time && *time <= -0.1f) return "a life's years are never below 0";
    } else if (name == "AttributeRange" || name == "RelationshipFavorability") {
        // Both conditions keep the operator at index 1 and the range at index 2, so one test
        // serves the two.
        auto* op = Para<RangeCompareOperator>(c, 1);
        auto* range = Para<engine::Vector2>(c, 2);
        if (op && range && !RangeHasRoom(*op, *range)) return "no value passes its range";
        if (name == "RelationshipFavorability")
            if (auto* types = Para<std::vector<Config::RelationshipType>>(c, 0); types && types->empty())
                return "it names no relationship";
    } else if (name == "RelationshipPassedYears") {
        if (auto* types = Para<std::vector<Config::RelationshipType>>(c, 0); types && types->empty())
            return "it names no relationship";
    } else if (name == "BattleAttr" || name == "BattleTime") {
        if (auto* para = Para<BattleTriggerPara>(c, 0)) return BattleParaNever(*para, name == "BattleTime");
    } else if (name == "IntervalTrigger") {
        if (auto* para = Para<IntervalTriggerPara>(c, 0); para && !(para->Probability > 0))
            return "its chance is 0";
    } else if (name == "LeaveSect") {
        if (auto* para = Para<Config::LeaveSectConditionData>(c, 0); para && !para->IsImmediately)
            return "it holds only when IsImmediately is set";
    } else if (name == "JudgeCloudLvMin") {
        // The parameter lies one above the level it is compared as: 10 gives level 9 and passes,
        // 11 gives level 10 and is refused.
        if (auto* lv = Para<int>(c, 0); lv && *lv - 1 > kTopCloudLv)
            return "no life reaches cloud level " + std::to_string(*lv - 1);
    }
    return "";
}

void EventReachCheck::CheckGraph(const EventNodeViewAsset& asset, const std::string& path,
                                 std::vector<std::string>& errors) {
    auto* view = asset.SmartView();
    if (!view) return;
    Walker walker{path, errors};
    // The entry node is not part of NodeBases, so it is walked separately.
    if (auto& entry = view->GetEntryEventNode()) walker.Node(*entry, "EntryNode");
    auto& nodes = view->NodeBases();
    // A node that is not an EventNode is passed over but keeps its number, so the reported index
    // is its position in the list.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (auto* node = dynamic_cast<const EventNode*>(nodes[i].get()))
            walker.Node(*node, "Nodes[" + std::to_string(i) + "]");
}

}  // namespace Halvoran::NodeEditor
