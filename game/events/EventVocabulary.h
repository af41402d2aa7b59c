#pragma once
// Registers the names the event graphs of this layer offer: the plain variable classes,
// the comparison operator, the character model's vocabulary (CharacterVocabulary), the game's own
// conditions (RandEventConditionBase) and results (EventResult).
// Features that own further producers, conditions, results and members register
// them themselves. Idempotent.
namespace Halvoran::NodeEditor {

class EventVocabulary {
public:
    static void Register();
};

}  // namespace Halvoran::NodeEditor
