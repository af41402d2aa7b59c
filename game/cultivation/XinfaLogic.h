#pragma once
// A cultivation art, an item of type Xinfa that the player learns by using it.
#include <cstdint>
#include <string>

#include "config/model/ConfigEnums.h"
#include "game/items/ItemLogic.h"

namespace Halvoran {

class XinfaLogic : public ItemLogic {
public:
    XinfaLogic() = default;

    int32_t IconId() const { return iconId; }
    void SetIconId(int32_t value) { iconId = value; }
    // The icon band by the art's highest entry level: 0 below 4, 1 for 4 to 7, 2 for 8 to 10, 3 above.
    int32_t GetIconLastNum() const;

    using ItemLogic::Init;
    // A new art of the quality: type Xinfa and the quality; its entries (drawn from an art row of the
    // quality, the stand point's entry) and its name come with the cultivation arts.
    void Init(Config::ItemQuality artQuality, Config::StandPoint standPoint, const std::string& extraName);

    using ItemLogic::Use;
    void Use() override;
    void Load() override;

    void Serialize(engine::save::Archive& ar) override;

private:
    int32_t iconId = 0;
};

}  // namespace Halvoran
