#pragma once
// A stored graph of view class T; an asset read without a view gets an empty T.
#include <memory>

#include "game/events/nodegraph/NodeViewAssetBase.h"

namespace Corvane::NodeEditor::Runtime {

template <typename T>
class NodeViewAsset : public NodeViewAssetBase {
public:
    NodeViewAsset() : m_View(std::make_shared<T>()) {}

    NodeView* View() const override { return m_View.get(); }
    T* SmartView() const { return m_View.get(); }
    void SetView(std::shared_ptr<T> view) { m_View = view ? std::move(view) : std::make_shared<T>(); }
    float Zoom() const override { return m_Zoom; }
    void SetZoom(float zoom) override { m_Zoom = zoom; }
    std::pair<float, float> Pan() const override { return m_Pan; }
    void SetPan(std::pair<float, float> pan) override { m_Pan = pan; }

protected:
    std::shared_ptr<T> m_View;
    float m_Zoom = 1;
    std::pair<float, float> m_Pan{};
};

}  // namespace Corvane::NodeEditor::Runtime
