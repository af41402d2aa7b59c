#pragma once
// Forms of other features reached by name, as the window manager does: a form class not registered in this
// game is skipped with one warning naming who asked ("WndMgr: the form X is not registered; skipped").
#include <any>
#include <string>

namespace Corvane::Framework::Runtime::HotFix::UI {
struct UIFormType;
}

namespace Halvoran::FormsByName {

// The registered form class, or null after the warning (also when there is no UI component).
const Corvane::Framework::Runtime::HotFix::UI::UIFormType* Find(const std::string& who,
                                                                const std::string& name);
// Opens in cover mode; false when skipped.
bool Open(const std::string& who, const std::string& name, const std::any& parameter = {});
// Loads without showing; false when skipped.
bool Load(const std::string& who, const std::string& name, const std::any& parameter = {});
bool Close(const std::string& who, const std::string& name);
// Whether a form of that class is open; false, without a line, for a class not registered.
bool IsOpen(const std::string& name);

}  // namespace Halvoran::FormsByName
