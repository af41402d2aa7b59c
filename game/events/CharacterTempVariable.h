#pragma once
// A graph variable holding a character template row, found by id or drawn by relationship type.
#include <memory>
#include <string>

#include "config/tables/RelationshipType.h"
#include "game/events/nodegraph/Variable.h"

namespace Halvoran::Config {
struct CharacterTemplateData;
}

namespace Halvoran::NodeEditor {

struct CharacterTemplatePara;

class CharacterTempVariable
    : public Corvane::NodeEditor::Runtime::Variable<std::shared_ptr<Config::CharacterTemplateData>> {
public:
    using Base = Corvane::NodeEditor::Runtime::Variable<std::shared_ptr<Config::CharacterTemplateData>>;
    static constexpr const char* kClassName = "CharacterTempVariable";
    std::string ClassName() const override { return kClassName; }

    // The template with the record's id; null when there is none. The row shares the table's life.
    std::shared_ptr<Config::CharacterTemplateData> GetCharacterTemplate(
        const CharacterTemplatePara& para) const;
    // A uniformly drawn template of that relationship type; null when there is none.
    std::shared_ptr<Config::CharacterTemplateData> GetTemplateByRelationshipType(
        Config::RelationshipType type) const;

    // The class and its producers, under their graph names. Idempotent.
    static void Register();
};

}  // namespace Halvoran::NodeEditor
