#pragma once
// A building of the roaming map that the player holds.

namespace engine::save {
class Archive;
}

namespace Halvoran {

class RoamBuildingLogic {
public:
    RoamBuildingLogic() = default;
    virtual ~RoamBuildingLogic() = default;

    virtual void Serialize(engine::save::Archive& ar);
};

}  // namespace Halvoran
