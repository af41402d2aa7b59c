#pragma once
// The bag fixture with small pet tables in place of the shipped ones: one personality whose four moods
// are told apart by their home effects, a growth table with fixed rolls, and the pet messages recorded.
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/PetConfig.h"
#include "config/tables/PetEntryLvUpConfig.h"
#include "config/tables/PetMoodConfig.h"
#include "config/tables/PetPersonalityConfig.h"
#include "tests/game/player/BagTestFixture.h"
#include "tests/game/support/MessageSpy.h"

namespace Halvoran {
class PetLogic;
}

class PetTest : public BagTest {
protected:
    static constexpr int kPetId = 801;
    static constexpr int kPersonalityId = 7;
    // Mood rows by level. Highest: reiki cost +4; High: reiki cost +2; Low: a chance harvest;
    // Lowest: mood speed +0.5 and a chance herb growth.
    static constexpr int kHighestMood = 71;
    static constexpr int kHighMood = 72;
    static constexpr int kLowMood = 73;
    static constexpr int kLowestMood = 74;
    static constexpr float kHighestCost = 4;
    static constexpr float kHighCost = 2;
    static constexpr float kLowestMoodSpeed = 0.5f;
    // Growth rolls: Atk +3 at White, -2 at Blue; Def +50% at White; no row for HpLimit.
    static constexpr int kAtkWhiteRoll = 3;
    static constexpr int kAtkBlueRoll = -2;

    void SetUp() override;
    void TearDown() override;

    // A new pet of the test row at the grade, its single fixed Atk entry rolled from [fixedMin, fixedMax].
    std::shared_ptr<Halvoran::PetLogic> NewPet(int grade = 0, float fixedMin = 5, float fixedMax = 5);
    // A new pet given to the current player.
    std::shared_ptr<Halvoran::PetLogic> OwnedPet(const std::string& name);
    int Sent(const std::string& key) const;
    double EntryCell(Halvoran::Config::AttributeType type, int index) const;
    float HomeCell(Halvoran::Config::HomeBuffType type, int index) const;

    std::shared_ptr<Halvoran::Config::PetItemData> petRow;
    game_test_support::MessageSpy<> petMessages;

private:
    std::shared_ptr<Halvoran::Config::PetConfig> pets_;
    std::shared_ptr<Halvoran::Config::PetPersonalityConfig> personalities_;
    std::shared_ptr<Halvoran::Config::PetMoodConfig> moods_;
    std::shared_ptr<Halvoran::Config::PetEntryLvUpConfig> growth_;
    std::vector<std::shared_ptr<Halvoran::Config::PetItemData>> shippedPets_;
    std::vector<std::shared_ptr<Halvoran::Config::PetPersonalityData>> shippedPersonalities_;
    std::vector<std::shared_ptr<Halvoran::Config::PetMoodData>> shippedMoods_;
    std::vector<Halvoran::Config::EntryLvUpData> shippedGrowth_;
};
