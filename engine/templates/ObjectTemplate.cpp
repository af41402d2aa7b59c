/*
 * Turns JSON text into a checked template and builds object trees from it. LoadFile hands its text
 * to Parse, which hands the document to FromJson, where Check walks the whole tree before a
 * template exists. Instantiate then works in a fixed order: Build creates the objects inactive,
 * RunDeferred resolves references between them, and ActivateTree switches them on. Build relies on
 * Check having passed and reads names and registry entries without testing them again. Each built
 * object keeps its JSON node in a TemplateOrigin, which Clone feeds back through FromJson and
 * Instantiate.
 */
#include "engine/templates/ObjectTemplate.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateContext.h"
#include "engine/templates/TemplateOrigin.h"
#include "engine/templates/TemplateRegistry.h"

namespace engine {
namespace {

using json = nlohmann::json;

// A key that Build or Activate learns to read must be listed here too, or Check rejects the
// templates that use it.
const std::set<std::string> kObjectKeys = {"name", "active", "tag", "components", "children"};

// Checks names before anything is built, so a typo never leaves half a tree behind.
void Check(const json& node, const std::string& path, TemplateContext& ctx) {
    ctx.SetPath(path);
    if (!node.is_object()) ctx.Fail("expected an object");
    for (auto& [key, value] : node.items())
        if (!kObjectKeys.count(key)) ctx.Fail("unknown key \"" + key + "\"");
    if (!node.contains("name") || !node["name"].is_string()) ctx.Fail("an object needs a \"name\" text");
    // The value is dropped; the call is there to make a non-boolean fail now. Activate reads it
    // with value(), which would throw outside the try block of Instantiate.
    if (node.contains("active")) ctx.Bool(node["active"]);
    if (node.contains("components")) {
        const json& comps = node["components"];
        if (!comps.is_array()) ctx.Fail("\"components\" must be a list");
        for (size_t i = 0; i < comps.size(); ++i) {
            std::string cpath = path + ".components[" + std::to_string(i) + "]";
            ctx.SetPath(cpath);
            const json& c = comps[i];
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                ctx.Fail("a component needs a \"type\" text");
            std::string type = c["type"].get<std::string>();
            // Build dereferences the results of FindFactory and FindSetter untested, which holds
            // because of this lookup and the property lookup below. Property values are left to
            // the setters, which need a live component.
            if (!TemplateRegistry::HasComponent(type)) ctx.Fail("unknown component \"" + type + "\"");
            for (auto& [key, value] : c.items()) {
                if (key == "type") continue;
                if (!TemplateRegistry::HasProperty(type, key))
                    ctx.Fail("unknown property \"" + key + "\" of " + type);
            }
        }
    }
    if (node.contains("children")) {
        const json& kids = node["children"];
        ctx.SetPath(path);
        if (!kids.is_array()) ctx.Fail("\"children\" must be a list");
        for (size_t i = 0; i < kids.size(); ++i) {
            // A child without a usable name is placed by its index: the second child of "Panel" is
            // then checked as "Panel/1", so the error from the nested call still points to it.
            std::string name = kids[i].is_object() && kids[i].contains("name") && kids[i]["name"].is_string()
                                   ? kids[i]["name"].get<std::string>()
                                   : std::to_string(i);
            Check(kids[i], path + "/" + name, ctx);
        }
    }
}

GameObject* Build(const std::shared_ptr<const json>& whole, const json& node, const std::string& path,
                  GameObject* parent, TemplateContext& ctx, bool isRoot) {
    ctx.SetPath(path);
    GameObject* go = GameObject::Create(node["name"].get<std::string>(), parent);
    // Set before anything is added to the object: if a later step throws, Build returns nothing,
    // and Instantiate finds the tree to destroy through the context.
    if (isRoot) ctx.SetRoot(go);
    // Keep the node for clones; aliasing keeps the whole document alive.
    auto* origin = go->AddComponent<TemplateOrigin>();
    origin->node = std::shared_ptr<const json>(whole, &node);
    origin->file = ctx.file();
    origin->path = path;
    // Built inactive so that components wake only once fully configured.
    go->SetActive(false);
    if (node.contains("tag")) go->SetTag(ctx.String(node["tag"]));
    if (node.contains("components")) {
        const json& comps = node["components"];
        for (size_t i = 0; i < comps.size(); ++i) {
            const json& c = comps[i];
            std::string cpath = path + ".components[" + std::to_string(i) + "]";
            ctx.SetPath(cpath);
            std::string type = c["type"].get<std::string>();
            Component* comp = (*TemplateRegistry::FindFactory(type))(*go);
            if (!comp) ctx.Fail("component \"" + type + "\" could not be added");
            // nlohmann::json keeps object keys sorted, so the setters run in alphabetical order
            // and not as written: "localPosition" comes before "localScale" wherever they stand in
            // the text.
            for (auto& [key, value] : c.items()) {
                if (key == "type") continue;
                ctx.SetPath(cpath + "." + key);
                (*TemplateRegistry::FindSetter(type, key))(*comp, value, ctx);
            }
        }
    }
    if (node.contains("children")) {
        for (auto& child : node["children"])
            Build(whole, child, path + "/" + child["name"].get<std::string>(), go, ctx, false);
    }
    ctx.SetPath(path);
    return go;
}

// Activates the built tree in one go, top-down, keeping objects the template marked inactive.
void Activate(GameObject* go, const json& node) {
    if (!node.value("active", true)) return;
    go->SetActive(true);
}

// Pairing is by position: Build creates children in list order, so kids[i] describes child i.
// Below an object marked inactive the children still get their own flags set.
void ActivateTree(GameObject* go, const json& node) {
    // Children first so that when the root turns active, every active descendant wakes in hierarchy order.
    if (node.contains("children")) {
        const json& kids = node["children"];
        for (size_t i = 0; i < kids.size() && i < static_cast<size_t>(go->childCount()); ++i)
            ActivateTree(go->GetChild(static_cast<int>(i)), kids[i]);
    }
    Activate(go, node);
}

}  // namespace

std::shared_ptr<ObjectTemplate> ObjectTemplate::Parse(const std::string& text, const std::string& file) {
    auto doc = std::make_shared<json>(json::parse(text, nullptr, false));
    if (doc->is_discarded()) {
        // Re-parse with exceptions for the position of the fault.
        try {
            json probe = json::parse(text);
            (void)probe;
        } catch (const json::parse_error& e) {
            Log::Error(file + ": " + e.what());
            return nullptr;
        }
        Log::Error(file + ": not valid JSON");
        return nullptr;
    }
    return FromJson(doc, file);
}

// The node must not be null. Registration comes first because Check looks types and properties up
// in the registry. For an empty object the starting path is empty too, and the error reads "file:
// (root): an object needs a "name" text".
std::shared_ptr<ObjectTemplate> ObjectTemplate::FromJson(std::shared_ptr<const nlohmann::json> node,
                                                         const std::string& file) {
    TemplateRegistry::RegisterEngineComponents();
    TemplateContext ctx(file, nullptr);
    try {
        std::string name = node->is_object() && node->contains("name") && (*node)["name"].is_string()
                               ? (*node)["name"].get<std::string>()
                               : std::string();
        Check(*node, name, ctx);
    } catch (const TemplateError& e) {
        Log::Error(e.what());
        return nullptr;
    }
    auto t = std::shared_ptr<ObjectTemplate>(new ObjectTemplate());
    // The document is shared, not copied. After the move node is empty, so the name is read
    // through root_.
    t->root_ = std::move(node);
    t->name_ = (*t->root_)["name"].get<std::string>();
    t->file_ = file;
    return t;
}

std::shared_ptr<ObjectTemplate> ObjectTemplate::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(path + ": cannot be opened");
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), path);
}

GameObject* ObjectTemplate::Instantiate(GameObject* parent) const {
    TemplateContext ctx(file_, nullptr);
    GameObject* root = nullptr;
    try {
        root = Build(root_, *root_, name_, parent, ctx, true);
        // Runs while the tree is still inactive and inside the try block, so a reference that
        // cannot be resolved takes the whole tree down with it.
        ctx.RunDeferred();
    } catch (const TemplateError& e) {
        Log::Error(e.what());
        if (ctx.root()) GameObject::DestroyImmediate(ctx.root());
        return nullptr;
    } catch (const std::exception& e) {
        // A TemplateError already carries file and path in its text; other exceptions, such as
        // those of the JSON library, get them added here.
        Log::Error(file_ + ": " + ctx.path() + ": " + e.what());
        if (ctx.root()) GameObject::DestroyImmediate(ctx.root());
        return nullptr;
    }
    ActivateTree(root, *root_);
    return root;
}

GameObject* ObjectTemplate::Clone(GameObject* original, GameObject* parent) {
    if (!original || original->IsDestroyed()) {
        Log::Error("Clone: the original object is gone");
        return nullptr;
    }
    // The copy comes from the JSON, so property changes made since the original was built are not
    // carried over; its current name and active flag are. The node may be a subtree, whose own
    // name then starts the error paths.
    if (auto* origin = original->GetComponent<TemplateOrigin>()) {
        auto t = FromJson(origin->node, origin->file);
        if (!t) return nullptr;
        GameObject* copy = t->Instantiate(parent);
        if (copy) {
            copy->SetName(original->name());
            copy->SetActive(original->activeSelf());
        }
        return copy;
    }
    GameObject* copy = GameObject::Create(original->name(), parent);
    copy->transform()->SetLocalPosition(original->transform()->localPosition());
    copy->transform()->SetLocalEulerZ(original->transform()->localEulerZ());
    copy->transform()->SetLocalScale(original->transform()->localScale());
    // Children go through Clone again, so one that was built from a template is rebuilt from it
    // even below a plain object.
    for (GameObject* child : original->Children()) Clone(child, copy);
    copy->SetActive(original->activeSelf());
    return copy;
}

}  // namespace engine
