#pragma once
// A character's home, made from a refined equipment.
namespace engine::save {
class Archive;
}

namespace Halvoran {

class HomeLogic {
public:
    HomeLogic() = default;
    virtual ~HomeLogic() = default;

    virtual void Serialize(engine::save::Archive& ar);
};

}  // namespace Halvoran
