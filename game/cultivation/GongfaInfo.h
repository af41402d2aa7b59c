#pragma once
// The tooltip of a cultivation art on the overlay: a box beside the art's book with its name, icon and
// entries. A tap anywhere on it hides it.
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Halvoran {

class XinfaLogic;

class GongfaInfo : public UIRoot {
public:
    engine::Text* txtName = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtBaseEntry = nullptr;
    engine::Text* txtFirstEntry = nullptr;
    engine::Text* txtSecondEntry = nullptr;
    engine::Text* txtThirdEntry = nullptr;
    engine::Transform* infoBkg = nullptr;
    // Bound for the layout; learning happens from the book itself.
    engine::Button* btnLearn = nullptr;

    void Init();
    void RefreshInfo(const XinfaLogic& logic);
    void SetInfoPos(engine::Transform* trans);
};

}  // namespace Halvoran
