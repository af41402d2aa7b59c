#pragma once
// The yearly events of the spirit tree: all of them in BaseItemList, then sorted into pools by the
// tree's state and into the lists that each slot condition allows. A sorted list names its events by
// the Id of their BaseItemList row, so the same event in two lists is one event.
#include <memory>
#include <vector>

#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/tables/TreeEventData.h"

namespace Halvoran::Config {

class TreeEventConfig : public NormalBaseConfig<TreeEventData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::TreeEventConfig;
    using EventList = std::vector<std::shared_ptr<TreeEventData>>;

    EventList NormalEvent;
    EventList HasTabuEvent;
    EventList WithoutTabuEvent;
    EventList HealthEvent;
    EventList WeakEvent;
    EventList DeadEvent;
    // An authoring switch; the game does not read it.
    bool IsShowEvent = true;
    EventList NonePreEvent;
    EventList HasHerbEvent;
    EventList HasElixirEvent;
    EventList HasEquipEvent;
    EventList HasEmptySlotEvent;
    EventList IsFullEvent;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
