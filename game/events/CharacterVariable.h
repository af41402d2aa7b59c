#pragma once
// A graph variable holding one character; dynamic ones name the current player.
#include <memory>
#include <string>

#include "game/events/nodegraph/Variable.h"

namespace Halvoran {
class CharacterLogic;
}

namespace Halvoran::NodeEditor {

class CharacterVariable : public Corvane::NodeEditor::Runtime::Variable<std::shared_ptr<CharacterLogic>> {
public:
    using Base = Corvane::NodeEditor::Runtime::Variable<std::shared_ptr<CharacterLogic>>;
    static constexpr const char* kClassName = "CharacterVariable";
    std::string ClassName() const override { return kClassName; }

    // The current player; null when there is none.
    std::shared_ptr<CharacterLogic> GetSelf() const;

    // The class and its producers, under their graph names. Idempotent.
    static void Register();
};

}  // namespace Halvoran::NodeEditor
