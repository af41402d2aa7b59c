#pragma once
// Drives a material's "_DissloveVluve" from the Disslove field every frame, so
// an animation or a script can animate the field.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

class Mat_Float : public engine::Component {
public:
    std::shared_ptr<engine::Material> mat;
    float Disslove = 0;

protected:
    void Update() override;
};
