#pragma once
// A pet's current mood: the mood row it stands for and the home effects that mood brings while the pet
// is carried.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::save {
class Archive;
}
namespace Halvoran::Config {
struct PetMoodData;
}

namespace Halvoran {

class HomeBuffLogic;

class MoodLogic {
public:
    MoodLogic() = default;
    virtual ~MoodLogic() = default;

    int32_t Id() const { return id; }
    const std::string& Name() const { return name; }
    const std::string& Desc() const { return desc; }
    std::vector<std::shared_ptr<HomeBuffLogic>>& BuffLogics() { return buffLogics; }
    const std::vector<std::shared_ptr<HomeBuffLogic>>& BuffLogics() const { return buffLogics; }

    // Takes the row's id, name and description and makes one home effect per row effect; the effects
    // held before are dropped, so switch them off first where they were on.
    void RefreshInfo(const Config::PetMoodData& row);
    // Switches every home effect on or off, in order.
    void TakeEffect(bool isOn);

    virtual void Serialize(engine::save::Archive& ar);

private:
    int32_t id = 0;
    std::string name;
    std::string desc;
    std::vector<std::shared_ptr<HomeBuffLogic>> buffLogics;
};

}  // namespace Halvoran
