#pragma once
// The world's current weather: one environment row made live for a span of game years, with the buffs it
// puts on the player while it lasts. The player holds it but never saves it; a loaded life rebuilds it
// from the stored environment id.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}
namespace Halvoran::Config {
class EnvironmentData;
}

namespace Halvoran {

class BuffLogic;
class CharacterLogic;

class EnvironmentLogic : public std::enable_shared_from_this<EnvironmentLogic> {
public:
    EnvironmentLogic() = default;
    EnvironmentLogic(const EnvironmentLogic&) = delete;
    EnvironmentLogic& operator=(const EnvironmentLogic&) = delete;

    int32_t Id() const { return id; }
    void SetId(int32_t v) { id = v; }
    const std::string& Name() const { return name; }
    void SetName(std::string v) { name = std::move(v); }
    const std::string& Desc() const { return desc; }
    void SetDesc(std::string v) { desc = std::move(v); }
    std::vector<std::shared_ptr<BuffLogic>>& Buffs() { return buffs; }
    const std::vector<std::shared_ptr<BuffLogic>>& Buffs() const { return buffs; }
    // Game years.
    float Duration() const { return duration; }
    void SetDuration(float v) { duration = v; }
    // Address of the effect object placed over the main window while the weather lasts; empty for none.
    const std::string& Transitions() const { return transitions; }
    void SetTransitions(std::string v) { transitions = std::move(v); }
    // The full-screen picture; none until it has loaded.
    const std::shared_ptr<engine::Sprite>& Bkg() const { return bkg; }
    void SetBkg(std::shared_ptr<engine::Sprite> v) { bkg = std::move(v); }

    // Fills the weather from its row and rolls its duration; the picture arrives later (only for a
    // weather held by a shared pointer, which the late load can check is still alive).
    void Init(const Config::EnvironmentData& data);
    // value, plus value again for each of up to `times` coin flips in a row that come up below 0.5.
    static float ChangeDurationHelp(float value, int times);
    // Rolls the duration again from the row of its id; nothing when the row is gone.
    void ResetDuration();
    // Switching off takes back what switching on applied; a weather rebuilt after a load takes back what
    // its buffs give now, since the applied amounts were saved only in the character's attributes.
    void TakeEffect(CharacterLogic& c, bool isOn);
    // The buffs' descriptions, one a line.
    std::string GetEffectDesc() const;

private:
    static constexpr int kDurationRollTimes = 2;

    int32_t id = 0;
    std::string name;
    std::string desc;
    std::vector<std::shared_ptr<BuffLogic>> buffs;
    float duration = 0;
    std::string transitions;
    std::shared_ptr<engine::Sprite> bkg;
    // Set while this object's amounts are on a character.
    bool effectApplied = false;
};

}  // namespace Halvoran
