#pragma once
// What the bag's windows and widgets share: messages, toasts, button sounds and the confirm dialog.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "framework/utilities/RuntimeUtilities/Text.h"

namespace Halvoran::BagCommon {

void Post(const std::string& key, const std::any& para = {});
// A toast; noted in the notes log only when asked.
void Toast(const std::string& text, bool needNote = false);
void PlaySound(int id);
// The confirm dialog in cover mode.
void Confirm(const std::string& text, std::function<void()> confirm, std::function<void()> cancel = {});
// A text already looked up, filled in with args; a text that is no format is logged and shown as it stands.
std::string FillText(const std::string& who, const std::string& text,
                     const std::vector<CorvaneUtility::Runtime::RuntimeUtilities::Text::Arg>& args);
// The rim sprite of a quality number.
std::string RimName(int quality);

}  // namespace Halvoran::BagCommon
