/*
 * Turns one environment row into live weather and moves its buffs on and off a character. Init
 * builds the buffs, rolls the duration and asks for the picture, which comes back through a
 * callback. TakeEffect notes in effectApplied whether this object's amounts are on, and that flag
 * decides which amounts a later switch-off takes back.
 */
#include "game/weather/EnvironmentLogic.h"

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/EnvironmentData.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "framework/resources/ResMgr.h"
#include "game/character/AttributePara.h"
#include "game/character/BuffLogic.h"
#include "game/character/CharacterLogic.h"

namespace Halvoran {

void EnvironmentLogic::Init(const Config::EnvironmentData& data) {
    id = data.Id;
    name = data.Name;
    desc = data.Description;
    for (const Config::BuffData& buffData : data.Buffs) {
        auto buff = std::make_shared<BuffLogic>();
        buff->Init(buffData);
        buffs.push_back(std::move(buff));
    }
    duration = ChangeDurationHelp(data.Duration, kDurationRollTimes);
    transitions = data.Transitions;

    const std::string& guid = data.IconAsset.AssetGUID();
    // The callback holds only a weak reference, so a picture that arrives after the weather is
    // gone is dropped.
    std::weak_ptr<EnvironmentLogic> self = weak_from_this();
    if (guid.empty() || self.expired()) return;
    ResMgr::Instance()->SetSpriteHelp(guid,
                                      [self](const std::shared_ptr<engine::Sprite>& sprite) {
                                          if (auto logic = self.lock()) logic->bkg = sprite;
                                      },
                                      {});
}

// With value 4 and times 2 the result is 4, 8 or 12: the first flip of 0.5 or more ends the run.
float EnvironmentLogic::ChangeDurationHelp(float value, int times) {
    float result = value;
    for (int i = 0; i < times; ++i) {
        if (engine::Random::value() >= 0.5f) break;
        result += value;
    }
    return result;
}

void EnvironmentLogic::ResetDuration() {
    std::shared_ptr<Config::EnvironmentData> data;
    try {
        data = ConfigDataMgr::GetEnvironmentDataById(id);
    } catch (const Config::ConfigQueryError& e) {
        engine::Log::Error(std::string("EnvironmentLogic.ResetDuration: ") + e.what());
        return;
    }
    if (data) duration = ChangeDurationHelp(data->Duration, kDurationRollTimes);
}

void EnvironmentLogic::TakeEffect(CharacterLogic& c, bool isOn) {
    for (const auto& buff : buffs) {
        double amount;
        if (isOn) {
            amount = buff->GetRealValue();
            // The amount is stored in the buff so that switching off subtracts this very number,
            // even if GetRealValue gives another by then.
            buff->SetRealValue(amount);
        } else {
            amount = -(effectApplied ? buff->RealValue() : buff->GetRealValue());
        }
        AttributePara para;
        para.SetValue(amount)
            .SetAttrType(buff->AttrType())
            .SetIsPer(buff->IsPercent())
            .SetCharacterAttrType(Config::CharacterAttrType::Buff);
        c.SetAttrByType(para);
    }
    // Changed only after the loop, since every buff in it must see the state from before this
    // call.
    effectApplied = isOn;
}

std::string EnvironmentLogic::GetEffectDesc() const {
    std::string text;
    for (std::size_t i = 0; i < buffs.size(); ++i) {
        if (i > 0) text += "\n";
        text += buffs[i]->GetDesc(false);
    }
    return text;
}

}  // namespace Halvoran
