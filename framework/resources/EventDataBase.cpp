/*
 * Converts event libraries between JSON text and the EventDataBase object. Parse is strict: a
 * helper rejects unknown fields, another reads texts, and the first problem is thrown as a
 * std::runtime_error that names its place, so a caller gets either a complete database or none.
 * ToJson writes the same field names back, leaving out what Parse treats as optional and empty.
 */
#include "framework/resources/EventDataBase.h"

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace Halvoran::NodeEditor {
namespace {

using json = nlohmann::ordered_json;

[[noreturn]] void Fail(const std::string& place, const std::string& message) {
    throw std::runtime_error(place + ": " + message);
}

// Turns a misspelt field into an error instead of a silently missing value. It is called before
// the fields are read, so a value of the wrong kind is reported as such and not as an object with
// missing fields.
void OnlyFields(const json& object, const std::string& place, const std::set<std::string>& known) {
    if (!object.is_object()) Fail(place, "expected an object");
    for (auto& [key, value] : object.items())
        if (!known.count(key)) Fail(place + "." + key, "unknown field");
}

// Required means present, not filled: an empty text passes. An optional field may be absent, but a
// JSON null or a number is refused in both cases.
std::string Text(const json& object, const std::string& field, const std::string& place, bool required) {
    auto it = object.find(field);
    if (it == object.end()) {
        if (required) Fail(place + "." + field, "missing field");
        return {};
    }
    if (!it->is_string()) Fail(place + "." + field, "expected a text");
    return it->get<std::string>();
}

}  // namespace

std::shared_ptr<EventDataBase> EventDataBase::Parse(const std::string& text, const std::string& file) {
    // Parsing without exceptions gives a discarded value for bad text, which lets the error carry
    // the file name like the others.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) Fail(file, "not valid JSON");
    OnlyFields(root, file, {"Values"});
    auto values = root.find("Values");
    if (values == root.end()) Fail(file + ": Values", "missing field");
    if (!values->is_object()) Fail(file + ": Values", "expected an object of libraries");
    auto db = std::make_shared<EventDataBase>();
    for (auto& [key, lib] : values->items()) {
        std::string place = file + ": Values[\"" + key + "\"]";
        OnlyFields(lib, place, {"Name", "EventNodeViewAssets"});
        EventLibrary library;
        library.Name = Text(lib, "Name", place, true);
        auto entries = lib.find("EventNodeViewAssets");
        // The list may be left out, which gives a library with a name and no entries.
        if (entries != lib.end()) {
            if (!entries->is_array()) Fail(place + ".EventNodeViewAssets", "expected a list");
            for (std::size_t i = 0; i < entries->size(); ++i) {
                const json& e = (*entries)[i];
                // The index counts from 0, so a fault in the second entry of library "A" is placed
                // at Values["A"].EventNodeViewAssets[1].
                std::string at = place + ".EventNodeViewAssets[" + std::to_string(i) + "]";
                OnlyFields(e, at, {"Guid", "Asset"});
                auto entry = std::make_shared<EventNodeViewData>();
                entry->Guid = Text(e, "Guid", at, true);
                auto asset = e.find("Asset");
                if (asset == e.end()) Fail(at + ".Asset", "missing field");
                OnlyFields(*asset, at + ".Asset", {"Key", "SubObjectName"});
                std::string assetKey = Text(*asset, "Key", at + ".Asset", true);
                // A reference with an empty key would answer false from RuntimeKeyIsValid, so it
                // is refused here, where the entry can still be named.
                if (assetKey.empty()) Fail(at + ".Asset.Key", "empty content key");
                entry->Asset = AssetReferenceEventNodeViewAsset(
                    assetKey, Text(*asset, "SubObjectName", at + ".Asset", false));
                library.EventNodeViewAssets.push_back(std::move(entry));
            }
        }
        db->Values.emplace(key, std::move(library));
    }
    return db;
}

std::string EventDataBase::ToJson() const {
    json values = json::object();
    for (auto& [key, library] : Values) {
        json entries = json::array();
        for (auto& entry : library.EventNodeViewAssets) {
            // Null entries cannot come from Parse, but code may have put them into the list; they
            // are dropped from the output.
            if (!entry) continue;
            json asset = {{"Key", entry->Asset.AssetKey()}};
            // Parse reads an absent SubObjectName as empty, so leaving it out loses nothing when
            // the text is read again.
            if (!entry->Asset.SubObjectName().empty()) asset["SubObjectName"] = entry->Asset.SubObjectName();
            entries.push_back({{"Guid", entry->Guid}, {"Asset", std::move(asset)}});
        }
        values[key] = {{"Name", library.Name}, {"EventNodeViewAssets", std::move(entries)}};
    }
    return json{{"Values", std::move(values)}}.dump(2) + "\n";
}

}  // namespace Halvoran::NodeEditor
