#pragma once
// An object to and from JSON text through its own field list: T declares, next to itself,
//     void to_json(nlohmann::json&, const T&);   void from_json(const nlohmann::json&, T&);
// (with <nlohmann/json_fwd.hpp>) and defines them in its .cpp, listing only the fields it keeps.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "framework/utilities/RuntimeUtilities.h"

namespace CorvaneUtility::Runtime {

class RuntimeUtilities::Json {
public:
    template <typename T>
    static std::string ToJson(const T& obj) {
        return Write([&obj](nlohmann::json& j) { to_json(j, obj); });
    }

    // Empty text gives the default object; text that is not JSON, or does not fit T, throws
    // std::invalid_argument.
    template <typename T>
    static T ToObject(std::string_view json) {
        T obj{};
        Read(json, [&obj](const nlohmann::json& j) { from_json(j, obj); });
        return obj;
    }

private:
    static std::string Write(const std::function<void(nlohmann::json&)>& fill);
    static void Read(std::string_view text, const std::function<void(const nlohmann::json&)>& load);
};

}  // namespace CorvaneUtility::Runtime
