#pragma once
// A stand-point badge: the stand point's word and its share in percent over a rim of its colour. The sect
// details make one per stand point; the study form has three fixed ones.
#include <string>

#include "framework/ui/game/UIRoot.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Halvoran {
namespace Config {
enum class StandPoint : int;
}

class SpRateRim : public UIRoot {
public:
    engine::Text* txtRatePercent = nullptr;
    engine::Text* txtStandPoint = nullptr;
    engine::Image* imgSpRim = nullptr;

    void Init();
    void SetInfo(Config::StandPoint sp, int ratePer);
    void SetTextColorBySP(Config::StandPoint sp);
    // The text colour of a stand point's badge.
    static const char* TextColorOf(Config::StandPoint sp);
    // "JusticeRateRim", "NormalRateRim", ...
    static std::string RimSpriteOf(Config::StandPoint sp);
};

}  // namespace Halvoran
