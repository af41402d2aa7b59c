/*
 * Composes a skill from random table rows, fires its buffs and saves it. Init draws the rows,
 * gathers their buffs in curBuffs and derives tags, name, kind and description from them, while
 * firing and reset go through the list curSkillBuffs. isTake marks the skill as fired until
 * ResetSkill clears it. Sprites are not saved: Init and Load both fetch them from the stored
 * GUIDs, and alive_ guards the callbacks that may arrive after the skill is gone.
 */
#include "game/battle/SkillLogic.h"

#include <algorithm>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/GongfaLastAffix.h"
#include "config/tables/GongfaQuaConfig.h"
#include "config/tables/SkillConfig.h"
#include "config/tables/SkillData.h"
#include "engine/content/Content.h"
#include "engine/graphics/Sprite.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "framework/resources/ResMgr.h"
#include "game/battle/BattleMgr.h"
#include "game/character/CharacterLogic.h"
#include "game/character/SkillBuffLogic.h"

namespace Halvoran {

// Init chooses the kind by this test, so a trigger value not listed here gives an Initiative
// skill.
bool SkillLogic::IsPassiveTrigger(Config::TriggerTime trigger) {
    return trigger == Config::TriggerTime::AtOnce || trigger == Config::TriggerTime::InBattle ||
           trigger == Config::TriggerTime::InTime;
}

void SkillLogic::Init(Config::ItemQuality qua) {
    quality = qua;
    std::vector<Config::BuffQuality> slots;
    // Without the layout table, or without an entry for this quality, slots stays empty; the loop
    // below then does not run and no buffs are added.
    if (ConfigDataMgr::GetConfig<Config::GongfaQuaConfig>())
        if (auto* layout = ConfigDataMgr::GetBuffQuaByQua(qua)) slots = *layout;
    std::vector<int32_t> rowIds;
    if (ConfigDataMgr::GetSkillConfig()) rowIds = ConfigDataMgr::GetRandSkillId(qua);

    // Slots and rows are paired by index, and the shorter list sets the count: two slots with one
    // drawn row use only the first slot.
    for (std::size_t i = 0; i < slots.size() && i < rowIds.size(); ++i) {
        auto row = ConfigDataMgr::GetSkillById(rowIds[i]);
        if (!row) continue;
        // Overwritten on each pass, so with two rows the trigger and its period come from the last
        // row found.
        skillTrigger = row->SkillTrigger;
        skillTriTime = row->TriTime;
        if (Config::AssetReferenceSpriteAsset::IsGuidText(row->IconAsset.AssetGUID()))
            iconGuid = row->IconAsset.AssetGUID();
        for (const auto& part : row->BuffParts) {
            // A part counts only when its buff quality is the one this slot asks for, and only its
            // first buff data is used.
            if (part.BuffQuality != slots[i] || part.BuffDatas.empty()) continue;
            auto buff = std::make_shared<SkillBuffLogic>();
            buff->Init(part.BuffDatas.front());
            buff->SetTags(row->Tags);
            buff->SetName(row->RandNames);
            buff->SetDescription(row->Description);
            curBuffs.push_back(buff);
            // Added once per matching part, not once per row: a row with SPLearn 10 and two
            // matching parts adds 20.
            sPLearn += row->SPLearn;
            sPRemove += row->SPRemove;
            // The first slot gives the main and book pictures. The background comes from the
            // second slot, or from the first when the layout has just one.
            if (i == 0) {
                mainIconGuid = part.MainIcon.AssetGUID();
                bookIconGuid = part.PartIcon.AssetGUID();
                if (slots.size() == 1) bkgIconGuid = part.IconBkg.AssetGUID();
            } else if (i == 1) {
                bkgIconGuid = part.IconBkg.AssetGUID();
            }
        }
        // The longest cool-down wins, whatever the row order: rows with 5 and 8 give 8.
        cdTime = std::max(cdTime, row->CdTime);
    }

    isTake = false;
    // The timers are built after the loop because only then are the period and the cool-down
    // final.
    triggerTimer = Timer(skillTriTime);
    cdTimer = Timer(cdTime);
    curState = SkillState::UnLoaded;

    // With no buffs the tags, name, kind and description keep the values they had. Repeated tags
    // are kept here, as GetTags drops them when it joins the text.
    if (!curBuffs.empty()) {
        for (const auto& buff : curBuffs) tags.insert(tags.end(), buff->Tags().begin(), buff->Tags().end());
        name.clear();
        for (const auto& buff : curBuffs) name += buff->Name();
        if (ConfigDataMgr::GetConfig<Config::GongfaLastAffix>())
            name += ConfigDataMgr::GetRandGongfaLastAffix();
        // A skill that its trigger fires by itself is passive; only one without any is tapped.
        skillType = IsPassiveTrigger(skillTrigger) ? Config::BuffType::Passive : Config::BuffType::Initiative;
        description.clear();
        for (const auto& buff : curBuffs) {
            if (!description.empty()) description += "\n";
            description += buff->Desc();
        }
    }
    LoadSprites();
}

std::string SkillLogic::GetTags() const {
    std::vector<std::string> seen;
    std::string joined;
    for (const auto& tag : tags) {
        if (std::find(seen.begin(), seen.end(), tag) != seen.end()) continue;
        // The separator goes before each new tag except the first, so the tags A, B, A give "A、B".
        if (!seen.empty()) joined += "、";
        seen.push_back(tag);
        joined += tag;
    }
    return joined;
}

bool SkillLogic::IsTrigger() const {
    switch (skillTrigger) {
        case Config::TriggerTime::AtOnce:
            return true;
        case Config::TriggerTime::InBattle:
            return BattleMgr::InBattleNow();
        // InTime ends here too: UpdatePassiveSkill fires that kind from its own timer, so this
        // check must not report it as well.
        default:
            return false;
    }
}

void SkillLogic::SkillTakeEffect() {
    // No firing effect is authored, so nothing is shown over the fighter views.
    for (const auto& buff : curSkillBuffs)
        if (buff) buff->SkillBuffTakeEffect();
    isTake = true;
}

void SkillLogic::UpdatePassiveSkill(float deltaTime) {
    if (skillTrigger != Config::TriggerTime::InTime) return;
    // The callback tests this handle before it touches the skill, so it does nothing once the
    // skill has been destroyed.
    std::weak_ptr<const bool> alive = alive_;
    triggerTimer.UpdateAsRepeat(deltaTime, [this, alive] {
        if (!alive.expired()) SkillTakeEffect();
    });
}

void SkillLogic::ResetSkill() {
    isTake = false;
    // isTake is already cleared at this point, so a skill without active buffs is ready again too,
    // but its trigger timer keeps its progress.
    if (curSkillBuffs.empty()) return;
    for (const auto& buff : curSkillBuffs)
        if (buff) buff->ResetBuff();
    triggerTimer.ResetTime();
}

void SkillLogic::LoadSkill(bool isOn, CharacterLogic* character) {
    curState = isOn ? SkillState::Loaded : SkillState::UnLoaded;
    if (skillType != Config::BuffType::Passive || !character) return;
    // The character is given a shared pointer, which exists only if this skill is itself owned by
    // one. Otherwise the new state stands and the character's list is left alone.
    auto self = std::static_pointer_cast<SkillLogic>(weak_from_this().lock());
    if (!self) return;
    if (isOn)
        character->PassiveSkillOn(self);
    else
        character->PassiveSkillOff(self);
}

void SkillLogic::Load() {
    ItemLogic::Load();
    for (const auto& buff : curBuffs)
        if (buff) buff->LoadSkillBuff();
    for (const auto& buff : curSkillBuffs)
        if (buff) buff->LoadSkillBuff();
    LoadSprites();
}

void SkillLogic::LoadSprites() {
    LoadSprite(iconGuid, &SkillLogic::icon);
    LoadSprite(bookIconGuid, &SkillLogic::bookIcon);
    LoadSprite(mainIconGuid, &SkillLogic::mainIcon);
    LoadSprite(bkgIconGuid, &SkillLogic::bkgIcon);
}

// slot is a pointer to member, so one loader serves all four sprites; it is applied to this only
// when the sprite arrives.
void SkillLogic::LoadSprite(const std::string& guid, std::shared_ptr<engine::Sprite> SkillLogic::*slot) {
    if (!Config::AssetReferenceSpriteAsset::IsGuidText(guid)) return;
    std::weak_ptr<const bool> alive = alive_;
    auto give = [this, alive, slot](const std::shared_ptr<engine::Sprite>& sprite) {
        if (!alive.expired() && sprite) this->*slot = sprite;
    };
    // The shared cache hands a sprite already loaded over at once, so a manual made now shows its book.
    if (ResMgr::HasInstance()) {
        ResMgr::Instance()->SetSpriteHelp(guid, give, {});
        return;
    }
    auto handle = engine::Content::LoadAssetAsync<engine::Sprite>(guid);
    handle.OnCompleted([give](const engine::AsyncOperationHandle<std::shared_ptr<engine::Sprite>>& done) {
        if (done.IsValid()) give(done.Result());
    });
}

// The strings name the saved fields, so they should stay as they are even if a member is renamed,
// or earlier saves would no longer match.
void SkillLogic::Serialize(engine::save::Archive& ar) {
    ItemLogic::Serialize(ar);
    ar.Field("skillType", skillType);
    ar.Field("skillBuffs", skillBuffs);
    ar.Field("skillTrigger", skillTrigger);
    ar.Field("isTake", isTake);
    ar.Field("skillTriTime", skillTriTime);
    ar.Field("triggerTimer", triggerTimer);
    ar.Field("cdTime", cdTime);
    ar.Field("cdTimer", cdTimer);
    ar.Field("skillRoleType", skillRoleType);
    ar.Field("curState", curState);
    ar.Field("curSkillBuffs", curSkillBuffs);
    ar.Field("sPLearn", sPLearn);
    ar.Field("sPRemove", sPRemove);
    ar.Field("tags", tags);
    ar.Field("curBuffs", curBuffs);
    ar.Field("iconGuid", iconGuid);
    ar.Field("bookIconGuid", bookIconGuid);
    ar.Field("mainIconGuid", mainIconGuid);
    ar.Field("bkgIconGuid", bkgIconGuid);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::SkillLogic, "SkillLogic")
