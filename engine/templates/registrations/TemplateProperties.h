#pragma once
// Declares the template properties of one component type in a few words each:
// a value read through TemplateContext and handed to a setter, an enum by its
// member names, a sprite or material by key, or a reference to another object
// of the same template by relative path, resolved once the whole tree exists.
//
//   TemplateProperties<Image>("Image").Float("fillAmount", &Image::SetFillAmount);
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateContext.h"
#include "engine/templates/TemplateRegistry.h"

namespace engine {

template <typename T>
class TemplateProperties {
public:
    explicit TemplateProperties(std::string type) : type_(std::move(type)) {}

    template <typename S>
    TemplateProperties& Float(const std::string& prop, S set) {
        return Read(prop, &TemplateContext::Float, set);
    }
    template <typename S>
    TemplateProperties& Int(const std::string& prop, S set) {
        return Read(prop, &TemplateContext::Int, set);
    }
    template <typename S>
    TemplateProperties& Bool(const std::string& prop, S set) {
        return Read(prop, &TemplateContext::Bool, set);
    }
    template <typename S>
    TemplateProperties& String(const std::string& prop, S set) {
        return Read(prop, &TemplateContext::String, set);
    }
    template <typename S>
    TemplateProperties& Vec2(const std::string& prop, S set) {
        return Read(prop, &TemplateContext::Vec2, set);
    }
    template <typename S>
    TemplateProperties& Vec3(const std::string& prop, S set) {
        return Read(prop, &TemplateContext::Vec3, set);
    }
    template <typename S>
    TemplateProperties& Color(const std::string& prop, S set) {
        return Read(prop, &TemplateContext::ColorValue, set);
    }

    // `names` lists the enum's members in declaration order.
    template <typename E, typename S>
    TemplateProperties& Enum(const std::string& prop, std::vector<std::string> names, S set) {
        return Custom(prop,
                      [names = std::move(names), set](T& c, const nlohmann::json& v, TemplateContext& ctx) {
                          std::invoke(set, c, static_cast<E>(ctx.Enum(v, names)));
                      });
    }

    template <typename S>
    TemplateProperties& Sprite(const std::string& prop, S set) {
        return Custom(prop, [set](T& c, const nlohmann::json& v, TemplateContext& ctx) {
            std::invoke(set, c, ctx.ResolveSprite(ctx.String(v)));
        });
    }
    template <typename S>
    TemplateProperties& Material(const std::string& prop, S set) {
        return Custom(prop, [set](T& c, const nlohmann::json& v, TemplateContext& ctx) {
            std::invoke(set, c, ctx.ResolveMaterial(ctx.String(v)));
        });
    }

    // The object at a path below the template's root ("" is the root), or the C on it: a GameObject,
    // a transform type, or a component type. `what` names C in the error when the object lacks one.
    template <typename C, typename S>
    TemplateProperties& Reference(const std::string& prop, const std::string& what, S set) {
        return Custom(prop, [what, set](T& c, const nlohmann::json& v, TemplateContext& ctx) {
            std::string path = ctx.String(v);
            ctx.Defer([&c, &ctx, what, set, path] { std::invoke(set, c, Find<C>(ctx, path, what)); });
        });
    }

    // Anything the shorthands do not cover.
    template <typename F>
    TemplateProperties& Custom(const std::string& prop, F apply) {
        TemplateRegistry::Property<T>(type_, prop, std::move(apply));
        return *this;
    }

    template <typename C>
    static C* Find(TemplateContext& ctx, const std::string& path, const std::string& what) {
        GameObject* go = ctx.FindObject(path);
        C* found = nullptr;
        if constexpr (std::is_same_v<C, GameObject>)
            found = go;
        else if constexpr (std::is_base_of_v<Transform, C>)
            found = dynamic_cast<C*>(go->transform());
        else
            found = go->template GetComponent<C>();
        if (!found) ctx.Fail("no " + what + " on '" + path + "'");
        return found;
    }

private:
    template <typename R, typename S>
    TemplateProperties& Read(const std::string& prop, R (TemplateContext::*read)(const nlohmann::json&) const,
                             S set) {
        return Custom(prop, [read, set](T& c, const nlohmann::json& v, TemplateContext& ctx) {
            std::invoke(set, c, (ctx.*read)(v));
        });
    }

    std::string type_;
};

}  // namespace engine
