/*
 * Turns an ordinary player action into a chance to start a bow fragment's event graph. Raise fills
 * a pooled record and hands it to TriggerBowFragEventHelp, which checks the player's progress,
 * draws one number, loads the fragment's row and lets RuleFires decide before the graph is asked
 * for by its GUID. A fragment the player already holds stops the roll.
 */
#include "game/archery/BowFragEventController.h"

#include <algorithm>
#include <exception>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/BowFragData.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "framework/resources/ResMgr.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

using Config::BowFragData;
using Config::BowFragEventTriggerType;

void BowFragEventController::Raise(int fragId, Config::ItemQuality qua) {
    BowFragEventController* controller = Instance();
    if (!controller) return;
    auto& pool = controller->BowFragEventParaPool();
    std::shared_ptr<BowFragEventPara> para = pool.Get();
    // Pooled records are not cleared: every field the roll reads is set here.
    para->SetBowFragID(fragId).SetItemQua(qua);
    // The roll takes the record by reference and keeps no copy, so it is finished with it before
    // the record goes back to the pool.
    controller->TriggerBowFragEventHelp(*para, false);
    pool.Return(std::move(para));
}

bool BowFragEventController::RuleFires(const BowFragData& row, const BowFragEventPara& para,
                                       const PlayerLogic& player, float d) {
    switch (row.EventType) {
        case BowFragEventTriggerType::ByYear:
            // Chance or the exact lifetime year: with a Probability of 5, a draw of 4.9 fires,
            // while 5 does not unless TotalLifeTime() equals MustTriggerYears.
            return d < row.Probability || player.TotalLifeTime() == static_cast<double>(row.MustTriggerYears);
        case BowFragEventTriggerType::ByHearb:
        case BowFragEventTriggerType::ByElixir: {
            // Herb and elixir rows carry one chance per quality and have no guaranteed trigger; if
            // a quality is listed twice, the first entry counts.
            auto entry = std::find_if(row.ItemQualities.begin(), row.ItemQualities.end(),
                                      [&para](const auto& q) { return q.Quality == para.ItemQua(); });
            if (entry == row.ItemQualities.end()) {
                engine::Log::Error(
                    "BowFragConfig: fragment " + std::to_string(row.Id) + " has no chance for the " +
                    std::string(
                        Config::EnumNamesOf(para.ItemQua()).NameOf(static_cast<int>(para.ItemQua()))) +
                    " quality (ItemQualities)");
                return false;
            }
            return d < entry->Probability;
        }
        case BowFragEventTriggerType::ByClick:
            return d < row.Probability || player.ClickCount() == row.MustTriggerClickTimes;
        case BowFragEventTriggerType::BySectDonate:
        case BowFragEventTriggerType::ByRoam:
            return d < row.Probability;
        case BowFragEventTriggerType::ByBox:
            // Unlike the year and click guarantees, this one is a threshold: with
            // MustTriggerOpenBoxCount 10, a count of 10 still depends on chance, while 11 or more
            // fires.
            return d < row.Probability || player.OpenBoxCount() > row.MustTriggerOpenBoxCount;
    }
    return false;
}

bool BowFragEventController::TriggerBowFragEventHelp(const BowFragEventPara& para, bool isDebug) {
    const auto& player = PlayerLogic::Current();
    if (!player || !player->HasTriggerArchery() || player->HasFinishedArcheryEvent()) return false;
    engine::Log::Debug("BowFragEventController: bow fragment " + std::to_string(para.BowFragID()) + " rolls");
    const float d = engine::Random::Range(0.0f, 100.0f);
    std::shared_ptr<BowFragData> row;
    try {
        row = ConfigDataMgr::GetBowFragDataByFragID(para.BowFragID());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("BowFragEventController: ") + e.what());
        return false;
    }
    if (!row) return false;
    const auto& got = player->GotBowFragIDList();
    if (std::find(got.begin(), got.end(), para.BowFragID()) != got.end()) return false;
    // isDebug skips just the chance; the player gates, the row and the already-held check above
    // still apply.
    if (!isDebug && !RuleFires(*row, para, *player, d)) return false;
    engine::Log::Debug("BowFragEventController: fragment " + std::to_string(row->Id) + " starts its event");
    TriggerBowFragEventByID(row->BowFragEventGuid);
    return true;
}

void BowFragEventController::TriggerBowFragEventByID(const std::string& tmpGuid) {
    if (ResMgr* res = ResMgr::Instance()) res->TriggerEventByGuid(tmpGuid, false);
}

}  // namespace Halvoran
