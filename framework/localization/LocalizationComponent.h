#pragma once
// The main layer's text lookup by key for the chosen language.
#include "framework/core/CorvaneFrameworkComponent.h"

namespace Corvane::Framework::Runtime::Localization {

class LocalizationComponent : public CorvaneFrameworkComponent {};

}  // namespace Corvane::Framework::Runtime::Localization
