/*
 * Prepares a stage on which the real tree window can be opened, and gives the tests short helpers
 * to drive it. The tables are loaded once for the suite, while the stage, the registered forms and
 * the player are built anew for each test. SetUp has to run before any helper, because Open needs
 * the registered forms and Plant and BagItem change the shared player. The helpers advance frames
 * themselves where the interface needs time to catch up.
 */
#include "tests/game/home/TreePanelTestFixture.h"

#include <filesystem>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/io/Paths.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIFormType.h"
#include "game/ads/ADPanel.h"
#include "game/common/GameText.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/events/RandEventMgr.h"
#include "game/home/TreeLogic.h"
#include "game/home/TreePanel.h"
#include "game/items/ItemLogic.h"
#include "game/items/PlayerItemSlot.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/support/ShippedTables.h"

using namespace Halvoran;
namespace fs = std::filesystem;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

void TreePanelTest::SetUpTestSuite() {
    ASSERT_TRUE(game_test_support::LoadShippedTables());
}

void TreePanelTest::TearDownTestSuite() {
    ConfigDataMgr::UnloadAll();
}

void TreePanelTest::SetUp() {
    // The shipped directory is read before the base SetUp, which points ContentDir at the stage.
    // Read afterwards, source and target would be the same.
    const std::string shipped = engine::Paths::ContentDir();
    FormTest::SetUp();
    const fs::path stage = engine::Paths::ContentDir();
    for (const auto& entry : fs::directory_iterator(fs::path(shipped) / "ui")) {
        const std::string name = entry.path().filename().string();
        // Templates are chosen by name: those containing Tree, plus the item card and the ad form,
        // which the window also uses. A new template outside this pattern has to be added here.
        if (name.find("Tree") != std::string::npos || name == "PlayerItemSlot.json" || name == "ADPanel.json")
            fs::copy_file(entry.path(), stage / "ui" / name, fs::copy_options::overwrite_existing);
    }
    // Account data is dropped so that amounts set by one test do not reach the next.
    GeneralInfoLogic::SetInstance(nullptr);
    GameQueryContext::Install();
    TreePanel::RegisterType();
    ConfirmPanel::RegisterType();
    ADPanel::RegisterType();
    // The manager is a shared instance, so its switch is put back in case an earlier test left it
    // on.
    RandEventMgr::Instance()->SetDontTriggerEvent(false);
    player = std::make_shared<PlayerLogic>();
    player->SetLifeTimeLimit(1e9);
    player->SetLifeTime(1e6);
    player->SetHighLv(2);
    PlayerLogic::SetCurrent(player);
}

void TreePanelTest::TearDown() {
    // Badges and notes still loading would otherwise wait forever once the world is gone.
    Frames(5);
    ProfileMgr::Instance()->SetPlayerSave(nullptr);
    FormTest::TearDown();
}

// Cards appear over several frames, so Pick waits until there are as many as candidates, for at
// most 120 frames. It then searches whatever has arrived, so a slow list ends in false and not in
// a hang.
bool TreePanelTest::Pick(TreePanel* form, const std::shared_ptr<ItemLogic>& item) {
    const std::size_t wanted = form->BuryCandidates().size();
    for (int i = 0; i < 120 && form->PlayerItemSlotList().size() < wanted; ++i) Frames(1);
    for (PlayerItemSlot* card : form->PlayerItemSlotList())
        if (card->Logic() == item) {
            card->button->Press();
            return true;
        }
    return false;
}

TreePanel* TreePanelTest::Open() {
    TreePanel* form = OpenForm<TreePanel>();
    Frames(2);
    return form;
}

std::shared_ptr<TreeLogic> TreePanelTest::Plant(int kind) {
    auto tree = std::make_shared<TreeLogic>();
    player->SetTreeLogic(tree);
    tree->Init(kind);
    return tree;
}

std::shared_ptr<ItemLogic> TreePanelTest::BagItem(Config::ItemType type, int id,
                                                  Config::ItemQuality quality) {
    auto item = std::make_shared<ItemLogic>();
    item->SetType(type);
    item->SetId(id);
    item->SetQuality(quality);
    item->SetCount(1);
    player->AddItem(item, false, false, true);
    return item;
}

bool TreePanelTest::InBag(const std::shared_ptr<ItemLogic>& item) const {
    // Items are matched by identity, so an equal item of the same kind does not count.
    for (const auto& [type, list] : player->GotItems())
        for (const auto& held : list)
            if (held == item) return true;
    return false;
}

std::string TreePanelTest::T(const std::string& key) {
    return GameText::GS(key);
}

int TreePanelTest::ToastsOf(const std::string& key) const {
    int n = 0;
    for (const auto& tip : toasts) n += tip.info == T(key) ? 1 : 0;
    return n;
}

bool TreePanelTest::Confirm() {
    ConfirmPanel* dialog = ui->Get<ConfirmPanel>();
    if (!dialog) return false;
    dialog->m_ConfirmButton->Press();
    Frames(2);
    return true;
}

bool TreePanelTest::Active(const engine::Component* c) {
    // A null component counts as inactive, so a check that something is hidden also passes when it
    // does not exist.
    return c && c->gameObject()->activeInHierarchy();
}
