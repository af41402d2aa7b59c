#pragma once
// A table whose rows derive from ItemData (Id, Name, Description, IconAsset), in BaseItemList.
#include <memory>
#include <type_traits>
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/FieldVisitor.h"
#include "config/model/ItemData.h"

namespace Halvoran::Config {

template <typename T>
class BaseConfig : public ConfigTable {
    static_assert(std::is_base_of_v<ItemData, T>, "BaseConfig rows derive from ItemData");

public:
    using Row = T;
    std::vector<std::shared_ptr<T>> BaseItemList;

    void Visit(FieldVisitor& v) override { Field(v, "BaseItemList", BaseItemList); }
};

}  // namespace Halvoran::Config
