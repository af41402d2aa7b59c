#pragma once
// The small widgets beside the character window's attribute rows: a row of another character's
// attribute (OtherAttr), an element value (ElementInfo), a super-equipment button (Shenqi) and the
// attribute-description panel (AttrDescPanel).
#include <memory>

#include "config/model/ConfigEnums.h"
#include "framework/ui/game/UIRoot.h"
#include "game/character/AttrInfo.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Halvoran {

class CharacterLogic;
class EquipItemLogic;
class ItemLogic;

class OtherAttr : public UIRoot {
public:
    engine::Image* imgIcon = nullptr;
    engine::Text* txtName = nullptr;
    engine::Text* txtValue = nullptr;

    InfoType CurInfoType() const { return curInfoType; }
    Config::AttributeType CurAttrType() const { return curAttrType; }

    void Init(InfoType info, Config::AttributeType type);
    // Hidden for anyone but a partner-model character.
    void RefreshInfo(const std::shared_ptr<CharacterLogic>& character);

private:
    InfoType curInfoType = InfoType::Attr;
    Config::AttributeType curAttrType = Config::AttributeType::Atk;
};

class ElementInfo : public UIRoot {
public:
    engine::Text* txtValue = nullptr;
    Config::AttributeType EleType() const { return eleType; }

    // Shows the current player's value.
    void Init(Config::AttributeType ele);
    void RefreshValue(const std::shared_ptr<CharacterLogic>& character);

private:
    Config::AttributeType eleType = Config::AttributeType::GoldEle;
};

class Shenqi : public UIRoot {
public:
    engine::Button* btnOnclick = nullptr;
    engine::Image* rim = nullptr;
    int Id() const { return id; }

    // A click sends the item to the character window's detail panel.
    void Init(const std::shared_ptr<EquipItemLogic>& logic);
    void RefreshShenqi(const std::shared_ptr<EquipItemLogic>& logic);
    Shenqi& SetShenqiId(int value);
    Shenqi& SetShenqiIcon(const std::shared_ptr<EquipItemLogic>& logic);

private:
    void SetRim(const ItemLogic& logic);

    int id = 0;
};

class AttrDescPanel : public UIRoot {
public:
    engine::Button* btnBkg = nullptr;
    // A click on "Bkg" hides the panel.
    void Init();
};

}  // namespace Halvoran
