#pragma once
// A stored graph: the asset's own identifier, the graph and the editor's view state.
#include <array>
#include <memory>
#include <utility>

#include "game/events/nodegraph/NodeView.h"

namespace Corvane::NodeEditor::Runtime {

class NodeViewAssetBase {
public:
    virtual ~NodeViewAssetBase() = default;

    Guid AssetGuid = Guid::NewGuid();

    virtual NodeView* View() const = 0;
    virtual float Zoom() const = 0;
    virtual void SetZoom(float zoom) = 0;
    virtual std::pair<float, float> Pan() const = 0;
    virtual void SetPan(std::pair<float, float> pan) = 0;
    // x minimum, y minimum, width, height.
    virtual std::array<float, 4> ViewPort() const { return m_ViewPort; }
    virtual void SetViewPort(std::array<float, 4> viewPort) { m_ViewPort = viewPort; }
    virtual NodeView::NodePtr AddNode(NodeView::NodePtr node) { return View()->AddNode(std::move(node)); }
    virtual bool RemoveNode(const Guid& id) { return View()->RemoveNode(id); }
    virtual bool RemoveConnection(const Guid& id) { return View()->RemoveConnection(id); }

protected:
    std::array<float, 4> m_ViewPort{};
};

}  // namespace Corvane::NodeEditor::Runtime
