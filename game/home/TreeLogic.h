#pragma once
// The player's spirit tree.

namespace engine::save {
class Archive;
}

namespace Halvoran {

class TreeLogic {
public:
    TreeLogic() = default;
    virtual ~TreeLogic() = default;

    virtual void Serialize(engine::save::Archive& ar);
};

}  // namespace Halvoran
