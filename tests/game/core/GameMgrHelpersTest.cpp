// The game manager's list, copy, comparison, colour and small engine helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/EventEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputQueue.h"
#include "engine/input/Touch.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/utilities/CoroutineManager.h"
#include "framework/utilities/Timer.h"
#include "game/core/GameMgr.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

namespace Halvoran {
namespace {

using Config::CompareType;
using Config::ItemQuality;

class GameMgrHelpersTest : public game_test_support::GameTest {};

TEST_F(GameMgrHelpersTest, QuickSortSortsTheGivenRangeOnly) {
    struct Case {
        std::vector<int> list;
        int left, right;
        std::vector<int> sorted;
    };
    // Both bounds are inclusive: sorting {9, 5, 1, 5, 0} from 1 to 3 orders only 5, 1, 5 and
    // leaves the 9 and the 0 in place. A left bound above the right one is an empty range, so {2,
    // 1} with 1 and 0 stays as it is.
    const std::vector<Case> cases = {
        {{3, 1, 3, 2, 3, 1}, 0, 5, {1, 1, 2, 3, 3, 3}},
        {{2, 2, 2, 2}, 0, 3, {2, 2, 2, 2}},
        {{5, 4, 3, 2, 1}, 0, 4, {1, 2, 3, 4, 5}},
        {{1, 2, 3}, 0, 2, {1, 2, 3}},
        {{-1, 7, -9, 0, 7}, 0, 4, {-9, -1, 0, 7, 7}},
        {{9, 5, 1, 5, 0}, 1, 3, {9, 1, 5, 5, 0}},
        {{4}, 0, 0, {4}},
        {{2, 1}, 1, 0, {2, 1}},
    };
    // Each case is copied because the sort works in place on its list.
    for (auto c : cases) {
        GameMgr::QuickSort(c.list, c.left, c.right);
        EXPECT_EQ(c.list, c.sorted);
    }
    std::vector<int> same = {3, 1, 2};
    // Whatever the name suggests, the list passed in is itself sorted over the same kind of
    // inclusive range; no list of indices is checked.
    GameMgr::GetQuickSortIndexList(same, 0, 2);
    EXPECT_EQ(same, (std::vector<int>{1, 2, 3}));
}

TEST_F(GameMgrHelpersTest, QuickSortAgreesWithAStandardSortOnManyDuplicates) {
    // The seed belongs to the whole run, so the round number in the failure message together with
    // that seed leads back to the failing list.
    engine::Random::InitState(testing_support::RunSeed());
    for (int round = 0; round < 2000; ++round) {
        std::vector<int> list(static_cast<std::size_t>(engine::Random::Range(1, 16)));
        // At most six different values fill lists of up to 16 elements, so the longer lists must
        // hold duplicates, where the handling of elements equal to the pivot matters.
        for (int& v : list) v = engine::Random::Range(-2, 3);
        auto expected = list;
        std::sort(expected.begin(), expected.end());
        GameMgr::QuickSort(list, 0, static_cast<int>(list.size()) - 1);
        ASSERT_EQ(list, expected) << "round " << round;
    }
}

// A saved class the type registry has never heard of.
struct Unregistered {
    int value = 0;
    void Serialize(engine::save::Archive& ar) { ar.Field("value", value); }
};

TEST_F(GameMgrHelpersTest, DeepCopiesGoThroughTheSaveGraph) {
    auto timer = std::make_shared<Timer>(5.0f);
    // The current time differs from the maximum of 5, so a copy that mixed up the two fields or
    // restarted the timer would be noticed.
    timer->SetCurTime(2.0f);
    auto copy = GameMgr::DeepCopyByBinary(timer);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, timer);
    EXPECT_FLOAT_EQ(copy->MaxTime(), 5.0f);
    EXPECT_FLOAT_EQ(copy->CurTime(), 2.0f);
    // A null pointer copies to null, while a type missing from the registry throws even though it
    // has a Serialize method of its own.
    EXPECT_EQ(GameMgr::DeepCopyByBinary(std::shared_ptr<Timer>()), nullptr);
    EXPECT_THROW(GameMgr::DeepCopyByBinary(std::make_shared<Unregistered>()), std::runtime_error);

    auto reflected = GameMgr::DeepCopyByReflection(timer);
    ASSERT_TRUE(reflected);
    EXPECT_NE(reflected, timer);
    EXPECT_FLOAT_EQ(reflected->CurTime(), 2.0f);
    // Lists are new lists holding the same elements.
    const std::vector<std::shared_ptr<Timer>> list = {timer};
    auto listCopy = GameMgr::DeepCopyByReflection(list);
    ASSERT_EQ(listCopy.size(), 1u);
    EXPECT_EQ(listCopy[0], timer);
    EXPECT_EQ(GameMgr::DeepCopyByReflection(std::string("text")), "text");
    EXPECT_EQ(GameMgr::DeepCopyByReflection(42), 42);
}

TEST_F(GameMgrHelpersTest, JudgeByCompareType) {
    struct Case {
        CompareType type;
        double first, second, rangeMin, rangeMax;
        bool result;
    };
    // More and Less accept equal values, while Beyond and Under are strict. Between checks only
    // the first value against the range with both ends included; the second value is set to 99 to
    // show that it plays no part. A value outside the enum gives false.
    const std::vector<Case> cases = {
        {CompareType::More, 3, 3, 0, 0, true},
        {CompareType::More, 2, 3, 0, 0, false},
        {CompareType::Less, 3, 3, 0, 0, true},
        {CompareType::Less, 4, 3, 0, 0, false},
        {CompareType::Beyond, 3, 3, 0, 0, false},
        {CompareType::Beyond, 4, 3, 0, 0, true},
        {CompareType::Under, 3, 3, 0, 0, false},
        {CompareType::Under, 2, 3, 0, 0, true},
        {CompareType::Between, 1, 99, 1, 5, true},
        {CompareType::Between, 5, 99, 1, 5, true},
        {CompareType::Between, 5.5, 99, 1, 5, false},
        {CompareType::Equal, 3, 3, 3, 3, false},  // never evaluated
        {static_cast<CompareType>(17), 3, 3, 3, 3, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameMgr::JudgeByCompareType(c.type, c.first, c.second, c.rangeMin, c.rangeMax), c.result)
            << static_cast<int>(c.type) << " " << c.first << " " << c.second;
}

TEST_F(GameMgrHelpersTest, QualityColours) {
    struct Case {
        ItemQuality quality;
        int r, g, b;
    };
    // A quality outside the listed ones gets the same grey as White instead of failing.
    const std::vector<Case> cases = {
        {ItemQuality::White, 110, 110, 110}, {ItemQuality::Blue, 97, 97, 255},
        {ItemQuality::Purple, 175, 0, 186},  {ItemQuality::Orange, 255, 137, 64},
        {ItemQuality::Red, 255, 97, 107},    {static_cast<ItemQuality>(9), 110, 110, 110},
    };
    for (const auto& c : cases) {
        const engine::Color colour = GameMgr::GetColorByQuality(c.quality);
        // Colour channels are stored from 0 to 1 and the table gives them from 0 to 255, so they
        // are scaled before the comparison.
        EXPECT_FLOAT_EQ(colour.r * 255, static_cast<float>(c.r));
        EXPECT_FLOAT_EQ(colour.g * 255, static_cast<float>(c.g));
        EXPECT_FLOAT_EQ(colour.b * 255, static_cast<float>(c.b));
        EXPECT_FLOAT_EQ(colour.a, 1.0f);
    }
}

TEST_F(GameMgrHelpersTest, Rotate2DPointsFromEndToStart) {
    struct Case {
        engine::Vector2 start, end;
        float degrees;
    };
    // The angle is that of start minus end, counted counter-clockwise from straight down: down is
    // 0, right 90, up 180 and left 270. For example {0, 3} and {0, 1} differ by {0, 2}, which
    // points up and gives 180. Two equal points have no direction and give 90.
    const std::vector<Case> cases = {
        {{1, 0}, {0, 0}, 90}, {{0, 3}, {0, 1}, 180},  {{0, -1}, {0, 0}, 0},
        {{2, 2}, {2, 2}, 90}, {{-1, 0}, {0, 0}, 270},
    };
    for (const auto& c : cases) EXPECT_NEAR(GameMgr::Rotate2D(c.start, c.end), c.degrees, 1e-3f);
}

TEST_F(GameMgrHelpersTest, LogLinesAndPlatform) {
    engine::LogCapture log;
    GameMgr::Log("Load Over", "00FF00");
    // Log wraps the text in the same colour tag as SetLogColor and writes it at debug level. The
    // caller passes the colour without the hash sign, which the helper adds.
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Debug, "<color=#00FF00>Load Over</color>"));
    EXPECT_EQ(GameMgr::SetLogColor("hi", "FF5E5E"), "<color=#FF5E5E>hi</color>");
    EXPECT_EQ(GameMgr::GetPlatform(), "LinuxPlayer");
}

// A widget stand-in that records the order in which the list destroys it.
struct Widget {
    int id;
    std::vector<int>* destroyed;
    void DestroySelf() { destroyed->push_back(id); }
};

TEST_F(GameMgrHelpersTest, ClearingListsDestroysFromTheLast) {
    std::vector<int> destroyed;
    Widget a{1, &destroyed}, b{2, &destroyed}, c{3, &destroyed};
    // The null entry in the middle must be skipped without cutting the walk short, so the widget
    // before it is still destroyed.
    std::vector<Widget*> widgets = {&a, nullptr, &b, &c};
    GameMgr::ClearUIList(&widgets);
    EXPECT_EQ(destroyed, (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(widgets.empty());
    // A null list is accepted and ignored. The cast supplies the element type, which a bare
    // nullptr could not tell the template.
    GameMgr::ClearUIList(static_cast<std::vector<Widget*>*>(nullptr));

    std::vector<engine::GameObject*> objects = {engine::GameObject::Create("One"),
                                                engine::GameObject::Create("Two")};
    // The references turn false once their objects are destroyed, which the raw pointers could not
    // show. No frame runs in between, so this must hold as soon as the call returns.
    engine::Ref<engine::GameObject> one(objects[0]), two(objects[1]);
    GameMgr::ClearObjectList(&objects);
    EXPECT_TRUE(objects.empty());
    EXPECT_FALSE(one);
    EXPECT_FALSE(two);

    std::vector<int> numbers = {1};
    EXPECT_FALSE(GameMgr::IsListNullOrEmpty(&numbers));
    GameMgr::ClearList(&numbers);
    EXPECT_TRUE(GameMgr::IsListNullOrEmpty(&numbers));
    EXPECT_TRUE(GameMgr::IsListNullOrEmpty(static_cast<std::vector<int>*>(nullptr)));
}

TEST_F(GameMgrHelpersTest, AlphaOfImagesAndTextsBelowAnObject) {
    auto* root = engine::CreateUIObject("Root");
    auto* image = engine::CreateUIObject("Image", root)->AddComponent<engine::Image>();
    // The text sits one level deeper than the image, so the helper has to walk the whole tree and
    // not just the direct children.
    auto* text =
        engine::CreateUIObject("Text", engine::CreateUIObject("Deep", root))->AddComponent<engine::Text>();
    // Three different channel values make it visible if setting the alpha touches the colour.
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    GameMgr::SetImgAndTxtAlphaInChildren(root, 0.25f);
    EXPECT_EQ(image->color(), (engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
    EXPECT_FLOAT_EQ(text->alpha(), 0.25f);

    GameMgr::DoFadeImgAndTxtInChildren(root, 1.0f, 0.5f);
    // Sixty frames of a sixtieth are one second, twice the half-second fade, so it has ended and
    // the alpha must be exactly the target.
    Frames(60, 1.0 / 60);
    EXPECT_FLOAT_EQ(image->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(text->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(image->color().r, 0.2f);
}

TEST_F(GameMgrHelpersTest, LimitTouchTakesOnlyBeginningTouches) {
    // All three fingers go down before the same frame, so they begin together and the limit of 2
    // has to leave one of them out.
    for (int id = 0; id < 3; ++id) engine::InputQueue::PushPointerDown({10.0f * id, 5}, id);
    Frames(1);
    std::vector<int> fingers;
    GameMgr::LimitTouch(2, [&](const engine::Touch& t) { fingers.push_back(t.fingerId); });
    EXPECT_EQ(fingers, (std::vector<int>{0, 1}));
    GameMgr::LimitTouch(5, {});  // no action: nothing to run

    Frames(1);  // the touches are held now, no longer beginning
    fingers.clear();
    GameMgr::LimitTouch(5, [&](const engine::Touch& t) { fingers.push_back(t.fingerId); });
    EXPECT_TRUE(fingers.empty());
}

TEST_F(GameMgrHelpersTest, MoveDriftsInsideItsAreaUntilTheObjectGoes) {
    // The drift is random, so the bounds below must hold for whatever path the run's seed
    // produces.
    engine::Random::InitState(testing_support::RunSeed());
    auto* area = engine::RectTransform::Of(engine::CreateUIObject("Area"));
    area->SetSizeDelta({200, 100});
    auto* mover = engine::RectTransform::Of(engine::CreateUIObject("Mover", area->gameObject()));
    CoroutineManager::Run(GameMgr::Move(mover, area));
    float maxX = 0, maxY = 0;
    for (int i = 0; i < 600; ++i) {
        Frames(1, 1.0 / 30);
        // The largest distance from the centre on either side is kept, because the last position
        // alone would hide an earlier overshoot.
        maxX = std::max(maxX, std::fabs(mover->anchoredPosition().x));
        maxY = std::max(maxY, std::fabs(mover->anchoredPosition().y));
    }
    // Twenty seconds of drifting at 70 or more units a second would leave a 200-wide area many times.
    EXPECT_GT(maxX, 50.0f);
    // The edge test looks one step ahead in the positive direction only, so the far side lets it
    // overshoot by a few steps at most.
    EXPECT_LE(maxX, 100.0f + 3 * 100.0f / 30);
    EXPECT_LE(maxY, 50.0f + 3 * 60.0f / 30);
    // The mover is destroyed while its routine is still running. The frames after it give the
    // routine the chance to notice this and stop without touching the destroyed object.
    engine::GameObject::Destroy(mover->gameObject());
    Frames(3, 1.0 / 30);  // the routine ends quietly
}

}  // namespace
}  // namespace Halvoran
