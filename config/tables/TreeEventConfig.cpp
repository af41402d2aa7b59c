#include "config/tables/TreeEventConfig.h"

#include <cstdint>

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {
namespace {

// A sorted list is stored as the Ids of its events and read back as the rows of BaseItemList. An Id
// without a row is kept as a bare row of that Id, so that the check of the table's references names it.
void VisitEvents(FieldVisitor& v, const char* name, TreeEventConfig::EventList& list,
                 const TreeEventConfig::EventList& rows) {
    std::vector<int32_t> ids;
    if (!v.Reading())
        for (const auto& event : list) ids.push_back(event ? event->Id : 0);
    Field(v, name, ids);
    if (!v.Reading()) return;
    list.clear();
    for (int32_t id : ids) {
        std::shared_ptr<TreeEventData> found;
        for (const auto& row : rows)
            if (row && row->Id == id) {
                found = row;
                break;
            }
        if (!found) {
            found = std::make_shared<TreeEventData>();
            found->Id = id;
        }
        list.push_back(std::move(found));
    }
}

}  // namespace

void TreeEventConfig::Visit(FieldVisitor& v) {
    NormalBaseConfig<TreeEventData>::Visit(v);
    VisitEvents(v, "NormalEvent", NormalEvent, BaseItemList);
    VisitEvents(v, "HasTabuEvent", HasTabuEvent, BaseItemList);
    VisitEvents(v, "WithoutTabuEvent", WithoutTabuEvent, BaseItemList);
    VisitEvents(v, "HealthEvent", HealthEvent, BaseItemList);
    VisitEvents(v, "WeakEvent", WeakEvent, BaseItemList);
    VisitEvents(v, "DeadEvent", DeadEvent, BaseItemList);
    Field(v, "IsShowEvent", IsShowEvent);
    VisitEvents(v, "NonePreEvent", NonePreEvent, BaseItemList);
    VisitEvents(v, "HasHerbEvent", HasHerbEvent, BaseItemList);
    VisitEvents(v, "HasElixirEvent", HasElixirEvent, BaseItemList);
    VisitEvents(v, "HasEquipEvent", HasEquipEvent, BaseItemList);
    VisitEvents(v, "HasEmptySlotEvent", HasEmptySlotEvent, BaseItemList);
    VisitEvents(v, "IsFullEvent", IsFullEvent, BaseItemList);
}

}  // namespace Halvoran::Config
