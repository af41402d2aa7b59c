/*
 * Resolves a form's name to its registered type and passes the request on to the shared UI
 * component. Open and Load go through Find, which logs why a request was dropped, while Close and
 * IsOpen look the name up themselves so that an unregistered form stays silent.
 */
#include "framework/ui/FormsByName.h"

#include <typeindex>
#include <typeinfo>

#include "engine/core/Log.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormBase.h"
#include "framework/ui/UIFormType.h"

namespace Halvoran::FormsByName {
namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

}  // namespace

// The UI component is checked first, so without one the error is logged even for an unregistered
// name.
const UIFormType* Find(const std::string& who, const std::string& name) {
    if (!CoreHotFix::UI) {
        engine::Log::Error(who + ": no UI component to reach the form " + name);
        return nullptr;
    }
    const UIFormType* type = UIFormType::Find(name);
    if (!type) engine::Log::Warning(who + ": the form " + name + " is not registered; skipped");
    return type;
}

bool Open(const std::string& who, const std::string& name, const std::any& parameter) {
    const UIFormType* type = Find(who, name);
    if (!type) return false;
    // True from here means the request was handed over, not that the form is already showing.
    CoreHotFix::UI->Open(*type, OpenMode::Cover, parameter);
    return true;
}

bool Load(const std::string& who, const std::string& name, const std::any& parameter) {
    const UIFormType* type = Find(who, name);
    if (!type) return false;
    CoreHotFix::UI->Load(*type, parameter);
    return true;
}

bool Close(const std::string& who, const std::string& name) {
    // A form not registered was never opened: nothing to close and nothing to tell (a window switch closes a
    // list of forms by name each time).
    const UIFormType* type = UIFormType::Find(name);
    if (!type) return false;
    if (!CoreHotFix::UI) {
        engine::Log::Error(who + ": no UI component to reach the form " + name);
        return false;
    }
    CoreHotFix::UI->Close(type->type);
    return true;
}

bool IsOpen(const std::string& name) {
    const UIFormType* type = UIFormType::Find(name);
    if (!type || !CoreHotFix::UI) return false;
    // Compares the exact run-time class, so an open form of a derived class does not count; null
    // entries are skipped.
    for (auto* form : CoreHotFix::UI->GetAll())
        if (form && std::type_index(typeid(*form)) == type->type) return true;
    return false;
}

}  // namespace Halvoran::FormsByName
