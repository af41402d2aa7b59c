#pragma once
// A samsara mission built from its row: a name and its needs. Nothing in the game judges missions yet;
// the model can be built and judged against the current player.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Halvoran::Config {
struct SamsaraMissionData;
}

namespace Halvoran {

class SamsaraMissionNeedLogic;

class SamsaraMissionLogic {
public:
    const std::string& Name() const { return name; }
    void SetName(std::string v) { name = std::move(v); }
    std::vector<std::shared_ptr<SamsaraMissionNeedLogic>>& NeedLogics() { return needLogics; }

    void Init(const Config::SamsaraMissionData& data);
    // The first need is met; a mission without needs never is.
    bool JudgeMeetLowestCondition() const;
    void GetHighestReward() const;

private:
    std::string name;
    std::vector<std::shared_ptr<SamsaraMissionNeedLogic>> needLogics;
};

}  // namespace Halvoran
