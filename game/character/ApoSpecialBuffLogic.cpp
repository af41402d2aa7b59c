/*
 * Adds a special buff's strength to a character's total for that buff type and subtracts it again,
 * listing the buff on the character in between. Init loads the config row, TakeEffect switches the
 * buff on or off, and GetDesc words it for display. The remaining count lives in round itself, so
 * the description and the save both carry what is left.
 */
#include "game/character/ApoSpecialBuffLogic.h"

#include <algorithm>

#include "config/tables/ApoSpecialBuffData.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/character/CharacterLogic.h"
#include "game/common/GameText.h"

namespace Halvoran {

using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;
using Config::ApoSpecialBuffType;

void ApoSpecialBuffLogic::Init(const Config::ApoSpecialBuffData& data) {
    buffType = data.BuffType;
    durationType = data.DurationType;
    // Stored undoubled and counted down in place: 3 becomes 2 after RefreshRound(1).
    round = data.Round;
    value = data.Value;
}

// Switching off subtracts the present value, not a remembered amount, so value must stay unchanged
// while the buff is in force. Only this very object is taken from the list; if it is not there,
// the list stays as it is but the total is still lowered.
void ApoSpecialBuffLogic::TakeEffect(CharacterLogic& character, bool isOn) {
    realValue = isOn ? value : -value;
    character.AddApoSpeBuffValue(buffType, realValue);
    isEffect = isOn;
    auto& list = character.ApoSpecialBuffLogics();
    if (isOn) {
        list.push_back(shared_from_this());
        return;
    }
    auto self = std::find_if(list.begin(), list.end(), [this](const auto& b) { return b.get() == this; });
    if (self != list.end()) list.erase(self);
}

std::string ApoSpecialBuffLogic::GetDesc() const {
    std::string text;
    switch (buffType) {
        case ApoSpecialBuffType::RestorePercentLife:
            text =
                Text::Format(GameText::GS("[ApoSpecialBuffLogic.481cb31017d738cdc9b62d38be5d7d14]"), value);
            break;
        case ApoSpecialBuffType::HurtByCurHp:
            text =
                Text::Format(GameText::GS("[ApoSpecialBuffLogic.89aaac876a083338d2a268adab7dcfa2]"), value);
            break;
        // This text has no place for the strength, so value is not shown.
        case ApoSpecialBuffType::Defense:
            text = GameText::GS("[ApoSpecialBuffLogic.81eeea29b3a1ca703b7b2a6b0f9a4cd1]");
            break;
    }
    // Only a buff limited by rounds gets the count added, as it stands now.
    if (durationType == Config::ApoBuffDurationType::Round)
        text += Text::Format(GameText::GS("[ApoSpecialBuffLogic.3fbf109749ae999fd67ea42a6e11f3db]"), round);
    return text;
}

void ApoSpecialBuffLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("buffType", buffType);
    ar.Field("durationType", durationType);
    ar.Field("round", round);
    ar.Field("value", value);
    ar.Field("curRound", curRound);
    ar.Field("isEffect", isEffect);
    ar.Field("realValue", realValue);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::ApoSpecialBuffLogic, "ApoSpecialBuffLogic")
