#pragma once
// A graph variable holding a text; dynamic ones name the player's cultivation stage.
#include <string>

#include "game/events/nodegraph/Variable.h"

namespace Halvoran::NodeEditor {

class LvVariable : public Corvane::NodeEditor::Runtime::Variable<std::string> {
public:
    using Base = Corvane::NodeEditor::Runtime::Variable<std::string>;
    static constexpr const char* kClassName = "LvVariable";
    std::string ClassName() const override { return kClassName; }

    // The stage name of the player's practice and cloud levels; "筑基期" without a player.
    std::string GetLvName() const;

    // The class and its producer, under their graph names. Idempotent.
    static void Register();
};

}  // namespace Halvoran::NodeEditor
