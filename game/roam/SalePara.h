#pragma once
// The asking terms of a bag item the player offers for sale.

namespace engine::save {
class Archive;
}

namespace Halvoran {

class SalePara {
public:
    SalePara() = default;
    virtual ~SalePara() = default;

    virtual void Serialize(engine::save::Archive& ar);
};

}  // namespace Halvoran
