#pragma once
// The saved form of one candidate sect shown to the player.
#include <memory>

namespace engine::save {
class Archive;
}

namespace Halvoran {

class SectLogic;

class SectUIParam {
public:
    SectUIParam() = default;
    virtual ~SectUIParam() = default;

    const std::shared_ptr<SectLogic>& Logic() const { return logic; }
    SectUIParam& SetSectLogic(std::shared_ptr<SectLogic> sect) {
        logic = std::move(sect);
        return *this;
    }

    virtual void Serialize(engine::save::Archive& ar);

private:
    std::shared_ptr<SectLogic> logic;
};

}  // namespace Halvoran
