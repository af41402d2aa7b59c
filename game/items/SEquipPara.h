#pragma once
// What a super-equipment card of the choice panel is made from: the row it shows and what runs when it
// is clicked.
#include <functional>
#include <memory>
#include <utility>

namespace Halvoran::Config {
struct EquipItemData;
}

namespace Halvoran {

class SEquipPara {
public:
    const std::shared_ptr<Config::EquipItemData>& EquipData() const { return equipData; }
    const std::function<void()>& Finish() const { return finish; }

    SEquipPara& SetData(std::shared_ptr<Config::EquipItemData> data) {
        equipData = std::move(data);
        return *this;
    }
    SEquipPara& SetAc(std::function<void()> ac) {
        finish = std::move(ac);
        return *this;
    }

private:
    std::shared_ptr<Config::EquipItemData> equipData;
    std::function<void()> finish;
};

}  // namespace Halvoran
