/*
 * Parses JSON text and fills a table or a single object by letting its Visit ask for each field by
 * name. Reader answers these calls from stacks that follow the current JSON value and the
 * enclosing objects, and keeps a path for messages. Errors are collected and reading goes on, so
 * one pass can report several. When an object's Visit returns, its keys are compared with the
 * names that were asked for, which exposes unknown fields.
 */
#include "config/model/JsonFieldReader.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>

#include "config/model/ConfigTable.h"
#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {
namespace {

using nlohmann::json;

// Completes the message "expected a list of ..."; names may be null, and then an enumeration is
// described by a general word.
std::string PluralOf(ValueKind kind, const EnumNames* names) {
    switch (kind) {
        case ValueKind::Int:
        case ValueKind::Long:
            return "whole numbers";
        case ValueKind::Float:
        case ValueKind::Double:
            return "numbers";
        case ValueKind::Bool:
            return "true or false values";
        case ValueKind::Text:
            return "texts";
        case ValueKind::Pair:
            return "pairs of numbers";
        case ValueKind::Enum:
            return std::string(names ? names->TypeName() : "enumeration") + " names";
        case ValueKind::Object:
            return "objects";
    }
    return "values";
}

bool FitsInt32(const json& j) {
    // The parser stores non-negative whole numbers as unsigned, so these are compared as uint64_t
    // before any signed conversion: 2147483647 fits and 2147483648 does not. A number written as
    // 5.0 is a floating-point value and is refused below.
    if (j.is_number_unsigned())
        return j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    if (!j.is_number_integer()) return false;
    int64_t v = j.get<int64_t>();
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

bool FitsInt64(const json& j) {
    if (j.is_number_unsigned())
        return j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // What remains is either a negative whole number, already held as int64_t, or no whole number
    // at all.
    return j.is_number_integer();
}

bool IsPair(const json& j) {
    return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number();
}

// Whether one element of a list of scalars has the list's type (enumeration names are checked later,
// one by one, so that the bad name is pointed at).
bool ElementFits(const json& j, ValueKind kind) {
    switch (kind) {
        case ValueKind::Int:
            return FitsInt32(j);
        case ValueKind::Long:
            return FitsInt64(j);
        case ValueKind::Float:
        case ValueKind::Double:
            return j.is_number();
        case ValueKind::Bool:
            return j.is_boolean();
        case ValueKind::Text:
        case ValueKind::Enum:
            return j.is_string();
        case ValueKind::Pair:
            return IsPair(j);
        case ValueKind::Object:
            // KindOf also gives Object for shared rows and nested lists, so the shape is left to
            // the visit of each element, whose error then carries the index.
            return true;
    }
    return false;
}

// While a value is visited, the top of frames_ is that value and the top of objects_ is the object
// whose fields are being asked for. Every push must be matched by a pop, on error paths too, or
// later fields would be read from the wrong place.
class Reader final : public FieldVisitor {
public:
    Reader(const std::string& source, std::vector<std::string>& errors) : source_(source), errors_(errors) {}

    void ReadRoot(ConfigTable& table, const json& root) {
        struct Access final : ObjectAccess {
            ConfigTable& table;
            explicit Access(ConfigTable& t) : table(t) {}
            void Body(FieldVisitor& v) override { table.Visit(v); }
        } access(table);
        ReadRoot(access, root);
    }
    void ReadRoot(ObjectAccess& object, const json& root) {
        // The root needs a frame of its own because Object works on Cur(); its mark is 0 since the
        // path is still empty.
        frames_.push_back({&root, 0, false});
        Object(object);
        frames_.pop_back();
    }

    int ErrorCount() const { return count_; }

    bool Reading() const override { return true; }

    bool Enter(const char* name, Need need) override {
        // Object and Tagged push a value here only after testing that it is an object, which the
        // lookup by key relies on.
        const json& obj = *objects_.back().value;
        auto it = obj.find(name);
        std::size_t mark = path_.size();
        if (!path_.empty()) path_ += '.';
        path_ += name;
        if (it == obj.end()) {
            if (need == Need::Required) Error("missing required field");
            // Field skips Leave when Enter returns false, so the path is restored here. No frame
            // has been pushed yet.
            path_.resize(mark);
            return false;
        }
        // Noted before the value is checked, so a field of the wrong type is not reported a second
        // time as unknown.
        found_.push_back(name);
        frames_.push_back({&*it, mark, false});
        return true;
    }

    void Leave() override {
        path_.resize(frames_.back().pathMark);
        frames_.pop_back();
    }

    // A null field empties a shared row, but a null list element is not taken as absent: it goes
    // on to Object or Tagged and is reported as no object.
    bool IsNull() const override { return Cur().is_null() && !frames_.back().element; }

    void Value(int32_t& v) override {
        if (!FitsInt32(Cur())) return Error("expected a whole number");
        // The range was checked above, so narrowing from 64 bits loses nothing.
        v = static_cast<int32_t>(Cur().get<int64_t>());
    }
    void Value(int64_t& v) override {
        if (!FitsInt64(Cur())) return Error("expected a whole number");
        v = Cur().get<int64_t>();
    }
    void Value(float& v) override {
        if (!Cur().is_number()) return Error("expected a number");
        v = static_cast<float>(Cur().get<double>());
    }
    void Value(double& v) override {
        if (!Cur().is_number()) return Error("expected a number");
        v = Cur().get<double>();
    }
    void Value(bool& v) override {
        if (!Cur().is_boolean()) return Error("expected true or false");
        v = Cur().get<bool>();
    }
    void Value(std::string& v) override {
        if (!Cur().is_string()) return Error("expected a text");
        v = Cur().get_ref<const std::string&>();
    }
    void Value(engine::Vector2& v) override {
        if (!IsPair(Cur())) return Error("expected a pair of numbers");
        v = {static_cast<float>(Cur()[0].get<double>()), static_cast<float>(Cur()[1].get<double>())};
    }
    void Enum(int& value, const EnumNames& names) override {
        if (!Cur().is_string()) return Error("expected a name of " + std::string(names.TypeName()));
        const std::string& name = Cur().get_ref<const std::string&>();
        // An unknown name leaves value as it was, so the row keeps its earlier member.
        if (auto parsed = names.Parse(name))
            value = *parsed;
        else
            Error("unknown " + std::string(names.TypeName()) + " \"" + name + "\"");
    }

    void Object(ObjectAccess& object) override {
        if (!Cur().is_object()) return Error("expected an object");
        // Names found from this index on belong to this object; those of the enclosing objects lie
        // below it.
        objects_.push_back({&Cur(), found_.size(), false});
        object.Body(*this);
        FinishObject();
    }

    void List(ListAccess& list) override {
        // This refers to the JSON value and not to its frame, so it stays valid when frames_ grows
        // in the loop.
        const json& j = Cur();
        ValueKind kind = list.ElementKind();
        std::string expected = "expected a list of " + PluralOf(kind, list.ElementEnum());
        if (!j.is_array()) return Error(expected);
        // Scalars are checked before Resize, so a list with one bad element gives a single error
        // and leaves the target list untouched.
        if (kind != ValueKind::Object &&
            !std::all_of(j.begin(), j.end(), [kind](const json& e) { return ElementFits(e, kind); }))
            return Error(expected);
        list.Resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            std::size_t mark = path_.size();
            path_ += '[' + std::to_string(i) + ']';
            // The element flag makes IsNull false for this value; the mark lets Leave cut the
            // index off again.
            frames_.push_back({&j[i], mark, true});
            list.Element(i, *this);
            Leave();
        }
    }

    // The tag has to be read first, because the row that Body visits does not exist until Create
    // has made it.
    void Tagged(TaggedAccess& row) override {
        const json& j = Cur();
        if (!j.is_object()) return Error("expected an object");
        auto tag = j.find(JsonFieldReader::kTypeTag);
        if (tag == j.end())
            return Error("missing type tag \"" + std::string(JsonFieldReader::kTypeTag) + "\"");
        std::size_t mark = path_.size();
        // The path is extended by hand for the errors about the tag, as the tag is not a field
        // that goes through Enter.
        path_ += std::string(path_.empty() ? "" : ".") + JsonFieldReader::kTypeTag;
        bool made = false;
        if (!tag->is_string())
            Error("expected a text");
        else if (!(made = row.Create(tag->get<std::string>())))
            Error("unknown row type \"" + tag->get<std::string>() + "\" (known: " + row.KnownTags() + ")");
        path_.resize(mark);
        if (!made) return;
        // Marked as tagged so that FinishObject accepts the type tag, which no field asks for.
        objects_.push_back({&j, found_.size(), true});
        row.Body(*this);
        FinishObject();
    }

private:
    struct Frame {
        const json* value;
        std::size_t pathMark;
        bool element;
    };
    // The fields found in an object are found_[firstFound, end) while it is read.
    struct ObjectFrame {
        const json* value;
        std::size_t firstFound;
        bool tagged;
    };

    const json& Cur() const { return *frames_.back().value; }

    // Every key that no field asked for is an unknown field.
    void FinishObject() {
        ObjectFrame obj = objects_.back();
        objects_.pop_back();
        // Comparing counts avoids the search in the usual case: a tagged object with three fields
        // has four keys, and 3 + 1 is not less than 4. This relies on a row's Visit naming each
        // field once, since a repeated name would be counted twice and could hide an unknown key.
        std::size_t found = found_.size() - obj.firstFound + (obj.tagged ? 1 : 0);
        if (found < obj.value->size()) {
            auto begin = found_.begin() + static_cast<std::ptrdiff_t>(obj.firstFound);
            for (auto it = obj.value->begin(); it != obj.value->end(); ++it) {
                if (obj.tagged && it.key() == JsonFieldReader::kTypeTag) continue;
                if (std::find(begin, found_.end(), std::string_view(it.key())) != found_.end()) continue;
                std::size_t mark = path_.size();
                path_ += (path_.empty() ? "" : ".") + it.key();
                Error("unknown field");
                path_.resize(mark);
            }
        }
        // Drops this object's names, so that the enclosing object again sees only its own at the
        // end.
        found_.resize(obj.firstFound);
    }

    void Error(const std::string& message) {
        errors_.push_back(source_ + ": " + (path_.empty() ? "" : path_ + ": ") + message);
        // Counted apart from errors_, which belongs to the caller and may already hold messages
        // from other reads.
        ++count_;
    }

    const std::string& source_;
    std::vector<std::string>& errors_;
    std::vector<Frame> frames_;
    std::vector<ObjectFrame> objects_;
    // Views of the names passed to Enter, which must therefore outlive the visit of their object;
    // string literals do.
    std::vector<std::string_view> found_;
    std::string path_;
    int count_ = 0;
};

}  // namespace

namespace {

// Target selects the ReadRoot overload. Text that does not parse leaves the target untouched,
// whereas a field error returns false with the other fields already filled in.
template <typename Target>
bool ReadText(Target& target, std::string_view text, const std::string& source,
              std::vector<std::string>& errors) {
    json root;
    try {
        root = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        std::string what = e.what();
        // "[json.exception.parse_error.101] parse error at line 1, ..." loses its library prefix.
        if (auto close = what.find("] ");
            what.rfind("[json.exception.", 0) == 0 && close != std::string::npos)
            what = what.substr(close + 2);
        errors.push_back(source + ": not valid JSON: " + what);
        return false;
    }
    Reader reader(source, errors);
    reader.ReadRoot(target, root);
    return reader.ErrorCount() == 0;
}

}  // namespace

bool JsonFieldReader::Read(ConfigTable& table, std::string_view text, const std::string& source,
                           std::vector<std::string>& errors) {
    return ReadText(table, text, source, errors);
}

bool JsonFieldReader::ReadObject(ObjectAccess& object, std::string_view text, const std::string& source,
                                 std::vector<std::string>& errors) {
    return ReadText(object, text, source, errors);
}

}  // namespace Halvoran::Config
