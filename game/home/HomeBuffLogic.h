#pragma once
// A lasting effect of the player's home.

namespace engine::save {
class Archive;
}

namespace Halvoran {

class HomeBuffLogic {
public:
    HomeBuffLogic() = default;
    virtual ~HomeBuffLogic() = default;

    virtual void Serialize(engine::save::Archive& ar);
};

}  // namespace Halvoran
