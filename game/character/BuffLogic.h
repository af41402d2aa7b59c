/*
 * Holds the settings and running state of one buff. Init fills the settings from a table row, and
 * TakeEffect then moves the buff on and off a character, leaving the amount and the holder in
 * realValue and curEffectCharacter for the countdown's end. The setters write single fields and do
 * not correct what a character has already received, so changes to the amount belong before
 * switching on.
 */
#pragma once
// A timed or conditional attribute modifier applied to a character. It writes into the character's buff
// source when switched on and takes back exactly what it applied when switched off or when it ends.
// The countdown's finish action is bound again after a load (Load).
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "engine/core/Signal.h"
#include "framework/utilities/Timer.h"

namespace engine::save {
class Archive;
}
namespace Halvoran::Config {
struct BuffData;
}

namespace Halvoran {

// Pointers, references and smart pointers to these types work with a declaration alone; code that
// creates one or calls into it needs the full header.
class CharacterLogic;
class SpecialRewardLogic;

// TakeEffect lists the buff through weak_from_this, which yields an owner only if the buff is held
// by a shared_ptr.
class BuffLogic : public std::enable_shared_from_this<BuffLogic> {
public:
    BuffLogic() = default;
    // A copied timer would carry a finish action that still points at the original buff, so
    // copying is ruled out.
    BuffLogic(const BuffLogic&) = delete;
    BuffLogic& operator=(const BuffLogic&) = delete;
    virtual ~BuffLogic() = default;

    Config::AttributeType AttrType() const { return attrType; }
    void SetAttrType(Config::AttributeType v) { attrType = v; }
    double Value() const { return value; }
    // Has no influence on the amount while isInfBuffAttr is set.
    void SetValue(double v) { value = v; }
    bool IsPercent() const { return isPercent; }
    void SetIsPercent(bool v) { isPercent = v; }
    bool IsInfBuffAttr() const { return isInfBuffAttr; }
    void SetIsInfBuffAttr(bool v) { isInfBuffAttr = v; }
    Config::AttributeType InfAttr() const { return infAttr; }
    void SetInfAttr(Config::AttributeType v) { infAttr = v; }
    Config::RoleType InfAttrRole() const { return infAttrRole; }
    void SetInfAttrRole(Config::RoleType v) { infAttrRole = v; }
    Config::CharacterAttrType ChaAttrType() const { return chaAttrType; }
    void SetChaAttrType(Config::CharacterAttrType v) { chaAttrType = v; }
    bool IsMultiply() const { return isMultiply; }
    void SetIsMultiply(bool v) { isMultiply = v; }
    double MultiplyRate() const { return multiplyRate; }
    void SetMultiplyRate(double v) { multiplyRate = v; }
    const std::string& EffectPref() const { return effectPref; }
    void SetEffectPref(std::string v) { effectPref = std::move(v); }
    Config::EffectType EffectType() const { return effectType; }
    void SetEffectType(Config::EffectType v) { effectType = v; }
    // Null before the first TakeEffect and once the character no longer exists. After switching
    // off it still gives the last character.
    std::shared_ptr<CharacterLogic> CurEffectCharacter() const { return curEffectCharacter.lock(); }
    float Duration() const { return duration; }
    // Changes the number GetDesc prints, not the countdown, which Init built from the earlier
    // duration.
    void SetDuration(float v) { duration = v; }
    // Assigning a whole new timer through this reference loses the bound finish action; call Load
    // afterwards to bind it again.
    Timer& BuffTimer() { return buffTimer; }
    bool IsDone() const { return isDone; }
    // Sets the flag alone: the buff stays on its character and OnFinish does not fire.
    void SetIsDone(bool v) { isDone = v; }
    Config::DurationType BuffDuraType() const { return buffDuraType; }
    void SetBuffDuraType(Config::DurationType v) { buffDuraType = v; }
    float ClickTimes() const { return clickTimes; }
    void SetClickTimes(float v) { clickTimes = v; }
    double RealValue() const { return realValue; }
    // Changes what the next switching off takes back, so on an active buff it must match the
    // amount applied.
    void SetRealValue(double v) { realValue = v; }
    bool IsSpecial() const { return isSpecial; }
    void SetIsSpecial(bool v) { isSpecial = v; }
    const std::shared_ptr<Halvoran::SpecialRewardLogic>& SpecialReward() const { return specialReward; }
    void SetSpecialReward(std::shared_ptr<Halvoran::SpecialRewardLogic> v) { specialReward = std::move(v); }
    Config::WeatherType SpecificWeather() const { return specificWeather; }
    void SetSpecificWeather(Config::WeatherType v) { specificWeather = v; }

    // ---- Virtual operations, in slot order ----
    virtual void Init(const Config::BuffData& buffData);
    // Nothing for a null character. Switching off takes back realValue, whatever the aim characters are now.
    virtual void TakeEffect(CharacterLogic* c, bool isOn);

    // Binds the countdown's finish action again after a load.
    void Load();
    double GetRealValue() const;
    // Looks only at the current player and the running battle, never at the buff's own holder.
    static std::vector<std::shared_ptr<CharacterLogic>> GetAimCharacter(Config::RoleType role);
    // With needDura the text also gets the duration part that buffDuraType selects.
    std::string GetDesc(bool needDura) const;
    BuffLogic& AddFinishAction(std::function<void()> ac);
    void RefreshTime(float time);
    void RefreshClickTime(int count);

    virtual void Serialize(engine::save::Archive& ar);

    // Fires after the buff has been taken off its holder.
    engine::Signal<> OnFinish;

protected:
    Config::AttributeType attrType = Config::AttributeType::Atk;
    double value = 0;
    bool isPercent = false;
    bool isInfBuffAttr = false;
    Config::AttributeType infAttr = Config::AttributeType::Atk;
    Config::RoleType infAttrRole = Config::RoleType::Player;
    Config::CharacterAttrType chaAttrType = Config::CharacterAttrType::Base;
    bool isMultiply = false;
    // Read only when both isInfBuffAttr and isMultiply are set.
    double multiplyRate = 0;
    std::string effectPref;
    Config::EffectType effectType = Config::EffectType::AiderAtkLeft;
    // Weak because the character's buff list owns the buff; a shared pointer back would keep both
    // alive forever.
    std::weak_ptr<CharacterLogic> curEffectCharacter;
    float duration = 0;
    Timer buffTimer;
    bool isDone = false;
    Config::DurationType buffDuraType = Config::DurationType::FixedTime;
    float clickTimes = 0;
    // The amount last applied, written on switching on and negated on switching off.
    double realValue = 0;
    bool isSpecial = false;
    std::shared_ptr<Halvoran::SpecialRewardLogic> specialReward;
    bool specialTakeEffect = false;
    Config::WeatherType specificWeather = Config::WeatherType::Any;

private:
    // The countdown ended: done, taken off the character that holds it, then OnFinish.
    void Finish();
    // Shared by Init and Load, the two places where the timer has no finish action yet.
    void BindTimer();
};

}  // namespace Halvoran
