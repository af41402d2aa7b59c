#pragma once
// The tree fixture with small inline tree-event and reunion tables in place of the shipped ones, test
// formats for the two note texts, the event window's refresh recorded, and makers of events and of
// buried items built from shipped rows.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/ReunionTreeConfig.h"
#include "config/tables/TreeEventConfig.h"
#include "tests/game/home/TreeTestFixture.h"
#include "tests/game/support/MessageSpy.h"

namespace Halvoran {
class EquipItemLogic;
class HerbLogic;
class ElixirLogic;
}  // namespace Halvoran

class TreeEventTest : public TreeTest {
protected:
    static constexpr const char* kNoteKey = "[PlayerLogic.Tree.26710fc79079861872213e17070b38a5]";
    static constexpr const char* kCultivateKey = "[PlayerLogic.Tree.2dd982324fd23146bec085b8a4df7c3a]";

    void SetUp() override;
    void TearDown() override;

    using Buffs = std::vector<Halvoran::Config::TreeEventBuffData>;
    static Halvoran::Config::TreeEventBuffData Buff(Halvoran::Config::TreeBuffType type, float value,
                                                    std::vector<Halvoran::Config::RewardData> rewards = {});
    // An event whose text is its name, so a note tells which event was drawn.
    static std::shared_ptr<Halvoran::Config::TreeEventData> Event(
        int id, const std::string& name, Buffs buffs = {},
        Halvoran::Config::TreeEventPreCondition pre = Halvoran::Config::TreeEventPreCondition::None);

    // A herb of the first shipped herb row aged years.
    static std::shared_ptr<Halvoran::HerbLogic> Herb(float years);
    static std::shared_ptr<Halvoran::ElixirLogic> Elixir(float years);
    // A piece of equipment of a shipped row of the quality.
    static std::shared_ptr<Halvoran::EquipItemLogic> Equipment(Halvoran::Config::ItemQuality quality);

    // The event name in the newest note; empty without notes.
    std::string LastDrawn() const;
    int EventInfoRefreshes() const { return eventInfoRefreshes.Count(); }

    std::shared_ptr<Halvoran::Config::TreeEventConfig> events;
    std::shared_ptr<Halvoran::Config::ReunionTreeConfig> reunion;
    game_test_support::MessageSpy<> eventInfoRefreshes;

private:
    Halvoran::Config::TreeEventConfig shippedEvents_;
    std::vector<std::shared_ptr<Halvoran::Config::TreeEventData>> shippedReunion_;
};
