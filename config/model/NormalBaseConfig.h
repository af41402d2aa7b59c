#pragma once
// A table whose rows, of any row class, sit in BaseItemList. A subclass may add lists and single
// values after it: its Visit calls NormalBaseConfig<T>::Visit first.
#include <memory>
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

template <typename T>
class NormalBaseConfig : public ConfigTable {
public:
    using Row = T;
    std::vector<std::shared_ptr<T>> BaseItemList;

    void Visit(FieldVisitor& v) override { Field(v, "BaseItemList", BaseItemList); }
};

}  // namespace Halvoran::Config
