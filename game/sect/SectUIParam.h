#pragma once
// What the sect window shows of one of its pages.

namespace engine::save {
class Archive;
}

namespace Halvoran {

class SectUIParam {
public:
    SectUIParam() = default;
    virtual ~SectUIParam() = default;

    virtual void Serialize(engine::save::Archive& ar);
};

}  // namespace Halvoran
