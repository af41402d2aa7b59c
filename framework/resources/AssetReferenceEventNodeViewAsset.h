#pragma once
// A library entry's reference to one event graph asset of the content system: the
// asset's content key and the name of the graph object inside it. The events layer
// loads what it names (IEventRuntime), since only it knows the graph type.
#include <string>
#include <utility>

namespace Halvoran::NodeEditor {

class AssetReferenceEventNodeViewAsset {
public:
    AssetReferenceEventNodeViewAsset() = default;
    explicit AssetReferenceEventNodeViewAsset(std::string key, std::string subObjectName = {})
        : m_AssetKey(std::move(key)), m_SubObjectName(std::move(subObjectName)) {}

    const std::string& AssetKey() const { return m_AssetKey; }
    const std::string& SubObjectName() const { return m_SubObjectName; }
    bool RuntimeKeyIsValid() const { return !m_AssetKey.empty(); }

private:
    std::string m_AssetKey;
    std::string m_SubObjectName;
};

}  // namespace Halvoran::NodeEditor
