#pragma once
// The common row base of the item-like tables: the key for lookups by id, the texts shown to the
// player as they stand (not localization keys), and the icon.
#include <cstdint>
#include <string>

#include "framework/resources/AssetReferenceSpriteAsset.h"

namespace Halvoran::Config {

class FieldVisitor;

class ItemData {
public:
    virtual ~ItemData() = default;
    // Subclasses visit ItemData's fields first.
    virtual void Visit(FieldVisitor& v);

    int32_t Id = 0;
    std::string Name;
    std::string Description;
    AssetReferenceSpriteAsset IconAsset;
};

}  // namespace Halvoran::Config
