#pragma once
// A duel buff in force on a character.
namespace engine::save {
class Archive;
}

namespace Halvoran {

class ApoBuffLogic {
public:
    ApoBuffLogic() = default;
    virtual ~ApoBuffLogic() = default;

    virtual void Serialize(engine::save::Archive& ar);
};

}  // namespace Halvoran
