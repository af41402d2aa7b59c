#pragma once
// The content catalog: every asset with its address, labels, type, file and hash,
// read from JSON and indexed for lookups by address, GUID and label.
//
//   { "name": "main",
//     "assets": [ { "address": "ui/Title", "labels": ["UIForms"], "type": "Template",
//                   "file": "ui/Title.json", "hash": "<md5>", "size": 812,
//                   "guid": "<optional>", "bundle": "<optional>" } ] }
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/CatalogEntry.h"

namespace engine {

class Catalog {
public:
    static constexpr const char* kDefaultName = "main";

    Catalog() = default;
    Catalog(std::string name, std::vector<CatalogEntry> entries);

    // Nothing and every problem in `errors` ("file: assets[3].hash: ...") when the text is not a valid
    // catalog.
    static std::optional<Catalog> Parse(std::string_view text, const std::string& file,
                                        std::vector<std::string>& errors);
    static std::optional<Catalog> Load(const std::string& path, std::vector<std::string>& errors);
    std::string ToJson() const;

    const std::string& name() const { return name_; }
    const std::vector<CatalogEntry>& entries() const { return entries_; }
    // MD5 of the text the catalog was parsed from (empty for one built in memory).
    const std::string& hash() const { return hash_; }

    const CatalogEntry* FindAddress(std::string_view address) const;
    // Indices of the entries that answer to `key` as address, GUID or label, in catalog order.
    std::vector<int> Locate(std::string_view key) const;
    // Addresses and labels, each once, in the order they first appear.
    std::vector<std::string> Keys() const;

private:
    void Index();

    std::string name_ = kDefaultName;
    std::vector<CatalogEntry> entries_;
    std::string hash_;
    std::map<std::string, int, std::less<>> byAddress_;
    std::map<std::string, int, std::less<>> byGuid_;
    std::map<std::string, std::vector<int>, std::less<>> byLabel_;
};

}  // namespace engine
