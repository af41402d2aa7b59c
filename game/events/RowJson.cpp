/*
 * Writes a record as JSON by letting it walk its own fields through a visitor that only writes. A
 * stack of pointers marks the place being filled: Enter and List push a slot, the value methods
 * fill the top one, and leaving pops it.
 */
#include "game/events/RowJson.h"

namespace Halvoran::NodeEditor {
namespace {

using json = nlohmann::json;

class Writer final : public Config::FieldVisitor {
public:
    explicit Writer(json& root) { slots_.push_back(&root); }

    bool Reading() const override { return false; }
    bool Enter(const char* name, Config::Need) override {
        json& parent = *slots_.back();
        slots_.push_back(&parent[name]);
        return true;
    }
    void Leave() override { slots_.pop_back(); }
    bool IsNull() const override { return false; }

    void Value(int32_t& v) override { *slots_.back() = v; }
    void Value(int64_t& v) override { *slots_.back() = v; }
    void Value(float& v) override { *slots_.back() = v; }
    void Value(double& v) override { *slots_.back() = v; }
    void Value(bool& v) override { *slots_.back() = v; }
    void Value(std::string& v) override { *slots_.back() = v; }
    void Value(engine::Vector2& v) override { *slots_.back() = json::array({v.x, v.y}); }
    void Enum(int& value, const Config::EnumNames& names) override {
        // A value without a name is stored as its number, so an unnamed 7 becomes 7 and is not
        // lost.
        auto name = names.NameOf(value);
        *slots_.back() = name.empty() ? json(value) : json(std::string(name));
    }
    void Object(Config::ObjectAccess& object) override {
        *slots_.back() = json::object();
        object.Body(*this);
    }
    void List(Config::ListAccess& list) override {
        json& target = *slots_.back();
        target = json::array();
        for (std::size_t i = 0; i < list.Size(); ++i) {
            // Appending can move the array's elements, so the pointer is taken after the append
            // and popped before the next one.
            target.push_back(nullptr);
            slots_.push_back(&target.back());
            list.Element(i, *this);
            slots_.pop_back();
        }
    }
    void Tagged(Config::TaggedAccess& row) override {
        json& target = *slots_.back();
        std::string tag = row.CurrentTag();
        // An empty tag is written as null and the body is not visited.
        if (tag.empty()) {
            target = nullptr;
            return;
        }
        target = json::object();
        row.Body(*this);
        // Set after the body, so the tag wins over a field of the same key.
        target[Config::JsonFieldReader::kTypeTag] = tag;
    }

private:
    // Not owned; the root must outlive the writer.
    std::vector<json*> slots_;
};

}  // namespace

json RowJson::WriteObject(Config::ObjectAccess& object) {
    json root = json::object();
    Writer writer(root);
    object.Body(writer);
    return root;
}

}  // namespace Halvoran::NodeEditor
