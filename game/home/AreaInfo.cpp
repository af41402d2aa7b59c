/*
 * Finds the panel's widgets by their child paths and hides its two sections. Init has to run
 * before Show, because until then both section pointers are null and Show merely records the plot.
 */
#include "game/home/AreaInfo.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/WidgetChild.h"
#include "game/home/EarthArea.h"

namespace Halvoran {

void AreaInfo::Init() {
    herbInfo = WidgetChild<engine::RectTransform>(this, "HerbInfo");
    txtHerbName = WidgetChild<engine::Text>(this, "HerbInfo/Name");
    txtHerbTag = WidgetChild<engine::Text>(this, "HerbInfo/Tag");
    txtHerbEffect = WidgetChild<engine::Text>(this, "HerbInfo/Effect");
    txtHerbValue = WidgetChild<engine::Text>(this, "HerbInfo/Value");
    txtHerbLv = WidgetChild<engine::Text>(this, "HerbInfo/Lv");
    btnHarvest = WidgetChild<engine::Button>(this, "HerbInfo/Harvest");
    earthAreaInfo = WidgetChild<engine::RectTransform>(this, "EarthAreaInfo");
    txtAreaName = WidgetChild<engine::Text>(this, "EarthAreaInfo/Name");
    txtAreaPosition = WidgetChild<engine::Text>(this, "EarthAreaInfo/Position");
    btnPlant = WidgetChild<engine::Button>(this, "EarthAreaInfo/Plant");
}

void AreaInfo::Show(EarthArea* area) {
    // The plot is recorded whichever one is passed, but it has no influence on what is shown: both
    // sections are hidden either way.
    curArea = area;
    // Only the empty request is ever made; a plot's own sections have no content of their own yet.
    if (herbInfo) SetActive(herbInfo, false);
    // Each section is tested by itself, so a panel with only one of them still hides that one.
    if (earthAreaInfo) SetActive(earthAreaInfo, false);
}

}  // namespace Halvoran
