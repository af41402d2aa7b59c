#pragma once
// A setting with one value per language.
#include <vector>

#include "framework/localization/LocalizationSubData.h"

namespace Corvane::Framework::Runtime::Localization {

template <typename T>
struct LocalizationData {
    std::vector<LocalizationSubData<T>> LocalizationSubDataList;
};

}  // namespace Corvane::Framework::Runtime::Localization
