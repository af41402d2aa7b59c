/*
 * Gives event graphs the current player as a character: GetSelf hands out the player's shared
 * pointer, and Register files the class together with that one producer.
 */
#include "game/events/CharacterVariable.h"

#include "game/events/CharacterVocabulary.h"
#include "game/events/MethodArgs.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran::NodeEditor {

using namespace Corvane::NodeEditor::Runtime;
using Kind = NodeGraphRegistry::ClassKind;

std::shared_ptr<CharacterLogic> CharacterVariable::GetSelf() const {
    // The result shares ownership, so a graph that keeps it goes on with the same character even
    // after the current player has changed.
    return PlayerLogic::Current();
}

void CharacterVariable::Register() {
    auto& registry = NodeGraphRegistry::Instance();
    registry.RegisterClass(Kind::Variable,
                           {kClassName, CharacterVocabulary::kCharacter, [] {
                                return std::static_pointer_cast<void>(
                                    std::shared_ptr<VariableBase>(std::make_shared<CharacterVariable>()));
                            }});
    registry.RegisterMethod(
        Kind::Variable, kClassName,
        {"GetSelf", "GetSelf", {}, [](void* self, std::vector<std::any>& args) -> std::any {
             MethodArgs::Fit(args, 0);
             return MethodArgs::Owner<CharacterVariable>(self).GetSelf();
         }});
}

}  // namespace Halvoran::NodeEditor
