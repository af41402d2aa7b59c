/*
 * Works out what a life can be paid at each practice level from 0 to the highest one with an
 * advance, then reports the needed materials that none of it covers. PaidAt gathers material kinds
 * and box levels from missions and idle rewards, then opens the boxes until no new level turns up.
 * Check looks up each material's kind at the levels inside its range. Rates count only as positive
 * or not, so a rare reward weighs as much as a frequent one.
 */
#include "config/tables/LadderCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include "config/model/ConfigEnums.h"
#include "config/model/EnumNames.h"
#include "config/model/RewardData.h"
#include "config/tables/HangConfig.h"
#include "config/tables/MaterialConfig.h"
#include "config/tables/MissionConfig.h"
#include "config/tables/RewardBoxConfig.h"
#include "config/tables/RewardBoxData.h"

namespace Halvoran::Config::LadderCheck {
namespace {

// What a life can be paid at one practice level: material kinds and box levels.
struct Paid {
    std::set<MaterialType> kinds;
    std::set<RewardBoxLv> boxes;
};

void Take(const std::vector<RewardData>& rewards, Paid& paid) {
    for (const RewardData& r : rewards) {
        // A rate of zero or less counts as no payment.
        if (r.Rate <= 0) continue;
        if (r.RewardType == RewardType::Material) paid.kinds.insert(r.MaterialType);
        if (r.RewardType == RewardType::Box) paid.boxes.insert(r.BoxLv);
    }
}

void TakeMissions(const MissionConfig* missions, int lv, Paid& paid) {
    // A null table pays nothing, and the other sources are still counted.
    if (!missions) return;
    for (const auto& m : missions->BaseItemList)
        // A first life is at cloud level 0; the higher clouds only add.
        if (m && m->CloudLv == 0 && m->MinLv <= lv && lv <= m->MaxLv) {
            Take(m->MainRewards, paid);
            Take(m->OtherRewards, paid);
        }
}

Paid PaidAt(int lv, const std::vector<ConfigTable*>& t) {
    Paid paid;
    // The indexes follow the order of kTables, and the casts are unchecked, so a change of that
    // order must be made here too.
    TakeMissions(static_cast<const MissionConfig*>(t[2]), lv, paid);
    if (lv >= kSectFromLv) TakeMissions(static_cast<const MissionConfig*>(t[3]), lv, paid);
    if (const auto* hang = static_cast<const HangConfig*>(t[4]))
        for (const auto& row : hang->BaseItemList) {
            if (!row || row->Rate <= 0) continue;
            // An idle reward names no kind: its material is of the first kind, its box of the first level.
            if (row->Type == RewardType::Material) paid.kinds.insert(MaterialType::Pneuma);
            if (row->Type == RewardType::Box) paid.boxes.insert(RewardBoxLv::Primary);
        }
    // Boxes may hold boxes.
    if (const auto* boxes = static_cast<const RewardBoxConfig*>(t[5]))
        for (std::size_t known = 0; known != paid.boxes.size();) {
            // A box may hold a level whose row this round has already passed, so rounds repeat
            // until the set stops growing. Boxes that hold each other still end the loop, since
            // the set takes a level once.
            known = paid.boxes.size();
            for (const auto& box : boxes->BaseItemList)
                if (box && paid.boxes.count(box->RewardBoxLv)) {
                    Take(box->NormalRewardList, paid);
                    if (lv >= kSectFromLv) Take(box->SectRewardList, paid);
                }
        }
    return paid;
}

std::string KindName(MaterialType kind) {
    return std::string(EnumNamesOf(kind).NameOf(static_cast<int>(kind)));
}

}  // namespace

void Check(const std::vector<ConfigTable*>& tables, std::vector<std::string>& problems) {
    // The mission, idle and box tables may be null, but upgrades and materials are both needed for
    // a comparison.
    if (tables.size() < 6 || !tables[0] || !tables[1]) return;
    const auto& upgrades = static_cast<const UpgradeConfig&>(*tables[0]).BaseItemList;
    const auto& materials = static_cast<const MaterialConfig&>(*tables[1]).BaseItemList;
    int top = 0;
    for (const auto& u : upgrades)
        if (u) top = std::max(top, u->Lv);
    std::vector<Paid> paid;
    // The vector is indexed by level and reaches the highest Lv of the upgrades, which keeps the
    // lookup below inside it.
    for (int lv = 0; lv <= top; ++lv) paid.push_back(PaidAt(lv, tables));
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        const auto& u = upgrades[i];
        if (!u) continue;
        for (std::size_t k = 0; k < u->Materials.size(); ++k) {
            const UpgradeMaterial& need = u->Materials[k];
            // Herbs are asked for by age, not by MaterialId, so there is no row to find.
            if (need.IsHerb) continue;
            const std::string at =
                "BaseItemList[" + std::to_string(i) + "].Materials[" + std::to_string(k) + "].MaterialId: ";
            auto row = std::find_if(materials.begin(), materials.end(),
                                    [&](const auto& m) { return m && m->Id == need.MaterialId; });
            if (row == materials.end()) {
                problems.push_back(at + "no material has Id " + std::to_string(need.MaterialId));
                continue;
            }
            const MaterialData& m = **row;
            bool found = false;
            // For a material of levels 3 to 7 and an advance from level 5, levels 3, 4 and 5 are
            // tried. A range that starts above the advance's level tries none and is reported.
            for (int lv = std::max(0, m.MinLv); lv <= std::min(u->Lv, m.MaxLv) && !found; ++lv)
                found = paid[static_cast<std::size_t>(lv)].kinds.count(m.MaterialType) > 0;
            if (!found)
                problems.push_back(at + m.Name + " (" + KindName(m.MaterialType) + ", levels " +
                                   std::to_string(m.MinLv) + " to " + std::to_string(m.MaxLv) +
                                   ") is paid by nothing a life meets at practice level " +
                                   std::to_string(u->Lv) + " or below");
        }
    }
}

}  // namespace Halvoran::Config::LadderCheck
