/*
 * Opens the weather form in a UI component, posts weather changes as UI messages, steps frames and
 * checks two background images. The images trade roles: one stands in front while the other waits
 * to the left, takes the next picture and slides in, after which the form flips which one counts
 * as first. The table covers the ways a picture can arrive: already cached, loaded some frames
 * later, never loaded, or not named by the row at all. Sprites are compared by identity, so the
 * tests can tell which picture an image holds.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "config/model/ConfigStore.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/CoreMain.h"
#include "framework/core/CorvaneFramework.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/core/hotfix/CorvaneFrameworkHotFixComponent.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIConfig.h"
#include "framework/ui/UITemplateLoader.h"
#include "game/player/PlayerLogic.h"
#include "game/weather/EnvironmentWnd.h"
#include "tests/framework/resources/ResMgrTestSupport.h"
#include "tests/game/mainui/FormTestSupport.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/weather/WeatherTestSupport.h"

namespace {

using namespace Corvane::Framework::Runtime;
using Halvoran::EnvironmentWnd;
using Halvoran::PlayerLogic;

constexpr const char* kSunGuid = "11111111111111111111111111111111";
constexpr const char* kCloudGuid = "22222222222222222222222222222222";
constexpr const char* kRainGuid =
    "33333333333333333333333333333333";  // in the catalog: loads on a later frame
constexpr const char* kLostGuid = "55555555555555555555555555555555";  // nowhere: never loads

// The guids are written out again because a raw string cannot use the constants above; the two
// must stay equal, or the cached and shipped pictures are not found.
const char* const kTable = R"({"BaseItemList": [
    {"Id": 1, "IconAsset": "11111111111111111111111111111111", "WeatherType": "Sunny", "Duration": 10},
    {"Id": 2, "IconAsset": "22222222222222222222222222222222", "WeatherType": "Overcast", "Duration": 20},
    {"Id": 3, "IconAsset": "33333333333333333333333333333333", "WeatherType": "Rainstorm", "Duration": 15},
    {"Id": 4, "WeatherType": "SpWeatherNineSun", "Duration": 1},
    {"Id": 5, "IconAsset": "55555555555555555555555555555555", "WeatherType": "Sunny", "Duration": 10}]})";

std::string ShippedFile(const std::string& relative) {
    // Static, so the folder is looked up on the first call only and later tests read from the same
    // place, whatever the content directory is by then.
    static const std::string shipped = engine::Paths::ContentDir();
    std::string text;
    EXPECT_TRUE(engine::File::ReadText(engine::Paths::Join(shipped, relative), text)) << relative;
    return text;
}

// Each call gives a distinct sprite. The 2 pixel width also sets them apart from the rain picture,
// which is 4 wide.
std::shared_ptr<engine::Sprite> NewSprite() {
    return engine::Sprite::FromTexture(std::make_shared<engine::Texture2D>(2, 2));
}

// The shipped weather form over a content set of the test's own (the form's template and one picture that
// loads through the content system), the UI component, the weather table and a player in weather 1, with
// the pictures of weathers 1 and 2 already in the sprite cache.
class EnvironmentWndTest : public res_test::ResContentTest {
protected:
    void SetUp() override {
        // Both files are read before the base SetUp puts the test's own content in place, and are
        // then shipped into that content.
        std::string form = ShippedFile("ui/EnvironmentWnd.json");
        std::string mask = ShippedFile("ui/MaskUIForm.json");
        ResContentTest::SetUp();
        Ship({{"ui/EnvironmentWnd", "Template", "ui/EnvironmentWnd.json", form, {"UIForms"}},
              {"ui/MaskUIForm", "Template", "ui/MaskUIForm.json", mask},
              {"pictures/Rain", "Sprite", "pictures/Rain.png", res_test::Png(4, 4), {}, kRainGuid}});
        Halvoran::Config::ConfigStore::Clear();
        weather_tests::LoadEnvironmentTable(kTable);
        player = std::make_shared<PlayerLogic>();
        // Weather and sprite cache are set before the form opens, since it shows the current
        // weather's picture as it opens.
        player->SetEnvironmentId(1);
        PlayerLogic::SetCurrent(player);
        Halvoran::ResMgr::Instance()->SpriteDic()[kSunGuid] = sun;
        Halvoran::ResMgr::Instance()->SpriteDic()[kCloudGuid] = cloud;

        // An empty loader means the templates of the content folder, in case a replacement was
        // set.
        HotFix::UI::UITemplateLoader::Set({});
        ui = form_test_support::MakeUi();

        EnvironmentWnd::RegisterType();
        ui->Open<EnvironmentWnd>();
        // Gives the form's template time to load; until then Get has no opened form to return.
        Frames(2);
        form_ = ui->Get<EnvironmentWnd>();
        // The tests use form_ without checking it, so a form that did not open has to stop the
        // test here.
        ASSERT_NE(form_, nullptr);
    }
    // The UI component goes first, then the global pointer to it is cleared so nothing reaches it
    // through CoreHotFix. This fixture does not derive from GameTest, so it resets the game's
    // globals itself, before the base takes the content away.
    void TearDown() override {
        ui.reset();
        HotFix::CoreHotFix::UI = nullptr;
        HotFix::CorvaneFrameworkHotFixComponent::ResetRegistryForTests();
        // The framework object's destroy signal would otherwise reach the freed UI component.
        CorvaneFramework::ResetForTests();
        game_test_support::ResetGlobals();
        Halvoran::Config::ConfigStore::Clear();
        ResContentTest::TearDown();
    }

    // The parameter has to hold an int exactly, as std::any does not convert.
    void Change(int id) { ui->SendUIMessage("EnvironmentWndSetNextEnvBkg", std::any(id)); }
    engine::Vector2 At(engine::Image* image) const {
        return engine::RectTransform::Of(image->gameObject())->anchoredPosition();
    }
    // First and Second name fixed images, not their place: which one is in front changes with each
    // finished slide and is told by IsFirst.
    engine::Image* First() const { return form_->m_FirstBkgImage; }
    engine::Image* Second() const { return form_->m_SecondBkgImage; }

    std::shared_ptr<HotFix::UI::UIComponent> ui;
    std::shared_ptr<PlayerLogic> player;
    std::shared_ptr<engine::Sprite> sun = NewSprite(), cloud = NewSprite();
    EnvironmentWnd* form_ = nullptr;
};

// The places differ by 1080 in x alone, so a slide moves both images right by that distance.
const engine::Vector2 kFront{0, -1250};
const engine::Vector2 kWaiting{-1080, -1250};

TEST_F(EnvironmentWndTest, OpensWithTheCurrentWeatherInFront) {
    EXPECT_EQ(First()->sprite(), sun);
    EXPECT_EQ(Second()->sprite(), nullptr);
    EXPECT_TRUE(form_->IsFirst());
    EXPECT_FALSE(form_->IsChange());
    EXPECT_EQ(At(First()), kFront);
    EXPECT_EQ(At(Second()), kWaiting);
}

// A slide takes 30 frames. After 15 the images have moved 540: from 0 to 540 and from -1080 to
// -540. The 16 that follow make 31, one more than needed, so rounding in the frame times cannot
// leave the slide unfinished.
TEST_F(EnvironmentWndTest, ChangeSlidesTheNewPictureInFromTheLeft) {
    Change(2);
    EXPECT_EQ(Second()->sprite(), cloud) << "the picture goes into the image behind";
    EXPECT_TRUE(form_->IsChange());
    Frames(15);  // a quarter second: half way, at constant speed
    EXPECT_NEAR(At(First()).x, 540, 1);
    EXPECT_NEAR(At(Second()).x, -540, 1);
    Frames(16);
    EXPECT_FALSE(form_->IsChange());
    EXPECT_FALSE(form_->IsFirst());
    EXPECT_EQ(At(Second()), kFront);
    EXPECT_EQ(At(First()), kWaiting) << "the old picture waits on the left for the next change";

    // The roles are now swapped, so the picture goes into First, and the second flip restores the
    // opening arrangement.
    Change(1);
    EXPECT_EQ(First()->sprite(), sun);
    Frames(31);
    EXPECT_TRUE(form_->IsFirst());
    EXPECT_EQ(At(First()), kFront);
    EXPECT_EQ(At(Second()), kWaiting);
}

// The second change comes at frame 12, and 12 + 19 = 31 frames complete the slide counted from the
// first change, so it neither restarts nor lengthens it.
TEST_F(EnvironmentWndTest, ChangeDuringASlideSwapsTheIncomingPictureOnly) {
    Change(2);
    Frames(12);
    Change(1);
    EXPECT_EQ(Second()->sprite(), sun) << "still the incoming image";
    EXPECT_EQ(First()->sprite(), sun);
    Frames(19);
    EXPECT_FALSE(form_->IsChange());
    EXPECT_FALSE(form_->IsFirst()) << "one slide, one flip";
    EXPECT_EQ(At(Second()), kFront);
    EXPECT_EQ(At(First()), kWaiting);
    // Longer than a whole slide, so one queued by the second change would have run and flipped the
    // images back.
    Frames(40);
    EXPECT_EQ(At(Second()), kFront) << "no second slide";
}

TEST_F(EnvironmentWndTest, PictureLoadedLaterStillGoesBehind) {
    Change(3);
    EXPECT_EQ(Second()->sprite(), nullptr);
    // Fewer frames than a slide takes, so the picture arrives while its image is still moving.
    Frames(5);
    ASSERT_NE(Second()->sprite(), nullptr);
    EXPECT_EQ(Second()->sprite()->rect().width, 4);
    EXPECT_EQ(First()->sprite(), sun);
}

TEST_F(EnvironmentWndTest, PictureThatDoesNotLoadLeavesThePreviousOne) {
    // Given a picture beforehand, so that keeping the previous one can be told from never having
    // had one.
    Second()->SetSprite(cloud);
    Change(5);
    Frames(31);
    EXPECT_EQ(Second()->sprite(), cloud);
    EXPECT_EQ(At(Second()), kFront) << "the slide runs all the same";

    Change(4);  // a weather without a picture
    Frames(31);
    // After the first slide First is the one waiting, still with the sun from the opening, and it
    // slides in with that.
    EXPECT_EQ(First()->sprite(), sun);
    EXPECT_TRUE(form_->IsFirst());
}

// The text "2" looks like a valid id but is not an int, so no slide starts and the picture stays
// unset. No frames are needed, as a valid change shows at once.
TEST_F(EnvironmentWndTest, MessageWithoutAWeatherIdIsIgnored) {
    ui->SendUIMessage("EnvironmentWndSetNextEnvBkg", std::any(std::string("2")));
    EXPECT_FALSE(form_->IsChange());
    EXPECT_EQ(Second()->sprite(), nullptr);
}

}  // namespace
