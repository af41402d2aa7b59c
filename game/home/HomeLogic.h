#pragma once
// The player's home, made by refining a piece of equipment: its name and the equipment's id, the reiki it
// holds and the reiki level that quality gives. At most one per player, saved with the player.
#include <cstdint>
#include <memory>
#include <string>

namespace engine::save {
class Archive;
}

namespace Halvoran {

class MatrixLogic;
class ReikiLvLogic;

class HomeLogic {
public:
    HomeLogic();
    virtual ~HomeLogic() = default;

    // Reiki 0 at quality 0 with the level row of id 0, no formation.
    void Init(std::string homeName);
    void SetEquipId(int32_t id) { equipId = id; }

    double CurReiki() const { return curReiki; }
    // Below 1 holds none.
    void SetCurReiki(double value) { curReiki = value < 1 ? 0 : value; }
    int32_t ReikiQuality() const { return reikiQuality; }
    // Also moves the reiki level to the row of that id, when there is one.
    void SetReikiQuality(int32_t value);
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    int32_t EquipId() const { return equipId; }
    const std::shared_ptr<Halvoran::ReikiLvLogic>& ReikiLvLogic() const { return reikiLvLogic; }
    void SetReikiLvLogic(std::shared_ptr<Halvoran::ReikiLvLogic> value) { reikiLvLogic = std::move(value); }
    const std::shared_ptr<MatrixLogic>& CurMatrixLogic() const { return curMatrixLogic; }
    void SetCurMatrixLogic(std::shared_ptr<MatrixLogic> value) { curMatrixLogic = std::move(value); }

    virtual void Serialize(engine::save::Archive& ar);

private:
    double curReiki = 0;
    int32_t reikiQuality = 0;
    std::shared_ptr<MatrixLogic> curMatrixLogic;
    std::string name;
    std::shared_ptr<Halvoran::ReikiLvLogic> reikiLvLogic;
    int32_t equipId = -1;
};

}  // namespace Halvoran
