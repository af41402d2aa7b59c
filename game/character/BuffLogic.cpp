/*
 * Computes a buff's amount, applies it to a character, takes it back and puts it into words. Init
 * copies a table row and binds the countdown; TakeEffect switches the buff on or off, with
 * realValue carrying the applied amount from one call to the other and curEffectCharacter the
 * holder. When the countdown ends, Finish uses both to switch the buff off and then tells the
 * listeners. Serialize saves this state, after which Load has to bind the countdown again.
 */
#include "game/character/BuffLogic.h"

#include <algorithm>
#include <cmath>

#include "config/model/BuffData.h"
#include "config/model/EffectData.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/battle/BattleMgr.h"
#include "game/character/AttributePara.h"
#include "game/character/CharacterLogic.h"
#include "game/common/GameText.h"
#include "game/core/GameMgr.h"
#include "game/cultivation/SpecialRewardLogic.h"
#include "game/items/ItemEnum.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;

void BuffLogic::Init(const Config::BuffData& buffData) {
    attrType = buffData.Type;
    value = buffData.Value;
    isPercent = buffData.IsPercent;
    multiplyRate = buffData.MultiplyRate;
    isMultiply = buffData.IsMultiply;
    infAttr = buffData.InfAttr;
    infAttrRole = buffData.InfAttrRole;
    chaAttrType = buffData.ChaAttrType;
    if (buffData.BuffEffect) {
        effectPref = buffData.BuffEffect->EffectPrefab;
        effectType = buffData.BuffEffect->Type;
    }
    isDone = false;
    duration = buffData.Duration;
    // The new timer replaces the old one together with its finish action, so BindTimer has to come
    // after this line.
    buffTimer = Timer(duration);
    BindTimer();
    buffDuraType = buffData.DuraType;
    clickTimes = buffData.ClickTimes;
    isInfBuffAttr = buffData.IsInfByAttr;
    isSpecial = buffData.IsSpecial;
    if (isSpecial) {
        specialReward = std::make_shared<Halvoran::SpecialRewardLogic>();
        specialReward->Init(buffData.SpecialReward);
    } else {
        // TakeEffect tests the pointer, not isSpecial, so a reward from an earlier Init must not
        // stay behind.
        specialReward.reset();
    }
    specificWeather = buffData.SpecficWeather;
}

void BuffLogic::BindTimer() {
    // The action holds a plain this, which is valid as long as the timer stays a member of this
    // buff.
    buffTimer.SetFinish([this] { Finish(); });
}

void BuffLogic::Load() {
    BindTimer();
}

void BuffLogic::Finish() {
    // Set first, so that listeners of OnFinish already see the buff as done.
    isDone = true;
    // The character that holds the buff, not whoever is the player now.
    if (auto holder = curEffectCharacter.lock()) TakeEffect(holder.get(), false);
    // Runs even when the holder is gone; only the switching off is skipped then.
    OnFinish.Invoke();
}

// Without isInfBuffAttr this is the fixed value. Otherwise value is ignored and the aim
// characters' attributes are summed: 100 and 60 at a multiplyRate of 0.5 give 80, or 160 when
// isMultiply is off.
double BuffLogic::GetRealValue() const {
    if (!isInfBuffAttr) return value;
    double sum = 0;
    for (const auto& c : GetAimCharacter(infAttrRole))
        if (c) sum += c->GetValueByChaAttrType(chaAttrType, infAttr);
    return isMultiply ? sum * multiplyRate : sum;
}

// The result may be empty, and partners are copied without a null check, so callers have to test
// each entry.
std::vector<std::shared_ptr<CharacterLogic>> BuffLogic::GetAimCharacter(Config::RoleType role) {
    std::vector<std::shared_ptr<CharacterLogic>> result;
    const auto& player = PlayerLogic::Current();
    bool inBattle = BattleMgr::InBattleNow();
    auto partners = [&] {
        if (!player) return;
        if (auto* list = player->GetCharactersByRelationshipType(Config::RelationshipType::Partner))
            result.insert(result.end(), list->begin(), list->end());
    };
    switch (role) {
        case Config::RoleType::Player:
            if (player) result.push_back(player);
            break;
        case Config::RoleType::Enemy:
            if (inBattle)
                if (auto right = BattleMgr::RightLeaderNow()) result.push_back(right);
            break;
        case Config::RoleType::PlayerPartner:
            partners();
            break;
        case Config::RoleType::EnemyPartner:
            if (inBattle && player && BattleMgr::RightLeaderNow() == player) partners();
            break;
        default:
            break;
    }
    return result;
}

void BuffLogic::TakeEffect(CharacterLogic* c, bool isOn) {
    if (!c) return;
    AttributePara para;
    para.SetCharacterAttrType(Config::CharacterAttrType::Buff).SetAttrType(attrType).SetIsPer(isPercent);
    if (isOn) {
        // Remembered because the aim characters may change later: if 80 was applied and the
        // formula now gives 120, switching off still takes back 80.
        realValue = GetRealValue();
        para.SetValue(realValue);
    } else {
        para.SetValue(-realValue);
    }
    c->SetAttrByType(para);
    auto& list = c->Buffs();
    if (isOn) {
        // A buff not held by a shared owner cannot be listed; its amount is still applied.
        std::shared_ptr<BuffLogic> self = weak_from_this().lock();
        if (self) list.push_back(self);
    } else {
        // Compares raw pointers, so a buff that was never listed is simply not found and the list
        // stays as it is.
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& b) { return b.get() == this; });
        if (it != list.end()) list.erase(it);
    }
    if (specialReward) specialReward->TakeEffect(c, isOn);
    curEffectCharacter = c->weak_from_this();
}

// The amount is worked out afresh, so the text follows the current attributes and can differ from
// the realValue already applied.
std::string BuffLogic::GetDesc(bool needDura) const {
    std::string text = ItemEnum::GetAttrName(attrType);
    double v = GetRealValue();
    auto numberText = [](double x, bool decimals, int digits) {
        return GameMgr::GetValueChineseString(x, decimals, digits);
    };
    // Only positive amounts get a plus sign added; negative ones bring their own.
    if (v > 0) {
        text += v < 1 ? Text::Format("+{0:00}", v) : Text::Format("+{0}", numberText(v, true, 2));
    } else {
        // Zero lands here too and reads 0.00, while -0.5 reads -0.50; from -1 downwards the number
        // goes through numberText without decimals.
        text += v > -1 ? Text::Format("{0:0.00}", v) : numberText(v, false, 0);
    }
    if (isPercent) text += "%";
    if (!needDura) return text;
    switch (buffDuraType) {
        case Config::DurationType::FixedTime:
            text += GameText::GS("[BuffLogic.c380bac1a5314e59ca676310fa6fdba7]") +
                    Text::Format("{0:0}", duration) +
                    GameText::GS("[BuffLogic.465260fe80b0c3338d06194bb7a94446]");
            break;
        case Config::DurationType::ClickTimes:
            text += GameText::GS("[BuffLogic.c380bac1a5314e59ca676310fa6fdba7]") +
                    Text::Format("{0:0}", clickTimes) +
                    GameText::GS("[BuffLogic.c019cb6b83f363a5546c2d5bd5bc4515]");
            break;
        case Config::DurationType::InBattle:
            text += GameText::GS("[BuffLogic.4f16606920f6167c60f4d3da68a6a0ac]");
            break;
        default:
            break;
    }
    return text;
}

BuffLogic& BuffLogic::AddFinishAction(std::function<void()> ac) {
    // Listeners add up rather than replace each other; returning the buff lets calls be chained.
    OnFinish.AddListener(std::move(ac));
    return *this;
}

void BuffLogic::RefreshTime(float time) {
    // A countdown that has already finished is left alone, so a late tick does not reach it again.
    if (!buffTimer.IsFinished()) buffTimer.UpdateAsFinished(time);
}

void BuffLogic::RefreshClickTime(int count) {
    // Only the counter changes here; Finish is not called from this path.
    clickTimes -= static_cast<float>(count);
}

// OnFinish is not among the fields, so its listeners have to be added again after a load.
void BuffLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("attrType", attrType);
    ar.Field("value", value);
    ar.Field("isPercent", isPercent);
    ar.Field("isInfBuffAttr", isInfBuffAttr);
    ar.Field("infAttr", infAttr);
    ar.Field("infAttrRole", infAttrRole);
    ar.Field("chaAttrType", chaAttrType);
    ar.Field("isMultiply", isMultiply);
    ar.Field("multiplyRate", multiplyRate);
    ar.Field("effectPref", effectPref);
    ar.Field("effectType", effectType);
    ar.Field("curEffectCharacter", curEffectCharacter);
    ar.Field("duration", duration);
    ar.Field("buffTimer", buffTimer);
    ar.Field("isDone", isDone);
    ar.Field("buffDuraType", buffDuraType);
    ar.Field("clickTimes", clickTimes);
    // Needed so that a buff switched off after a load takes back the amount applied before the
    // save.
    ar.Field("realValue", realValue);
    ar.Field("isSpecial", isSpecial);
    ar.Field("specialReward", specialReward);
    ar.Field("specialTakeEffect", specialTakeEffect);
    ar.Field("specificWeather", specificWeather);
}

}  // namespace Halvoran

// Stands outside the namespace, hence the qualified name.
ENGINE_SAVE_REGISTER(Halvoran::BuffLogic, "BuffLogic")
