/*
 * Turns catalog JSON into checked entries and answers lookups on them. Parse reads each asset
 * through ReadEntry, collects problems in the caller's error list and yields a catalog only if it
 * added none. Index then builds maps from address, GUID and label to positions in entries_, and
 * FindAddress and Locate depend on those maps. ToJson writes the entries back in the form Parse
 * reads.
 */
#include "engine/content/Catalog.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/io/File.h"
#include "engine/io/Md5.h"

namespace engine {
namespace {

using nlohmann::json;

// Upper-case digits are refused, so a hash has a single spelling and can be compared as plain
// text.
bool IsHash(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// A path that stays inside the folder it is relative to.
bool IsSafeRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    // The bound includes size() so that a trailing slash is seen as an empty last part: "ui/"
    // fails, and so do "a//b" and "a/../b". "ui/Title.json" is checked as "ui" and "Title.json"
    // and passes.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string_view part(path.data() + start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// Reads the fields of one JSON object and remembers whether any check failed. It keeps references
// to the node and the error list, so both must outlive it.
class EntryReader {
public:
    EntryReader(const json& node, std::string place, std::vector<std::string>& errors)
        : node_(node), place_(std::move(place)), errors_(errors) {}

    void Fail(const std::string& field, const std::string& message) {
        // With the place "a.json: assets[3]" and the field "labels[1]" the message starts "a.json:
        // assets[3].labels[1]: ".
        errors_.push_back(place_ + (field.empty() ? "" : "." + field) + ": " + message);
        ok_ = false;
    }

    // Returns an empty string for anything unusable. A missing optional field is no error, but one
    // that is present and empty is, so callers can take empty to mean absent or already reported.
    std::string String(const char* field, bool required) {
        auto it = node_.find(field);
        if (it == node_.end()) {
            if (required) Fail(field, "missing");
            return {};
        }
        // The type is tested first because get_ref throws when the value is not a string.
        if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
            Fail(field, "expected a non-empty string");
            return {};
        }
        return it->get<std::string>();
    }

    bool ok() const { return ok_; }
    const json& node() const { return node_; }

private:
    const json& node_;
    std::string place_;
    std::vector<std::string>& errors_;
    bool ok_ = true;
};

const std::set<std::string>& EntryFields() {
    static const std::set<std::string> fields{"address", "labels", "type",   "file",
                                              "hash",    "guid",   "bundle", "size"};
    return fields;
}

// Goes on after a bad field so that one run reports as many problems as it can; the entry is
// dropped at the end if any check failed.
std::optional<CatalogEntry> ReadEntry(const json& node, const std::string& place,
                                      std::vector<std::string>& errors) {
    if (!node.is_object()) {
        errors.push_back(place + ": expected an object");
        return std::nullopt;
    }
    EntryReader r(node, place, errors);
    // Unknown names are errors, so a misspelt optional field is reported instead of being silently
    // ignored.
    for (auto& [key, value] : node.items())
        if (!EntryFields().count(key)) r.Fail(key, "unknown field");
    CatalogEntry e;
    e.address = r.String("address", true);
    e.type = r.String("type", true);
    e.file = r.String("file", true);
    e.hash = r.String("hash", true);
    e.guid = r.String("guid", false);
    e.bundle = r.String("bundle", false);
    // Empty values skip the format checks: String has already reported them if they were required.
    if (!e.file.empty() && !IsSafeRelativePath(e.file))
        r.Fail("file", "expected a relative path inside the content folder, got \"" + e.file + "\"");
    if (!e.hash.empty() && !IsHash(e.hash))
        r.Fail("hash", "expected 32 lower-case hex digits, got \"" + e.hash + "\"");
    // A bundle is a single folder name, and the file must lie under it. The slash is part of the
    // comparison, so bundle "ui" accepts "ui/Title.json" but not "uix/Title.json".
    if (!e.bundle.empty()) {
        if (e.bundle.find('/') != std::string::npos || !IsSafeRelativePath(e.bundle))
            r.Fail("bundle", "expected a plain folder name, got \"" + e.bundle + "\"");
        else if (!e.file.empty() && e.file.rfind(e.bundle + "/", 0) != 0)
            r.Fail("file",
                   "expected a file inside the bundle folder \"" + e.bundle + "/\", got \"" + e.file + "\"");
    }
    if (auto it = node.find("labels"); it != node.end()) {
        if (!it->is_array()) {
            r.Fail("labels", "expected a list of strings");
        } else {
            for (std::size_t i = 0; i < it->size(); ++i) {
                // Errors carry the label's position in the list. A label the entry already has is
                // skipped without an error.
                const json& label = (*it)[i];
                if (!label.is_string() || label.get_ref<const std::string&>().empty())
                    r.Fail("labels[" + std::to_string(i) + "]", "expected a non-empty string");
                else if (!e.HasLabel(label.get_ref<const std::string&>()))
                    e.labels.push_back(label.get<std::string>());
            }
        }
    }
    // Only JSON integers count: 812 is accepted, 812.0 and -1 are not. Without the field the entry
    // keeps its default size.
    if (auto it = node.find("size"); it != node.end()) {
        if (!it->is_number_integer() || it->get<int64_t>() < 0)
            r.Fail("size", "expected a whole number of bytes, 0 or more");
        else
            e.size = it->get<int64_t>();
    }
    if (!r.ok()) return std::nullopt;
    return e;
}

}  // namespace

// Entries given here are indexed as they are, without the checks Parse makes, and hash_ stays
// empty.
Catalog::Catalog(std::string name, std::vector<CatalogEntry> entries)
    : name_(std::move(name)), entries_(std::move(entries)) {
    Index();
}

std::optional<Catalog> Catalog::Parse(std::string_view text, const std::string& file,
                                      std::vector<std::string>& errors) {
    // The list may already hold problems from elsewhere, so only growth from this point makes the
    // parse fail.
    std::size_t errorsBefore = errors.size();
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        errors.push_back(file + ": invalid JSON: " + e.what());
        return std::nullopt;
    }
    if (!root.is_object()) {
        errors.push_back(file + ": expected an object with \"assets\"");
        return std::nullopt;
    }
    Catalog catalog;
    for (auto& [key, value] : root.items()) {
        if (key != "name" && key != "assets") errors.push_back(file + ": " + key + ": unknown field");
    }
    if (auto it = root.find("name"); it != root.end()) {
        if (!it->is_string() || it->get_ref<const std::string&>().empty())
            errors.push_back(file + ": name: expected a non-empty string");
        else
            catalog.name_ = it->get<std::string>();
    }
    auto assets = root.find("assets");
    if (assets == root.end() || !assets->is_array()) {
        errors.push_back(file + ": assets: " + (assets == root.end() ? "missing" : "expected a list"));
        return std::nullopt;
    }
    // These maps hold positions in the JSON list, not in entries_, so a message names the place as
    // written in the file.
    std::map<std::string, std::size_t> addresses, guids;
    for (std::size_t i = 0; i < assets->size(); ++i) {
        std::string place = file + ": assets[" + std::to_string(i) + "]";
        // A rejected entry does not end the loop; later ones are still checked. Its address and
        // GUID are not recorded, so they take no part in the duplicate checks.
        auto entry = ReadEntry((*assets)[i], place, errors);
        if (!entry) continue;
        // If assets[0] and assets[4] share an address, the error is placed at assets[4] and names
        // assets[0].
        if (auto [it, fresh] = addresses.emplace(entry->address, i); !fresh) {
            errors.push_back(place + ".address: \"" + entry->address + "\" already used by assets[" +
                             std::to_string(it->second) + "]");
            continue;
        }
        // GUIDs are optional, so entries without one must not count as duplicates of each other.
        if (!entry->guid.empty()) {
            if (auto [it, fresh] = guids.emplace(entry->guid, i); !fresh) {
                errors.push_back(place + ".guid: \"" + entry->guid + "\" already used by assets[" +
                                 std::to_string(it->second) + "]");
                continue;
            }
        }
        catalog.entries_.push_back(std::move(*entry));
    }
    // One problem of any kind, even an unknown top-level field, discards the whole catalog.
    if (errors.size() != errorsBefore) return std::nullopt;
    // Taken over the raw text, so a change in spacing alone gives a different hash.
    catalog.hash_ = Md5::Hex(text);
    catalog.Index();
    return catalog;
}

std::optional<Catalog> Catalog::Load(const std::string& path, std::vector<std::string>& errors) {
    std::string text;
    if (!File::ReadText(path, text)) {
        errors.push_back(path + ": cannot be read");
        return std::nullopt;
    }
    // The path doubles as the file name at the start of each message.
    return Parse(text, path, errors);
}

std::string Catalog::ToJson() const {
    json assets = json::array();
    for (auto& e : entries_) {
        json node = {{"address", e.address},
                     {"labels", e.labels},
                     {"type", e.type},
                     {"file", e.file},
                     {"hash", e.hash}};
        // Optional fields are written only when set, because Parse refuses a negative size and an
        // empty GUID or bundle.
        if (e.size >= 0) node["size"] = e.size;
        if (!e.guid.empty()) node["guid"] = e.guid;
        if (!e.bundle.empty()) node["bundle"] = e.bundle;
        assets.push_back(std::move(node));
    }
    json root = {{"name", name_}, {"assets", std::move(assets)}};
    return root.dump(2) + "\n";
}

// The pointer leads into entries_, so it must not be used after the catalog is destroyed or
// assigned to.
const CatalogEntry* Catalog::FindAddress(std::string_view address) const {
    auto it = byAddress_.find(address);
    return it == byAddress_.end() ? nullptr : &entries_[it->second];
}

std::vector<int> Catalog::Locate(std::string_view key) const {
    std::vector<int> found;
    // One key may match in several ways, so hits are gathered, sorted and made unique. If entry 2
    // has the address "ui" and entries 0 and 2 carry the label "ui", the list goes from 2, 0, 2 to
    // 0, 2.
    if (auto it = byAddress_.find(key); it != byAddress_.end()) found.push_back(it->second);
    if (auto it = byGuid_.find(key); it != byGuid_.end()) found.push_back(it->second);
    if (auto it = byLabel_.find(key); it != byLabel_.end())
        found.insert(found.end(), it->second.begin(), it->second.end());
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// GUIDs are left out, although Locate accepts them. Entry "a" with label "x" followed by entry "b"
// with label "x" gives a, x, b.
std::vector<std::string> Catalog::Keys() const {
    std::vector<std::string> keys;
    std::set<std::string, std::less<>> seen;
    auto add = [&](const std::string& key) {
        if (seen.insert(key).second) keys.push_back(key);
    };
    for (auto& e : entries_) {
        add(e.address);
        for (auto& label : e.labels) add(label);
    }
    return keys;
}

// Must run after entries_ changes. The maps store positions rather than pointers, so they stay
// correct when the catalog is copied or moved.
void Catalog::Index() {
    byAddress_.clear();
    byGuid_.clear();
    byLabel_.clear();
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        const CatalogEntry& e = entries_[i];
        // emplace keeps the first entry when an address repeats. Parse rules that out, but the
        // constructor does not.
        byAddress_.emplace(e.address, i);
        if (!e.guid.empty()) byGuid_.emplace(e.guid, i);
        for (auto& label : e.labels) byLabel_[label].push_back(i);
    }
}

}  // namespace engine
