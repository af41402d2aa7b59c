#pragma once
// One sect event that happened: its row, the years each of its effects still runs, and its text.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::save {
class Archive;
}

namespace Halvoran {

class SectEventRecordPara {
public:
    SectEventRecordPara() = default;
    explicit SectEventRecordPara(int32_t id) : id(id) {}
    virtual ~SectEventRecordPara() = default;

    int32_t ID() const { return id; }
    std::vector<int32_t>& EffectLeftTimeList() { return effectLeftTimeList; }
    const std::string& EventDesc() const { return eventDesc; }

    SectEventRecordPara& SetEventEffect(std::vector<int32_t> list) {
        effectLeftTimeList = std::move(list);
        return *this;
    }
    SectEventRecordPara& SetEventDesc(std::string text) {
        eventDesc = std::move(text);
        return *this;
    }

    virtual void Serialize(engine::save::Archive& ar);

private:
    int32_t id = 0;
    std::vector<int32_t> effectLeftTimeList;
    std::string eventDesc;
};

}  // namespace Halvoran
