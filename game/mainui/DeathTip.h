#pragma once
// The gravestone of a partner who died, inside the toast form: the dead partner's portrait and
// name, an account of the death, and one option button that closes it.
#include <memory>
#include <string>

#include "framework/ui/game/UIRoot.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Halvoran {

class CharacterLogic;

class DeathTip : public UIRoot {
public:
    engine::Text* txtDeathOption = nullptr;
    engine::Text* txtDeadName = nullptr;
    engine::Text* txtDeadDescription = nullptr;
    engine::Image* imgDeathHead = nullptr;

    void Init();
    // The option button's label, the gravestone's name line and the account.
    void SetDeathOption(const std::string& deathOption, const std::string& deadName,
                        const std::string& deadDescription);
    void SetDeathHead(const std::shared_ptr<CharacterLogic>& character);

    // The portrait sprite of a character: "HeadPicture_<sex>_<portrait>".
    static std::string HeadPictureName(const CharacterLogic& character);
};

}  // namespace Halvoran
