/*
 * Holds the non-template half of the JSON helper, so the full library header is needed only here;
 * the templates pass in callbacks that know the type.
 */
#include "framework/utilities/RuntimeUtilities/Json.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace CorvaneUtility::Runtime {

std::string RuntimeUtilities::Json::Write(const std::function<void(nlohmann::json&)>& fill) {
    // Starting from an object makes a type that writes no fields give {} rather than null.
    nlohmann::json j = nlohmann::json::object();
    fill(j);
    return j.dump();
}

void RuntimeUtilities::Json::Read(std::string_view text,
                                  const std::function<void(const nlohmann::json&)>& load) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return;
    try {
        const nlohmann::json j = nlohmann::json::parse(text);
        if (!j.is_object()) throw std::invalid_argument("JSON text is not an object");
        // Loading stays inside the try, so a missing or mistyped field is reported like a syntax
        // error.
        load(j);
    } catch (const nlohmann::json::exception& e) {
        throw std::invalid_argument(std::string("JSON parse error: ") + e.what());
    }
}

}  // namespace CorvaneUtility::Runtime
