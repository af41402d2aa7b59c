// Template names of the UI components: canvases, rect transforms, graphics and
// the basic selectables.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/templates/registrations/EngineComponentRegistrations.h"
#include "engine/templates/registrations/TemplateProperties.h"
#include "engine/templates/registrations/UiComponentFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LongPress.h"
#include "engine/ui/MeantToOverlap.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Gives templates the names of the UI components and binds their JSON properties to setters.
// RegisterUiComponents is the entry point: it runs the four helpers, then adds EventSystem and
// Camera. Most values are applied as they are read, but references to other objects, rect offsets
// and a slider's value are deferred until the whole tree exists. Graphic and Selectable are only
// shared property sets, which the concrete widgets take on through RegisterBase. Enum name lists
// such as this one are matched by position, so their order has to follow the enum's declaration.
const std::vector<std::string> kTextAnchors = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                               "MiddleLeft", "MiddleCenter", "MiddleRight",
                                               "LowerLeft",  "LowerCenter",  "LowerRight"};

// Origin names of each fill method, in the order of Image's origin enums.
const std::vector<std::string>& FillOrigins(Image::FillMethod method) {
    // The lists are static because the function returns a reference that has to outlive the call.
    // A name's place in its list decides the origin, so the same name differs between methods:
    // "Left" comes first for Horizontal, second for Radial180 and fourth for Radial360.
    static const std::vector<std::string> horizontal = {"Left", "Right"};
    static const std::vector<std::string> vertical = {"Bottom", "Top"};
    static const std::vector<std::string> radial90 = {"BottomLeft", "TopLeft", "TopRight", "BottomRight"};
    static const std::vector<std::string> radial180 = {"Bottom", "Left", "Top", "Right"};
    static const std::vector<std::string> radial360 = {"Bottom", "Right", "Top", "Left"};
    switch (method) {
        case Image::FillMethod::Horizontal:
            return horizontal;
        case Image::FillMethod::Vertical:
            return vertical;
        case Image::FillMethod::Radial90:
            return radial90;
        case Image::FillMethod::Radial180:
            return radial180;
        // Radial360 lands here, as would a fill method added later without a case of its own, so a
        // list is returned for every value.
        default:
            return radial360;
    }
}

// Takes the block by value and overwrites only the entries present in the JSON, so the caller's
// colours survive for the rest. With just "pressedColor" given, the other four colours and the
// multiplier come back unchanged, and an empty object changes nothing. An unknown key fails the
// template instead of being skipped, so a misspelt state name is noticed.
ColorBlock ReadColorBlock(const json& v, TemplateContext& ctx, ColorBlock block) {
    // items() walks arrays too, with the index as key, so without this check a list would be
    // reported as unknown colour "0" and an empty list would pass unnoticed.
    if (!v.is_object()) ctx.Fail("expected an object of state colours, got " + v.dump());
    for (auto& [key, value] : v.items()) {
        if (key == "normalColor")
            block.normalColor = ctx.ColorValue(value);
        else if (key == "highlightedColor")
            block.highlightedColor = ctx.ColorValue(value);
        else if (key == "pressedColor")
            block.pressedColor = ctx.ColorValue(value);
        else if (key == "selectedColor")
            block.selectedColor = ctx.ColorValue(value);
        else if (key == "disabledColor")
            block.disabledColor = ctx.ColorValue(value);
        else if (key == "colorMultiplier")
            block.colorMultiplier = ctx.Float(value);
        else
            ctx.Fail("unknown colour \"" + key +
                     "\" (one of: normalColor, highlightedColor, pressedColor, selectedColor, disabledColor, "
                     "colorMultiplier)");
    }
    return block;
}

// The factory uses RectTransform::Ensure instead of AddComponent, the same call
// RegisterUiComponent makes before adding a widget. Listing a RectTransform explicitly is
// therefore needed only to set its properties.
void RegisterRectTransform() {
    // Replaces the plain transform, keeping what the Transform properties set.
    TemplateRegistry::RegisterComponent(
        "RectTransform", [](GameObject& go) -> Component* { return RectTransform::Ensure(&go); });
    TemplateRegistry::RegisterBase("RectTransform", "Transform");
    TemplateProperties<RectTransform>("RectTransform")
        .Vec2("anchorMin", &RectTransform::SetAnchorMin)
        .Vec2("anchorMax", &RectTransform::SetAnchorMax)
        .Vec2("pivot", &RectTransform::SetPivot)
        .Vec2("anchoredPosition", &RectTransform::SetAnchoredPosition)
        .Vec2("sizeDelta", &RectTransform::SetSizeDelta)
        // Offsets are measured from the anchors with the pivot and size, so they go last whatever the order.
        .Custom("offsetMin",
                [](RectTransform& rt, const json& v, TemplateContext& ctx) {
                    // The vector is read at once and copied into the deferred call, so the JSON
                    // need not outlive this step. The rect transform itself is captured by
                    // reference and has to stay alive until the deferred calls run.
                    Vector2 o = ctx.Vec2(v);
                    ctx.Defer([&rt, o] { rt.SetOffsetMin(o); });
                })
        .Custom("offsetMax", [](RectTransform& rt, const json& v, TemplateContext& ctx) {
            Vector2 o = ctx.Vec2(v);
            ctx.Defer([&rt, o] { rt.SetOffsetMax(o); });
        });
}

void RegisterCanvases() {
    RegisterUiComponent<Canvas>("Canvas");
    // worldCamera is a path from the template's root, looked up after the tree is built, so the
    // camera may sit on an object that comes later. If that object has no Camera, the template
    // fails with "no Camera on" and the path.
    TemplateProperties<Canvas>("Canvas")
        .Enum<RenderMode>("renderMode", {"ScreenSpaceOverlay", "ScreenSpaceCamera"}, &Canvas::SetRenderMode)
        .Reference<Camera>("worldCamera", "Camera", &Canvas::SetWorldCamera)
        .Float("planeDistance", &Canvas::SetPlaneDistance)
        .Bool("overrideSorting", &Canvas::SetOverrideSorting)
        .Int("sortingOrder", &Canvas::SetSortingOrder)
        .Float("scaleFactor", &Canvas::SetScaleFactor)
        .Float("referencePixelsPerUnit", &Canvas::SetReferencePixelsPerUnit);

    RegisterUiComponent<CanvasScaler>("CanvasScaler");
    // scaleFactor is declared for both Canvas and CanvasScaler; the two do not clash because
    // properties are registered under the type name together with the property name.
    TemplateProperties<CanvasScaler>("CanvasScaler")
        .Enum<CanvasScaler::ScaleMode>("uiScaleMode", {"ConstantPixelSize", "ScaleWithScreenSize"},
                                       &CanvasScaler::SetUiScaleMode)
        .Vec2("referenceResolution", &CanvasScaler::SetReferenceResolution)
        .Float("matchWidthOrHeight", &CanvasScaler::SetMatchWidthOrHeight)
        .Float("scaleFactor", &CanvasScaler::SetScaleFactor);

    RegisterUiComponent<CanvasGroup>("CanvasGroup");
    TemplateProperties<CanvasGroup>("CanvasGroup")
        .Float("alpha", &CanvasGroup::SetAlpha)
        .Bool("interactable", &CanvasGroup::SetInteractable)
        .Bool("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts)
        .Bool("ignoreParentGroups", &CanvasGroup::SetIgnoreParentGroups);

    // These three have only a name here and declare no properties, but they still go through the
    // UI factory and so bring a RectTransform with them.
    RegisterUiComponent<RectMask2D>("RectMask2D");
    RegisterUiComponent<MeantToOverlap>("MeantToOverlap");
    RegisterUiComponent<SafeArea>("SafeArea");
}

void RegisterGraphics() {
    // The properties every graphic shares; not a component of its own.
    TemplateProperties<Graphic>("Graphic")
        .Color("color", &Graphic::SetColor)
        .Bool("raycastTarget", &Graphic::SetRaycastTarget)
        .Material("material", &Graphic::SetMaterial);

    RegisterUiComponent<Image>("Image");
    TemplateRegistry::RegisterBase("Image", "Graphic");
    TemplateProperties<Image>("Image")
        .Sprite("sprite", &Image::SetSprite)
        // "type" names the component itself.
        .Enum<Image::Type>("imageType", {"Simple", "Sliced", "Filled"}, &Image::SetType)
        .Enum<Image::FillMethod>("fillMethod",
                                 {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"},
                                 &Image::SetFillMethod)
        // A number, or the origin's name under the fill method (which sorts before it).
        .Custom("fillOrigin",
                [](Image& image, const json& v, TemplateContext& ctx) {
                    // nlohmann::json keeps object keys sorted, and "fillMethod" comes before
                    // "fillOrigin", so fillMethod() already holds the template's choice. With
                    // "Radial360" and "Left", the name is looked up in the Radial360 list. If the
                    // template gives no fill method, the one the image already has decides. A
                    // number is passed on without being compared with the method.
                    image.SetFillOrigin(v.is_string() ? ctx.Enum(v, FillOrigins(image.fillMethod()))
                                                      : ctx.Int(v));
                })
        .Float("fillAmount", &Image::SetFillAmount)
        .Bool("fillClockwise", &Image::SetFillClockwise)
        .Bool("fillCenter", &Image::SetFillCenter)
        .Bool("preserveAspect", &Image::SetPreserveAspect)
        .Float("alphaHitTestMinimumThreshold", &Image::SetAlphaHitTestMinimumThreshold);

    RegisterUiComponent<Text>("Text");
    TemplateRegistry::RegisterBase("Text", "Graphic");
    TemplateProperties<Text>("Text")
        .String("text", &Text::SetText)
        .Int("fontSize", &Text::SetFontSize)
        .Bool("bold", &Text::SetBold)
        .Enum<TextAnchor>("alignment", kTextAnchors, &Text::SetAlignment)
        .Float("lineSpacing", &Text::SetLineSpacing)
        .Enum<HorizontalWrapMode>("horizontalOverflow", {"Wrap", "Overflow"}, &Text::SetHorizontalOverflow)
        .Enum<VerticalWrapMode>("verticalOverflow", {"Truncate", "Overflow"}, &Text::SetVerticalOverflow)
        .Bool("supportRichText", &Text::SetSupportRichText);

    RegisterUiComponent<Outline>("Outline");
    // Outline gets no Graphic base here, so its colour is set by effectColor and not by the shared
    // "color" property.
    TemplateProperties<Outline>("Outline")
        .Color("effectColor", &Outline::SetEffectColor)
        .Vec2("effectDistance", &Outline::SetEffectDistance)
        .Bool("useGraphicAlpha", &Outline::SetUseGraphicAlpha);
}

void RegisterSelectables() {
    // Shared by every selectable widget; not a component of its own.
    TemplateProperties<Selectable>("Selectable")
        .Bool("interactable", &Selectable::SetInteractable)
        .Enum<Selectable::Transition>("transition", {"None", "ColorTint"}, &Selectable::SetTransition)
        .Reference<Graphic>("targetGraphic", "Graphic", &Selectable::SetTargetGraphic)
        .Custom("colors", [](Selectable& s, const json& v, TemplateContext& ctx) {
            // Starting from the selectable's current colours is what lets a template name only the
            // states it wants to change.
            s.SetColors(ReadColorBlock(v, ctx, s.colors()));
        });

    // Button adds no properties of its own; what a template can set on it comes from Selectable.
    RegisterUiComponent<Button>("Button");
    TemplateRegistry::RegisterBase("Button", "Selectable");

    RegisterUiComponent<Toggle>("Toggle");
    TemplateRegistry::RegisterBase("Toggle", "Selectable");
    // isOn is applied while the properties are read, but graphic and group are references and
    // arrive later, so the toggle already has its state when they are connected.
    TemplateProperties<Toggle>("Toggle")
        .Bool("isOn", &Toggle::SetIsOnWithoutNotify)
        .Reference<Graphic>("graphic", "Graphic", &Toggle::SetGraphic)
        .Reference<ToggleGroup>("group", "ToggleGroup", &Toggle::SetGroup);

    RegisterUiComponent<ToggleGroup>("ToggleGroup");
    TemplateProperties<ToggleGroup>("ToggleGroup").Bool("allowSwitchOff", &ToggleGroup::SetAllowSwitchOff);

    RegisterUiComponent<Slider>("Slider");
    TemplateRegistry::RegisterBase("Slider", "Selectable");
    TemplateProperties<Slider>("Slider")
        .Float("minValue", &Slider::SetMinValue)
        .Float("maxValue", &Slider::SetMaxValue)
        .Bool("wholeNumbers", &Slider::SetWholeNumbers)
        // After the range, the rounding and the rects, so the value is neither clamped early nor drawn stale.
        .Custom("value",
                [](Slider& s, const json& v, TemplateContext& ctx) {
                    // Keys arrive sorted, so "value" is read before "wholeNumbers"; a value of 2.6
                    // applied here would be set before the template's rounding choice is known.
                    // "fillRect" and "handleRect" sort ahead of "value", so their deferred calls
                    // are queued before this one.
                    float value = ctx.Float(v);
                    ctx.Defer([&s, value] { s.SetValueWithoutNotify(value); });
                })
        .Enum<Slider::Direction>("direction", {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"},
                                 &Slider::SetDirection)
        .Reference<RectTransform>("fillRect", "RectTransform", &Slider::SetFillRect)
        .Reference<RectTransform>("handleRect", "RectTransform", &Slider::SetHandleRect);

    RegisterUiComponent<LongPress>("LongPress");
    // LongPress has no Selectable base, so shared properties such as "interactable" belong on the
    // widget beside it and not on this component.
    TemplateProperties<LongPress>("LongPress").Float("duration", &LongPress::SetDuration);
}

}  // namespace

void RegisterUiComponents() {
    RegisterRectTransform();
    RegisterCanvases();
    RegisterGraphics();
    RegisterSelectables();

    // EventSystem and Camera use plain Register and not the UI factory, since neither needs the
    // RectTransform that factory would put on its object.
    TemplateRegistry::Register<EventSystem>("EventSystem");
    TemplateProperties<EventSystem>("EventSystem")
        .Float("pixelDragThreshold", &EventSystem::SetPixelDragThreshold);

    TemplateRegistry::Register<Camera>("Camera");
    TemplateProperties<Camera>("Camera")
        .Float("orthographicSize", &Camera::SetOrthographicSize)
        .Color("backgroundColor", &Camera::SetBackgroundColor)
        .Float("depth", &Camera::SetDepth);
}

}  // namespace engine
