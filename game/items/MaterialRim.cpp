/*
 * Fills one list row from values the caller has already formatted. Init has to find the widgets
 * before SetInfo can show an icon.
 */
#include "game/items/MaterialRim.h"

#include "config/tables/MaterialConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResMgr.h"

namespace Halvoran {

// All three children are looked up before the check, so those found stay bound even when the
// result is false.
bool MaterialRim::Init() {
    engine::GameObject* go = gameObject();
    engine::GameObject* iconGo = go->Find("Icon");
    engine::GameObject* countGo = go->Find("Count");
    engine::GameObject* nameGo = go->Find("Name");
    icon = iconGo ? iconGo->GetComponent<engine::Image>() : nullptr;
    txtCount = countGo ? countGo->GetComponent<engine::Text>() : nullptr;
    txtName = nameGo ? nameGo->GetComponent<engine::Text>() : nullptr;
    if (icon && txtCount && txtName) return true;
    engine::Log::Error("MaterialRim: the row has no Icon, Count or Name");
    return false;
}

void MaterialRim::SetInfo(const Config::MaterialData* data, const std::string& name,
                          const std::string& count) {
    // The icon needs a config row, a bound image and a resource manager; count and name are
    // written whichever of these is absent.
    if (data && icon)
        if (ResMgr* res = ResMgr::Instance()) res->SetSpriteHelp(icon, &data->IconAsset, {});
    SetText(txtCount, count);
    SetText(txtName, name);
}

}  // namespace Halvoran
