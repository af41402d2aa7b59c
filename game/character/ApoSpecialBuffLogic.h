#pragma once
// A special duel buff in force on a character.
namespace engine::save {
class Archive;
}

namespace Halvoran {

class ApoSpecialBuffLogic {
public:
    ApoSpecialBuffLogic() = default;
    virtual ~ApoSpecialBuffLogic() = default;

    virtual void Serialize(engine::save::Archive& ar);
};

}  // namespace Halvoran
