#pragma once
// A rush job on the board's rush tab: its title and picture from its row, a life of 90 ticks, and on a
// touch the bag-room check, the begin stamp and the mini-game of its type, leaving the board at once.
#include <cstdint>
#include <string>

#include "config/tables/MissionEnums.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Halvoran {

class BeginTip;

class RushJobUI : public UIRoot {
public:
    static constexpr const char* kTemplateName = "RushJobUI";
    static constexpr float kLifeTicks = 90;
    static constexpr const char* kLocalizedIcon = "ShiJianTuPian_3";

    engine::Text* txtTitle = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Button* btnTitleBkg = nullptr;
    BeginTip* beginTip = nullptr;
    std::string info;

    Config::RushJobType CurType() const { return curType; }
    float Duration() const { return duration; }
    void SetDuration(float v) { duration = v; }
    // Between the touch and the mini-game; a second touch meanwhile does nothing.
    bool IsBeginning() const { return isBeginning; }

    void Init(Config::RushJobType type);
    void RefreshInfo();
    // The most bag slots one round of the job's game may fill; 0, logged, without a row for the type.
    int32_t GetRushJobNeedFreeBagSlotCount();
    void BeginRushJob();
    void ChangeShowState(bool isShow);
    // The touch on the job.
    void TakeJob();

private:
    void PlayBeginTip();

    Config::RushJobType curType = Config::RushJobType::MonsterFight;
    float duration = kLifeTicks;
    bool isBeginning = false;
};

}  // namespace Halvoran
