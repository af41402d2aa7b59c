#pragma once
// The dialog form fixture with the shipped tables, the tree window's templates staged, the tree window and
// the confirm dialog registered, a fresh account record and a current player of the second major level.
#include <memory>
#include <string>

#include "config/model/ConfigEnums.h"
#include "engine/core/Component.h"
#include "tests/game/mainui/ConfirmFormTest.h"

namespace Halvoran {
class ItemLogic;
class PlayerLogic;
class TreeLogic;
class TreePanel;
}  // namespace Halvoran

class TreePanelTest : public dialog_tests::FormTest {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    Halvoran::TreePanel* Open();
    // Plants a tree of the kind on the player as the window does.
    std::shared_ptr<Halvoran::TreeLogic> Plant(int kind);
    // An item in the player's bag.
    std::shared_ptr<Halvoran::ItemLogic> BagItem(Halvoran::Config::ItemType type, int id,
                                                 Halvoran::Config::ItemQuality quality);
    bool InBag(const std::shared_ptr<Halvoran::ItemLogic>& item) const;
    // Toasts whose text is the shipped text of the key.
    int ToastsOf(const std::string& key) const;
    static std::string T(const std::string& key);
    // Waits for the chooser's item cards, then clicks the card showing the item; false when none shows it.
    bool Pick(Halvoran::TreePanel* form, const std::shared_ptr<Halvoran::ItemLogic>& item);
    // Presses the open confirm dialog's confirm button; false when none is open.
    bool Confirm();
    static bool Active(const engine::Component* c);

    std::shared_ptr<Halvoran::PlayerLogic> player;
};
