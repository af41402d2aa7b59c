// The duel map's widgets: the attribute lines of a fighter or of the map's player panel, and the path
// segment (where each one is placed, how its drawing fills, the one call of the map's action at its end).
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "config/tables/ProfessionData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UITemplateLoader.h"
#include "game/battle/ApoAttrRim.h"
#include "game/battle/ApoPath.h"
#include "game/character/CharacterLogic.h"
#include "game/character/ProfessionLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"

namespace {

using Halvoran::ApoAttrInfo;
using Halvoran::ApoAttrRim;
using Halvoran::ApoPath;
using Halvoran::Config::ApoAttrType;

// The attribute line tests build their objects by hand with AttrLine. The path template staged
// here serves MakeSegment and the two drawing tests.
class ApoMapWidgetsTest : public dialog_tests::FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        UseShippedTemplates({"ui/ApoPath.json"});
    }
    // Instantiates the shipped segment and runs frames until its load is done. The result is null
    // if the load has not ended in time, so callers assert on it before they look for children.
    engine::GameObject* MakeSegment() {
        auto handle = Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader::Instantiate(
            std::string("ui/") + ApoPath::kTemplate + ".json", nullptr);
        // IsDone is asked before each frame, so a finished load costs no frames, and the limit of
        // ten turns a load that never ends into a failed test instead of a hang.
        for (int i = 0; i < 10 && !handle.IsDone(); ++i) Frames(1);
        return handle.IsDone() ? handle.Result() : nullptr;
    }
};

// A line object with the icon and text children both widgets look for.
engine::GameObject* AttrLine() {
    engine::GameObject* go = engine::CreateUIObject("AttrLine");
    for (const char* name : {"Icon", "Info"}) {
        engine::GameObject* child = engine::CreateUIObject(name, go);
        // The name is wrapped in a string so that == compares characters; two bare char pointers
        // would compare addresses.
        if (std::string(name) == "Icon")
            child->AddComponent<engine::Image>();
        else
            child->AddComponent<engine::Text>();
    }
    return go;
}

// Builds a character with just what the widgets read: a profession and the two map attributes. The
// id is also put in the profession's name, so Fighter(2, ...) is titled 剑修2 and an expected text
// shows whose title was used.
std::shared_ptr<Halvoran::CharacterLogic> Fighter(int profession, float atk, float def) {
    auto c = std::make_shared<Halvoran::CharacterLogic>();
    Halvoran::Config::ProfessionData row;
    row.Id = profession;
    row.Name = "剑修" + std::to_string(profession);
    auto pro = std::make_shared<Halvoran::ProfessionLogic>();
    pro->Init(row);
    c->SetProfession(pro);
    c->SetApoAtk(atk);
    c->SetApoDef(def);
    return c;
}

TEST_F(ApoMapWidgetsTest, AnAttributeLineShowsItsIconTitleAndValue) {
    struct Case {
        ApoAttrType type;
        float atk, def, extra;
        std::string icon, text;
    };
    // Taken from the widget, so the cases check the "title:value" layout and not the wording. The
    // assert below keeps an empty title from passing as ":9999".
    const std::string defTitle = ApoAttrRim::GetAttrTitle(ApoAttrType::Def);
    ASSERT_FALSE(defTitle.empty());
    // Traced values: 120 attack plus 30 extra gives 150; 9999 is written whole; 123456 is divided
    // by 10000 to 12.3456 and rounded to two decimals before 万. The attack icon ends in the
    // profession's id, the defence icon has no suffix.
    const Case cases[] = {
        // The attack line is titled by the profession and adds the bonus against the other side.
        {ApoAttrType::Atk, 120, 0, 30, "ApoAtk_2", "剑修2:150"},
        {ApoAttrType::Def, 0, 9999, 0, "ApoDef", defTitle + ":9999"},
        {ApoAttrType::Def, 0, 123456, 0, "ApoDef", defTitle + ":12.35万"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto fighter = Fighter(2, c.atk, c.def);
        EXPECT_EQ(ApoAttrRim::IconName(c.type, *fighter), c.icon);
        engine::GameObject* go = AttrLine();
        auto* rim = go->AddComponent<ApoAttrRim>();
        rim->Init(c.type);
        rim->RefreshInfo(c.type, fighter, c.extra);
        EXPECT_EQ(rim->txtInfo->text(), c.text);
        EXPECT_EQ(rim->CurCharacter(), fighter);
    }
    // A type without a line of its own gets an empty title, not a fallback to attack or defence.
    EXPECT_EQ(ApoAttrRim::GetAttrTitle(ApoAttrType::HpLimit), "");
}

TEST_F(ApoMapWidgetsTest, ThePanelsLineDrawsOnlyForTheCharacterItWasMadeFor) {
    auto bare = std::make_shared<ApoAttrInfo>();
    bare->BindEngineObject(AttrLine());
    // An empty any stands for a panel without a character. OnInit must still find the text child,
    // which the assert below proves, so the empty text means nothing was drawn and not that the
    // child was missed.
    bare->OnInit({});
    bare->RefreshInfo(ApoAttrType::Atk);
    ASSERT_NE(bare->m_InfoText, nullptr);
    EXPECT_EQ(bare->m_InfoText->text(), "") << "no character, nothing drawn";

    auto fighter = Fighter(1, 80, 40);
    auto line = std::make_shared<ApoAttrInfo>();
    line->BindEngineObject(AttrLine());
    // std::any gives a value back only as the exact type stored, so what goes in is the
    // shared_ptr<CharacterLogic> that Fighter returns.
    line->OnInit(std::any(fighter));
    EXPECT_EQ(line->Logic(), fighter);
    line->RefreshInfo(ApoAttrType::Atk);
    EXPECT_EQ(line->m_InfoText->text(), "剑修1:80") << "no bonus on the map";
    // The same line object is refreshed after the change. Getting 95 and not 80 shows that the
    // value is read from the character at each refresh and not kept from OnInit.
    fighter->SetApoAtk(95);
    line->RefreshInfo(ApoAttrType::Atk);
    EXPECT_EQ(line->m_InfoText->text(), "剑修1:95") << "it follows the character when asked to redraw";
}

TEST_F(ApoMapWidgetsTest, SegmentsStackUpTheMapAndEverySecondOneIsMirrored) {
    struct Case {
        int drawn;
        float y;
        float xScale;
    };
    // The height is 935 + 395 * drawn: index 1 gives 1330, index 2 gives 1725, index 5 gives 935 +
    // 1975 = 2910. Odd indexes get an x scale of -1. Index 5 follows a gap, which shows that the
    // place comes from the index alone and not from earlier calls.
    const Case cases[] = {{0, 935, 1}, {1, 1330, -1}, {2, 1725, 1}, {5, 2910, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawn);
        engine::GameObject* go = engine::CreateUIObject("Segment");
        ApoPath::Place(go, c.drawn);
        auto* rect = engine::RectTransform::Of(go);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, c.y);
        EXPECT_FLOAT_EQ(rect->localScale().x, c.xScale);
        // Mirroring flips left and right only; a negative y scale would turn the segment upside
        // down.
        EXPECT_FLOAT_EQ(rect->localScale().y, 1);
    }
}

TEST_F(ApoMapWidgetsTest, TheDrawingFillsFromBelowAndRunsTheMapsActionOnceAtItsEnd) {
    engine::GameObject* go = MakeSegment();
    ASSERT_NE(go, nullptr);
    auto* line = go->Find("Line")->GetComponent<engine::Image>();
    ASSERT_NE(line, nullptr);
    int finished = 0;
    // Starts at -1, a value no fill has, so an action that never ran cannot look like one that saw
    // an empty line.
    float fillAtFinish = -1;
    auto path = std::make_shared<ApoPath>();
    path->BindEngineObject(go);
    // The lambda is wrapped in std::function<void()> first, because the any would otherwise hold
    // the closure's own type and a cast to the function type would fail. It writes to locals by
    // reference, so the drawing must end inside this test.
    path->OnInit(std::any(std::function<void()>([&] {
        ++finished;
        fillAtFinish = line->fillAmount();
    })));
    ASSERT_NE(path->m_ApoPathApoPathAni, nullptr);
    // The bounds are wide so that the test does not depend on the exact curve or frame count, only
    // on the fill being well under way. With the 0.6 seconds that follow, one second has passed
    // and the drawing must be over.
    Seconds(0.4);
    EXPECT_GT(line->fillAmount(), 0.2f);
    EXPECT_LT(line->fillAmount(), 0.8f) << "half way up while it draws";
    EXPECT_EQ(finished, 0);
    Seconds(0.6);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(fillAtFinish, 1) << "the next building shows once the path is whole";
    // Longer than a whole drawing, so one that looped would have called the action again by now.
    Seconds(2);
    EXPECT_EQ(finished, 1) << "the drawing plays once";
}

TEST_F(ApoMapWidgetsTest, ASegmentMadeWithoutAnActionDrawsAndEndsQuietly) {
    engine::GameObject* go = MakeSegment();
    ASSERT_NE(go, nullptr);
    auto path = std::make_shared<ApoPath>();
    path->BindEngineObject(go);
    // An int is not an action. OnInit has to take it as "no action" instead of letting the cast
    // throw, and the drawing must still be created.
    path->OnInit(std::any(42));
    ASSERT_NE(path->m_ApoPathApoPathAni, nullptr);
    // The stored action is empty, and calling an empty std::function throws, so the end of the
    // drawing has to test it first. The second run below passes that end.
    EXPECT_FALSE(path->m_ApoPathApoPathAni->finishAc);
    Seconds(1);
    EXPECT_FLOAT_EQ(go->Find("Line")->GetComponent<engine::Image>()->fillAmount(), 1);
}

}  // namespace
