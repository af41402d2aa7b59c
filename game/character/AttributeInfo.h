#pragma once
// One status row of the player status display (experience, lifetime, money and their growth per year):
// a name and a value that follows the current player's change events. The experience row runs its
// number up to the new value and marks a full bar below the top level.
#include <functional>
#include <vector>

#include "framework/ui/game/UIRoot.h"
#include "game/character/AttrGroupInfoType.h"

namespace engine {
class Text;
}

namespace Halvoran {

class AttributeInfo : public UIRoot {
public:
    static constexpr float kExpRunSeconds = 0.3f;

    engine::Text* txtName = nullptr;
    engine::Text* txtValue = nullptr;

    AttrGroupInfoType AttrType() const { return attrType; }
    void SetAttrType(AttrGroupInfoType v) { attrType = v; }

    void Init(AttrGroupInfoType attr);
    void SetWidth();
    void SetInfo(double value);
    // Follows the current player; a second call replaces the first subscription.
    void SetAction();
    // Experience from pre to now.
    void SetExpInfo(double pre, double now);
    void ValueDoScale();
    int GetDecimalCountByType() const;

protected:
    void OnDestroy() override;

private:
    void DropAction();

    AttrGroupInfoType attrType = AttrGroupInfoType::Exp;
    std::vector<std::function<void()>> unsubscribe_;
    // Bumped by each new experience run, so an older run's end does not overwrite a newer value.
    int expRun_ = 0;
};

}  // namespace Halvoran
