/*
 * Starts the sprite load on the first request and keeps its handle, so later requests share one
 * operation as long as that handle stays valid.
 */
#include "framework/resources/AssetReferenceSpriteAsset.h"

#include "engine/content/Content.h"
#include "engine/content/Guid.h"
#include "engine/graphics/Sprite.h"

namespace Halvoran::Config {

bool AssetReferenceSpriteAsset::IsGuidText(std::string_view text) {
    return engine::IsGuidText(text);
}

AssetReferenceSpriteAsset::Handle AssetReferenceSpriteAsset::LoadAssetAsync() {
    if (!m_Operation.IsValid()) m_Operation = engine::Content::LoadAssetAsync<engine::Sprite>(m_AssetGUID);
    return m_Operation;
}

}  // namespace Halvoran::Config
