#pragma once
// One talent rolled on the character-creation form: its rim, name, icon and description, and the talent
// object the new life receives.
#include <memory>

#include "framework/ui/game/UIRoot.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Halvoran {

namespace Config {
struct TalentItemData;
}
class TalentItemLogic;

class BeginTalent : public UIRoot {
public:
    engine::Image* imgRim = nullptr;
    engine::Text* txtTalent = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Image* icon = nullptr;

    const std::shared_ptr<TalentItemLogic>& Logic() const { return logic; }

    void Init();
    void Refresh(const Config::TalentItemData& data);

private:
    std::shared_ptr<TalentItemLogic> logic;
};

}  // namespace Halvoran
