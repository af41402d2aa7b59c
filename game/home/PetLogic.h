#pragma once
// A pet kept by a character: its name, whether it is carried or out walking, its walk cool-down and mood.
#include <string>
#include <utility>

namespace engine::save {
class Archive;
}
namespace Halvoran::Config {
struct PetItemData;
}

namespace Halvoran {

class PetLogic {
public:
    PetLogic() = default;
    virtual ~PetLogic() = default;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    bool IsCarried() const { return isCarried; }
    void SetIsCarried(bool value) { isCarried = value; }
    bool IsWalk() const { return isWalk; }
    void SetIsWalk(bool value) { isWalk = value; }
    float WalkCd() const { return walkCd; }
    void SetWalkCd(float value) { walkCd = value; }
    float MoodValue() const { return moodValue; }
    // Clamped to 0..100.
    void SetMoodValue(float value);

    // A pet of the row, named after it; its entries and effects come with the pet rules.
    void Init(const Config::PetItemData& row);
    // Rebuilds after a load what saves do not keep.
    virtual void Load();
    // Brings the pet back from its walk.
    void ResetWalk();

    virtual void Serialize(engine::save::Archive& ar);

private:
    std::string name;
    bool isCarried = false;
    bool isWalk = false;
    float walkCd = 0;
    float moodValue = 0;
};

}  // namespace Halvoran
