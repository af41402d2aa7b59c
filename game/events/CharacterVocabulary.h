#pragma once
// Registers what event graphs may name of the character model: its value types (a character, a group
// of characters, a character template, relationship types, the template record, attribute types),
// the members of characters and templates that graphs may read or write, and the game's variable
// classes with their producers. Idempotent.
namespace Halvoran::NodeEditor {

class CharacterVocabulary {
public:
    // Registered value type names.
    static constexpr const char* kCharacter = "CharacterLogic";
    static constexpr const char* kCharacterGroup = "CharacterLogicList";
    static constexpr const char* kCharacterTemplate = "CharacterTemplateData";
    static constexpr const char* kRelationshipType = "RelationshipType";
    static constexpr const char* kRelationshipTypeList = "RelationshipTypeList";
    static constexpr const char* kCharacterTemplatePara = "CharacterTemplatePara";
    static constexpr const char* kAttributeType = "AttributeType";

    static void Register();
};

}  // namespace Halvoran::NodeEditor
