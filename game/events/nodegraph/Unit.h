#pragma once
// The base of graph elements (nodes and connections): an identifier drawn when the
// element is made, and the designer's note.
#include <string>

#include "game/events/nodegraph/Guid.h"

namespace Corvane::NodeEditor::Runtime {

class Unit {
public:
    static constexpr float DefaultLabelWidth = 50.0f;

    Unit() : m_Guid(Guid::NewGuid()) {}
    virtual ~Unit() = default;

    const Guid& GetGuid() const { return m_Guid; }
    void SetGuid(const Guid& guid) { m_Guid = guid; }
    void ResetGuid() { m_Guid = Guid::NewGuid(); }
    const std::string& Comment() const { return m_Comment; }
    void SetComment(std::string comment) { m_Comment = std::move(comment); }

protected:
    Guid m_Guid;
    std::string m_Comment;
};

}  // namespace Corvane::NodeEditor::Runtime
