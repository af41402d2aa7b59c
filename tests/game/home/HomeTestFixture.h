#pragma once
// The bag fixture with a small herb table in place of the shipped one (the quality ladder 100, 500, 1000,
// 5000, 10000; one herb with effects at White and Purple only) and two reiki levels, and the home
// window's messages recorded with their parameters.
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/HerbConfig.h"
#include "config/tables/HomeLevelConfigs.h"
#include "tests/game/player/BagTestFixture.h"
#include "tests/game/support/MessageSpy.h"

namespace Halvoran {
class HerbLogic;
class HomeLogic;
}  // namespace Halvoran

class HomeTest : public BagTest {
protected:
    static constexpr int kHerbId = 901;
    // The White effects: +5 attack for ever and 20 money; Purple: +9 attack.
    static constexpr float kWhiteAtk = 5;
    static constexpr float kWhiteMoney = 20;
    static constexpr float kPurpleAtk = 9;

    void SetUp() override;
    void TearDown() override;

    // A herb of the test row aged years (quality, cap and effects of that age).
    std::shared_ptr<Halvoran::HerbLogic> Herb(float years);
    // A home of quality 0 (reiki level: gather 3, cost 10) holding reiki, made current player's.
    std::shared_ptr<Halvoran::HomeLogic> GiveHome(double reiki);
    int Sent(const std::string& key) const;

    std::shared_ptr<Halvoran::Config::HerbConfig> herbTable;
    std::shared_ptr<Halvoran::Config::ReikiLvConfig> reikiTable;
    game_test_support::MessageSpy<> homeMessages;

private:
    std::vector<std::shared_ptr<Halvoran::Config::HerbData>> shippedHerbs_;
    std::vector<Halvoran::Config::HerbQualityData> shippedLadder_;
    std::vector<Halvoran::Config::ReikiLvData> shippedLevels_;
};
