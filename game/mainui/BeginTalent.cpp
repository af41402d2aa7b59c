/*
 * Fills one talent card from a table row and builds the talent object from that same row, so the
 * card and the talent it hands on agree. Init must run before Refresh, because Refresh replaces a
 * missing talent object but does not look up the widgets.
 */
#include "game/mainui/BeginTalent.h"

#include <string>

#include "config/tables/TalentItemData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResMgr.h"
#include "game/common/WidgetChild.h"
#include "game/cultivation/TalentItemLogic.h"

namespace Halvoran {

void BeginTalent::Init() {
    imgRim = WidgetChild<engine::Image>(this, "Rim");
    txtTalent = WidgetChild<engine::Text>(this, "Rim/Talent");
    txtDesc = WidgetChild<engine::Text>(this, "Desc");
    icon = WidgetChild<engine::Image>(this, "Rim/Icon");
    logic = std::make_shared<TalentItemLogic>();
}

void BeginTalent::Refresh(const Config::TalentItemData& data) {
    if (!logic) logic = std::make_shared<TalentItemLogic>();
    logic->Init(data);
    SetText(txtTalent, data.Name);
    SetText(txtDesc, data.Description);
    if (!ResMgr::HasInstance()) return;
    // The icon arrives later; a failed load leaves the icon as it was.
    ResMgr::Instance()->SetSpriteHelp(icon, &data.IconAsset, {});
    // The rim follows the quality's number: quality 2 asks for "TalentRim_2".
    ResMgr::Instance()->SetSpriteHelp(imgRim, "TalentRim_" + std::to_string(static_cast<int>(data.Quality)));
}

}  // namespace Halvoran
