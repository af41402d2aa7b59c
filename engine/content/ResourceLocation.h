#pragma once
// Where one asset is read from. An asset inside a bundle depends on the bundle's
// location, and its own internal id is its path inside the bundle's folder; the
// installed internal-id rewrite sees both.
#include <string>
#include <vector>

namespace engine {

struct ResourceLocation {
    std::string internalId;      // file path, or the path inside the bundle folder
    std::string primaryKey;      // the asset's address, or the bundle's name
    std::string resourceType;    // catalog type; "AssetBundle" for a bundle
    bool isAssetBundle = false;  // the location's data: a bundle's folder
    std::string file;  // the asset's file relative to the content folder (errors and the asset's name)
    std::vector<ResourceLocation> dependencies;
};

}  // namespace engine
