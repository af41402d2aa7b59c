#include "engine/save/SaveGraph.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/save/SaveGraphTree.h"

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
// Writing encodes straight from the archive into CBOR, byte for byte what the encoder of the json
// library makes of the same tree (its maps hold their keys sorted, so fields are sorted on the way
// out). DeepCopy still builds the tree, which also stands as the reference the writer is tested against.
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

// Fills a json tree; DeepCopy reads the tree back directly.
class TreeWriteArchive final : public Archive {
public:
    struct Pending {
        std::uint64_t id;
        const TypeEntry* entry;
        const void* object;
        std::shared_ptr<const void> keep;  // a weak-only target must live until it is written
        std::string path;
    };

    TreeWriteArchive() : Archive(false) {}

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

// CBOR heads, in the shortest form (what the json library writes).
constexpr std::uint8_t kUnsigned = 0x00, kNegative = 0x20, kText = 0x60, kList = 0x80, kMap = 0xA0;
constexpr std::uint8_t kFalse = 0xF4, kTrue = 0xF5, kNull = 0xF6;

// A growing byte buffer. It grows the vector it ends up as, and keeps its own size so that writing a
// byte is a store, not a resize.
class Sink {
public:
    std::size_t size() const { return size_; }
    std::uint8_t* data() { return buf_.data(); }
    const std::uint8_t* data() const { return buf_.data(); }
    std::uint8_t& operator[](std::size_t i) { return buf_[i]; }
    void reserve(std::size_t n) {
        if (n > buf_.size()) buf_.resize(n);
    }
    void push_back(std::uint8_t b) { *extend(1) = b; }
    void append(const void* p, std::size_t n) {
        if (n) std::memcpy(extend(n), p, n);
    }
    // Room for `n` more bytes, to be written at the returned place.
    [[gnu::always_inline]] std::uint8_t* extend(std::size_t n) {
        if (size_ + n > buf_.size()) buf_.resize(std::max(buf_.size() * 2 + 256, size_ + n));
        std::uint8_t* at = buf_.data() + size_;
        size_ += n;
        return at;
    }
    void truncate(std::size_t n) { size_ = std::min(size_, n); }
    std::vector<std::uint8_t> Release() {
        buf_.resize(size_);
        size_ = 0;
        return std::move(buf_);
    }

private:
    std::vector<std::uint8_t> buf_;
    std::size_t size_ = 0;
};

void Append(Sink& out, const void* data, std::size_t size) {
    out.append(data, size);
}

// A head byte with `extra` bytes of `n` after it, big-endian.
void PutSized(Sink& out, std::uint8_t head, std::uint64_t n, int extra) {
    std::uint8_t* at = out.extend(static_cast<std::size_t>(extra) + 1);
    at[0] = head;
    for (int k = 0; k < extra; ++k) at[extra - k] = static_cast<std::uint8_t>(n >> (8 * k));
}

void PutHead(Sink& out, std::uint8_t major, std::uint64_t n) {
    if (n <= 0x17) {
        out.push_back(static_cast<std::uint8_t>(major + n));
    } else if (n <= 0xFF) {
        PutSized(out, major + 0x18, n, 1);
    } else if (n <= 0xFFFF) {
        PutSized(out, major + 0x19, n, 2);
    } else if (n <= 0xFFFFFFFFu) {
        PutSized(out, major + 0x1A, n, 4);
    } else {
        PutSized(out, major + 0x1B, n, 8);
    }
}

[[gnu::noinline]] void PutLongText(Sink& out, std::string_view text) {
    PutHead(out, kText, text.size());
    Append(out, text.data(), text.size());
}

[[gnu::always_inline]] inline void PutText(Sink& out, std::string_view text) {
    const std::size_t n = text.size();
    if (n > 0x17) return PutLongText(out, text);
    // Field names and most texts are short: head and bytes in one go, without a call to copy them.
    std::uint8_t* at = out.extend(n + 1);
    at[0] = static_cast<std::uint8_t>(kText + n);
    for (std::size_t i = 0; i < n; ++i) at[i + 1] = static_cast<std::uint8_t>(text[i]);
}

void PutNumber(Sink& out, double v) {
    if (std::isnan(v)) {
        PutSized(out, 0xF9, 0x7E00, 2);
    } else if (std::isinf(v)) {
        PutSized(out, 0xF9, v > 0 ? 0x7C00 : 0xFC00, 2);
    } else if (v >= std::numeric_limits<float>::lowest() && v <= std::numeric_limits<float>::max() &&
               static_cast<double>(static_cast<float>(v)) == v) {
        std::uint32_t bits;
        float f = static_cast<float>(v);
        std::memcpy(&bits, &f, sizeof bits);
        PutSized(out, 0xFA, bits, 4);
    } else {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        PutSized(out, 0xFB, bits, 8);
    }
}

// Object ids by address: open addressing, since every reference of a save looks one up.
class IdTable {
public:
    void Reserve(std::size_t n) {
        if (n * 2 > keys_.size()) Grow(n * 2);
    }
    // The id stored for the object, 0 when it has none yet (set it through the reference).
    std::uint64_t& IdOf(const void* key) {
        if ((used_ + 1) * 2 > keys_.size()) Grow(keys_.size() * 2);
        std::size_t mask = keys_.size() - 1;
        std::size_t i = Hash(key) & mask;
        while (keys_[i] && keys_[i] != key) i = (i + 1) & mask;
        if (!keys_[i]) {
            keys_[i] = key;
            ++used_;
        }
        return ids_[i];
    }

private:
    static std::size_t Hash(const void* key) {
        auto v = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        return static_cast<std::size_t>((v >> 4) * 0x9E3779B97F4A7C15ull >> 16);
    }
    void Grow(std::size_t atLeast) {
        std::size_t size = 64;
        while (size < atLeast) size *= 2;
        std::vector<const void*> keys(size, nullptr);
        std::vector<std::uint64_t> ids(size, 0);
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            if (!keys_[i]) continue;
            std::size_t j = Hash(keys_[i]) & (size - 1);
            while (keys[j]) j = (j + 1) & (size - 1);
            keys[j] = keys_[i];
            ids[j] = ids_[i];
        }
        keys_ = std::move(keys);
        ids_ = std::move(ids);
    }
    std::vector<const void*> keys_;
    std::vector<std::uint64_t> ids_;
    std::size_t used_ = 0;
};

// Writes CBOR as the archive walks the graph. Every value has a slot: the place in the buffer where it
// starts. A later value for the same slot replaces the earlier one, as in a tree. A map's entries are
// written as they come and put in key order when its slot is left; a slot left empty holds null.
class CborWriteArchive final : public Archive {
public:
    using Pending = TreeWriteArchive::Pending;

    CborWriteArchive() : Archive(false) {}

    // The next value goes to the end of `out`; `asMap` starts it as an empty map (an object's fields).
    void Start(Sink& out, std::string path, bool asMap) {
        out_ = &out;
        depth_ = 0;
        entries_.clear();
        PushSlot();
        if (asMap) OpenMap(Top());
        SetBasePath(std::move(path));
    }
    // Closes the started value; false when nothing or null was stored in it.
    bool Finish() {
        if (failed_) return false;
        std::size_t start = slots_[0].start;
        Close(slots_[0]);
        return !(out_->size() == start + 1 && (*out_)[start] == kNull);
    }
    // Closes the started map of fields and moves it to the end of `dest`, sorted on the way.
    void FinishMapInto(Sink& dest) {
        if (failed_) return;
        Slot& slot = slots_[0];
        if (slot.state == State::Map) {
            CloseMap(slot, &dest);
        } else {
            Close(slot);
            dest.append(out_->data() + slot.start, out_->size() - slot.start);
        }
        out_->truncate(slot.start);
    }
    const std::string& Error() const { return error_; }
    std::vector<Pending>& PendingObjects() { return pending_; }
    // Room for about as many objects as the last save held.
    void Expect(std::size_t objects) {
        ids_.Reserve(objects);
        pending_.reserve(objects);
    }

protected:
    bool DoEnterField(std::string_view name) override {
        Slot& slot = Top();
        if (slot.state == State::Empty) OpenMap(slot);
        if (slot.state != State::Map) {
            Fail("a field listed inside a value that is not an object");
            return true;
        }
        const std::size_t start = out_->size();
        PutText(*out_, name);
        entries_.push_back({start, name.data(), static_cast<std::uint32_t>(name.size()),
                            static_cast<std::uint8_t>(out_->size() - start - name.size())});
        PushSlot();
        return true;
    }
    void DoLeave() override { Close(slots_[--depth_]); }
    void DoEnterIndex(std::size_t) override { PushSlot(); }
    bool BeginStruct() override {
        Slot& slot = Reset();
        OpenMap(slot);
        return true;
    }
    bool BeginList(std::size_t& size) override {
        Reset().state = State::Done;
        PutHead(*out_, kList, size);
        return true;
    }
    bool IsNull() override { return false; }
    void Null() override { Put().push_back(kNull); }
    void Bool(bool& v) override { Put().push_back(v ? kTrue : kFalse); }
    void Signed(std::int64_t& v, std::int64_t, std::int64_t) override {
        if (v >= 0) {
            PutHead(Put(), kUnsigned, static_cast<std::uint64_t>(v));
        } else {
            PutHead(Put(), kNegative, static_cast<std::uint64_t>(-1 - v));
        }
    }
    void Unsigned(std::uint64_t& v, std::uint64_t) override { PutHead(Put(), kUnsigned, v); }
    void Number(double& v) override { PutNumber(Put(), v); }
    void String(std::string& v) override { PutText(Put(), v); }

    void WriteRef(const void* object, const std::type_info& type, std::shared_ptr<const void> keep) override {
        std::uint64_t& known = ids_.IdOf(object);
        if (known) {
            PutHead(Put(), kUnsigned, known);
            return;
        }
        const TypeEntry* entry = TypeRegistry::FindByType(type);
        if (!entry) {
            Fail("class " + Demangle(type) + " is not registered for saving");
            return;
        }
        std::uint64_t id = pending_.size() + 1;
        known = id;
        pending_.push_back({id, entry, object, std::move(keep), Path()});
        PutHead(Put(), kUnsigned, id);
    }
    ObjectRef ReadRef() override { return {}; }

private:
    enum class State : std::uint8_t { Empty, Map, Done };
    struct Slot {
        std::size_t start;
        State state;
        std::size_t firstEntry;  // of a map, in entries_
    };
    struct Entry {
        std::size_t start;  // of the key
        const char* name;   // as listed: the same text for every object of a class
        std::uint32_t keyLength;
        std::uint8_t keyHead;
        std::string_view Key(const std::uint8_t* base) const {
            return {reinterpret_cast<const char*>(base + start + keyHead), keyLength};
        }
    };
    // The order of the tree's keys (byte-wise, a prefix first), inline for the short names fields have.
    static bool KeyLess(std::string_view a, std::string_view b) {
        const std::size_t n = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
        return a.size() < b.size();
    }

    // The slots of the values being written, outermost first; only the first depth_ are in use.
    void PushSlot() {
        if (depth_ == slots_.size()) slots_.resize(depth_ * 2 + 16);
        slots_[depth_++] = {out_->size(), State::Empty, 0};
    }
    Slot& Top() { return slots_[depth_ - 1]; }

    // Empties the current slot for a new value.
    Slot& Reset() {
        Slot& slot = Top();
        if (slot.state == State::Empty) return slot;
        if (slot.state == State::Map) entries_.resize(slot.firstEntry);
        out_->truncate(slot.start);
        slot.state = State::Empty;
        return slot;
    }
    Sink& Put() {
        Reset().state = State::Done;
        return *out_;
    }
    // One byte is kept for the head, enough for up to 23 entries in key order.
    void OpenMap(Slot& slot) {
        slot.state = State::Map;
        slot.firstEntry = entries_.size();
        out_->push_back(kMap);
    }

    void Close(Slot& slot) {
        if (slot.state == State::Empty) {
            out_->push_back(kNull);
        } else if (slot.state == State::Map) {
            CloseMap(slot, nullptr);
        }
        slot.state = State::Done;
    }

    // In place, or onto the end of `dest` (the map's bytes are then left behind in out_).
    void CloseMap(Slot& slot, Sink* dest) {
        Sink& out = *out_;
        const std::size_t first = slot.firstEntry, count = entries_.size() - first;
        const Entry* e = entries_.data() + first;
        const std::uint8_t* data = out.data();
        bool sorted = count <= 0x17;
        for (std::size_t i = 1; i < count && sorted; ++i)
            sorted = KeyLess(e[i - 1].Key(data), e[i].Key(data));
        if (sorted) {
            out[slot.start] = static_cast<std::uint8_t>(kMap + count);
            entries_.resize(first);
            if (dest) dest->append(out.data() + slot.start, out.size() - slot.start);
            return;
        }
        // A class lists its fields the same way each time: its key order is found once per write.
        // The guess is checked below, so a few names pick it.
        std::uint64_t hash = count;
        for (std::size_t i : {std::size_t{0}, count / 2, count - 1})
            hash = (hash ^ reinterpret_cast<std::uintptr_t>(e[i].name)) * 0x100000001B3ull;
        CachedOrder& cached = orders_[hash % orders_.size()];
        std::vector<std::uint32_t>& order = cached.order;
        bool known = cached.hash == hash && order.size() == count;
        for (std::size_t i = 1; i < count && known; ++i)
            known = KeyLess(e[order[i - 1]].Key(data), e[order[i]].Key(data));
        if (!known) {
            cached.hash = hash;
            order.resize(count);
            for (std::size_t i = 0; i < count; ++i) order[i] = static_cast<std::uint32_t>(i);
            std::sort(order.begin(), order.end(), [e, data](std::uint32_t x, std::uint32_t y) {
                return KeyLess(e[x].Key(data), e[y].Key(data));
            });
            for (std::size_t i = 1; i < count; ++i) {
                if (e[order[i - 1]].Key(data) == e[order[i]].Key(data)) {
                    // Told as the tree tells it: at the field listed again.
                    failed_ = true;
                    error_ = Path() + "." + std::string(e[order[i]].Key(data)) + ": field is listed twice";
                    order.clear();
                    cached.hash = 0;
                    entries_.resize(first);
                    return;
                }
            }
        }
        const std::size_t end = out.size();
        Sink& to = dest ? *dest : scratch_;
        if (!dest) scratch_.truncate(0);
        PutHead(to, kMap, count);
        // Entries that follow each other in both orders go in one copy.
        std::size_t runFrom = 0, runUntil = 0;
        for (std::uint32_t k : order) {
            const std::size_t from = e[k].start, until = k + 1 < count ? e[k + 1].start : end;
            if (from != runUntil) {
                to.append(out.data() + runFrom, runUntil - runFrom);
                runFrom = from;
            }
            runUntil = until;
        }
        to.append(out.data() + runFrom, runUntil - runFrom);
        entries_.resize(first);
        if (dest) return;
        out.truncate(slot.start);
        out.append(scratch_.data(), scratch_.size());
    }

    Sink* out_ = nullptr;
    std::vector<Slot> slots_;
    std::size_t depth_ = 0;
    std::vector<Entry> entries_;
    Sink scratch_;
    struct CachedOrder {
        std::uint64_t hash = 0;  // of the listed names
        std::vector<std::uint32_t> order;
    };
    std::array<CachedOrder, 251> orders_;
    IdTable ids_;
    std::vector<Pending> pending_;
};

// The whole document: {"objects": [...], "root": ..., "v": 1}, keys in the tree's order.
std::size_t HeadSize(std::uint64_t n) {
    return n <= 0x17 ? 1 : n <= 0xFF ? 2 : n <= 0xFFFF ? 3 : n <= 0xFFFFFFFFu ? 5 : 9;
}

bool EncodeDocument(const detail::RootFn& write, std::vector<std::uint8_t>& bytes, std::string& why) {
    // The objects are written into the output behind room for the document's head, whose size depends
    // on the object count; the last save's count and size are the guess, so nothing is copied twice.
    static std::atomic<std::size_t> lastSize{0}, lastCount{0};
    constexpr std::size_t kKeyed = 1 + 8;  // map head and "objects"
    const std::size_t guess = kKeyed + HeadSize(lastCount.load(std::memory_order_relaxed));
    Sink root, objects, fields;
    objects.reserve(lastSize.load(std::memory_order_relaxed) + 64);
    objects.extend(guess);
    CborWriteArchive ar;
    ar.Expect(lastCount.load(std::memory_order_relaxed));
    ar.Start(root, "root", false);
    write(ar);
    if (!ar.Finish() && !ar.Failed()) ar.Fail("nothing to save");
    auto& pending = ar.PendingObjects();
    for (std::size_t i = 0; i < pending.size() && !ar.Failed(); ++i) {
        // Copied out: serializing may add to the pending list.
        const TypeEntry* entry = pending[i].entry;
        const void* object = pending[i].object;
        const std::uint64_t id = pending[i].id;
        PutHead(objects, kMap, 3);
        PutText(objects, "fields");
        ar.Start(fields, pending[i].path, true);
        entry->serialize(const_cast<void*>(object), ar);
        ar.FinishMapInto(objects);
        PutText(objects, "id");
        PutHead(objects, kUnsigned, id);
        PutText(objects, "type");
        PutText(objects, entry->name);
    }
    if (ar.Failed()) {
        why = ar.Error();
        return false;
    }
    Sink head;
    PutHead(head, kMap, 3);
    PutText(head, "objects");
    PutHead(head, kList, pending.size());
    if (head.size() != guess) {
        Sink moved;
        moved.reserve(head.size() + objects.size() - guess + root.size() + 16);
        moved.append(head.data(), head.size());
        moved.append(objects.data() + guess, objects.size() - guess);
        objects = std::move(moved);
    } else {
        std::memcpy(objects.data(), head.data(), head.size());
    }
    PutText(objects, "root");
    objects.append(root.data(), root.size());
    PutText(objects, "v");
    PutHead(objects, kUnsigned, kGraphVersion);
    lastSize.store(objects.size(), std::memory_order_relaxed);
    lastCount.store(pending.size(), std::memory_order_relaxed);
    bytes = objects.Release();
    return true;
}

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
    TreeWriteArchive ar;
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
        std::vector<std::uint8_t> bytes;
        if (EncodeDocument(write, bytes, why)) {
            if (error) error->clear();
            return bytes;
        }
    } catch (const std::exception& ex) {
        why = std::string("unexpected error: ") + ex.what();
    } catch (...) {
        why = "unexpected error";
    }
    Refuse(kWriteFailed, why, error);
    return {};
}

std::vector<std::uint8_t> WriteRootThroughTree(const RootFn& write, std::string* error) {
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
