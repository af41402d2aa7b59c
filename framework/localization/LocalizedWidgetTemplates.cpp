/*
 * Registers the two localized widgets with the template system and supplies the readers for their
 * per-language lists. Each widget is registered as a component, given its plain engine counterpart
 * as base, and then given setters for its own properties. The list readers share CheckFields and
 * LanguageNames, and a list that has been read replaces the widget's previous one as a whole.
 */
#include "framework/localization/LocalizedWidgetTemplates.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/templates/TemplateContext.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/templates/registrations/TemplateProperties.h"
#include "engine/templates/registrations/UiComponentFactory.h"
#include "framework/localization/LocalizedImage.h"
#include "framework/localization/LocalizedText.h"

namespace Corvane::Framework::Runtime::Localization {
namespace {

using json = nlohmann::json;

const std::vector<std::string>& LanguageNames() {
    // Built once, on first use, in enum order, so that position i holds the name of Language i.
    // The readers cast the result of ctx.Enum straight to Language and so depend on this order.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (int32_t i = 0; i < kLanguageCount; ++i) out.emplace_back(LanguageName(static_cast<Language>(i)));
        return out;
    }();
    return names;
}

// Each entry is an object of known fields only, so a typo fails the template.
void CheckFields(const json& entry, const std::set<std::string>& fields, engine::TemplateContext& ctx) {
    if (!entry.is_object()) ctx.Fail("expected an object per language");
    for (auto& [key, value] : entry.items())
        if (!fields.count(key)) ctx.Fail("unknown field \"" + key + "\"");
    // The readers index entry["Language"] on a const json, which nlohmann requires to be present,
    // so this check has to come before them.
    if (!entry.contains("Language")) ctx.Fail("an entry needs a \"Language\"");
}

// Absent fields keep the defaults of TextData, so an entry with "FontSize": 30 but no
// "EnableFontSize" is accepted, yet DoLocalize does not apply its size.
std::vector<LocalizedText::TextData> ReadTextData(const json& v, engine::TemplateContext& ctx) {
    if (!v.is_array()) ctx.Fail("expected a list");
    std::vector<LocalizedText::TextData> out;
    for (auto& entry : v) {
        CheckFields(entry, {"Language", "EnableFontSize", "FontSize"}, ctx);
        LocalizedText::TextData data;
        data.Language = static_cast<Language>(ctx.Enum(entry["Language"], LanguageNames()));
        if (entry.contains("EnableFontSize")) data.EnableFontSize = ctx.Bool(entry["EnableFontSize"]);
        if (entry.contains("FontSize")) data.FontSize = ctx.Int(entry["FontSize"]);
        out.push_back(data);
    }
    return out;
}

// Works as ReadTextData does; an entry without "Color" stays white.
std::vector<LocalizedImage::ImageData> ReadImageData(const json& v, engine::TemplateContext& ctx) {
    if (!v.is_array()) ctx.Fail("expected a list");
    std::vector<LocalizedImage::ImageData> out;
    for (auto& entry : v) {
        CheckFields(entry, {"Language", "Color"}, ctx);
        LocalizedImage::ImageData data;
        data.Language = static_cast<Language>(ctx.Enum(entry["Language"], LanguageNames()));
        if (entry.contains("Color")) data.Color = ctx.ColorValue(entry["Color"]);
        out.push_back(data);
    }
    return out;
}

}  // namespace

void LocalizedWidgetTemplates::Register() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so another call returns at once instead of registering the same
    // names twice.
    done = true;
    // Comes first because the widgets below name the engine's "Text" and "Image" as their bases.
    engine::TemplateRegistry::RegisterEngineComponents();

    engine::RegisterUiComponent<LocalizedText>("LocalizedText");
    engine::TemplateRegistry::RegisterBase("LocalizedText", "Text");
    engine::TemplateProperties<LocalizedText>("LocalizedText")
        .Bool("EnableText", [](LocalizedText& t, bool on) { t.EnableText = on; })
        .String("LocalizationKey",
                [](LocalizedText& t, std::string key) { t.LocalizationKey = std::move(key); })
        .Custom("LocalizationData", [](LocalizedText& t, const json& v, engine::TemplateContext& ctx) {
            t.LocalizationData = ReadTextData(v, ctx);
        });

    engine::RegisterUiComponent<LocalizedImage>("LocalizedImage");
    engine::TemplateRegistry::RegisterBase("LocalizedImage", "Image");
    // These setters only store values; the sprite itself is loaded by LocalizedImage::DoLocalize,
    // which uses the key it finds at that time.
    engine::TemplateProperties<LocalizedImage>("LocalizedImage")
        .Bool("EnableImage", [](LocalizedImage& i, bool on) { i.EnableImage = on; })
        .String("LocalizationKey",
                [](LocalizedImage& i, std::string key) { i.LocalizationKey = std::move(key); })
        .Custom("LocalizationData", [](LocalizedImage& i, const json& v, engine::TemplateContext& ctx) {
            i.LocalizationData = ReadImageData(v, ctx);
        });
}

}  // namespace Corvane::Framework::Runtime::Localization
