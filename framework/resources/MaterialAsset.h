#pragma once
// Materials as content assets: a JSON file of named float, colour and vector
// properties, decoded under the catalog type "Material".
//
//   { "floats": { "_FillAmount": 1 }, "colors": { "_Color": "#808080FF" }, "vectors": { "_Rect": [0, 0, 1, 1]
//   } }
#include <memory>
#include <string>

namespace engine {
class Material;
}

namespace Halvoran {

class MaterialAsset {
public:
    static constexpr const char* kType = "Material";
    // Idempotent.
    static void RegisterDecoder();
    // Null, with "file: field: message" logged, when the text is not a material.
    static std::shared_ptr<engine::Material> Parse(const std::string& text, const std::string& name,
                                                   const std::string& file);
};

}  // namespace Halvoran
