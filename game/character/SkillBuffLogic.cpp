/*
 * Carries a skill effect from its row to its removal. SkillBuffTakeEffect works on two sides:
 * characters of infRole get the attribute change, characters of role get the buff in their list.
 * For a change that can be taken back it notes each character and amount in applied, and
 * SkillBuffInvalid works from those notes. Neither looks at triggerTime or isTake, so the caller
 * decides when to apply, with WillTriggerBuff as its guide.
 */
#include "game/character/SkillBuffLogic.h"

#include <algorithm>
#include <cmath>

#include "config/tables/SkillBuffData.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "game/battle/BattleMgr.h"
#include "game/character/AttributePara.h"
#include "game/character/CharacterLogic.h"

namespace Halvoran {

namespace {

bool BattleRuns() {
    return BattleMgr::InBattleNow();
}

// A whole number written the way the description shows it: half away from zero.
std::string WholeNumber(double v) {
    // 2.5 gives "3", -2.5 gives "-3" and -0.4 gives "0".
    double r = std::round(v);
    if (r == 0) r = 0;  // no "-0"
    return std::to_string(static_cast<long long>(r));
}

}  // namespace

void SkillBuffLogic::Init(const Config::SkillBuffData& data) {
    BuffLogic::Init(data);
    duration = data.Duration;
    triggerTime = data.TriggerTime;
    // Set before LoadIcon, which reads it. The guid is saved and the sprite is not, so
    // LoadSkillBuff can fetch the picture again.
    iconGuid = data.Icon.AssetGUID();
    LoadIcon();
    role = data.Role;
    isRealInf = data.IsRealInf;
    triRate = data.TriRate;
    infRole = data.InfRole;
    isInfBuffAttr = data.IsInfByAttr;
    buffType = data.BuffType;
    isTake = false;
    // Drops the notes without undoing them, so a buff still in effect has to go through
    // SkillBuffInvalid before it is set up again.
    applied.clear();
}

void SkillBuffLogic::SetTags(const std::vector<std::string>& baseTags) {
    for (const auto& tag : baseTags)
        if (std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(tag);
}

void SkillBuffLogic::SetName(const std::vector<std::string>& names) {
    if (names.empty()) return;
    name = names[engine::Random::Range(0, static_cast<int>(names.size()))];
}

void SkillBuffLogic::SetDescription(const std::string& d) {
    // Read once, so every "#s" shows the same number: with a real value of 12.5, "a#sb#" becomes
    // "a13b#", the lone "#" being copied as it is. The text does not follow later changes of the
    // value.
    const std::string value = WholeNumber(GetRealValue());
    desc.clear();
    for (std::size_t i = 0; i < d.size();) {
        if (d.compare(i, 2, "#s") == 0) {
            desc += value;
            i += 2;
        } else {
            desc += d[i++];
        }
    }
}

bool SkillBuffLogic::WillTriggerBuff() const {
    switch (triggerTime) {
        case Config::TriggerTime::AtOnce:
            return true;
        case Config::TriggerTime::InBattle:
            return BattleRuns();
        default:
            return false;
    }
}

void SkillBuffLogic::SkillBuffTakeEffect() {
    auto carriers = GetAimCharacter(role);
    auto influenced = GetAimCharacter(infRole);
    // One side is enough to go on: with nobody influenced, the buff is still listed with its
    // carriers and counts as taken.
    if (carriers.empty() && influenced.empty()) {
        engine::Log::Warning("没有生效目标");
        return;
    }
    for (const auto& c : influenced) {
        if (!c) continue;
        // Worked out anew for each character, as a change made earlier in this loop may have moved
        // the attributes it is read from.
        const double real = GetRealValue();
        if (isRealInf) {
            // A loss of health goes through Hurt as a positive amount: -30 becomes Hurt(30), while
            // +30 is added to Hp. Nothing in this branch is noted in applied, so it stays for
            // good.
            if (attrType == Config::AttributeType::Hp) {
                if (real >= 0)
                    c->SetHp(c->Hp() + real);
                else
                    c->Hurt(-real);
            } else {
                c->SetAttrValue(attrType, real, true);
            }
            continue;
        }
        AttributePara para;
        para.SetCharacterAttrType(Config::CharacterAttrType::Buff)
            .SetAttrType(attrType)
            .SetValue(real)
            .SetIsPer(isPercent)
            .SetIsAdd(true);
        c->SetAttrByType(para);
        // Held weakly, so the note does not keep the character alive. The amount is kept per
        // character because realValue holds just the last one.
        applied.push_back({c, real});
        realValue = real;
    }
    // A buff not held by a shared owner cannot be listed; its change is still made.
    if (auto self = std::static_pointer_cast<SkillBuffLogic>(weak_from_this().lock()))
        for (const auto& c : carriers)
            if (c) c->SkillBuffs().push_back(self);
    isTake = true;
}

void SkillBuffLogic::SkillBuffInvalid() {
    if (isRealInf) return;
    // Exactly what each character got, also from one no longer on its side: once a battle is over
    // the enemy side resolves to no one, and its change must still go.
    auto carriers = GetAimCharacter(role);
    // Each amount goes back negated with the same percent flag: a noted 15 is added as -15, which
    // leaves the shares of other buffs in place. A character that no longer exists is skipped.
    for (const auto& entry : applied) {
        auto c = entry.character.lock();
        if (!c) continue;
        AttributePara para;
        para.SetCharacterAttrType(Config::CharacterAttrType::Buff)
            .SetAttrType(attrType)
            .SetValue(-entry.amount)
            .SetIsPer(isPercent)
            .SetIsAdd(true);
        c->SetAttrByType(para);
    }
    // Emptied so that a second call finds nothing to subtract again.
    applied.clear();
    for (const auto& c : carriers) {
        if (!c) continue;
        auto& list = c->SkillBuffs();
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& b) { return b.get() == this; });
        if (it != list.end()) list.erase(it);
    }
}

void SkillBuffLogic::UpdateBuffTime(float deltaTime) {
    if (isDone || buffDuraType != Config::DurationType::FixedTime) return;
    // A timer of no length is at its end from the start; its completion still has to run once.
    if (buffTimer.IsFinished())
        buffTimer.SetIsFinished(true);
    else
        buffTimer.UpdateAsFinished(deltaTime);
}

// Leaves applied alone: a buff reset while in effect can still give back what it added.
void SkillBuffLogic::ResetBuff() {
    isDone = false;
    isTake = false;
    buffTimer.ResetTime();
    Load();
}

void SkillBuffLogic::LoadSkillBuff() {
    Load();
    LoadIcon();
}

void SkillBuffLogic::LoadIcon() {
    if (!Config::AssetReferenceSpriteAsset::IsGuidText(iconGuid)) return;
    auto handle = engine::Content::LoadAssetAsync<engine::Sprite>(iconGuid);
    // The load may complete after the buff is gone. alive_ goes with the buff, so the callback
    // tests this copy before it touches any member.
    std::weak_ptr<const bool> alive = alive_;
    handle.OnCompleted(
        [this, alive](const engine::AsyncOperationHandle<std::shared_ptr<engine::Sprite>>& done) {
            if (alive.expired() || !done.IsValid()) return;
            if (const auto& sprite = done.Result()) icon = sprite;
        });
}

void SkillBuffLogic::Applied::Serialize(engine::save::Archive& ar) {
    ar.Field("character", character);
    ar.Field("amount", amount);
}

void SkillBuffLogic::Serialize(engine::save::Archive& ar) {
    BuffLogic::Serialize(ar);
    ar.Field("triggerTime", triggerTime);
    ar.Field("iconGuid", iconGuid);
    ar.Field("role", role);
    ar.Field("isTake", isTake);
    ar.Field("isRealInf", isRealInf);
    ar.Field("triRate", triRate);
    ar.Field("infRole", infRole);
    ar.Field("desc", desc);
    ar.Field("buffType", buffType);
    ar.Field("tags", tags);
    ar.Field("name", name);
    // Saved along with isTake, so a buff saved while in effect still knows what to take back.
    ar.Field("applied", applied);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::SkillBuffLogic, "SkillBuffLogic")
