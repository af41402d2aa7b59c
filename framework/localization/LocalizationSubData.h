#pragma once
// One language's value of a per-language setting.
#include "framework/localization/Language.h"

namespace Corvane::Framework::Runtime::Localization {

template <typename T>
struct LocalizationSubData {
    Localization::Language Language = Localization::Language::Unspecified;
    T Value{};
};

}  // namespace Corvane::Framework::Runtime::Localization
