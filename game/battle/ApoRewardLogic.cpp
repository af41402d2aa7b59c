/*
 * Turns one reward row into a gain on a character. Init copies the row; GetReward rolls the
 * chance, adds up the draws and hands the result over as experience, an attribute change or an
 * item. What was granted stays in realValue and gotItemId, and GetDesc builds its text from them,
 * so it has to be called after the grant.
 */
#include "game/battle/ApoRewardLogic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/ApoEquipData.h"
#include "config/tables/ApoRewardData.h"
#include "engine/io/Random.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/character/CharacterLogic.h"
#include "game/character/ProfessionLogic.h"
#include "game/common/GameText.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

using Config::ApoAttrType;
using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;

void ApoRewardLogic::Init(const Config::ApoRewardData& data) {
    rate = data.Rate;
    value = data.Value;
    isRange = data.IsRange;
    valueRange = data.ValueRange;
    isPercent = data.IsPercent;
    isAttr = data.IsAttr;
    attrType = data.AttrType;
    itemType = data.ItemType;
    isInfByAttr = data.IsInfByAttr;
    multiplyValue = data.MultiplyValue;
    infAttrType = data.InfAttrType;
}

void ApoRewardLogic::GetReward(CharacterLogic& character, int times) {
    // One roll decides the whole call, however large times is. A failed roll returns before
    // anything is stored, so GetDesc still describes the earlier grant.
    if (engine::Random::value() > rate) return;
    float amount = 0;
    for (int i = 0; i < times; ++i) amount += GetRealValue(&character);
    // A sum smaller than one in size is raised to 1, so 0.4, or a times of 0, still grants 1.
    if (std::fabs(amount) < 1) amount = 1;
    if (isAttr) {
        realValue = amount;
        if (attrType == ApoAttrType::Exp)
            character.AddApoExp(amount);
        else
            character.AddApoAttrAddition(attrType, isPercent, amount);
        return;
    }
    // A count is whole and at least one: a fall has no meaning for an item.
    const int count = std::max(1, static_cast<int>(amount));
    // A character without a profession draws with -1.
    const int pro = character.Profession() ? character.Profession()->Id() : -1;
    std::vector<int32_t> held;
    for (const auto& [id, c] : character.ApoItems()) held.push_back(id);
    const int32_t id = ConfigDataMgr::GetRandApoEquipId(itemType, pro, held);
    // With no item drawn, nothing is granted and the stored result stays as it was.
    if (id == 0) return;
    realValue = static_cast<float>(count);
    character.AddApoItem(id, count, dynamic_cast<PlayerLogic*>(&character) != nullptr);
    gotItemId = id;
}

float ApoRewardLogic::GetRealValue(const CharacterLogic* character) const {
    // Scaling by an attribute wins over both the range and the fixed value; only without a
    // character does it fall back to the fixed value.
    if (isInfByAttr) return character ? character->GetApoRealAttr(infAttrType) * multiplyValue : value;
    if (!isRange) return value;
    if (isAttr) return engine::Random::Range(valueRange.x, valueRange.y);
    // A whole number from x to y; the draw's top end is y + 1 itself, which still counts as y.
    const float drawn = std::floor(engine::Random::Range(valueRange.x, valueRange.y + 1));
    // For a range of 1 to 3 the draw runs from 1 to 4: 3.7 floors to 3, and a draw of exactly 4 is
    // cut to 3.
    return std::min(drawn, std::floor(valueRange.y));
}

std::string ApoRewardLogic::GetDesc() const {
    std::string text;
    if (isAttr) {
        text = GetApoItemTypeName(attrType);
        text += GameText::GS(realValue >= 0 ? "[ApoRewardLogic.491411e0ae5d09d5eca25a2b2f275e3b]"
                                            : "[ApoRewardLogic.cdf1249b48b4a1cefa30aeb585986fda]");
    } else {
        // An item is named through the id stored by the last item grant; if that id has no row,
        // the text is empty.
        auto row = ConfigDataMgr::GetApoEquipDataById(gotItemId);
        if (!row) return "";
        text = row->Name + "×";
    }
    text += Text::Format("{0:0}", static_cast<double>(realValue));
    if (isPercent) text += "%";
    return text;
}

std::string ApoRewardLogic::GetApoItemTypeName(ApoAttrType type) {
    switch (type) {
        case ApoAttrType::Atk:
            return GameText::GS("[ApoRewardLogic.7d0912fdef2f740186a51d4c78dcdaf5]");
        case ApoAttrType::Def:
            return GameText::GS("[ApoRewardLogic.32775b3026a22dad3fd2b921d24b6586]");
        case ApoAttrType::ExpSpeed:
            return GameText::GS("[ApoRewardLogic.fef184abf46e2b6df2180a9ed2444bd3]");
        case ApoAttrType::HpLimit:
            return GameText::GS("[ApoRewardLogic.791cbc6a11fa7d750808a284bc4160de]");
        case ApoAttrType::Exp:
            return GameText::GS("[ApoRewardLogic.cb493f3d162e4fac52e57e550cc0fe49]");
        case ApoAttrType::Hp:
            return GameText::GS("[ApoRewardLogic.37be5a59b15294d9393d8e6ab9c7b9f6]");
    }
    return "";
}

}  // namespace Halvoran
