/*
 * Maps a practice level to one of four bands and dresses the badge to match. RefreshInfo is the
 * entry point: it sets the band's sprite, then the text colours, then the level's name. Init has
 * to run first to find the text widget.
 */
#include "game/cultivation/LvIconInfo.h"

#include <exception>
#include <memory>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/game/HtmlColor.h"
#include "game/common/WidgetChild.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

// GetBandByLv uses the band number as an index, so the rows must stay in number order and cover
// each result of GetLvIconNumByLv.
constexpr LvIconInfo::Band kBands[] = {
    {0, "#EFF9FF", "#002140"},
    {1, "#E9E1FB", "#32153F"},
    {2, "#FDF2D2", "#32150C"},
    {3, "#FBD9D3", "#4D0E0F"},
};

}  // namespace

void LvIconInfo::Init() {
    txtLvInfo = WidgetChild<engine::Text>(this, "LvInfo");
}

// Levels below 3, negative ones included, give band 0; 3 to 5 give 1, 6 to 8 give 2, and 9 upwards
// 3.
int LvIconInfo::GetLvIconNumByLv(int lv) {
    if (lv < 3) return 0;
    if (lv <= 5) return 1;
    if (lv <= 8) return 2;
    return 3;
}

const LvIconInfo::Band& LvIconInfo::GetBandByLv(int lv) {
    return kBands[GetLvIconNumByLv(lv)];
}

std::string LvIconInfo::GetLvIconName(int lv) {
    return "LvIcon_" + std::to_string(GetLvIconNumByLv(lv));
}

void LvIconInfo::RefreshInfo(int lv) {
    // A band picture that does not load leaves the old one; the text still changes.
    if (auto* image = gameObject()->GetComponent<engine::Image>())
        ResMgr::Instance()->SetSpriteHelp(image, GetLvIconName(lv));
    SetLvColorByLv(lv);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    std::string name;
    // A failed name lookup is logged and leaves the name empty, so the badge shows no text instead
    // of a wrong level.
    try {
        name = ConfigDataMgr::GetPracticeLvNameByLv(lv, player ? player->CloudLv() : 0);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("LvIconInfo: ") + e.what());
    }
    SetText(txtLvInfo, name);
}

// The text colour is set first; if the outline colour cannot be parsed, the outlines keep their
// old colour.
void LvIconInfo::SetLvColorByLv(int lv) {
    if (!txtLvInfo) return;
    const Band& band = GetBandByLv(lv);
    SetColorByHtmlStr(txtLvInfo, band.textColor);
    engine::Color outline;
    if (!HtmlColor::Parse(band.outlineColor, outline)) return;
    for (engine::Outline* o : txtLvInfo->gameObject()->GetComponents<engine::Outline>())
        o->SetEffectColor(outline);
}

}  // namespace Halvoran
