// The super-equipment choice: it fades in and then lays out one card per offered piece, re-rolls from the
// player's count or offers a video when none is left, marks one chosen card, refuses to close without
// one, and on closing keeps the chosen piece and saves the life as the slot's in samsara.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/EquipItemData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/common/GameText.h"
#include "game/core/GameMgr.h"
#include "game/core/GameMgrHooks.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/GotSEquipPanel.h"
#include "game/items/SEquipUI.h"
#include "game/items/SuperEquipUI.h"
#include "game/platform/ADType.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/MessageSpy.h"
#include "tests/game/support/ShippedTables.h"

namespace dialog_tests {
namespace {

using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Halvoran::ConfigDataMgr;
using Halvoran::GameMgr;
using Halvoran::GotSEquipPanel;
using Halvoran::PlayerLogic;
using Halvoran::ProfileMgr;
using Halvoran::SEquipUI;

// Drives the panel with taps and simulated time, then reads the outcome from its card list, the
// player, the account record, the toasts, the logged sounds and a spy on the dialogue lines. Each
// test starts with a current player who is offered 1, 2 and 3 and with a network clock that stands
// still; a test may alter the offer before it opens the form. The cards exist only once the fade
// has run, so that time has to pass, usually through OpenWithCards, before a card is touched. The
// config tables are loaded once for the suite and shared by its tests.
class GotSEquipPanelTest : public FormTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        // The base setup comes first because the message spy further down listens through the ui
        // it provides.
        FormTest::SetUp();
        UseShippedTemplates({"ui/GotSEquipPanel.json", "ui/SEquipUI.json"});
        account = std::make_shared<Halvoran::GeneralInfoLogic>();
        Halvoran::GeneralInfoLogic::SetInstance(account);
        Halvoran::GameQueryContext::Install();
        GotSEquipPanel::RegisterType();
        GameMgr::Instance()->SetGotOfflineOver(true);
        Halvoran::IGameMgr::Install(&gameMgr);
        // The lambda reads the field at each call instead of copying it, so the clock stays at one
        // instant unless a test changes now. It captures this, so it is only usable while the
        // fixture lives.
        Halvoran::GameMgrHooks::networkNow = [this] { return now; };
        dialogLines.Listen({"DialogPanelRefreshInfo"}, ui.get());

        player = std::make_shared<PlayerLogic>();
        player->SetCloudLv(3);
        // These ids must have rows in the shipped table, since RowName and the card checks look
        // them up there. Their order is the order in which the cards are expected, so index 2 is
        // id 3.
        player->AppearSEquipId() = {1, 2, 3};
        PlayerLogic::SetCurrent(player);
    }
    // The save and the offline flag sit in singletons that outlive the fixture, so they are put
    // back by hand before the base teardown; otherwise the next test would start with this player
    // as the saved life.
    void TearDown() override {
        ProfileMgr::Instance()->SetPlayerSave(nullptr);
        GameMgr::Instance()->SetGotOfflineOver(false);
        FormTest::TearDown();
    }

    // Opened, faded in and with its cards made.
    GotSEquipPanel* OpenWithCards() {
        GotSEquipPanel* form = OpenForm<GotSEquipPanel>();
        // The extra 0.2 seconds carries the clock past the end of the fade and leaves time for the
        // cards to be made.
        Seconds(GotSEquipPanel::kFadeSeconds + 0.2);
        return form;
    }
    static bool Active(engine::Component* c) { return c->gameObject()->activeInHierarchy(); }
    static std::vector<int32_t> CardIds(const GotSEquipPanel& form) {
        std::vector<int32_t> ids;
        for (const auto& card : form.SEquipUis()) ids.push_back(card->CurLogic()->Id());
        return ids;
    }
    // The row is dereferenced unchecked, so only ids present in the loaded table may be passed.
    static std::string RowName(int32_t id) { return ConfigDataMgr::GetSuperEquipById(id)->Name; }
    // Exact equality of ticks works because the clock hook returns the same instant however much
    // simulated time passes.
    bool Saved() const { return player->LeftTime().Ticks() == now.Ticks(); }

    engine::DateTime now{2024, 3, 15, 12};
    std::shared_ptr<Halvoran::GeneralInfoLogic> account;
    std::shared_ptr<PlayerLogic> player;
    game_test_support::MessageSpy<std::string> dialogLines;
};

TEST_F(GotSEquipPanelTest, OpeningFadesInThenShowsOneCardPerOfferedPieceInOrder) {
    GotSEquipPanel* form = OpenForm<GotSEquipPanel>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Canvas()->sortingOrder(), GotSEquipPanel::kSortingOrder);
    EXPECT_LT(form->m_CanvasGroup->alpha(), 1);
    EXPECT_TRUE(form->SEquipUis().empty()) << "the cards wait for the fade";
    EXPECT_TRUE(gameMgr.ExitStack().CanExitGame()) << "the back key may quit at this level";

    Seconds(GotSEquipPanel::kFadeSeconds + 0.2);
    EXPECT_FLOAT_EQ(form->m_CanvasGroup->alpha(), 1);
    ASSERT_EQ(CardIds(*form), (std::vector<int32_t>{1, 2, 3}));
    const SEquipUI& first = *form->SEquipUis()[0];
    EXPECT_EQ(first.m_NameText->text(), RowName(1));
    EXPECT_EQ(first.m_DescText->text(), ConfigDataMgr::GetSuperEquipById(1)->Description);
    EXPECT_FALSE(Active(first.m_TipRect));
    EXPECT_FALSE(Active(first.m_ChooseTipRect));
    EXPECT_EQ(form->CurChosenSEquip(), nullptr);
    // Side by side around the centre of the rim.
    EXPECT_LT(engine::RectTransform::Of(form->SEquipUis()[0]->EngineObject())->anchoredPosition().x, 0);
    // Index 1 is the middle of three cards, which is why its x is exactly 0.
    EXPECT_EQ(engine::RectTransform::Of(form->SEquipUis()[1]->EngineObject())->anchoredPosition().x, 0);
}

TEST_F(GotSEquipPanelTest, TheRefreshDisplayFollowsTheCountLeft) {
    struct Case {
        int count;
        bool adIcon;
        const char* info;
        float width;
    };
    // The switch lies between 1 and 0: a count of 1 still shows the free re-roll, while 0 and -1
    // both show the video. The number itself is not clamped, so -1 is expected to appear as -1 in
    // the count text.
    const Case cases[] = {
        {3, false, "刷新神器", 260},
        {1, false, "刷新神器", 260},
        {0, true, "观看视频刷新", 175},
        {-1, true, "观看视频刷新", 175},
    };
    GotSEquipPanel* form = OpenForm<GotSEquipPanel>();
    ASSERT_NE(form, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        player->SetRefreshSEquipCount(c.count);
        // The count is changed behind the form's back, so the display is refreshed by hand before
        // it is read.
        form->RefreshInfo();
        EXPECT_EQ(Active(form->m_ADIconImage), c.adIcon);
        EXPECT_EQ(form->m_RefreshCountText->text(), "剩余刷新次数：" + std::to_string(c.count));
        EXPECT_EQ(form->m_RefreshInfoText->text(), c.info);
        EXPECT_EQ(form->m_RefreshInfoRect->sizeDelta().x, c.width);
        EXPECT_EQ(form->m_RefreshInfoRect->sizeDelta().y, 90);
    }
}

TEST_F(GotSEquipPanelTest, TheLastReRollDrawsANewOfferAndThenOnlyAVideoIsOffered) {
    GotSEquipPanel* form = OpenWithCards();
    ASSERT_NE(form, nullptr);
    player->AppearSEquipId() = {-7};  // a re-roll replaces whatever was offered
    Tap(form->m_RefreshButton->gameObject());
    Frames(5);
    // No count was set in this test, so 0 after a single tap means that the player had exactly one
    // re-roll left.
    EXPECT_EQ(player->RefreshSEquipCount(), 0);
    // A copy, not a reference: the check after the second tap compares the player's live list with
    // it and would notice a further re-roll.
    const std::vector<int32_t> offer = player->AppearSEquipId();
    ASSERT_FALSE(offer.empty());
    EXPECT_EQ(std::count(offer.begin(), offer.end(), -7), 0);
    EXPECT_EQ(CardIds(*form), offer);
    EXPECT_TRUE(Active(form->m_ADIconImage));
    EXPECT_EQ(form->m_RefreshInfoRect->sizeDelta().x, 175);

    // The re-roll is offered through the ad confirmation form (not registered here): the tap grants nothing.
    engine::LogCapture log;
    Tap(form->m_RefreshButton->gameObject());
    EXPECT_TRUE(log.Contains("ADPanel"));
    EXPECT_EQ(player->RefreshSEquipCount(), 0);
    EXPECT_EQ(player->AppearSEquipId(), offer);
}

TEST_F(GotSEquipPanelTest, ChoosingMarksOneCardAndNamesItInTheDialogue) {
    GotSEquipPanel* form = OpenWithCards();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->SEquipUis().size(), 3u);
    SEquipUI& first = *form->SEquipUis()[0];
    SEquipUI& second = *form->SEquipUis()[1];
    // Capturing starts after the form has opened, so only the sounds of the taps are counted.
    engine::LogCapture log;
    Tap(first.EngineObject());
    EXPECT_EQ(form->CurChosenSEquip().get(), &first);
    EXPECT_TRUE(Active(first.m_TipRect));
    EXPECT_TRUE(Active(first.m_ChooseTipRect));
    EXPECT_EQ(Sounds(log), std::vector<int>{19});

    Tap(first.EngineObject());
    // Two taps on the same card have been made by now, and only the first produced a line.
    EXPECT_EQ(dialogLines.size(), 1u) << "choosing the chosen card again says nothing";

    Tap(second.EngineObject());
    EXPECT_EQ(form->CurChosenSEquip().get(), &second);
    EXPECT_FALSE(Active(first.m_TipRect));
    EXPECT_FALSE(Active(first.m_ChooseTipRect));
    EXPECT_TRUE(Active(second.m_ChooseTipRect));
    // Three taps give two lines, in the order of the choices; the repeated tap on the first card
    // leaves no trace here.
    EXPECT_EQ(dialogLines.Elements(),
              (std::vector<std::string>{"你选中了【" + RowName(1) + "】，此宝将伴你轮回转世。",
                                        "你选中了【" + RowName(2) + "】，此宝将伴你轮回转世。"}));
}

TEST_F(GotSEquipPanelTest, ConfirmingWithoutAChoiceKeepsThePanelOpenAndSaysSo) {
    GotSEquipPanel* form = OpenWithCards();
    ASSERT_NE(form, nullptr);
    engine::LogCapture log;
    Tap(form->m_ConfirmButton->gameObject());
    // Time is allowed to run so that a close started by the tap would get the chance to happen
    // before the form is looked up.
    Seconds(1);
    EXPECT_EQ(ui->Get<GotSEquipPanel>(), form);
    EXPECT_EQ(Sounds(log), std::vector<int>{19});
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, "请先选择一件神器");
    EXPECT_FALSE(toasts[0].needNote);
    EXPECT_TRUE(player->SuperEquip().empty());
}

TEST_F(GotSEquipPanelTest, ConfirmingFadesOutThenKeepsTheChosenPieceAndSavesTheLifeInSamsara) {
    GotSEquipPanel* form = OpenWithCards();
    ASSERT_NE(form, nullptr);
    Tap(form->SEquipUis()[2]->EngineObject());
    Tap(form->m_ConfirmButton->gameObject());
    // The second tap falls within the fade-out, where the form is still there to receive it. It
    // must not add the piece again, which the size of 1 below checks.
    Tap(form->m_ConfirmButton->gameObject());
    EXPECT_EQ(ui->Get<GotSEquipPanel>(), form) << "the panel fades out first";
    EXPECT_TRUE(player->SuperEquip().empty());

    Seconds(GotSEquipPanel::kFadeSeconds + 0.2);
    EXPECT_EQ(ui->Get<GotSEquipPanel>(), nullptr);
    ASSERT_EQ(player->SuperEquip().size(), 1u) << "kept once however often confirmed";
    // The third card was tapped, index 2 of the offer 1, 2, 3, hence id 3.
    EXPECT_EQ(player->SuperEquip()[0]->Id(), 3);
    EXPECT_TRUE(player->SuperEquip()[0]->IsSuperEquip());
    EXPECT_EQ(account->GotSuperEquips(), std::vector<int32_t>{3});
    EXPECT_TRUE(player->AppearSEquipId().empty());
    EXPECT_TRUE(player->IsInSamsara());
    EXPECT_EQ(ProfileMgr::Instance()->PlayerSave(), player);
    EXPECT_TRUE(Saved());
}

TEST_F(GotSEquipPanelTest, AnEmptyOfferShowsTheCardOfRowZeroOrNothingWithoutIt) {
    player->AppearSEquipId().clear();
    // The log is captured before the form opens because the error is written while the cards are
    // being made.
    engine::LogCapture log;
    GotSEquipPanel* form = OpenWithCards();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->SEquipUis().empty()) << "the shipped table has no row 0";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GotSEquipPanel: no super-equipment row 0 for a card"));

    // The panel still closes without a choice by other means and keeps nothing.
    ui->Close<GotSEquipPanel>();
    EXPECT_TRUE(player->SuperEquip().empty());
    EXPECT_FALSE(player->IsInSamsara());
}

TEST_F(GotSEquipPanelTest, ThePlainCardWidgetShowsARowAndReportsItsClicks) {
    GotSEquipPanel* form = OpenForm<GotSEquipPanel>();
    ASSERT_NE(form, nullptr);
    auto handle = Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader::Instantiate(
        "ui/SEquipUI.json", form->m_RimRect->gameObject());
    // The template arrives through a handle and not at once, so frames have to pass before its
    // result may be read.
    Frames(2);
    ASSERT_TRUE(handle.IsDone());
    engine::GameObject* go = handle.Result();
    ASSERT_NE(go, nullptr);
    auto* widget = go->AddComponent<Halvoran::SuperEquipUI>();
    int finished = 0;
    widget->Init(ConfigDataMgr::GetSuperEquipById(2), [&] { ++finished; });
    EXPECT_EQ(widget->m_NameText->text(), RowName(2));
    EXPECT_EQ(widget->CurLogic()->Id(), 2);
    EXPECT_FALSE(Active(widget->m_ChooseTipRect));
    // The spy is typed on the widget pointer, so the check below proves which card was clicked and
    // not just that a message was sent.
    game_test_support::MessageSpy<Halvoran::SuperEquipUI*> clicked({"GotSEquipPanelChooseEquip"}, ui.get());
    engine::LogCapture log;
    Tap(go);
    // The counter belongs to the callback handed to Init, which has run exactly once by the time
    // the tap is over.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(clicked.Elements(), std::vector<Halvoran::SuperEquipUI*>{widget});
    EXPECT_EQ(Sounds(log), std::vector<int>{19});
    EXPECT_EQ(form->CurChosenSEquip(), nullptr) << "the panel chooses only its own cards";

    auto* empty = engine::GameObject::Create("Empty")->AddComponent<Halvoran::SuperEquipUI>();
    // A null row with an empty callback must be survived: the widget logs an error and is left
    // without a logic object. The log opened before the tap is still capturing.
    empty->Init(nullptr, {});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SuperEquipUI: a card without a super-equipment row"));
    EXPECT_EQ(empty->CurLogic(), nullptr);
    // Released last, since the widget used above lives on the object that this handle delivered.
    handle.Release();
}

}  // namespace
}  // namespace dialog_tests
