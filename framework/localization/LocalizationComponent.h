#pragma once
// The main layer's text lookup by key for the chosen language.
#include <string>
#include <vector>

#include "framework/core/CorvaneFrameworkComponent.h"

namespace Corvane::Framework::Runtime::Localization {

class LocalizationComponent : public CorvaneFrameworkComponent {
public:
    // Content keys of the current language's dictionaries: the language's name and "LocalizationXml".
    virtual std::vector<std::string> GetLoadLanguageDictionaryKeys() const { return {"ChineseSimplified", "LocalizationXml"}; }
    virtual engine::Task<> LoadLanguageDictionary() { co_return; }
};

}  // namespace Corvane::Framework::Runtime::Localization
