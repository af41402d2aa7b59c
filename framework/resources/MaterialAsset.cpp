/*
 * Turns the JSON text of a material into an engine material and teaches the content system to do
 * so. The registered decoder hands the raw bytes to Parse, which walks the three groups and sets
 * each property on a new material. Checks further in report by throwing, and Parse catches at its
 * end, so one bad field gives a log line and null, not a half-filled material.
 */
#include "framework/resources/MaterialAsset.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/templates/TemplateContext.h"

namespace Halvoran {
namespace {

using json = nlohmann::json;

// Takes whole numbers and fractions alike, so 1 and 1.0 both read; a string or a boolean throws
// with `place` in front.
float Number(const json& v, const std::string& place) {
    if (!v.is_number()) throw std::runtime_error(place + ": expected a number");
    return v.get<float>();
}

}  // namespace

void MaterialAsset::RegisterDecoder() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Content::RegisterDecoder<engine::Material>(
        kType, [](const std::vector<uint8_t>& bytes, const std::string& name, const std::string& path) {
            return Parse(std::string(bytes.begin(), bytes.end()), name, path);
        });
}

std::shared_ptr<engine::Material> MaterialAsset::Parse(const std::string& text, const std::string& name,
                                                       const std::string& file) {
    // The last argument makes a syntax error come back as a discarded value instead of an
    // exception, which the test below relies on.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error(file + ": expected a JSON object of material properties");
        return nullptr;
    }
    auto material = std::make_shared<engine::Material>(name);
    try {
        for (auto& [key, value] : root.items()) {
            if (key != "floats" && key != "colors" && key != "vectors")
                throw std::runtime_error(key + ": unknown field");
            if (!value.is_object()) throw std::runtime_error(key + ": expected an object of properties");
            for (auto& [prop, v] : value.items()) {
                std::string place = key + "." + prop;
                if (key == "floats") {
                    material->SetFloat(prop, Number(v, place));
                } else if (key == "vectors") {
                    if (!v.is_array() || v.size() != 4)
                        throw std::runtime_error(place + ": expected four numbers");
                    material->SetVector(prop, {Number(v[0], place), Number(v[1], place), Number(v[2], place),
                                               Number(v[3], place)});
                } else {
                    // Colours read as templates write them; the context names the place on failure.
                    engine::TemplateContext ctx(file, nullptr);
                    ctx.SetPath(place);
                    material->SetColor(prop, ctx.ColorValue(v));
                }
            }
        }
    } catch (const engine::TemplateError& e) {
        // Logged as it is, since the context was given file and place; the handler below has to
        // add the file itself.
        engine::Log::Error(e.what());
        return nullptr;
    } catch (const std::exception& e) {
        engine::Log::Error(file + ": " + e.what());
        return nullptr;
    }
    return material;
}

}  // namespace Halvoran
