/*
 * Puts an attribute buff on a character and takes it off again. Init copies a config row into a
 * buff that is not yet in force; TakeEffect then changes the character's attribute addition and
 * keeps its buff list in step. RefreshRound counts only while the buff is in force, and the
 * applied amount is saved along with the settings.
 */
#include "game/character/ApoBuffLogic.h"

#include <algorithm>

#include "config/tables/ApoBuffData.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/battle/ApoRewardLogic.h"
#include "game/character/CharacterLogic.h"
#include "game/common/GameText.h"

namespace Halvoran {

using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;

void ApoBuffLogic::Init(const Config::ApoBuffData& data) {
    attrType = data.AttrType;
    value = data.Value;
    isPercent = data.IsPercent;
    durationType = data.DurationType;
    removeAfterBattle = data.RemoveAfterBattle;
    round = 2 * data.Round;
    curRound = 0;
    isEffect = false;
}

// With value 5 and times 2, switching on adds 10 and keeps it in realValue; switching off adds
// -10, whatever times is passed then. An object that is not in force falls back on value and
// times, so its caller must pass the times used when the buff was applied.
void ApoBuffLogic::TakeEffect(CharacterLogic& character, bool isOn, int times) {
    // A buff in force takes back what it added; a fresh object standing for an item's buff takes back
    // what one of its kind adds.
    const float amount = isOn ? value * static_cast<float>(times)
                              : (isEffect ? -realValue : -value * static_cast<float>(times));
    realValue = amount;
    character.AddApoAttrAddition(attrType, isPercent, amount);
    isEffect = isOn;
    auto& list = character.ApoBuffLogics();
    if (isOn) {
        // The buff must already be owned by a shared_ptr, or shared_from_this throws.
        list.push_back(shared_from_this());
        return;
    }
    auto self = std::find_if(list.begin(), list.end(), [this](const auto& b) { return b.get() == this; });
    if (self == list.end())
        self = std::find_if(list.begin(), list.end(), [this](const auto& b) {
            // An object that was never listed removes the first entry of its kind; value plays no
            // part in the match.
            return b && b->attrType == attrType && b->isPercent == isPercent &&
                   b->durationType == durationType;
        });
    if (self != list.end()) list.erase(self);
}

void ApoBuffLogic::RefreshRound(int r) {
    if (isEffect) curRound += r;
}

std::string ApoBuffLogic::GetDesc() const {
    std::string text = ApoRewardLogic::GetApoItemTypeName(attrType);
    text += GameText::GS(value >= 0 ? "[ApoBuffLogic.491411e0ae5d09d5eca25a2b2f275e3b]"
                                    : "[ApoBuffLogic.cdf1249b48b4a1cefa30aeb585986fda]");
    text += Text::Format("{0:0}", static_cast<double>(value));
    if (isPercent) text += "%";
    return text;
}

void ApoBuffLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("attrType", attrType);
    ar.Field("value", value);
    ar.Field("isPercent", isPercent);
    ar.Field("durationType", durationType);
    ar.Field("round", round);
    ar.Field("curRound", curRound);
    ar.Field("isEffect", isEffect);
    ar.Field("realValue", realValue);
    ar.Field("removeAfterBattle", removeAfterBattle);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::ApoBuffLogic, "ApoBuffLogic")
