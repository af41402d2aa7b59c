// The story dialogue: the scene a new life hears by its rebirths and cloud level, each line typed over
// a second, taps that complete a line before they start the next, the super-equipment choice asked for
// at its line, the echo of the choice, the speakers' highlight, the finish action before the close, and
// a scene without lines that ends at once.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigLoader.h"
#include "config/model/ConfigSchema.h"
#include "config/model/ConfigStore.h"
#include "config/tables/SEquipDialogConfig.h"
#include "engine/content/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "game/cultivation/SamsaraLogic.h"
#include "game/items/GotSEquipPanel.h"
#include "game/mainui/DialogPanel.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/ShippedTables.h"

namespace dialog_tests {
namespace {

using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;
using Halvoran::ConfigDataMgr;
using Halvoran::DialogPanel;
using Halvoran::DialogPara;
using Halvoran::DialogRole;
using Halvoran::PlayerLogic;
using namespace Halvoran::Config;

// Scene 0: a left line, a right line that opens the choice, and a left line; scene 1 has no lines.
const char* kScenes = R"({"BaseItemList": [
    {"Id": 0, "Words": [{"IsLeftRole": true, "Words": "来者何人"},
                        {"Words": "在下林清玄，前来取宝。在下林清玄，前来取宝。在下林清玄，前来取宝。", "BeginChooseSEquip": true},
                        {"IsLeftRole": true, "Words": "去吧"}]},
    {"Id": 1, "Words": []},
    {"Id": 2, "Words": [{"Words": "乙"}]},
    {"Id": 3, "Words": [{"Words": "丙"}]}
]})";

class DialogPanelTest : public FormTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        FormTest::SetUp();
        UseShippedTemplates({"ui/DialogPanel.json"});
        // The choice stays asked for: its own behaviour has tests of its own.
        auto files = UITemplateLoader::FromFolder();
        UITemplateLoader::Set([files](const std::string& address, engine::GameObject* parent) {
            if (address.find("GotSEquipPanel") != std::string::npos)
                return engine::AsyncOperationHandle<engine::GameObject*>(
                    std::make_shared<engine::AsyncOperation<engine::GameObject*>>());
            return files(address, parent);
        });
        DialogPanel::RegisterType();
        Halvoran::GotSEquipPanel::RegisterType();
        // The dialogue reads only the cloud levels and its scenes: the test's scenes replace the shipped
        // ones.
        auto practice = ConfigStore::Get(ConfigType::PracticeLvConfig);
        ASSERT_TRUE(practice);
        ConfigStore::Clear();
        ConfigStore::Register(ConfigType::PracticeLvConfig, practice);
        std::vector<std::string> errors;
        auto scenes = ConfigLoader::LoadTable(ConfigSchema::Game(), ConfigType::SEquipDialogConfig, kScenes,
                                              "scenes", errors);
        ASSERT_TRUE(scenes) << ::testing::PrintToString(errors);
        ConfigStore::Register(ConfigType::SEquipDialogConfig, scenes);

        player = std::make_shared<PlayerLogic>();
        PlayerLogic::SetCurrent(player);
    }
    void TearDown() override {
        UITemplateLoader::Set({});
        FormTest::TearDown();
    }

    DialogPanel* Open() {
        DialogPara para;
        para.SetLeftRole(DialogRole().SetName("？？？").SetSex(1).SetHeadSymbol(2))
            .SetRightRole(DialogRole().SetName("林清玄").SetSex(0).SetHeadSymbol(5))
            .SetFinish([this] {
                ++finished;
                pausedAtFinish = TimePaused();
                openAtFinish = ui->Get<DialogPanel>() != nullptr;
            });
        return OpenForm<DialogPanel>(std::any(para));
    }
    std::string Shown(const DialogPanel& form) const { return form.m_InfoText->text(); }
    bool ChoiceAsked() const { return ui->OpenParameter<Halvoran::GotSEquipPanel>() != nullptr; }
    static float ScaleX(const engine::RectTransform* rect) { return rect->localScale().x; }

    std::shared_ptr<PlayerLogic> player;
    int finished = 0;
    bool pausedAtFinish = false;
    bool openAtFinish = false;
};

TEST(DialogPanelScene, ChosenByRebirthsThenCloudLevel) {
    struct Case {
        int samsara, cloudLv, expected;
    };
    for (const Case& c :
         {Case{1, 9, 0}, Case{2, 0, 0}, Case{3, 7, 1}, Case{3, 8, 2}, Case{3, 9, 3}, Case{6, 0, 1}})
        EXPECT_EQ(DialogPanel::DialogId(c.samsara, c.cloudLv, 10), c.expected)
            << c.samsara << " rebirths at cloud level " << c.cloudLv;
}

TEST_F(DialogPanelTest, TapsCompleteALineBeforeTheNextAndTheLastTapFinishesThenCloses) {
    DialogPanel* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Canvas()->sortingOrder(), DialogPanel::kSortingOrder);
    EXPECT_TRUE(TimePaused());
    ASSERT_EQ(form->Dialogs().size(), 3u);
    EXPECT_EQ(form->m_NameText->text(), "？？？");
    EXPECT_TRUE(form->IsShowInfoAni());

    // Half a second in, a tap shows the whole line at once; the next tap starts the second line.
    Seconds(0.5);
    EXPECT_NE(Shown(*form), "来者何人");
    Tap(form->m_InfoBkgButton->gameObject());
    EXPECT_EQ(Shown(*form), "来者何人");
    EXPECT_FALSE(form->IsShowInfoAni());
    EXPECT_EQ(form->CurIndex(), 1);
    EXPECT_FALSE(ChoiceAsked());

    Tap(form->m_InfoBkgButton->gameObject());
    EXPECT_TRUE(form->IsShowInfoAni());
    EXPECT_EQ(form->m_NameText->text(), "林清玄");
    EXPECT_TRUE(ChoiceAsked());
    // A long line takes the same second as a short one.
    Seconds(0.9);
    EXPECT_TRUE(form->IsShowInfoAni());
    Seconds(0.2);
    EXPECT_FALSE(form->IsShowInfoAni());
    EXPECT_EQ(Shown(*form), form->Dialogs()[1].Info());
    EXPECT_EQ(form->CurIndex(), 2);

    // The choice echoes into the text box and turns to the right speaker.
    ui->SendUIMessage("DialogPanelRefreshInfo", std::any(std::string("你选中了宝剑")));
    EXPECT_EQ(Shown(*form), "你选中了宝剑");
    EXPECT_FALSE(form->IsLeft());

    Tap(form->m_InfoBkgButton->gameObject());
    Seconds(1.1);
    EXPECT_EQ(Shown(*form), "去吧");
    EXPECT_EQ(finished, 0);
    Tap(form->m_InfoBkgButton->gameObject());
    Frames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(pausedAtFinish);
    EXPECT_TRUE(openAtFinish);
    EXPECT_EQ(ui->Get<DialogPanel>(), nullptr);
    EXPECT_FALSE(TimePaused());
}

TEST_F(DialogPanelTest, TheSpeakerIsLitAndGrownTheOtherGreyAndPlain) {
    DialogPanel* form = Open();
    ASSERT_NE(form, nullptr);
    Seconds(0.4);
    // The first line is the left speaker's.
    EXPECT_TRUE(form->IsLeft());
    EXPECT_FLOAT_EQ(ScaleX(form->m_LeftRoleRectTransform), DialogPanel::kSpeakingScale);
    EXPECT_FLOAT_EQ(ScaleX(form->m_RightRoleRectTransform), -1.0f);
    EXPECT_FLOAT_EQ(form->m_LeftRoleImage->color().r, 1.0f);
    EXPECT_NEAR(form->m_RightRoleImage->color().r, DialogPanel::kSilentGrey, 1e-3);
    Seconds(1);
    Tap(form->m_InfoBkgButton->gameObject());
    Seconds(0.4);
    EXPECT_FALSE(form->IsLeft());
    EXPECT_FLOAT_EQ(ScaleX(form->m_RightRoleRectTransform), -DialogPanel::kSpeakingScale);
    EXPECT_FLOAT_EQ(ScaleX(form->m_LeftRoleRectTransform), 1.0f);
    EXPECT_NEAR(form->m_LeftRoleImage->color().g, DialogPanel::kSilentGrey, 1e-3);
}

TEST_F(DialogPanelTest, ASceneWithoutLinesLogsRunsTheFinishAndCloses) {
    auto samsara = std::make_shared<Halvoran::SamsaraLogic>();
    samsara->SetCurSamsaraCount(4);
    player->SetSamsaraLogic(samsara);
    player->SetCloudLv(0);
    engine::LogCapture log;
    DialogPanel* form = Open();
    Frames(3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the super-equipment dialogue 1 has no lines"))
        << log.Dump();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ui->Get<DialogPanel>(), nullptr);
    EXPECT_FALSE(TimePaused());
    (void)form;
}

}  // namespace
}  // namespace dialog_tests
