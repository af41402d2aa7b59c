#pragma once
// Authoring tool: swaps the plain text widget of its object for a localized one
// with the same settings and a key made from the object's path (or back), then
// removes itself.
#include "engine/core/Component.h"

namespace Corvane::Framework::Runtime::Localization {

class ConvertToLocalizedText : public engine::Component {
public:
    void Convert();
    void AntiConvert();
};

}  // namespace Corvane::Framework::Runtime::Localization
