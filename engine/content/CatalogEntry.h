#pragma once
// One asset of the content catalog.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct CatalogEntry {
    std::string address;  // primary key, unique in the catalog
    std::vector<std::string> labels;
    std::string type;    // decoder name: "Text", "Sprite", "Template", ...
    std::string file;    // relative to the content folder
    std::string hash;    // MD5 of the file, 32 lower-case hex digits
    std::string guid;    // typed references; empty when the asset has none
    std::string bundle;  // the bundle folder the file lies in; empty when none
    int64_t size = -1;   // bytes; -1 when the catalog does not say

    bool HasLabel(std::string_view label) const {
        return std::find(labels.begin(), labels.end(), label) != labels.end();
    }
    // The asset's name: the file name without its extension.
    std::string Name() const {
        auto slash = file.find_last_of('/');
        std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
        auto dot = base.find_last_of('.');
        return dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
    }
};

}  // namespace engine
