/*
 * Looks up character template rows in the loaded configuration and registers both lookups as
 * producers for event graphs. Each lookup gets a raw row pointer from ConfigDataMgr and passes it
 * through Held, which ties the row to its table. The registered wrappers take the lookup's
 * argument from a list of std::any values.
 */
#include "game/events/CharacterTempVariable.h"

#include "config/model/ConfigDataMgr.h"
#include "config/tables/CharacterTemplateConfig.h"
#include "game/events/CharacterTemplatePara.h"
#include "game/events/CharacterVocabulary.h"
#include "game/events/MethodArgs.h"

namespace Halvoran::NodeEditor {

using namespace Corvane::NodeEditor::Runtime;
using Config::CharacterTemplateData;
using Config::RelationshipType;
using Kind = NodeGraphRegistry::ClassKind;

namespace {

// The row stays valid while a graph holds it, even when the tables are loaded again meanwhile.
std::shared_ptr<CharacterTemplateData> Held(CharacterTemplateData* row) {
    // A missing row needs its own return: sharing the table with a null row would give a pointer
    // that equals null yet still keeps the table alive.
    if (!row) return nullptr;
    // This constructor points at the row but counts references on the table, so the row is never
    // deleted by itself. It relies on the row coming from the table that is current now, so keep
    // the lookup and this call together.
    return std::shared_ptr<CharacterTemplateData>(ConfigDataMgr::GetCharacterTemplateConfig(), row);
}

}  // namespace

std::shared_ptr<CharacterTemplateData> CharacterTempVariable::GetCharacterTemplate(
    const CharacterTemplatePara& para) const {
    return Held(ConfigDataMgr::GetCharacterDataById(para.Id));
}

std::shared_ptr<CharacterTemplateData> CharacterTempVariable::GetTemplateByRelationshipType(
    RelationshipType type) const {
    // The row is drawn anew on each call, so the same type may give different templates.
    return Held(ConfigDataMgr::GetTemplateByRelationshipType(type));
}

void CharacterTempVariable::Register() {
    auto& registry = NodeGraphRegistry::Instance();
    registry.RegisterClass(Kind::Variable,
                           {kClassName, CharacterVocabulary::kCharacterTemplate, [] {
                                return std::static_pointer_cast<void>(
                                    std::shared_ptr<VariableBase>(std::make_shared<CharacterTempVariable>()));
                            }});
    registry.RegisterMethod(Kind::Variable, kClassName,
                            {"GetCharacterTemplate",
                             "GetCharacterTemplate",
                             {ParamDecl::Value(CharacterVocabulary::kCharacterTemplatePara)},
                             [](void* self, std::vector<std::any>& args) -> std::any {
                                 MethodArgs::Fit(args, 1);
                                 return MethodArgs::Owner<CharacterTempVariable>(self).GetCharacterTemplate(
                                     MethodArgs::Get<CharacterTemplatePara>(args, 0));
                             }});
    registry.RegisterMethod(
        Kind::Variable, kClassName,
        {"GetTemplateByRelationshipType",
         "GetTemplateByRelationshipType",
         {ParamDecl::Value(CharacterVocabulary::kRelationshipType)},
         [](void* self, std::vector<std::any>& args) -> std::any {
             MethodArgs::Fit(args, 1);
             return MethodArgs::Owner<CharacterTempVariable>(self).GetTemplateByRelationshipType(
                 MethodArgs::Get<RelationshipType>(args, 0));
         }});
}

}  // namespace Halvoran::NodeEditor
