/*
 * Parses one dictionary text for the language the localization component is set to, then hands the
 * entries over one by one. A text that cannot be read or an exception while adding ends the work
 * with a logged warning, while an entry the component refuses costs only itself and turns the
 * result false.
 */
#include "framework/localization/XmlLocalizationHelper.h"

#include <exception>

#include "engine/core/Log.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/localization/LocalizationXml.h"
#include "framework/utilities/RuntimeUtilities/Text.h"

namespace Corvane::Framework::Runtime::Localization {
namespace {

using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;

// The warning quotes the complete dictionary text, then the message, with the place on a line of
// its own below it.
void ReportFailure(const std::string& text, const std::string& message, const std::string& where) {
    engine::Log::Warning(Text::Format("Can not parse dictionary '{0}' with exception '{1}'.", text,
                                      Text::Format("{0}\n{1}", message, where)));
}

}  // namespace

bool XmlLocalizationHelper::ParseDictionary(const std::string& text) {
    auto* component = CorvaneFrameworkComponent::GetFrameworkComponent<LocalizationComponent>();
    if (!component) {
        ReportFailure(text, "no localization component is registered",
                      "XmlLocalizationHelper.ParseDictionary");
        return false;
    }
    LocalizationXml xml(component->GetLanguage());
    try {
        xml.ParseLocalizationXml(text);
    } catch (const std::exception& e) {
        ReportFailure(text, e.what(), "while reading the text");
        return false;
    }
    bool all = true;
    for (auto& [key, value] : xml.KeyValue()) {
        bool added = false;
        try {
            added = component->AddRawString(key, value.Content);
        } catch (const std::exception& e) {
            // Unlike a refused key, which the loop steps over, an exception drops the entries that
            // have not been visited yet.
            ReportFailure(text, e.what(), "while adding the key '" + key + "'");
            return false;
        }
        if (!added) {
            // A key another text already brought keeps that text; the rest of this one still counts.
            engine::Log::Warning(Text::Format(
                "Can not add raw string with key '{0}' which may be invalid or duplicate.", key));
            all = false;
        }
    }
    return all;
}

}  // namespace Corvane::Framework::Runtime::Localization
