/*
 * Lets event graphs read the player's stage name as text, by registering the variable class and
 * its one producer method with the node graph registry.
 */
#include "game/events/LvVariable.h"

#include "config/model/ConfigDataMgr.h"
#include "game/events/MethodArgs.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran::NodeEditor {

using namespace Corvane::NodeEditor::Runtime;
using Kind = NodeGraphRegistry::ClassKind;

std::string LvVariable::GetLvName() const {
    auto& player = PlayerLogic::Current();
    if (!player) return "筑基期";
    return ConfigDataMgr::GetPracticeLvNameByLv(player->HighLv(), player->CloudLv());
}

void LvVariable::Register() {
    auto& registry = NodeGraphRegistry::Instance();
    registry.RegisterClass(Kind::Variable,
                           {kClassName, "String", [] {
                                // The pointer becomes a VariableBase before its type is erased,
                                // since a void pointer can be cast back only to the type it had
                                // then.
                                return std::static_pointer_cast<void>(
                                    std::shared_ptr<VariableBase>(std::make_shared<LvVariable>()));
                            }});
    registry.RegisterMethod(
        Kind::Variable, kClassName,
        {"GetLvName", "GetLvName", {}, [](void* self, std::vector<std::any>& args) -> std::any {
             // A call with any argument at all throws here, before the variable is touched.
             MethodArgs::Fit(args, 0);
             return MethodArgs::Owner<LvVariable>(self).GetLvName();
         }});
}

}  // namespace Halvoran::NodeEditor
