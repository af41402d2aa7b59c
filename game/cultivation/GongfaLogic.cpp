/*
 * Wraps one skill as an item in the bag and hands it to the player on use. Init rolls the skill
 * and copies its looks to the item; Use goes through LearnGongfa, which gives the player that same
 * skill object, and then lets the base item spend one. Load brings the skill back before the item
 * borrows its picture.
 */
#include "game/cultivation/GongfaLogic.h"

#include <algorithm>
#include <any>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/battle/SkillLogic.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;

}  // namespace

void GongfaLogic::Init(Config::ItemQuality qua) {
    // The skill is rolled first because the item's name, description and icon are read from the
    // result.
    curSkillLogic = std::make_shared<SkillLogic>();
    curSkillLogic->Init(qua);
    name = curSkillLogic->Name();
    description = curSkillLogic->Description();
    icon = curSkillLogic->BookIcon();
    type = Config::ItemType::Gongfa;
    quality = qua;
}

void GongfaLogic::LearnGongfa() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (curSkillLogic && player) {
        player->LearntSkills().push_back(curSkillLogic);
        curSkillLogic->LoadSkill(true, player.get());
        // The learnt list of the gongfa bag shows the manuals whose skills the player holds.
        auto& owned = player->GotGongfaLogics();
        // shared_from_this throws unless a shared_ptr owns the manual, so one built on the stack
        // cannot be learnt.
        auto self = std::static_pointer_cast<GongfaLogic>(shared_from_this());
        if (std::find(owned.begin(), owned.end(), self) == owned.end()) owned.push_back(self);
        if (!curSkillLogic->Name().empty()) {
            TipPara para;
            para.SetTipType(TipType::News).SetInfo("习得" + curSkillLogic->Name());
            Post("TipPanelShowTip", std::any(std::move(para)));
        }
    }
    Post("DynamicWndShowLearntGongfaTip",
         std::any(std::static_pointer_cast<GongfaLogic>(shared_from_this())));
}

// The level needed is inclusive: with needHighLv 3, a player at 3 may learn. Without a player the
// answer is false.
bool GongfaLogic::CanLearn() const {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    return player && player->HighLv() >= needHighLv;
}

std::string GongfaLogic::GetLearnNeedLv() const {
    return ConfigDataMgr::GetPracticeLvNameByLv(needHighLv, 0);
}

void GongfaLogic::Use() {
    // Learning comes before the base call, so the skill is handed over before the item is spent.
    LearnGongfa();
    ItemLogic::Use();
}

void GongfaLogic::Load() {
    ItemLogic::Load();
    if (!curSkillLogic) return;
    // The skill loads first, as it supplies the icon when the base load has left none.
    curSkillLogic->Load();
    if (!icon) icon = curSkillLogic->BookIcon();
}

void GongfaLogic::Serialize(engine::save::Archive& ar) {
    ItemLogic::Serialize(ar);
    ar.Field("needHighLv", needHighLv);
    ar.Field("curSkillLogic", curSkillLogic);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::GongfaLogic, "GongfaLogic")
