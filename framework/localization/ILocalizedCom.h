#pragma once
// A widget that shows a localized text or picture and re-applies it when the
// language changes.
#include <string>

namespace Corvane::Framework::Runtime::Localization {

class ILocalizedCom {
public:
    virtual ~ILocalizedCom() = default;
    virtual bool EnableLocalization() const = 0;
    virtual std::string GetLocalizationKey() const = 0;
    virtual std::string GetContent() const = 0;
    virtual void DoLocalize() = 0;
};

}  // namespace Corvane::Framework::Runtime::Localization
