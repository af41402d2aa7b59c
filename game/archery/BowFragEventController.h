#pragma once
// When a bow fragment's event graph starts. While the archery event of a life runs, ordinary actions (a
// year passing, a herb harvest, the furnace, practice taps, sect donations, roaming visits, boxes used)
// each raise a roll for one fixed fragment; the roll follows that fragment's table row, and on success
// the fragment's graph starts. The graph itself hands the fragment over.
#include <memory>
#include <string>

#include "config/model/ConfigEnums.h"
#include "config/model/EnumNames.h"
#include "framework/core/MonoSingleton.h"
#include "framework/resources/ObjectPool.h"

namespace Halvoran {

namespace Config {
struct BowFragData;
}

class PlayerLogic;

// Which fragment a raise rolls, and the quality of the harvested herb or refined elixir.
class BowFragEventPara {
public:
    int BowFragID() const { return bowFragID; }
    Config::ItemQuality ItemQua() const { return itemQua; }
    BowFragEventPara& SetBowFragID(int tmpId) {
        bowFragID = tmpId;
        return *this;
    }
    BowFragEventPara& SetItemQua(Config::ItemQuality tmpQua) {
        itemQua = tmpQua;
        return *this;
    }

    int bowFragID = 0;
    Config::ItemQuality itemQua = Config::ItemQuality::White;
};

class BowFragEventController : public MonoSingleton<BowFragEventController> {
public:
    // The fragments each raiser rolls.
    static constexpr int kYearFrag = 0;
    static constexpr int kHerbFrag = 1;
    static constexpr int kElixirFrag = 2;
    static constexpr int kClickFrag = 3;
    static constexpr int kSectDonateFrag = 4;
    static constexpr int kRoamFrag = 5;
    static constexpr int kBoxFrag = 6;
    static constexpr int kClicksPerRoll = 500;

    // The raising protocol every raiser follows: a pooled record with the fragment (and the quality for
    // the herb and the elixir), rolled without the debug shortcut, then handed back.
    static void Raise(int fragId, Config::ItemQuality qua = Config::ItemQuality::White);

    ObjectPool<BowFragEventPara>& BowFragEventParaPool() { return bowFragEventParaPool; }

    // Rolls the fragment named by para and starts its graph on success; true when it started. A missing
    // fragment row or quality entry is a content error, logged, and nothing starts.
    bool TriggerBowFragEventHelp(const BowFragEventPara& para, bool isDebug);
    // Starts the event graph with that GUID; returns at once.
    void TriggerBowFragEventByID(const std::string& tmpGuid);
    // Whether the row's rule fires for the draw d (0 to 100) and this player.
    static bool RuleFires(const Config::BowFragData& row, const BowFragEventPara& para,
                          const PlayerLogic& player, float d);

private:
    ObjectPool<BowFragEventPara> bowFragEventParaPool{[] { return std::make_shared<BowFragEventPara>(); }};
};

}  // namespace Halvoran
