#pragma once
// The practice-level badge: its picture and text colours follow the band of the level, its text names the
// level within the player's cloud level.
#include <string>

#include "framework/ui/game/UIRoot.h"

namespace engine {
class Text;
}

namespace Halvoran {

class LvIconInfo : public UIRoot {
public:
    struct Band {
        int number;
        const char* textColor;
        const char* outlineColor;
    };

    engine::Text* txtLvInfo = nullptr;

    void Init();
    void RefreshInfo(int lv);
    static int GetLvIconNumByLv(int lv);
    static const Band& GetBandByLv(int lv);
    // The sprite of the level's band.
    static std::string GetLvIconName(int lv);
    void SetLvColorByLv(int lv);
};

}  // namespace Halvoran
