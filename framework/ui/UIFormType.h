#pragma once
// What the UI component knows of a form class without reflection: its exact
// type, full and simple names, template name and a way to make an instance.
// Form classes that must be reachable by name (the window manager's list)
// register themselves with Register<T>() from their module's registration code.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/core/FullTypeName.h"
#include "framework/ui/UITemplateName.h"

namespace Corvane::Framework::Runtime::HotFix::UI {

class UIFormBase;

struct UIFormType {
    std::type_index type = std::type_index(typeid(void));
    std::string fullName;      // "Halvoran.TipPanel"
    std::string name;          // "TipPanel"
    std::string templateName;  // the class's UITemplateName, else its name
    std::function<std::shared_ptr<UIFormBase>()> create;

    template <typename T>
    static const UIFormType& Of() {
        static const UIFormType info = Make<T>();
        return info;
    }
    template <typename T>
    static void Register() {
        RegisterType(Of<T>());
    }
    // A registered form class by simple or full name; null when none is.
    static const UIFormType* Find(const std::string& name);
    static void Unregister(const std::string& name);
    // The registered classes, and that list put back: a test that registers the game's forms for the whole
    // run leaves the registry as it found it.
    static std::vector<const UIFormType*> RegisteredForTests();
    static void ResetRegistryForTests(std::vector<const UIFormType*> types);

private:
    template <typename T>
    static UIFormType Make() {
        UIFormType info;
        info.type = std::type_index(typeid(T));
        info.fullName = FullTypeName(typeid(T));
        info.name = SimpleName(info.fullName);
        info.templateName = info.name;
        if constexpr (requires { T::TemplateName.Name; })
            if (T::TemplateName.Name) info.templateName = T::TemplateName.Name;
        info.create = [] { return std::shared_ptr<UIFormBase>(std::make_shared<T>()); };
        return info;
    }
    static std::string SimpleName(const std::string& fullName);
    static void RegisterType(const UIFormType& type);
};

}  // namespace Corvane::Framework::Runtime::HotFix::UI
