/*
 * Builds the world a home window test runs in and offers the helpers that drive and read it. The
 * config tables are loaded once per suite, while SetUp makes a fresh player, home and refined item
 * for each test, so a test may change them freely. It changes them first, then calls OpenShown,
 * which passes the player to the window and runs frames until its plots are there. Send delivers a
 * message the same way, and Positions and Shown read the plots back in the window's own order.
 */
#pragma once
// Fixture of the home window tests: the dialog fixture's staged content with the home window's own
// templates added, the shipped tables, a current player with a long life, a home refined from a piece
// whose plot ids the test sets, and the messages the window sends recorded.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "engine/io/Paths.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIFormType.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/home/EarthArea.h"
#include "game/home/HerbLogic.h"
#include "game/home/HomeLogic.h"
#include "game/home/HomePara.h"
#include "game/home/HomeWnd.h"
#include "game/items/EquipItemLogic.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/MessageSpy.h"
#include "tests/game/support/ShippedTables.h"

namespace home_wnd_tests {

class HomeWndTest : public dialog_tests::FormTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { Halvoran::ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        namespace fs = std::filesystem;
        FormTest::SetUp();
        // The window is opened only later, in OpenShown, so its templates and its registered type
        // must both be in place by the end of SetUp.
        UseShippedTemplates({"ui/HomeWnd.json", "ui/EarthArea.json", "ui/HerbTag.json", "ui/Bubble.json"});
        Halvoran::GeneralInfoLogic::SetInstance(std::make_shared<Halvoran::GeneralInfoLogic>());
        Halvoran::HomeWnd::RegisterType();
        player = std::make_shared<Halvoran::PlayerLogic>();
        player->SetLifeTimeLimit(1e9);
        player->SetLifeTime(1e6);
        Halvoran::PlayerLogic::SetCurrent(player);
        home = std::make_shared<Halvoran::HomeLogic>();
        home->Init("玉铃");
        home->SetEquipId(7);
        player->SetHomeLogic(home);
        equip = std::make_shared<Halvoran::EquipItemLogic>();
        equip->SetIsRefine(true);
        equip->AreaIds() = {9, 1, 5};
        // The player's list holds the same object as the equip member, so a test that changes
        // equip->AreaIds() changes what the player owns.
        player->EquipLogics().push_back(equip);
        // Recording runs from here on, through opening and every tap, so a test that counts the
        // messages of one action clears sent just before it.
        sent.Listen({"ChangePanelSetPanelState", "HomeWndCancelChooseArea"}, ui.get());
    }
    void TearDown() override { FormTest::TearDown(); }

    // Opened by the navigation bar; the plots take a frame each.
    Halvoran::HomeWnd* OpenShown() {
        ui->Open<Halvoran::HomeWnd>(Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover,
                                    std::any(Halvoran::HomePara().SetLogic(player).SetIsShow(true)));
        // The tests here place at most five plots, so fourteen frames leave a margin for opening
        // the form itself.
        Frames(14);
        return ui->Get<Halvoran::HomeWnd>();
    }
    void Send(const std::string& key, const std::any& para = {}) {
        ui->SendUIMessage(key, para);
        Frames(12);
    }
    static std::vector<engine::Vector2> Positions(const Halvoran::HomeWnd& form) {
        std::vector<engine::Vector2> at;
        for (const auto& area : form.EarthAreas())
            at.push_back(engine::RectTransform::Of(area->gameObject())->anchoredPosition());
        return at;
    }
    // An empty plot gives a null entry rather than being skipped, so index i here is the plot at
    // index i of EarthAreas().
    static std::vector<std::shared_ptr<Halvoran::HerbLogic>> Shown(const Halvoran::HomeWnd& form) {
        std::vector<std::shared_ptr<Halvoran::HerbLogic>> herbs;
        for (const auto& area : form.EarthAreas()) herbs.push_back(area->curLogic);
        return herbs;
    }
    std::shared_ptr<Halvoran::HerbLogic> Herb(const std::string& name, float age) {
        auto herb = std::make_shared<Halvoran::HerbLogic>();
        // The row is dereferenced unchecked, so the tables must be loaded. Init comes first so
        // that the name and age set after it are the ones that stay.
        herb->Init(*Halvoran::ConfigDataMgr::GetHerbDataByCost(100));
        herb->SetName(name);
        herb->SetCurLv(age);
        return herb;
    }
    std::vector<std::string> ToastTexts() const {
        std::vector<std::string> texts;
        for (const auto& tip : toasts) texts.push_back(tip.info);
        return texts;
    }

    std::shared_ptr<Halvoran::PlayerLogic> player;
    std::shared_ptr<Halvoran::HomeLogic> home;
    std::shared_ptr<Halvoran::EquipItemLogic> equip;
    game_test_support::MessageSpy<> sent;
};

}  // namespace home_wnd_tests
