/*
 * Draws one attribute line of a fighter: an icon picked by attribute and, for attack, by
 * profession, and a text made of title and formatted value. ApoAttrRim and ApoAttrInfo find their
 * widgets differently but share Draw, so both build the line the same way. ApoAttrRim is given its
 * character at each refresh, while ApoAttrInfo keeps the one received in OnInit.
 */
#include "game/battle/ApoAttrRim.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResMgr.h"
#include "game/character/CharacterLogic.h"
#include "game/character/ProfessionLogic.h"
#include "game/common/GameText.h"
#include "game/common/WidgetChild.h"
#include "game/core/GameMgr.h"

namespace Halvoran {

using Config::ApoAttrType;

namespace {

void Draw(engine::Image* icon, engine::Text* info, ApoAttrType type, const CharacterLogic& character,
          float extraValue) {
    if (icon)
        if (ResMgr* res = ResMgr::Instance()) res->SetSpriteHelp(icon, ApoAttrRim::IconName(type, character));
    if (info) info->SetText(ApoAttrRim::LineText(type, character, extraValue));
}

}  // namespace

void ApoAttrRim::Init(ApoAttrType) {
    imgIcon = WidgetChild<engine::Image>(this, "Icon");
    txtInfo = WidgetChild<engine::Text>(this, "Info");
}

std::string ApoAttrRim::IconName(ApoAttrType type, const CharacterLogic& character) {
    // Profession 2 gives ApoAtk_2, and a character without a profession falls back to ApoAtk_0.
    // Other attributes use their enum name, whatever the profession.
    if (type == ApoAttrType::Atk)
        return "ApoAtk_" + std::to_string(character.Profession() ? character.Profession()->Id() : 0);
    return "Apo" + std::string(Config::EnumNamesOf(type).NameOf(static_cast<int>(type)));
}

std::string ApoAttrRim::LineText(ApoAttrType type, const CharacterLogic& character, float extraValue) {
    const std::string title =
        type == ApoAttrType::Atk
            ? (character.Profession() ? character.Profession()->Name() : GetAttrTitle(type))
            : GetAttrTitle(type);
    // The bonus is added before formatting, so 100 with an extra 20 is formatted as one value of
    // 120.
    const float value = character.GetApoRealAttr(type) + extraValue;
    return title + ":" + GameMgr::GetValueChineseString(value, true, 2);
}

void ApoAttrRim::RefreshInfo(ApoAttrType type, const std::shared_ptr<CharacterLogic>& character,
                             float extraValue) {
    // The character is stored even when null; the icon and text then keep what they last showed,
    // while GetCharacterApoAttr answers 0.
    curCharacter = character;
    if (character) Draw(imgIcon, txtInfo, type, *character, extraValue);
}

std::string ApoAttrRim::GetAttrTitle(ApoAttrType type) {
    switch (type) {
        case ApoAttrType::Atk:
            return GameText::GS("[ApoAttrRim.7d0912fdef2f740186a51d4c78dcdaf5]");
        case ApoAttrType::Def:
            return GameText::GS("[ApoAttrRim.32775b3026a22dad3fd2b921d24b6586]");
        case ApoAttrType::ExpSpeed:
            return GameText::GS("[ApoAttrRim.fef184abf46e2b6df2180a9ed2444bd3]");
        default:
            return "";
    }
}

std::string ApoAttrRim::GetCharacterApoAttr(ApoAttrType type) const {
    if (!curCharacter) return "0";
    if (type != ApoAttrType::Atk && type != ApoAttrType::Def && type != ApoAttrType::ExpSpeed) return "0";
    // Reads the value afresh and leaves out the extraValue of the last refresh, so for attack it
    // can differ from the line on screen.
    return GameMgr::GetValueChineseString(curCharacter->GetApoRealAttr(type), false, 2);
}

void ApoAttrInfo::OnInit(const std::any& userData) {
    UiGroupRoot::OnInit(userData);
    if (engine::GameObject* go = EngineObject()) {
        engine::GameObject* info = go->Find("Info");
        engine::GameObject* icon = go->Find("Icon");
        m_InfoText = info ? info->GetComponent<engine::Text>() : nullptr;
        m_IconImage = icon ? icon->GetComponent<engine::Image>() : nullptr;
    }
    // The any must hold exactly a shared_ptr to CharacterLogic; a pointer to a derived type does
    // not match and leaves logic unchanged.
    if (const auto* c = std::any_cast<std::shared_ptr<CharacterLogic>>(&userData)) logic = *c;
}

void ApoAttrInfo::RefreshInfo(ApoAttrType type) {
    if (logic) Draw(m_IconImage, m_InfoText, type, *logic, 0);
}

}  // namespace Halvoran
