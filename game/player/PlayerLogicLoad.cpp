// What a saved life runs when it is loaded, and the repairs older saves need from the player's features.
#include <any>
#include <memory>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/EquipItemData.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/UIComponent.h"
#include "game/cultivation/GongfaLogic.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/fishing/FishLogic.h"
#include "game/fishing/LakePearlLogic.h"
#include "game/home/HerbLogic.h"
#include "game/home/HomePara.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;

}  // namespace

std::vector<PlayerLogic::LoadStep>& PlayerLogic::LoadSteps() {
    static std::vector<LoadStep> steps = {
        {"LoadHomeAttr", [](PlayerLogic& p) { p.LoadHomeAttr(); }},
        {"LoadPets", [](PlayerLogic& p) { p.LoadPets(); }},
        {"LoadEnvironment", [](PlayerLogic& p) { p.LoadEnvironment(); }},
        {"LoadTalents", [](PlayerLogic& p) { p.LoadTalents(); }},
        {"InitSamsara", [](PlayerLogic& p) { p.InitSamsara(); }},
        {"LoadHome", [](PlayerLogic& p) { p.LoadHome(); }},
        {"LoadSuperEquip", [](PlayerLogic& p) { p.LoadSuperEquip(); }},
        {"LoadMission", [](PlayerLogic& p) { p.LoadMission(); }},
        {"LoadItems", [](PlayerLogic& p) { p.LoadItems(); }},
        // Learnt manuals left the bag; their pictures come back here.
        {"LoadLearntGongfa",
         [](PlayerLogic& p) {
             for (const auto& gongfa : p.GotGongfaLogics())
                 if (gongfa) gongfa->Load();
         }},
        {"DealGotItems", [](PlayerLogic& p) { p.DealGotItems(); }},
        {"SetExpLimit", [](PlayerLogic& p) { p.SetExpLimit(); }},
        // The mission window recounts the busy workers from the missions under way.
        {"CurDoingMissionCount", [](PlayerLogic& p) { p.SetCurDoingMissionCount(0); }},
        {"LoadOnSaleItem", [](PlayerLogic& p) { p.LoadOnSaleItem(); }},
        {"LoadBuff", [](PlayerLogic& p) { p.LoadBuff(); }},
        {"DealFinishBuff", [](PlayerLogic& p) { p.DealFinishBuff(); }},
        {"OfflinePanelRefreshInfo",
         [](PlayerLogic&) {
             if (HotFix::CoreHotFix::UI)
                 HotFix::CoreHotFix::UI->SendUIMessage("OfflinePanelRefreshInfo", std::any());
         }},
        {"ResetBoxRealRewards", [](PlayerLogic& p) { p.ResetBoxRealRewards(); }},
        {"LoadTree", [](PlayerLogic& p) { p.LoadTree(); }},
        {"HasExpLimit", [](PlayerLogic& p) { p.SetHasExpLimit(p.HighLv() <= 10); }},
        {"LoadFish", [](PlayerLogic& p) { p.LoadFish(); }},
        {"LoadTransactionItem", [](PlayerLogic& p) { p.LoadTransactionItem(); }},
        // Carried arts point at this life again; a save without the record of their entries gets it back.
        {"LoadLearntXinfas", [](PlayerLogic& p) { XinfaLogic::LoadLearnt(p); }},
    };
    return steps;
}

void PlayerLogic::RunLoadSteps() {
    for (const LoadStep& step : LoadSteps())
        if (step.run) step.run(*this);
}

void PlayerLogic::LoadHomeAttr() {
    homeAttrs.clear();
}

void PlayerLogic::LoadHome() {
    // Built hidden so that its plots and message handlers exist while it is closed; headless there is no
    // window to build.
    if (HotFix::CoreHotFix::UI)
        FormsByName::Open("PlayerLogic", "HomeWnd",
                          HomePara().SetLogic(weak_from_this().lock()).SetIsShow(false));
    for (const auto& herb : homeHerbs)
        if (herb) herb->Load();
}

void PlayerLogic::DealWrongHome() {
    auto equips = GotItems().find(Config::ItemType::Equip);
    if (equips != GotItems().end()) {
        // An equipment list that exists but is empty keeps the home.
        if (equips->second.empty()) return;
        for (const auto& item : equips->second) {
            auto* equip = dynamic_cast<EquipItemLogic*>(item.get());
            if (equip && equip->IsRefine()) return;
        }
    }
    SetHomeLogic(nullptr);
}

void PlayerLogic::LoadSuperEquip() {
    for (const auto& equip : superEquip)
        if (equip) equip->Load();
}

void PlayerLogic::ReTakeEffectSEquip() {
    for (const auto& equip : superEquip) {
        if (!equip) continue;
        equip->TakeEffect(this, false);
        // A piece whose row left the table keeps the effects it had.
        if (std::shared_ptr<Config::EquipItemData> row = ConfigDataMgr::GetSuperEquipById(equip->Id()))
            equip->SetEffect(*row);
        equip->TakeEffect(this, true);
    }
}

void PlayerLogic::DealBrokenSuperEquip() {
    for (const auto& equip : superEquip)
        if (equip) equip->TakeEffect(this, true, false, true);
}

void PlayerLogic::LoadOnSaleItem() {
    for (const auto& [item, terms] : onSaleItems)
        if (item) item->Load();
}

void PlayerLogic::LoadFish() {
    for (const auto& fish : fishes)
        if (fish) fish->Load();
    if (LakePearl()) LakePearl()->Load();
}

}  // namespace Halvoran
