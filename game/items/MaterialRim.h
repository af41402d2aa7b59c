#pragma once
// A row of a material list (the breakthrough's needs): the material's icon, name and count.
#include <string>

#include "framework/ui/game/UIRoot.h"

namespace Halvoran::Config {
struct MaterialData;
}

namespace Halvoran {

class MaterialRim : public UIRoot {
public:
    engine::Image* icon = nullptr;
    engine::Text* txtCount = nullptr;
    engine::Text* txtName = nullptr;

    // Finds "Icon", "Count" and "Name"; false (logged) when one is missing.
    bool Init();
    // A missing row leaves the icon as it is.
    void SetInfo(const Config::MaterialData* data, const std::string& name, const std::string& count);
};

// The quality a widget stands for.
class QualityInfo : public UIRoot {
public:
    int32_t CurQuality() const { return curQuality; }
    void Init(int32_t qua) { curQuality = qua; }

private:
    int32_t curQuality = 0;
};

}  // namespace Halvoran
