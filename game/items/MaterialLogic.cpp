/*
 * Fills a material from its config row, builds its description for the current player, and turns
 * its years into experience when used. The description depends on the player's cloud level as well
 * as the row, so it is built both at Init and again after Load.
 */
#include "game/items/MaterialLogic.h"

#include <any>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/MaterialConfig.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

void MaterialLogic::Init(const Config::MaterialData& data) {
    ItemLogic::Init(data);
    type = Config::ItemType::Material;
    years = data.Years;
    SetDesc(data);
}

// Joins the level names with "、" and hands them to FillText as a single argument. Without a player
// the names are looked up for cloud level 0.
void MaterialLogic::SetDesc(const Config::MaterialData& data) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    int cloudLv = player ? player->CloudLv() : 0;
    std::string levels;
    for (std::size_t i = 0; i < data.UsedLv.size(); ++i) {
        if (i > 0) levels += "、";
        levels += ConfigDataMgr::GetPracticeLvNameByLv(data.UsedLv[i], cloudLv);
    }
    // A broken row text is shown as written rather than losing the item.
    description =
        BagCommon::FillText("MaterialLogic.SetDesc " + std::to_string(data.Id), data.Description, {levels});
}

// Only the text is rebuilt here; years stays as saved. If no row has this id, the description is
// left alone.
void MaterialLogic::Load() {
    ItemLogic::Load();
    if (auto row = ConfigDataMgr::GetMaterialById(id)) SetDesc(*row);
}

engine::Task<> MaterialLogic::Use(bool isBatchUse) {
    ItemLogic::Use();
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) co_return;
    // Experience is the player's current ExpIncSpeed times years: at a speed of 2.5, a material of
    // 10 years gives 25.
    player->AddExp(player->GetCurValue(Config::AttributeType::ExpIncSpeed) * years);
    // A batch shows one summary instead of a toast per material.
    if (isBatchUse || !HotFix::CoreHotFix::UI) co_return;
    TipPara tip;
    tip.SetInfo(
        Text::Format(GameText::GS("[MaterialLogic.52b98d77a545b404b0f9c3cb244603ed]"), Text::Arg(years)));
    HotFix::CoreHotFix::UI->SendUIMessage("TipPanelShowTip", std::any(tip));
}

void MaterialLogic::Serialize(engine::save::Archive& ar) {
    ItemLogic::Serialize(ar);
    ar.Field("years", years);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::MaterialLogic, "MaterialLogic")
