/*
 * Builds objects from inline JSON, and once from the demo's template file, then reads each
 * component back to see that its template properties arrived. The fixture installs resolvers that
 * turn sprite, material and audio keys into objects it owns, so tests can compare pointers and
 * need no asset files for those keys. Build joins parsing and instantiation and gives null when
 * either fails. The good trees come first; the parameterised cases then feed in one faulty
 * component list at a time and match the logged path, and the last test separates missing assets
 * that are only logged from a missing audio source that fails the build.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/script/Demo.h"
#include "engine/script/DemoListView.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/TemplateContext.h"
#include "engine/templates/registrations/AudioClipResolver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/VerticalLayoutGroup.h"
#include "engine/world2d/LineRenderer.h"
#include "engine/world2d/SpriteRenderer.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace engine;

// Owns the assets the resolvers hand out. The resolvers are global and capture this fixture, so
// they must not stay installed after a test is over.
class EngineRegistrationsTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Input::Reset();
        // Knows a single key and answers null for others, which is how a test asks for a missing
        // sprite.
        TemplateContext::SetSpriteResolver([this](const std::string& key) -> std::shared_ptr<Sprite> {
            if (key != "icons/gem") return nullptr;
            return sprite;
        });
        // Gray is the one known material. An unknown name gives null, and the Shiny case below
        // shows that this fails the build, unlike a missing sprite.
        TemplateContext::SetMaterialResolver([this](const std::string& key) -> std::shared_ptr<Material> {
            return key == "Gray" ? gray : nullptr;
        });
        AudioClipResolver::Set([this](const std::string& key) -> std::shared_ptr<AudioClip> {
            return key == "sfx/click" ? clip : nullptr;
        });
    }
    // Undoes SetUp in reverse: the resolvers that capture this fixture go first, and the world is
    // torn down last.
    void TearDown() override {
        TemplateContext::SetSpriteResolver(nullptr);
        TemplateContext::SetMaterialResolver(nullptr);
        AudioClipResolver::Set(nullptr);
        Input::Reset();
        WorldTest::TearDown();
    }
    // Errors are reported under the name test.json, which is the prefix expected in the messages
    // below. A null result does not tell whether parsing or instantiation failed; the log does.
    static GameObject* Build(const std::string& text) {
        auto t = ObjectTemplate::Parse(text, "test.json");
        return t ? t->Instantiate() : nullptr;
    }

    // These members are initialised before SetUp runs, so the resolvers find them filled. Tests
    // compare against the same pointers to prove that a key was resolved and not merely accepted.
    std::shared_ptr<Sprite> sprite = Sprite::FromTexture(std::make_shared<Texture2D>(8, 8, Color::White()));
    std::shared_ptr<Material> gray = std::make_shared<Material>("Gray");
    std::shared_ptr<AudioClip> clip = AudioClip::CreateSilent("click", 0.25f);
};

TEST_F(EngineRegistrationsTest, DemoTemplateInstantiatesHeadlessWithItsReferences) {
    // The demo template uses the demo's own list component, so its types are registered before the
    // file is instantiated.
    Demo::RegisterComponents();
    // Capture starts before the file is loaded, so messages from parsing and from building are
    // both at hand when a check fails.
    engine::LogCapture log;
    // This is the real template from the content directory. Renaming an object there, or changing
    // a text or size checked below, means changing this test too.
    auto t = ObjectTemplate::LoadFile(Paths::Join(Paths::ContentDir(), Demo::kTemplate));
    ASSERT_NE(t, nullptr) << log.Dump();
    GameObject* root = t->Instantiate();
    ASSERT_NE(root, nullptr) << log.Dump();
    EXPECT_EQ(root->name(), "DemoCanvas");

    auto* scaler = root->GetComponent<CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->referenceResolution(), (Vector2{1080, 1920}));
    EXPECT_NE(root->GetComponent<Canvas>(), nullptr);

    auto* title = root->Find("Panel/Title")->GetComponent<Text>();
    EXPECT_EQ(title->text(), "修仙之路 Halvoran");
    EXPECT_EQ(title->alignment(), TextAnchor::MiddleCenter);

    auto* button = root->Find("Panel/Button")->GetComponent<Button>();
    // The button's graphic is the Image on the same object.
    EXPECT_EQ(button->targetGraphic(), root->Find("Panel/Button")->GetComponent<Image>());
    auto* toggle = root->Find("Panel/Toggle")->GetComponent<Toggle>();
    // The toggle's graphic sits two levels below it, so this also shows that a reference can point
    // at a descendant.
    EXPECT_EQ(toggle->graphic(), root->Find("Panel/Toggle/Box/Checkmark")->GetComponent<Image>());
    EXPECT_FALSE(toggle->isOn());

    auto* scroll = root->Find("Panel/List")->GetComponent<ScrollRect>();
    // The list refers to content and viewport as RectTransforms, although the paths name objects.
    // The expected values are fetched from those objects in the same way.
    EXPECT_EQ(scroll->content(), RectTransform::Of(root->Find("Panel/List/Viewport/Content")));
    EXPECT_EQ(scroll->viewport(), RectTransform::Of(root->Find("Panel/List/Viewport")));
    auto* list = root->Find("Panel/List")->GetComponent<DemoListView>();
    EXPECT_EQ(list->cellTemplate(), root->Find("Panel/List/CellTemplate"));
    EXPECT_EQ(list->cellSize(), 120);
    // The cell template is kept inactive, so the model for the cells does not itself appear in the
    // list.
    EXPECT_FALSE(root->Find("Panel/List/CellTemplate")->activeSelf());
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0) << log.Dump();
}

// One tree carries all the widgets so that they can refer to each other: Ok, Check and Volume name
// Icon, Group and Rect by paths that start below the root. Values are chosen to be recognisable
// when read back, so a property that is accepted but dropped fails its check.
TEST_F(EngineRegistrationsTest, EveryPropertyOfTheUiWidgetsIsApplied) {
    GameObject* root = Build(R"({
      "name": "Root",
      "components": [
        { "type": "Canvas", "renderMode": "ScreenSpaceOverlay", "overrideSorting": true, "sortingOrder": 7,
          "planeDistance": 50, "scaleFactor": 2, "referencePixelsPerUnit": 50 },
        { "type": "CanvasGroup", "alpha": 0.5, "interactable": false, "blocksRaycasts": false,
          "ignoreParentGroups": true }
      ],
      "children": [
        { "name": "Rect", "components": [ { "type": "RectTransform", "offsetMax": [-10, -20], "offsetMin": [10, 20],
            "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 1], "localScale": [2, 2, 1],
            "localEulerZ": 15 } ] },
        { "name": "Icon", "components": [ { "type": "Image", "sprite": "icons/gem", "color": "#FF000080",
            "material": "Gray", "raycastTarget": false, "imageType": "Filled", "fillMethod": "Radial90",
            "fillOrigin": "TopRight", "fillAmount": 0.25, "fillClockwise": false, "fillCenter": false,
            "preserveAspect": true, "alphaHitTestMinimumThreshold": 0.5 } ] },
        { "name": "Label", "components": [ { "type": "Text", "text": "<b>Hi</b>", "fontSize": 30, "bold": true,
            "alignment": "LowerRight", "lineSpacing": 1.5, "horizontalOverflow": "Overflow",
            "verticalOverflow": "Overflow", "supportRichText": false } ] },
        { "name": "Ok", "components": [ { "type": "Image" }, { "type": "Button", "interactable": false,
            "transition": "None", "targetGraphic": "Icon",
            "colors": { "pressedColor": "#000000", "colorMultiplier": 2 } } ] },
        { "name": "Group", "components": [ { "type": "ToggleGroup", "allowSwitchOff": true } ] },
        { "name": "Check", "components": [ { "type": "Toggle", "isOn": true, "graphic": "Icon",
            "group": "Group" } ] },
        { "name": "Volume", "components": [ { "type": "Slider", "value": 7, "minValue": 2, "maxValue": 8,
            "wholeNumbers": true, "direction": "BottomToTop", "fillRect": "Rect", "handleRect": "Icon" } ] }
      ]
    })");
    ASSERT_NE(root, nullptr);
    auto* canvas = root->GetComponent<Canvas>();
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 7);
    EXPECT_EQ(canvas->planeDistance(), 50);
    EXPECT_EQ(canvas->referencePixelsPerUnit(), 50);
    auto* group = root->GetComponent<CanvasGroup>();
    EXPECT_EQ(group->alpha(), 0.5f);
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_TRUE(group->ignoreParentGroups());

    auto* rt = RectTransform::Of(root->Find("Rect"));
    ASSERT_NE(rt, nullptr);
    // The pivot is compared before the offsets, because a wrong pivot would make a later mismatch
    // in the offsets harder to explain.
    EXPECT_EQ(rt->pivot(), (Vector2{0, 1}));
    // Offsets apply after anchors and pivot whatever their place in the file.
    EXPECT_EQ(rt->offsetMin(), (Vector2{10, 20}));
    // In the JSON offsetMax stands ahead of offsetMin, the anchors and the pivot. Setting it in
    // that order could let the later changes shift it, so reading back -10, -20 covers the order
    // of application.
    EXPECT_EQ(rt->offsetMax(), (Vector2{-10, -20}));
    EXPECT_EQ(rt->localScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(rt->localEulerZ(), 15);

    auto* image = root->Find("Icon")->GetComponent<Image>();
    // Icon lists only an Image in the template, so its RectTransform must have been added along
    // with the widget.
    ASSERT_NE(RectTransform::Of(root->Find("Icon")), nullptr) << "widgets bring their RectTransform";
    // Pointer equality shows the key went through the fixture's resolver.
    EXPECT_EQ(image->sprite(), sprite);
    EXPECT_EQ(image->material(), gray);
    // #FF000080 is red FF = 255/255 = 1, no green or blue, and alpha 80 in hex = 128, hence
    // 128/255 or about 0.5.
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_FALSE(image->raycastTarget());
    EXPECT_EQ(image->type(), Image::Type::Filled);
    EXPECT_EQ(image->fillMethod(), Image::FillMethod::Radial90);
    // The origin is given by name in the JSON. TopRight is one of the names that suit the Radial90
    // method set beside it.
    EXPECT_EQ(image->fillOrigin(), Image::TopRight);
    EXPECT_EQ(image->fillAmount(), 0.25f);
    EXPECT_FALSE(image->fillClockwise());
    EXPECT_FALSE(image->fillCenter());
    EXPECT_TRUE(image->preserveAspect());
    EXPECT_EQ(image->alphaHitTestMinimumThreshold(), 0.5f);

    auto* text = root->Find("Label")->GetComponent<Text>();
    EXPECT_EQ(text->text(), "<b>Hi</b>");
    EXPECT_EQ(text->fontSize(), 30);
    EXPECT_TRUE(text->bold());
    EXPECT_EQ(text->alignment(), TextAnchor::LowerRight);
    EXPECT_EQ(text->lineSpacing(), 1.5f);
    EXPECT_EQ(text->horizontalOverflow(), HorizontalWrapMode::Overflow);
    EXPECT_EQ(text->verticalOverflow(), VerticalWrapMode::Overflow);
    EXPECT_FALSE(text->supportRichText());

    auto* button = root->Find("Ok")->GetComponent<Button>();
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(button->transition(), Selectable::Transition::None);
    // Ok has an Image of its own, yet the template names Icon. The explicit reference has to win
    // over the graphic on the same object.
    EXPECT_EQ(button->targetGraphic(), image);
    EXPECT_EQ(button->colors().pressedColor, Color::Black());
    EXPECT_EQ(button->colors().colorMultiplier, 2);
    // The colors object names only pressedColor and colorMultiplier. Comparing with a fresh
    // ColorBlock shows that a partial object is laid over the defaults and does not clear the
    // rest.
    EXPECT_EQ(button->colors().normalColor, ColorBlock{}.normalColor) << "unnamed states keep their colour";

    auto* toggle = root->Find("Check")->GetComponent<Toggle>();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(toggle->graphic(), image);
    // The group is named by object path but stored as the ToggleGroup component found on that
    // object.
    EXPECT_EQ(toggle->group(), root->Find("Group")->GetComponent<ToggleGroup>());
    EXPECT_TRUE(root->Find("Group")->GetComponent<ToggleGroup>()->allowSwitchOff());

    auto* slider = root->Find("Volume")->GetComponent<Slider>();
    EXPECT_EQ(slider->minValue(), 2);
    EXPECT_EQ(slider->maxValue(), 8);
    EXPECT_TRUE(slider->wholeNumbers());
    // The JSON gives value before minValue and maxValue. Since 7 is whole and lies between 2 and
    // 8, neither the range nor wholeNumbers has a reason to alter it once the range is known.
    EXPECT_EQ(slider->value(), 7) << "the value is set after the range";
    EXPECT_EQ(slider->direction(), Slider::Direction::BottomToTop);
    // Rect was fetched further up, so this checks that the slider points at that very transform
    // and not at one of its own.
    EXPECT_EQ(slider->fillRect(), rt);
    EXPECT_EQ(slider->handleRect(), RectTransform::Of(root->Find("Icon")));
}

// Covers widgets that combine several objects: a field with its text and hint, a dropdown with its
// caption, and a layout group with nested padding.
TEST_F(EngineRegistrationsTest, WidgetsTakeTheirReferencesAndOptions) {
    GameObject* root = Build(R"({
      "name": "Root",
      "components": [ { "type": "Canvas" } ],
      "children": [
        { "name": "Name", "components": [ { "type": "Image" }, { "type": "InputField", "text": "1234567",
            "characterLimit": 4, "contentType": "IntegerNumber", "textComponent": "Name/Text",
            "placeholder": "Name/Hint" } ],
          "children": [ { "name": "Text", "components": [ { "type": "Text" } ] },
                        { "name": "Hint", "components": [ { "type": "Text", "text": "Age" } ] } ] },
        { "name": "Pick", "components": [ { "type": "Dropdown", "value": 1, "captionText": "Pick/Caption",
            "options": [ "Red", { "text": "Gem", "image": "icons/gem" } ] } ],
          "children": [ { "name": "Caption", "components": [ { "type": "Text" } ] } ] },
        { "name": "Column", "components": [ { "type": "VerticalLayoutGroup", "spacing": 6,
            "padding": { "left": 1, "top": 3 }, "childAlignment": "MiddleCenter", "childControlHeight": false,
            "childForceExpandWidth": false } ] }
      ]
    })");
    ASSERT_NE(root, nullptr);
    auto* field = root->Find("Name")->GetComponent<InputField>();
    EXPECT_EQ(field->contentType(), InputField::ContentType::IntegerNumber);
    EXPECT_EQ(field->characterLimit(), 4);
    // The paths are Name/Text and Name/Hint although the field itself sits on Name: references are
    // resolved from the root of the template, not from the component's own object.
    EXPECT_EQ(field->textComponent(), root->Find("Name/Text")->GetComponent<Text>());
    EXPECT_EQ(field->placeholder(), root->Find("Name/Hint")->GetComponent<Text>());
    // The template text 1234567 has seven characters and stands before characterLimit in the JSON.
    // Four must remain, so the limit has to hold whichever of the two comes first.
    EXPECT_EQ(field->text().size(), 4u) << "the limit applies to the template's text too";

    auto* dropdown = root->Find("Pick")->GetComponent<Dropdown>();
    // The options list mixes both accepted forms, a bare string for Red and an object with text
    // and image for Gem.
    ASSERT_EQ(dropdown->options().size(), 2u);
    EXPECT_EQ(dropdown->options()[1].image, sprite);
    EXPECT_EQ(dropdown->value(), 1);
    // Value 1 picks the second option, so the caption reads Gem. The caption is a child object,
    // built separately from the dropdown, and must still show the choice.
    EXPECT_EQ(root->Find("Pick/Caption")->GetComponent<Text>()->text(), "Gem");

    auto* column = root->Find("Column")->GetComponent<VerticalLayoutGroup>();
    EXPECT_EQ(column->spacing(), 6);
    // RectOffset takes left, right, top, bottom. Only left 1 and top 3 are named, so the other two
    // sides stay 0.
    EXPECT_EQ(column->padding(), (RectOffset{1, 0, 3, 0}));
    EXPECT_EQ(column->childAlignment(), TextAnchor::MiddleCenter);
    EXPECT_FALSE(column->childControlHeight());
    EXPECT_FALSE(column->childForceExpandWidth());
    // The JSON turns off the width flag only. This checks that the height flag next to it keeps
    // its default.
    EXPECT_TRUE(column->childForceExpandHeight());
}

// Records the animation events it hears.
class Creaks : public Component, public IAnimationEventReceiver {
public:
    std::vector<std::string> heard;
    // Joins the function name and both parameters with colons, so one string shows the whole
    // event. OnCreak with 3 and hinge is stored as OnCreak:3:hinge.
    bool OnAnimationEvent(const std::string& function, const AnimationEventArg& arg) override {
        heard.push_back(function + ":" + std::to_string(arg.intParameter) + ":" + arg.stringParameter);
        return true;
    }
};

// The whole controller is written inside the component, with no separate asset. The test first
// reads the values back, then drives the animator by hand to show that states, trigger, transition
// and event work together.
TEST_F(EngineRegistrationsTest, AnimatorControllerIsDescribedInline) {
    GameObject* door = Build(R"({
      "name": "Door",
      "components": [ { "type": "Animator", "speed": 2, "updateMode": "UnscaledTime",
        "keepAnimatorStateOnDisable": true,
        "controller": {
          "name": "Door",
          "parameters": [ { "name": "Open", "type": "Trigger" }, { "name": "Weight", "type": "Float", "default": 1.5 } ],
          "layers": [ { "name": "Base Layer", "defaultState": "Closed",
            "states": [ { "name": "Closed", "duration": 1, "loop": true },
                        { "name": "Opening", "duration": 1, "speed": 0.5,
                          "events": [ { "time": 0.25, "functionName": "OnCreak", "intParameter": 3,
                                        "stringParameter": "hinge" } ] } ],
            "transitions": [ { "from": "Closed", "to": "Opening",
                               "conditions": [ { "mode": "If", "parameter": "Open" } ] } ] } ] } } ]
    })");
    ASSERT_NE(door, nullptr);
    auto* creaks = door->AddComponent<Creaks>();
    auto* animator = door->GetComponent<Animator>();
    EXPECT_EQ(animator->speed(), 2);
    EXPECT_EQ(animator->updateMode(), AnimatorUpdateMode::UnscaledTime);
    EXPECT_TRUE(animator->keepAnimatorStateOnDisable());
    // Weight has not been set by the test, so 1.5 can only come from the default in the parameter
    // list.
    EXPECT_EQ(animator->GetFloat("Weight"), 1.5f);
    const auto& controller = *animator->controller();
    ASSERT_EQ(controller.layers.size(), 1u);
    // States keep their order in the JSON, so index 1 is Opening, the one with the reduced speed.
    EXPECT_EQ(controller.layers[0].states[1].speed, 0.5f);

    // An update of zero seconds lets the animator enter its default state without moving time
    // forward.
    animator->Update(0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
    animator->SetTrigger("Open");
    // The trigger alone does not change the state; the next update takes the transition. The step
    // is small so that Opening is entered well short of its event at 0.25.
    animator->Update(0.01f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Opening"));
    // Speed 2 on the animator and 0.5 on the state: one real second is one second of the state.
    animator->Update(0.3f);
    // The combined speed is 2 * 0.5 = 1, so the steps of 0.01 and 0.3 bring the state to about
    // 0.3. That is past the event at 0.25 but far from the end at 1, so the event is heard once.
    EXPECT_EQ(creaks->heard, (std::vector<std::string>{"OnCreak:3:hinge"}));
}

// Puts a particle system under a RectTransform and an outline on a text, then runs one frame,
// because the emission ranges can be checked only on live particles.
TEST_F(EngineRegistrationsTest, ParticleSystemsAndOutlinesInACanvasTakeTheirProperties) {
    GameObject* root = Build(R"({
      "name": "Noise",
      "components": [
        { "type": "RectTransform", "sizeDelta": [100, 100] },
        { "type": "ParticleSystem", "startLifetime": [1, 2], "startSpeed": 40, "startSize": [8, 16],
          "startColor": "#FF000080", "maxParticles": 12, "rateOverTime": 0, "shapeRadius": 30,
          "gravityModifier": 2, "simulationSpace": "World", "texture": "icons/gem", "material": "Gray",
          "bursts": [ { "time": 0, "count": 20 } ],
          "sizeOverLifetime": [ { "time": 1, "value": 0 }, { "time": 0, "value": 1 } ],
          "colorOverLifetime": [ { "time": 0, "color": "#FFFFFFFF" }, { "time": 1, "color": "#FFFFFF00" } ] }
      ],
      "children": [ { "name": "Label", "components": [ { "type": "Text", "text": "Lv" },
        { "type": "Outline", "effectColor": "#002140", "effectDistance": [2, -2], "useGraphicAlpha": false } ] } ]
    })");
    ASSERT_NE(root, nullptr);
    auto* particles = root->GetComponent<ParticleSystem>();
    EXPECT_EQ(particles->simulationSpace(), engine::ParticleSystemSimulationSpace::World);
    // The texture property is given a sprite key, and the system draws with the texture behind
    // that sprite.
    EXPECT_EQ(particles->DrawnTexture(), sprite->texture());
    EXPECT_FALSE(particles->raycastTarget()) << "particles never catch taps";
    // With rateOverTime at 0 the burst is the only source of particles. The shortest lifetime is 1
    // second, so none has expired after a frame of 0.1.
    Frames(1, 0.1);
    // The burst of 20 is held to the cap of 12, each drawn within its ranges.
    ASSERT_EQ(particles->particleCount(), 12);
    for (const auto& p : particles->particles()) {
        EXPECT_GE(p.lifetime, 1);
        EXPECT_LE(p.lifetime, 2);
        // The stored size is the one drawn at birth, not yet scaled by sizeOverLifetime. A
        // particle of size 8 and lifetime 1 would otherwise be down to about 7.2 after 0.1 seconds
        // and fail this bound.
        EXPECT_GE(p.size, 8);
        EXPECT_LE(p.size, 16);
        // The colour is likewise the start colour, without the fade of colorOverLifetime: alpha
        // stays at 128/255 even though the curve falls to zero.
        EXPECT_EQ(p.color, (Color{1, 0, 0, 128.0f / 255}));
    }
    auto* outline = root->Find("Label")->GetComponent<engine::Outline>();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->effectDistance(), (Vector2{2, -2}));
    EXPECT_FALSE(outline->useGraphicAlpha());

    // A second capture-and-build checks that a misspelt key inside a burst fails the build. The
    // message has to lead to the entry, so the index bursts[0] is looked for.
    engine::LogCapture log;
    EXPECT_EQ(Build(R"({ "name": "Bad", "components": [ { "type": "RectTransform" },
      { "type": "ParticleSystem", "bursts": [ { "time": 0, "cout": 3 } ] } ] })"),
              nullptr);
    EXPECT_NE(log.Dump().find("bursts[0]"), std::string::npos) << log.Dump();
}

// All these components sit on one object, each with a value for most of its properties. Nothing is
// simulated: the checks read the state straight after the build.
TEST_F(EngineRegistrationsTest, WorldPhysicsAnimationAndAudioComponentsTakeTheirProperties) {
    GameObject* root = Build(R"({
      "name": "Hero",
      "components": [
        { "type": "Rigidbody2D", "bodyType": "Kinematic", "simulated": false, "velocity": [1, 2],
          "angularVelocity": 30, "gravityScale": 0, "mass": 3, "inertia": 4, "drag": 0.5, "angularDrag": 0.25 },
        { "type": "BoxCollider2D", "isTrigger": true, "offset": [0.5, 0], "size": [2, 3] },
        { "type": "PolygonCollider2D", "paths": [ [[0, 0], [1, 0], [0, 1]], [[2, 2], [3, 2], [2, 3]] ] },
        { "type": "SpriteRenderer", "sprite": "icons/gem", "color": [0, 1, 0], "flipX": true, "flipY": true,
          "sortingOrder": 4, "drawMode": "Simple", "material": "Gray" },
        { "type": "LineRenderer", "positions": [[0, 0], [1, 1, 2]], "startWidth": 0.1, "endWidth": 0.2,
          "startColor": "#FFFFFF", "endColor": "#000000", "useWorldSpace": false, "loop": true,
          "sortingOrder": 2 },
        { "type": "SkeletonAnimation", "animationName": "idle", "loop": true, "timeScale": 0.5,
          "clips": [ { "name": "idle", "duration": 2 } ] },
        { "type": "ParticleSystem", "duration": 1.5, "loop": false, "playOnAwake": false, "useUnscaledTime": true,
          "simulationSpeed": 2, "stopAction": "Callback" },
        { "type": "AudioSource", "clip": "sfx/click", "volume": 0.5, "mute": true, "loop": true, "pitch": 1.2,
          "playOnAwake": false },
        { "type": "AudioListener" }
      ]
    })");
    ASSERT_NE(root, nullptr);
    auto* body = root->GetComponent<Rigidbody2D>();
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
    // The body is also taken out of the simulation, so the velocity and spin given in the template
    // can be read back unchanged.
    EXPECT_FALSE(body->simulated());
    EXPECT_EQ(body->velocity(), (Vector2{1, 2}));
    EXPECT_EQ(body->angularVelocity(), 30);
    EXPECT_EQ(body->gravityScale(), 0);
    EXPECT_EQ(body->mass(), 3);
    EXPECT_EQ(body->inertia(), 4);
    EXPECT_EQ(body->drag(), 0.5f);
    EXPECT_EQ(body->angularDrag(), 0.25f);
    auto* box = root->GetComponent<BoxCollider2D>();
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(box->offset(), (Vector2{0.5f, 0}));
    EXPECT_EQ(box->size(), (Vector2{2, 3}));
    // The paths property is a list of point lists. Two triangles are given, so two paths have to
    // arrive, not one path of six points.
    EXPECT_EQ(root->GetComponent<PolygonCollider2D>()->pathCount(), 2);

    auto* sprites = root->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprites->sprite(), sprite);
    // A colour may be an array as well as a hex string. With three numbers the alpha is filled in
    // as 1.
    EXPECT_EQ(sprites->color(), (Color{0, 1, 0, 1}));
    EXPECT_TRUE(sprites->flipX());
    EXPECT_TRUE(sprites->flipY());
    EXPECT_EQ(sprites->sortingOrder(), 4);
    // The copy is recognised by its name, since the next check wants it to be a different object
    // from the shared one.
    EXPECT_EQ(sprites->material()->name(), "Gray");
    EXPECT_NE(sprites->material(), gray) << "the renderer's own material is a copy";
    auto* line = root->GetComponent<LineRenderer>();
    // Points may have two or three numbers. [0, 0] becomes (0, 0, 0) and [1, 1, 2] keeps its depth
    // of 2.
    EXPECT_EQ(line->positions(), (std::vector<Vector3>{{0, 0, 0}, {1, 1, 2}}));
    EXPECT_EQ(line->startWidth(), 0.1f);
    EXPECT_EQ(line->endWidth(), 0.2f);
    EXPECT_EQ(line->endColor(), Color::Black());
    EXPECT_FALSE(line->useWorldSpace());
    EXPECT_TRUE(line->loop());
    EXPECT_EQ(line->sortingOrder(), 2);

    auto* skeleton = root->GetComponent<SkeletonAnimation>();
    // In the JSON animationName comes before the list that defines the idle clip, so the name has
    // to be kept or applied late until the clip is known.
    EXPECT_EQ(skeleton->AnimationName(), "idle") << "the clip named before the clips list still starts";
    EXPECT_TRUE(skeleton->loop());
    EXPECT_EQ(skeleton->timeScale(), 0.5f);
    auto* particles = root->GetComponent<ParticleSystem>();
    EXPECT_EQ(particles->duration(), 1.5f);
    EXPECT_FALSE(particles->loop());
    // playOnAwake is false in the template, and the object has already been built, so a system
    // that ignored the flag would be playing by now.
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_TRUE(particles->useUnscaledTime());
    EXPECT_EQ(particles->simulationSpeed(), 2);
    EXPECT_EQ(particles->stopAction(), ParticleSystemStopAction::Callback);
    auto* source = root->GetComponent<AudioSource>();
    // The clip is the fixture's own object, shared and not copied, in contrast to the material of
    // the sprite renderer.
    EXPECT_EQ(source->clip(), clip);
    EXPECT_EQ(source->volume(), 0.5f);
    EXPECT_TRUE(source->mute());
    EXPECT_TRUE(source->loop());
    EXPECT_EQ(source->pitch(), 1.2f);
    // As with the particles, this would be true if playOnAwake were applied only after the source
    // had started.
    EXPECT_FALSE(source->isPlaying());
}

// The first field is the JSON array of components for one object, the second a piece of the
// message it must cause. The piece may stop early, as in the alignment case, which leaves out the
// rest of the list of accepted names.
struct BadProperty {
    const char* components;
    const char* error;
};

// Takes the resolvers and assets from the fixture above, so a case fails for its own fault and not
// for want of a resolver.
class EngineRegistrationErrors : public EngineRegistrationsTest,
                                 public ::testing::WithParamInterface<BadProperty> {};

TEST_P(EngineRegistrationErrors, NameTheFileAndThePath) {
    engine::LogCapture log;
    // Wraps the case in a tree with root A and two children. B carries the components, which gives
    // the path A/B, and Empty is a target that exists but has no component for a reference to
    // find.
    std::string text = std::string(R"({"name":"A","children":[{"name":"Empty"},{"name":"B","components":)") +
                       GetParam().components + "}]}";
    EXPECT_EQ(Build(text), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().error)) << log.Dump();
    // The root is created under the name A, so finding none shows that a failure in a child also
    // removes what was built above it.
    EXPECT_EQ(GameObject::FindByName("A"), nullptr);
}

// Indexes count from 0 at each level: the fault in the second component reads components[1]. In
// the case with the state Run, the layer has no name and is reported as Base Layer, and the
// transition has no from and is reported as starting from any state.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineRegistrationErrors,
    ::testing::Values(
        BadProperty{R"([{"type":"Image"},{"type":"Text","colour":"#FFFFFF"}])",
                    "test.json: A/B.components[1]: unknown property \"colour\" of Text"},
        BadProperty{R"([{"type":"Slider","handle":"Empty"}])",
                    "test.json: A/B.components[0]: unknown property \"handle\" of Slider"},
        BadProperty{R"([{"type":"Text","alignment":"Centre"}])",
                    "test.json: A/B.components[0].alignment: unknown value \"Centre\" (one of: UpperLeft"},
        BadProperty{R"([{"type":"Button","targetGraphic":"Empty"}])",
                    "test.json: A/B.components[0].targetGraphic: no Graphic on 'Empty'"},
        BadProperty{R"([{"type":"Toggle","group":"Nowhere"}])",
                    "test.json: A/B.components[0].group: no object at 'Nowhere' below A"},
        BadProperty{R"([{"type":"Button","colors":{"pressed":"#000000"}}])",
                    "test.json: A/B.components[0].colors: unknown colour \"pressed\""},
        BadProperty{R"([{"type":"Image","material":"Shiny"}])",
                    "test.json: A/B.components[0].material: unknown material \"Shiny\""},
        BadProperty{
            R"([{"type":"Animator","controller":{"layers":[{"states":[{"name":"Idle","durration":1}]}]}}])",
            "test.json: A/B.components[0].controller.layers[0].states[0]: unknown key \"durration\""},
        BadProperty{R"([{"type":"Animator","controller":{"parameters":[{"name":"Go","type":"Trigger"}],
                       "layers":[{"states":[{"name":"Idle"}],
                                  "transitions":[{"to":"Run","conditions":[{"parameter":"Go"}]}]}]}}])",
                    "test.json: A/B.components[0].controller: controller , layer Base Layer: transition any "
                    "state -> 'Run': state 'Run' does not exist"},
        BadProperty{R"([{"type":"Animator","controller":{"parameters":[{"name":"Go","type":"Trig"}]}}])",
                    "test.json: A/B.components[0].controller.parameters[0].type: unknown value \"Trig\""},
        BadProperty{R"([{"type":"VerticalLayoutGroup","padding":{"middle":1}}])",
                    "test.json: A/B.components[0].padding: unknown side \"middle\""},
        BadProperty{R"([{"type":"LineRenderer","positions":[[0,0],"up"]}])",
                    "test.json: A/B.components[0].positions: expected [x, y] or [x, y, z]"}));

// Separates two kinds of failure. A key its resolver does not know is logged and the object is
// still built; an audio clip asked for with no resolver installed stops the build.
TEST_F(EngineRegistrationsTest, MissingSpritesAndClipsAreLoggedButDoNotBreakTheTree) {
    engine::LogCapture log;
    GameObject* go = Build(R"({"name":"A","components":[{"type":"Image","sprite":"icons/none"},
                                                         {"type":"AudioSource","clip":"sfx/none"}]})");
    // Both components have a missing asset, and both messages are expected below, so the first one
    // must not end the build early.
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(
        log.HasExact(LogLevel::Error, "test.json: A.components[0].sprite: unknown sprite \"icons/none\""))
        << log.Dump();
    EXPECT_TRUE(
        log.HasExact(LogLevel::Error, "test.json: A.components[1].clip: unknown audio clip \"sfx/none\""))
        << log.Dump();
    // Removes the source itself. The key sfx/click, which the fixture's resolver would have known,
    // can no longer be looked up.
    AudioClipResolver::Set(nullptr);
    // The root is named C here so that its message cannot be confused with those already captured
    // for A.
    EXPECT_EQ(Build(R"({"name":"C","components":[{"type":"AudioSource","clip":"sfx/click"}]})"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "test.json: C.components[0].clip: no audio clip source for"));
}

}  // namespace
