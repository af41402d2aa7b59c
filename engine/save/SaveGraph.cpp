#include "engine/save/SaveGraph.h"

#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

// The stored graph, encoded as CBOR:
//
//   { "v": 1,
//     "root": <value>,
//     "objects": [ { "id": 1, "type": "Timer", "fields": { "maxTime": 30, ... } }, ... ] }
//
// - A shared object (std::shared_ptr / std::weak_ptr field) is stored once in "objects" under its
//   registered type name; every field that points at it holds its id (an unsigned integer, from 1).
//   A null pointer is null. "root" holds the root object's id, or the root value itself for a struct root.
// - Objects are listed breadth-first from the root, in the order they are first referenced.
// - A struct with Serialize is an object of named fields; a list is an array; a map (std::map,
//   std::unordered_map, engine::OrderedMap) is an array of [key, value] pairs in iteration order;
//   std::pair is [first, second]; std::optional is null or the value; an enum is its integer.
//
// Reading parses with caps (bytes, depth, list length, text length), checks the object table (count,
// ids, registered type names), builds each object with its default constructor when it is first
// referenced, reads objects in the order they are reached (breadth-first from the root, so the field path
// of an error is the path of the first reference), then calls OnAfterLoad in the reverse of that order:
// objects reached through an owner are ready before the owner, and the root runs last.

namespace engine::save {

namespace {

using json = nlohmann::json;

constexpr std::uint64_t kGraphVersion = 1;

// "save data has a list of 12 entries, over the limit of 10"
std::string Over(std::string_view what, std::size_t size, std::string_view unit, std::size_t limit) {
    return "save data has " + std::string(what) + " of " + std::to_string(size) + " " + std::string(unit) +
           ", over the limit of " + std::to_string(limit);
}

// Builds the document while parsing so the caps hold before anything large is built; the library's own
// CBOR reader nests without bound.
class LimitedBuilder {
public:
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;

    LimitedBuilder(json& root, const Limits& limits) : root_(root), limits_(limits) {}

    const std::string& Why() const { return why_; }

    bool null() { return Add(json(nullptr)) != nullptr; }
    bool boolean(bool v) { return Add(json(v)) != nullptr; }
    bool number_integer(number_integer_t v) { return Add(json(v)) != nullptr; }
    bool number_unsigned(number_unsigned_t v) { return Add(json(v)) != nullptr; }
    bool number_float(number_float_t v, const string_t&) { return Add(json(v)) != nullptr; }
    bool string(string_t& v) {
        if (v.size() > limits_.maxStringLength)
            return Refuse(Over("a text", v.size(), "bytes", limits_.maxStringLength));
        return Add(json(std::move(v))) != nullptr;
    }
    bool binary(binary_t& v) {
        if (v.size() > limits_.maxStringLength)
            return Refuse(Over("a byte string", v.size(), "bytes", limits_.maxStringLength));
        return Add(json::binary(std::move(v))) != nullptr;
    }
    bool start_object(std::size_t size) { return Open(json::object(), size, "a map"); }
    bool key(string_t& k) {
        if (k.size() > limits_.maxStringLength)
            return Refuse(Over("a key", k.size(), "bytes", limits_.maxStringLength));
        key_ = std::move(k);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t size) { return Open(json::array(), size, "a list"); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const json::exception& ex) {
        std::string what = ex.what();
        // "[json.exception.parse_error.110] parse error at byte 3: ..." -> "parse error at byte 3: ..."
        if (auto close = what.find("] ");
            what.rfind("[json.exception", 0) == 0 && close != std::string::npos) {
            what.erase(0, close + 2);
        }
        return Refuse("save data is not valid: " + what);
    }

private:
    struct Level {
        json* node;
        std::size_t count;
    };

    bool Refuse(std::string why) {
        if (why_.empty()) why_ = std::move(why);
        return false;
    }

    json* Add(json&& value) {
        if (stack_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Level& top = stack_.back();
        if (++top.count > limits_.maxContainerLength) {
            Refuse("save data has a list or map of more than " + std::to_string(limits_.maxContainerLength) +
                   " entries");
            return nullptr;
        }
        if (top.node->is_array()) {
            top.node->push_back(std::move(value));
            return &top.node->back();
        }
        json& slot = (*top.node)[key_];
        slot = std::move(value);
        return &slot;
    }

    bool Open(json&& value, std::size_t declared, const char* what) {
        if (stack_.size() >= limits_.maxDepth) {
            return Refuse("save data is nested deeper than " + std::to_string(limits_.maxDepth) + " levels");
        }
        // An indefinite length arrives as the largest size_t and is counted entry by entry instead.
        if (declared != std::numeric_limits<std::size_t>::max() && declared > limits_.maxContainerLength) {
            return Refuse(Over(what, declared, "entries", limits_.maxContainerLength));
        }
        json* node = Add(std::move(value));
        if (!node) return false;
        stack_.push_back({node, 0});
        return true;
    }

    bool Close() {
        if (!stack_.empty()) stack_.pop_back();
        return true;
    }

    json& root_;
    const Limits& limits_;
    std::vector<Level> stack_;
    std::string key_;
    std::string why_;
};

class WriteArchive final : public Archive {
public:
    struct Pending {
        std::uint64_t id;
        const TypeEntry* entry;
        const void* object;
        std::shared_ptr<const void> keep;  // a weak-only target must live until it is written
        std::string path;
    };

    WriteArchive() : Archive(false) {}

    // Points the archive at the node the next value goes to.
    void Start(json* node, std::string path) {
        cur_ = node;
        stack_.clear();
        SetBasePath(std::move(path));
    }
    const std::string& Error() const { return error_; }
    std::vector<Pending>& PendingObjects() { return pending_; }

protected:
    bool DoEnterField(std::string_view name) override {
        if (cur_->is_null()) *cur_ = json::object();
        if (!cur_->is_object()) {
            Fail("a field listed inside a value that is not an object");
            return true;
        }
        auto [it, added] = cur_->get_ref<json::object_t&>().emplace(std::string(name), nullptr);
        if (!added) {
            Fail("field is listed twice");
            return true;
        }
        stack_.push_back(cur_);
        cur_ = &it->second;
        return true;
    }
    void DoLeave() override {
        cur_ = stack_.back();
        stack_.pop_back();
    }
    void DoEnterIndex(std::size_t) override {
        cur_->push_back(nullptr);
        stack_.push_back(cur_);
        cur_ = &cur_->back();
    }
    bool BeginStruct() override {
        *cur_ = json::object();
        return true;
    }
    bool BeginList(std::size_t& size) override {
        *cur_ = json::array();
        cur_->get_ref<json::array_t&>().reserve(size);
        return true;
    }
    bool IsNull() override { return cur_->is_null(); }
    void Null() override { *cur_ = nullptr; }
    void Bool(bool& v) override { *cur_ = v; }
    void Signed(std::int64_t& v, std::int64_t, std::int64_t) override { *cur_ = v; }
    void Unsigned(std::uint64_t& v, std::uint64_t) override { *cur_ = v; }
    void Number(double& v) override { *cur_ = v; }
    void String(std::string& v) override { *cur_ = v; }

    void WriteRef(const void* object, const std::type_info& type, std::shared_ptr<const void> keep) override {
        auto found = ids_.find(object);
        if (found != ids_.end()) {
            *cur_ = found->second;
            return;
        }
        const TypeEntry* entry = TypeRegistry::FindByType(type);
        if (!entry) {
            Fail("class " + Demangle(type) + " is not registered for saving");
            return;
        }
        std::uint64_t id = pending_.size() + 1;
        ids_.emplace(object, id);
        pending_.push_back({id, entry, object, std::move(keep), Path()});
        *cur_ = id;
    }
    ObjectRef ReadRef() override { return {}; }

private:
    json* cur_ = nullptr;
    std::vector<json*> stack_;
    std::unordered_map<const void*, std::uint64_t> ids_;
    std::vector<Pending> pending_;
};

class ReadArchive final : public Archive {
public:
    struct Slot {
        const json* fields;
        const TypeEntry* entry;
        std::shared_ptr<void> holder;  // set once the object is built
        void* object = nullptr;
        std::string path;  // of its first reference
    };

    explicit ReadArchive(std::vector<Slot>& slots, const std::unordered_map<std::uint64_t, std::size_t>& ids)
        : Archive(true), slots_(slots), ids_(ids) {}

    void Start(const json* node, std::string path) {
        cur_ = node;
        stack_.clear();
        SetBasePath(std::move(path));
    }
    const std::string& Error() const { return error_; }
    // Slot indexes in the order objects were first referenced.
    const std::vector<std::size_t>& Reached() const { return reached_; }

protected:
    bool DoEnterField(std::string_view name) override {
        if (!cur_->is_object()) {
            Fail("expected an object");
            return true;
        }
        auto it = cur_->find(name);
        if (it == cur_->end()) return false;
        stack_.push_back(cur_);
        cur_ = &*it;
        return true;
    }
    void DoLeave() override {
        cur_ = stack_.back();
        stack_.pop_back();
    }
    void DoEnterIndex(std::size_t index) override {
        stack_.push_back(cur_);
        cur_ = &(*cur_)[index];
    }
    bool BeginStruct() override {
        if (cur_->is_object()) return true;
        Fail("expected an object");
        return false;
    }
    bool BeginList(std::size_t& size) override {
        if (!cur_->is_array()) {
            Fail("expected a list");
            return false;
        }
        size = cur_->size();
        return true;
    }
    bool IsNull() override { return cur_->is_null(); }
    void Null() override {}
    void Bool(bool& v) override {
        if (cur_->is_boolean()) {
            v = cur_->get<bool>();
        } else {
            Fail("expected true or false");
        }
    }
    void Signed(std::int64_t& v, std::int64_t min, std::int64_t max) override {
        if (cur_->is_number_unsigned()) {
            auto u = cur_->get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(max)) return OutOfRange(std::to_string(u));
            v = static_cast<std::int64_t>(u);
        } else if (cur_->is_number_integer()) {
            auto i = cur_->get<std::int64_t>();
            if (i < min || i > max) return OutOfRange(std::to_string(i));
            v = i;
        } else {
            Fail("expected an integer");
        }
    }
    void Unsigned(std::uint64_t& v, std::uint64_t max) override {
        if (cur_->is_number_unsigned()) {
            auto u = cur_->get<std::uint64_t>();
            if (u > max) return OutOfRange(std::to_string(u));
            v = u;
        } else if (cur_->is_number_integer()) {
            OutOfRange(std::to_string(cur_->get<std::int64_t>()));
        } else {
            Fail("expected an integer");
        }
    }
    void Number(double& v) override {
        if (cur_->is_number()) {
            v = cur_->get<double>();
        } else {
            Fail("expected a number");
        }
    }
    void String(std::string& v) override {
        if (cur_->is_string()) {
            v = cur_->get_ref<const std::string&>();
        } else {
            Fail("expected a string");
        }
    }
    void WriteRef(const void*, const std::type_info&, std::shared_ptr<const void>) override {}

    ObjectRef ReadRef() override {
        if (cur_->is_null()) return {};
        if (!cur_->is_number_unsigned()) {
            Fail("expected an object reference");
            return {};
        }
        auto id = cur_->get<std::uint64_t>();
        auto found = ids_.find(id);
        if (found == ids_.end()) {
            Fail("refers to object " + std::to_string(id) + ", which is not stored");
            return {};
        }
        Slot& slot = slots_[found->second];
        if (!slot.holder) {
            slot.holder = slot.entry->create(&slot.object);
            slot.path = Path();
            reached_.push_back(found->second);
        }
        return {slot.holder, slot.object, slot.entry->type, slot.entry->throwPointer};
    }

private:
    void OutOfRange(const std::string& value) { Fail("value " + value + " is out of range"); }

    const json* cur_ = nullptr;
    std::vector<const json*> stack_;
    std::vector<Slot>& slots_;
    const std::unordered_map<std::uint64_t, std::size_t>& ids_;
    std::vector<std::size_t> reached_;
};

bool Refuse(std::string_view prefix, std::string reason, std::string* error) {
    Log::Error(std::string(prefix) + reason);
    if (error) *error = std::move(reason);
    return false;
}

// Fills `doc`; false with the reason on failure.
bool BuildDocument(const detail::RootFn& write, json& doc, std::string& why) {
    doc = json::object();
    doc["v"] = kGraphVersion;
    json& root = doc["root"];
    json& objects = doc["objects"] = json::array();
    WriteArchive ar;
    ar.Start(&root, "root");
    write(ar);
    if (!ar.Failed() && root.is_null()) ar.Fail("nothing to save");
    auto& pending = ar.PendingObjects();
    for (std::size_t i = 0; i < pending.size() && !ar.Failed(); ++i) {
        // Copied out: serializing may add to the pending list.
        const TypeEntry* entry = pending[i].entry;
        const void* object = pending[i].object;
        objects.push_back({{"id", pending[i].id}, {"type", entry->name}, {"fields", json::object()}});
        ar.Start(&objects.back()["fields"], pending[i].path);
        entry->serialize(const_cast<void*>(object), ar);
    }
    if (ar.Failed()) {
        why = ar.Error();
        return false;
    }
    return true;
}

bool ReadDocument(const json& doc, const detail::RootFn& read, const Limits& limits, std::string& why) {
    if (!doc.is_object()) {
        why = "save data is not a save graph";
        return false;
    }
    auto version = doc.find("v");
    if (version == doc.end() || !version->is_number_unsigned()) {
        why = "save data has no graph version";
        return false;
    }
    if (version->get<std::uint64_t>() != kGraphVersion) {
        why = "save data has graph version " + std::to_string(version->get<std::uint64_t>()) + ", expected " +
              std::to_string(kGraphVersion);
        return false;
    }
    auto root = doc.find("root");
    auto objects = doc.find("objects");
    if (root == doc.end() || objects == doc.end() || !objects->is_array()) {
        why = "save data has no root or no object table";
        return false;
    }
    if (objects->size() > limits.maxObjects) {
        why = Over("an object table", objects->size(), "objects", limits.maxObjects);
        return false;
    }
    std::vector<ReadArchive::Slot> slots;
    slots.reserve(objects->size());
    std::unordered_map<std::uint64_t, std::size_t> ids;
    for (std::size_t i = 0; i < objects->size(); ++i) {
        const json& item = (*objects)[i];
        const std::string where = "objects[" + std::to_string(i) + "]";
        auto id = item.is_object() ? item.find("id") : item.end();
        auto type = item.is_object() ? item.find("type") : item.end();
        auto fields = item.is_object() ? item.find("fields") : item.end();
        if (!item.is_object() || id == item.end() || !id->is_number_unsigned() || type == item.end() ||
            !type->is_string() || fields == item.end() || !fields->is_object()) {
            why = where + ": expected an object with an id, a type and fields";
            return false;
        }
        const std::string& name = type->get_ref<const std::string&>();
        const TypeEntry* entry = TypeRegistry::FindByName(name);
        if (!entry) {
            why = where + ": unknown type \"" + name + "\"";
            return false;
        }
        if (!ids.emplace(id->get<std::uint64_t>(), i).second) {
            why = where + ": object id " + std::to_string(id->get<std::uint64_t>()) + " is used twice";
            return false;
        }
        slots.push_back({&*fields, entry, nullptr, nullptr, {}});
    }
    if (root->is_null()) {
        why = "root: nothing stored";
        return false;
    }

    ReadArchive ar(slots, ids);
    ar.Start(&*root, "root");
    read(ar);
    // Reached() grows while objects are read: each new reference joins the end.
    for (std::size_t k = 0; k < ar.Reached().size() && !ar.Failed(); ++k) {
        ReadArchive::Slot& slot = slots[ar.Reached()[k]];
        ar.Start(slot.fields, slot.path);
        slot.entry->serialize(slot.object, ar);
    }
    if (ar.Failed()) {
        why = ar.Error();
        return false;
    }
    const auto& reached = ar.Reached();
    for (auto it = reached.rbegin(); it != reached.rend(); ++it) {
        const ReadArchive::Slot& slot = slots[*it];
        if (slot.entry->afterLoad) slot.entry->afterLoad(slot.object);
    }
    return true;
}

constexpr std::string_view kWriteFailed = "Save graph write failed: ";
constexpr std::string_view kLoadRefused = "Save graph load refused: ";
constexpr std::string_view kCopyFailed = "Save graph copy failed: ";

}  // namespace

namespace detail {

std::vector<std::uint8_t> WriteRoot(const RootFn& write, std::string* error) {
    std::string why;
    try {
        json doc;
        if (BuildDocument(write, doc, why)) {
            if (error) error->clear();
            return json::to_cbor(doc);
        }
    } catch (const std::exception& ex) {
        why = std::string("unexpected error: ") + ex.what();
    } catch (...) {
        why = "unexpected error";
    }
    Refuse(kWriteFailed, why, error);
    return {};
}

bool ReadRoot(const std::vector<std::uint8_t>& bytes, const RootFn& read, std::string* error,
              const Limits& limits) {
    std::string why;
    try {
        if (bytes.size() > limits.maxBytes) {
            return Refuse(kLoadRefused, Over("a payload", bytes.size(), "bytes", limits.maxBytes), error);
        }
        json doc;
        LimitedBuilder builder(doc, limits);
        if (!json::sax_parse(bytes, &builder, json::input_format_t::cbor, true)) {
            return Refuse(kLoadRefused, builder.Why().empty() ? "save data is not valid" : builder.Why(),
                          error);
        }
        if (ReadDocument(doc, read, limits, why)) {
            if (error) error->clear();
            return true;
        }
    } catch (const std::exception& ex) {
        why = std::string("unexpected error: ") + ex.what();
    } catch (...) {
        why = "unexpected error";
    }
    return Refuse(kLoadRefused, why, error);
}

bool CopyRoot(const RootFn& write, const RootFn& read, std::string* error) {
    std::string why;
    try {
        json doc;
        Limits unlimited{};
        unlimited.maxObjects = std::numeric_limits<std::size_t>::max();
        if (BuildDocument(write, doc, why) && ReadDocument(doc, read, unlimited, why)) {
            if (error) error->clear();
            return true;
        }
    } catch (const std::exception& ex) {
        why = std::string("unexpected error: ") + ex.what();
    } catch (...) {
        why = "unexpected error";
    }
    return Refuse(kCopyFailed, why, error);
}

}  // namespace detail

}  // namespace engine::save
