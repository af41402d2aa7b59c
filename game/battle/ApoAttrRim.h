#pragma once
// One duel attribute line (icon, then "title:value") of a fighter in the duel window, and the same line
// as a part of the duel map's player panel, bound to one character.
#include <any>
#include <memory>
#include <string>

#include "config/tables/ApoEnums.h"
#include "framework/ui/game/UIRoot.h"
#include "framework/ui/game/UiGroupRoot.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Halvoran {

class CharacterLogic;

class ApoAttrRim : public UIRoot {
public:
    engine::Text* txtInfo = nullptr;
    engine::Image* imgIcon = nullptr;

    void Init(Config::ApoAttrType type);
    // The character's effective value plus extraValue (the attack line's bonus against the other side).
    void RefreshInfo(Config::ApoAttrType type, const std::shared_ptr<CharacterLogic>& character,
                     float extraValue);
    static std::string GetAttrTitle(Config::ApoAttrType type);
    // The icon and the text a line of that attribute shows for the character.
    static std::string IconName(Config::ApoAttrType type, const CharacterLogic& character);
    static std::string LineText(Config::ApoAttrType type, const CharacterLogic& character, float extraValue);
    std::string GetCharacterApoAttr(Config::ApoAttrType type) const;
    const std::shared_ptr<CharacterLogic>& CurCharacter() const { return curCharacter; }

private:
    std::shared_ptr<CharacterLogic> curCharacter;
};

class ApoAttrInfo : public UiGroupRoot {
public:
    engine::Text* m_InfoText = nullptr;
    engine::Image* m_IconImage = nullptr;

    // A character parameter becomes the one shown.
    void OnInit(const std::any& userData) override;
    void RefreshInfo(Config::ApoAttrType type);
    Config::ApoAttrType AttrType() const { return attrType; }
    void SetAttrType(Config::ApoAttrType v) { attrType = v; }
    const std::shared_ptr<CharacterLogic>& Logic() const { return logic; }

private:
    Config::ApoAttrType attrType = Config::ApoAttrType::Atk;
    std::shared_ptr<CharacterLogic> logic;
};

}  // namespace Halvoran
