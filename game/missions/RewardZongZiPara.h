#pragma once
// A zongzi and its worth, as the festival's making hands them out.
namespace Halvoran {

class RewardZongZiPara {
public:
    int Id() const { return id; }
    float Value() const { return value; }
    RewardZongZiPara& SetZongZiId(int tmpId) {
        id = tmpId;
        return *this;
    }
    RewardZongZiPara& SetZongZiValue(float tmpValue) {
        value = tmpValue;
        return *this;
    }

private:
    int id = 0;
    float value = 0;
};

}  // namespace Halvoran
