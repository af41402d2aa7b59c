/*
 * Passes a sprite reference through a visitor as its GUID text, and rebuilds the reference only
 * when reading has changed that text.
 */
#include "config/model/FieldVisitor.h"

#include "framework/resources/AssetReferenceSpriteAsset.h"

namespace Halvoran::Config {

void VisitValue(FieldVisitor& v, AssetReferenceSpriteAsset& x) {
    std::string guid = x.AssetGUID();
    v.Value(guid);
    if (v.Reading() && guid != x.AssetGUID()) x = AssetReferenceSpriteAsset(std::move(guid));
}

}  // namespace Halvoran::Config
