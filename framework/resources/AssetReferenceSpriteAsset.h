#pragma once
// A typed reference from a table row to one sprite asset of the content system,
// by the asset's GUID text. A row without an icon holds an empty GUID. The
// reference keeps its own load, so everyone asking after the first gets it.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/content/AsyncOperationHandle.h"

namespace engine {
class Sprite;
}

namespace Halvoran::Config {

class AssetReferenceSpriteAsset {
public:
    using Handle = engine::AsyncOperationHandle<std::shared_ptr<engine::Sprite>>;

    AssetReferenceSpriteAsset() = default;
    explicit AssetReferenceSpriteAsset(std::string guid) : m_AssetGUID(std::move(guid)) {}

    const std::string& AssetGUID() const { return m_AssetGUID; }
    // A GUID is 32 hex digits, optionally grouped 8-4-4-4-12 by hyphens.
    bool RuntimeKeyIsValid() const { return IsGuidText(m_AssetGUID); }
    // Starts the load, or hands back the one already started.
    Handle LoadAssetAsync();
    const Handle& OperationHandle() const { return m_Operation; }

    static bool IsGuidText(std::string_view text);

private:
    std::string m_AssetGUID;
    Handle m_Operation;
};

}  // namespace Halvoran::Config
