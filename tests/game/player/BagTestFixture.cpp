/*
 * Prepares the player and items for the bag tests. SetUp runs the base fixture first and zeroes
 * the save count after the player is made, so saves during creation do not count.
 */
#include "tests/game/player/BagTestFixture.h"

#include <any>

#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/items/ItemLogic.h"
#include "game/player/PlayerLogic.h"

using namespace Halvoran;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

void BagTest::SetUp() {
    GenerationTest::SetUp();
    player = MakeCurrentPlayer();
    saves = 0;
    messages.Listen({"AirBagSetBagTipState", "ChangePanelShowSpecificWnd", "AirBagShowEquipGuide"});
}

std::shared_ptr<ItemLogic> BagTest::Item(Config::ItemType type, int id, int count) {
    auto item = std::make_shared<ItemLogic>();
    item->SetType(type);
    item->SetId(id);
    item->SetCount(count);
    return item;
}
