// The climax of a life: once per life, nine taps from the first text to the end, taps ignored while a
// text is typed or a scene turns.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIFormType.h"
#include "game/cultivation/ClimaxAni.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"

namespace climax_tests {
namespace {

using namespace Halvoran;
namespace fs = std::filesystem;

class ClimaxAniTest : public dialog_tests::FormTest {
protected:
    void SetUp() override {
        const std::string shipped = engine::Paths::ContentDir();
        FormTest::SetUp();
        fs::copy_file(fs::path(shipped) / "ui/ClimaxAni.json",
                      fs::path(engine::Paths::ContentDir()) / "ui/ClimaxAni.json",
                      fs::copy_options::overwrite_existing);
        player = std::make_shared<PlayerLogic>();
        PlayerLogic::SetCurrent(player);
        ClimaxAni::RegisterType();
    }
    void TearDown() override {
        Frames(10);
        FormTest::TearDown();
    }
    bool IsOpen() { return ui->Get<ClimaxAni>() != nullptr; }

    std::shared_ptr<PlayerLogic> player;
};

TEST_F(ClimaxAniTest, NineTapsTakeALifeThroughItOnce) {
    ClimaxAni* form = OpenForm<ClimaxAni>();
    ASSERT_NE(form, nullptr);
    Seconds(1.2);
    EXPECT_EQ(form->m_InfoText->text(), "……");
    EXPECT_TRUE(form->m_FirstFXRectTransform->gameObject()->activeSelf());
    // Scene 1 needs a tap for its first text; a tap while it is typed is lost.
    form->NextStep();
    form->NextStep();
    EXPECT_EQ(form->curIndex, 1);
    int taps = 1;
    while (IsOpen() && taps < 20) {
        Seconds(1.2);
        if (!IsOpen()) break;
        form->NextStep();
        ++taps;
    }
    Seconds(1.5);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(taps, 9);
    EXPECT_TRUE(player->HasShowClimaxAni());

    // A second opening in the same life closes at once.
    ui->Open<ClimaxAni>(Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover);
    Frames(3);
    EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace climax_tests
