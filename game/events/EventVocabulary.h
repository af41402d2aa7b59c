#pragma once
// Registers the names the event graphs of this layer offer: the plain variable classes,
// and the comparison operator.
// Features that own further producers, conditions, results and members register
// them themselves. Idempotent.
namespace Halvoran::NodeEditor {

class EventVocabulary {
public:
    static void Register();
};

}  // namespace Halvoran::NodeEditor
