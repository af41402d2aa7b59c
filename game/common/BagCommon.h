#pragma once
// What the bag's windows and widgets share: messages, toasts and button sounds (UiPost.h), filled texts.
// The confirm dialog is ConfirmPanel::Ask.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/common/UiPost.h"

namespace Halvoran::BagCommon {

using ::Halvoran::PlaySound;
using ::Halvoran::Post;
using ::Halvoran::Toast;
// A text already looked up, filled in with args; a text that is no format is logged and shown as it stands.
std::string FillText(const std::string& who, const std::string& text,
                     const std::vector<CorvaneUtility::Runtime::RuntimeUtilities::Text::Arg>& args);
// The rim sprite of a quality number.
std::string RimName(int quality);

}  // namespace Halvoran::BagCommon
