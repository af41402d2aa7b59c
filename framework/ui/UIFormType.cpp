/*
 * Keeps the process-wide list of form classes that can be found by name. Registration appends
 * pointers to descriptions that live elsewhere, and the lookups scan the list in registration
 * order.
 */
#include "framework/ui/UIFormType.h"

#include <algorithm>
#include <utility>

#include "framework/ui/RegisteredForms.h"

namespace Corvane::Framework::Runtime::HotFix::UI {
namespace {
std::vector<const UIFormType*>& Registered() {
    static std::vector<const UIFormType*> list;
    return list;
}
}  // namespace

// "Halvoran.TipPanel" has its last dot at index 8, so the result starts at 9: "TipPanel". A name
// without a dot comes back whole.
std::string UIFormType::SimpleName(const std::string& fullName) {
    auto dot = fullName.rfind('.');
    return dot == std::string::npos ? fullName : fullName.substr(dot + 1);
}

// Duplicates are recognised by address, which works because Of<T>() returns the same static object
// for a class on every call.
void UIFormType::RegisterType(const UIFormType& type) {
    auto& list = Registered();
    if (std::find(list.begin(), list.end(), &type) == list.end()) list.push_back(&type);
}

// If two classes share a simple name, the one registered first is returned; the full name tells
// them apart.
const UIFormType* UIFormType::Find(const std::string& name) {
    for (const UIFormType* t : Registered())
        if (t->name == name || t->fullName == name) return t;
    return nullptr;
}

void UIFormType::Unregister(const std::string& name) {
    std::erase_if(Registered(), [&](const UIFormType* t) { return t->name == name || t->fullName == name; });
}

std::vector<const UIFormType*> UIFormType::RegisteredForTests() {
    return Registered();
}

void UIFormType::ResetRegistryForTests(std::vector<const UIFormType*> types) {
    Registered() = std::move(types);
}

std::vector<std::string> RegisteredFormNames() {
    std::vector<std::string> names;
    for (const UIFormType* t : Registered()) names.push_back(t->name);
    return names;
}

}  // namespace Corvane::Framework::Runtime::HotFix::UI
