// Template names of the composite widgets: layout, input field, dropdown,
// scroll rect and the recycling list view's settings.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/templates/registrations/EngineComponentRegistrations.h"
#include "engine/templates/registrations/TemplateProperties.h"
#include "engine/templates/registrations/UiComponentFactory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ContentSizeFitter.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/GridLayoutGroup.h"
#include "engine/ui/widgets/HorizontalLayoutGroup.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/LayoutElement.h"
#include "engine/ui/widgets/RecycleListViewBase.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/VerticalLayoutGroup.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Enum receives these names without any values beside them, so a name's place in the list is what
// ties it to a TextAnchor. Keep the rows in the enum's order; swapping two names would compile and
// silently align children elsewhere.
const std::vector<std::string> kTextAnchors = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                               "MiddleLeft", "MiddleCenter", "MiddleRight",
                                               "LowerLeft",  "LowerCenter",  "LowerRight"};

// {"left": 10, "right": 10, "top": 5, "bottom": 5} (missing sides 0) or [left, right, top, bottom].
RectOffset ReadPadding(const json& v, TemplateContext& ctx) {
    // Sides that the object form leaves out keep whatever this fresh offset starts with.
    RectOffset p;
    if (v.is_array()) {
        // The size is tested before the indexing because operator[] on a const json array does no
        // bounds check. There is no return after Fail, so this function counts on Fail not coming
        // back.
        if (v.size() != 4) ctx.Fail("expected [left, right, top, bottom], got " + v.dump());
        // The array order is left, right, top, bottom, not clockwise: [10, 20, 5, 0] means left
        // 10, right 20, top 5 and bottom 0.
        return {ctx.Float(v[0]), ctx.Float(v[1]), ctx.Float(v[2]), ctx.Float(v[3])};
    }
    if (!v.is_object())
        ctx.Fail("expected a padding {\"left\", \"right\", \"top\", \"bottom\"}, got " + v.dump());
    // Sides may come in any order. A misspelled one such as "botom" ends in the Fail branch, so
    // the mistake is reported instead of leaving that side at its default.
    for (auto& [key, value] : v.items()) {
        if (key == "left")
            p.left = ctx.Float(value);
        else if (key == "right")
            p.right = ctx.Float(value);
        else if (key == "top")
            p.top = ctx.Float(value);
        else if (key == "bottom")
            p.bottom = ctx.Float(value);
        else
            ctx.Fail("unknown side \"" + key + "\" (one of: left, right, top, bottom)");
    }
    return p;
}

// A list of option texts, or of {"text": ..., "image": sprite key}.
std::vector<Dropdown::OptionData> ReadOptions(const json& v, TemplateContext& ctx) {
    // A single option still has to be wrapped in a list, as in ["Easy"]; a bare string is refused
    // here.
    if (!v.is_array()) ctx.Fail("expected a list of options, got " + v.dump());
    std::vector<Dropdown::OptionData> out;
    for (auto& o : v) {
        if (o.is_string()) {
            // The short form: "Easy" becomes an option with that text and no image. The string is
            // taken as it stands, whereas the object form below passes its text through
            // ctx.String.
            out.push_back({o.get<std::string>(), nullptr});
            continue;
        }
        if (!o.is_object()) ctx.Fail("expected an option text or {\"text\", \"image\"}, got " + o.dump());
        // Built anew for each entry, so a text or image given for one option cannot carry over to
        // the next. Both keys are optional, and {} yields an option with its default members.
        Dropdown::OptionData data;
        for (auto& [key, value] : o.items()) {
            if (key == "text")
                data.text = ctx.String(value);
            else if (key == "image")
                data.image = ctx.ResolveSprite(ctx.String(value));
            else
                ctx.Fail("unknown option key \"" + key + "\" (one of: text, image)");
        }
        // Options are added in the order of the list, and duplicates are kept.
        out.push_back(std::move(data));
    }
    return out;
}

// Each component takes two steps: its type is registered under a template name, then its
// properties are listed under the same name. The names are plain strings, so the compiler does not
// notice when the two differ.
void RegisterLayout() {
    RegisterUiComponent<ContentSizeFitter>("ContentSizeFitter");
    // Both fit properties share this list, whose order has to follow ContentSizeFitter::FitMode,
    // since only the position links a name to its mode.
    const std::vector<std::string> fits = {"Unconstrained", "MinSize", "PreferredSize"};
    TemplateProperties<ContentSizeFitter>("ContentSizeFitter")
        .Enum<ContentSizeFitter::FitMode>("horizontalFit", fits, &ContentSizeFitter::SetHorizontalFit)
        .Enum<ContentSizeFitter::FitMode>("verticalFit", fits, &ContentSizeFitter::SetVerticalFit);

    RegisterUiComponent<LayoutElement>("LayoutElement");
    TemplateProperties<LayoutElement>("LayoutElement")
        .Bool("ignoreLayout", &LayoutElement::SetIgnoreLayout)
        .Float("minWidth", &LayoutElement::SetMinWidth)
        .Float("minHeight", &LayoutElement::SetMinHeight)
        .Float("preferredWidth", &LayoutElement::SetPreferredWidth)
        .Float("preferredHeight", &LayoutElement::SetPreferredHeight)
        .Float("flexibleWidth", &LayoutElement::SetFlexibleWidth)
        .Float("flexibleHeight", &LayoutElement::SetFlexibleHeight)
        .Int("layoutPriority", &LayoutElement::SetLayoutPriority);

    // Shared by the groups; not components of their own.
    TemplateProperties<LayoutGroup>("LayoutGroup")
        .Custom("padding", [](LayoutGroup& g, const json& v,
                              TemplateContext& ctx) { g.SetPadding(ReadPadding(v, ctx)); })
        .Enum<TextAnchor>("childAlignment", kTextAnchors, &LayoutGroup::SetChildAlignment);
    // Base links let a derived name take its base's properties. They chain: "padding" on a
    // HorizontalLayoutGroup is found by way of HorizontalOrVerticalLayoutGroup at LayoutGroup, so
    // it is listed once for the three concrete groups.
    TemplateRegistry::RegisterBase("HorizontalOrVerticalLayoutGroup", "LayoutGroup");
    TemplateProperties<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Float("spacing", &HorizontalOrVerticalLayoutGroup::SetSpacing)
        .Bool("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth)
        .Bool("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight)
        .Bool("childControlWidth", &HorizontalOrVerticalLayoutGroup::SetChildControlWidth)
        .Bool("childControlHeight", &HorizontalOrVerticalLayoutGroup::SetChildControlHeight);

    // The horizontal and vertical groups list no properties of their own. Everything a template
    // can set on them comes through the base link, and dropping that link would leave them without
    // any.
    RegisterUiComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    TemplateRegistry::RegisterBase("HorizontalLayoutGroup", "HorizontalOrVerticalLayoutGroup");
    RegisterUiComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
    TemplateRegistry::RegisterBase("VerticalLayoutGroup", "HorizontalOrVerticalLayoutGroup");

    RegisterUiComponent<GridLayoutGroup>("GridLayoutGroup");
    // The grid hangs directly under LayoutGroup because its "spacing" is a Vec2, with one gap for
    // each axis, while the row and column groups take a single float. It therefore has no
    // childForceExpand or childControl properties.
    TemplateRegistry::RegisterBase("GridLayoutGroup", "LayoutGroup");
    TemplateProperties<GridLayoutGroup>("GridLayoutGroup")
        .Vec2("cellSize", &GridLayoutGroup::SetCellSize)
        .Vec2("spacing", &GridLayoutGroup::SetSpacing)
        .Enum<GridLayoutGroup::Corner>("startCorner", {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"},
                                       &GridLayoutGroup::SetStartCorner)
        .Enum<GridLayoutGroup::Axis>("startAxis", {"Horizontal", "Vertical"}, &GridLayoutGroup::SetStartAxis)
        .Enum<GridLayoutGroup::Constraint>("constraint", {"Flexible", "FixedColumnCount", "FixedRowCount"},
                                           &GridLayoutGroup::SetConstraint)
        .Int("constraintCount", &GridLayoutGroup::SetConstraintCount);
}

void RegisterEditing() {
    RegisterUiComponent<InputField>("InputField");
    // Selectable's properties are taken by name, as the dropdown below does too, so only what is
    // particular to an input field is listed here.
    TemplateRegistry::RegisterBase("InputField", "Selectable");
    // A reference names its target twice, as a C++ type and as a template name, and the two must
    // agree. The placeholder asks only for a Graphic, so it need not be a Text, while
    // textComponent must be one.
    TemplateProperties<InputField>("InputField")
        .String("text", &InputField::SetTextWithoutNotify)
        .Reference<Text>("textComponent", "Text", &InputField::SetTextComponent)
        .Reference<Graphic>("placeholder", "Graphic", &InputField::SetPlaceholder)
        .Int("characterLimit", &InputField::SetCharacterLimit)
        .Enum<InputField::ContentType>("contentType",
                                       {"Standard", "IntegerNumber", "DecimalNumber", "Alphanumeric", "Name"},
                                       &InputField::SetContentType);

    RegisterUiComponent<Dropdown>("Dropdown");
    TemplateRegistry::RegisterBase("Dropdown", "Selectable");
    // The caption, template and item parts are references to other components, while the options
    // are plain data parsed by ReadOptions and handed over as one complete list.
    TemplateProperties<Dropdown>("Dropdown")
        .Custom("options",
                [](Dropdown& d, const json& v, TemplateContext& ctx) { d.SetOptions(ReadOptions(v, ctx)); })
        // After the options and the caption, which only exist once the tree does.
        .Custom("value",
                [](Dropdown& d, const json& v, TemplateContext& ctx) {
                    // Read at once rather than in the deferred call, so that a bad number is
                    // reported while this property is being handled and the lambda can keep a
                    // plain int instead of a reference to v.
                    int value = ctx.Int(v);
                    // The lambda holds the dropdown by reference, so the component has to stay
                    // alive until the deferred calls have run.
                    ctx.Defer([&d, value] {
                        // The value goes in first because the refresh that follows displays
                        // whatever value is current.
                        d.SetValueWithoutNotify(value);
                        d.RefreshShownValue();
                    });
                })
        .Reference<Text>("captionText", "Text", &Dropdown::SetCaptionText)
        .Reference<Image>("captionImage", "Image", &Dropdown::SetCaptionImage)
        .Reference<RectTransform>("template", "RectTransform", &Dropdown::SetTemplate)
        .Reference<Text>("itemText", "Text", &Dropdown::SetItemText)
        .Reference<Image>("itemImage", "Image", &Dropdown::SetItemImage);
}

void RegisterScrolling() {
    RegisterUiComponent<ScrollRect>("ScrollRect");
    // Unlike the input field and the dropdown, ScrollRect names no base, so these are the only
    // properties it gets here. Content and viewport are found by reference, as RectTransforms.
    TemplateProperties<ScrollRect>("ScrollRect")
        .Reference<RectTransform>("content", "RectTransform", &ScrollRect::SetContent)
        .Reference<RectTransform>("viewport", "RectTransform", &ScrollRect::SetViewport)
        .Bool("horizontal", &ScrollRect::SetHorizontal)
        .Bool("vertical", &ScrollRect::SetVertical)
        .Enum<ScrollRect::MovementType>("movementType", {"Unrestricted", "Elastic", "Clamped"},
                                        &ScrollRect::SetMovementType)
        .Float("elasticity", &ScrollRect::SetElasticity)
        .Bool("inertia", &ScrollRect::SetInertia)
        .Float("decelerationRate", &ScrollRect::SetDecelerationRate);

    // A list view holds items of a type only code knows, so each concrete view registers itself and
    // names "RecycleListView" as its base (TemplateRegistry::RegisterBase) to take these.
    TemplateProperties<RecycleListViewBase>("RecycleListView")
        .Float("cellSize", &RecycleListViewBase::SetCellSize)
        .Float("paddingHead", &RecycleListViewBase::SetPaddingHead)
        .Float("paddingTail", &RecycleListViewBase::SetPaddingTail)
        .Float("spacing", &RecycleListViewBase::SetSpacing)
        .Enum<RecycleListViewBase::Direction>("direction", {"Vertical", "Horizontal"},
                                              &RecycleListViewBase::SetDirection)
        .Reference<GameObject>("cellTemplate", "object", &RecycleListViewBase::SetCellTemplate)
        .Reference<ScrollRect>("scrollRect", "ScrollRect", &RecycleListViewBase::SetScrollRect);
}

}  // namespace

// The single entry point of these registrations; the helpers are local to this source. None of the
// three names a base that another of them registers, so a new widget can go into whichever group
// suits it.
void RegisterWidgetComponents() {
    RegisterLayout();
    RegisterEditing();
    RegisterScrolling();
}

}  // namespace engine
