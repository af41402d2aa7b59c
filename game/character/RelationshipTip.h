#pragma once
// The card of the toast form that introduces a character who joins the player's circle: portrait,
// name, practice level, sect, relationship and a line of text. It pauses game time while shown; a
// tap resumes time, hides it and runs the actions kept for its closing once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/game/UIRoot.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Halvoran {

class CharacterLogic;

class RelationshipTip : public UIRoot {
public:
    engine::Image* imgIcon = nullptr;
    engine::Text* txtName = nullptr;
    engine::Text* txtLv = nullptr;
    engine::Text* txtSect = nullptr;
    engine::Text* txtRelationship = nullptr;
    engine::Text* txtInfo = nullptr;
    std::vector<std::function<void()>> finishAc;

    void Init();
    void Show(const std::shared_ptr<CharacterLogic>& character, const std::string& info,
              std::function<void()> roamEventCallBack);

private:
    void OnClick();

    engine::Button* button_ = nullptr;
};

}  // namespace Halvoran
