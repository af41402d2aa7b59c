// Template names of the 2D colliders and bodies.
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/templates/registrations/EngineComponentRegistrations.h"
#include "engine/templates/registrations/TemplateProperties.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Lets templates build 2D colliders and rigid bodies by name. The three collider shapes take their
// own size, radius or outline here and get the trigger and offset properties through their base
// name, Collider2D. ReadPath turns a JSON list into one outline and serves both polygon
// properties, directly for "points" and once per inner list for "paths".
PolygonCollider2D::Path ReadPath(const json& v, TemplateContext& ctx) {
    // A range-for over nlohmann::json also accepts null, which yields nothing, so without this
    // check a null would quietly become an empty path.
    if (!v.is_array()) ctx.Fail("expected a list of points [x, y], got " + v.dump());
    PolygonCollider2D::Path path;
    for (auto& p : v) path.push_back(ctx.Vec2(p));
    return path;
}

}  // namespace

void RegisterPhysics2DComponents() {
    // Shared by every collider; not a component of its own.
    TemplateProperties<Collider2D>("Collider2D")
        .Bool("isTrigger", &Collider2D::SetIsTrigger)
        .Vec2("offset", &Collider2D::SetOffset);

    TemplateRegistry::Register<BoxCollider2D>("BoxCollider2D");
    TemplateRegistry::RegisterBase("BoxCollider2D", "Collider2D");
    TemplateProperties<BoxCollider2D>("BoxCollider2D").Vec2("size", &BoxCollider2D::SetSize);

    TemplateRegistry::Register<CircleCollider2D>("CircleCollider2D");
    TemplateRegistry::RegisterBase("CircleCollider2D", "Collider2D");
    TemplateProperties<CircleCollider2D>("CircleCollider2D").Float("radius", &CircleCollider2D::SetRadius);

    // Without points or paths, a polygon traces the sprite of its object's SpriteRenderer when it wakes.
    TemplateRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
    TemplateRegistry::RegisterBase("PolygonCollider2D", "Collider2D");
    // "paths" nests one level deeper than "points": [[0,0],[1,0],[0,1]] is one path of three
    // points, and as "paths" it needs another pair of brackets around it.
    TemplateProperties<PolygonCollider2D>("PolygonCollider2D")
        .Custom("points", [](PolygonCollider2D& c, const json& v,
                             TemplateContext& ctx) { c.SetPoints(ReadPath(v, ctx)); })
        .Custom("paths", [](PolygonCollider2D& c, const json& v, TemplateContext& ctx) {
            if (!v.is_array()) ctx.Fail("expected a list of paths, got " + v.dump());
            std::vector<PolygonCollider2D::Path> paths;
            for (auto& p : v) paths.push_back(ReadPath(p, ctx));
            // The outlines are collected first and handed over in one call; an empty list passes
            // an empty vector.
            c.SetPaths(std::move(paths));
        });

    TemplateRegistry::Register<Rigidbody2D>("Rigidbody2D");
    // The body type is cast from the name's place in the list, so the names have to stay in the
    // order of RigidbodyType2D.
    TemplateProperties<Rigidbody2D>("Rigidbody2D")
        .Enum<RigidbodyType2D>("bodyType", {"Dynamic", "Kinematic", "Static"}, &Rigidbody2D::SetBodyType)
        .Bool("simulated", &Rigidbody2D::SetSimulated)
        .Vec2("velocity", &Rigidbody2D::SetVelocity)
        .Float("angularVelocity", &Rigidbody2D::SetAngularVelocity)
        .Float("gravityScale", &Rigidbody2D::SetGravityScale)
        .Float("mass", &Rigidbody2D::SetMass)
        .Float("inertia", &Rigidbody2D::SetInertia)
        .Float("drag", &Rigidbody2D::SetDrag)
        .Float("angularDrag", &Rigidbody2D::SetAngularDrag);
}

}  // namespace engine
