// Template names of the world renderers.
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/graphics/Material.h"
#include "engine/templates/registrations/EngineComponentRegistrations.h"
#include "engine/templates/registrations/TemplateProperties.h"
#include "engine/world2d/LineRenderer.h"
#include "engine/world2d/SpriteRenderer.h"

namespace engine {

// Both renderers are registered directly with TemplateRegistry, without the RegisterUiComponent
// helper that the widgets use.
void RegisterWorld2DComponents() {
    using json = nlohmann::json;

    TemplateRegistry::Register<SpriteRenderer>("SpriteRenderer");
    // "drawMode" accepts just the one name listed; supporting another mode in templates means
    // adding its name here in enum order.
    TemplateProperties<SpriteRenderer>("SpriteRenderer")
        .Sprite("sprite", &SpriteRenderer::SetSprite)
        .Color("color", &SpriteRenderer::SetColor)
        .Bool("flipX", &SpriteRenderer::SetFlipX)
        .Bool("flipY", &SpriteRenderer::SetFlipY)
        .Int("sortingOrder", &SpriteRenderer::SetSortingOrder)
        .Enum<SpriteDrawMode>("drawMode", {"Simple"}, &SpriteRenderer::SetDrawMode)
        .Material("sharedMaterial", &SpriteRenderer::SetSharedMaterial)
        // The renderer's own copy, so that changing its values touches no other renderer.
        .Custom("material", [](SpriteRenderer& r, const json& v, TemplateContext& ctx) {
            // The resolved material is dereferenced straight away, so ResolveMaterial has to yield
            // one. "sharedMaterial" above sets the resolved material itself, without a clone.
            r.SetMaterial(ctx.ResolveMaterial(ctx.String(v))->Clone());
        });

    TemplateRegistry::Register<LineRenderer>("LineRenderer");
    TemplateProperties<LineRenderer>("LineRenderer")
        .Custom("positions",
                [](LineRenderer& r, const json& v, TemplateContext& ctx) {
                    // A json object can be iterated as well, value by value, and null as an empty
                    // list, so without this check a wrongly shaped value could pass for points.
                    if (!v.is_array()) ctx.Fail("expected a list of points [x, y(, z)], got " + v.dump());
                    std::vector<Vector3> points;
                    // Points keep their order: [[0, 0], [3, 4]] gives a line of two points. An
                    // empty list is accepted and sets no points.
                    for (auto& p : v) points.push_back(ctx.Vec3(p));
                    r.SetPositions(std::move(points));
                })
        .Float("startWidth", &LineRenderer::SetStartWidth)
        .Float("endWidth", &LineRenderer::SetEndWidth)
        .Color("startColor", &LineRenderer::SetStartColor)
        .Color("endColor", &LineRenderer::SetEndColor)
        .Bool("useWorldSpace", &LineRenderer::SetUseWorldSpace)
        .Bool("loop", &LineRenderer::SetLoop)
        .Int("sortingOrder", &LineRenderer::SetSortingOrder);
}

}  // namespace engine
