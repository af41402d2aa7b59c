/*
 * Builds groups of characters from the current player and his relationships, and registers the
 * producers for event graphs. Single picks go through GroupOf, which wraps one character or none,
 * while GetCharacterByRelationship joins whole lists. Register files the class first and then its
 * methods, whose wrappers turn the untyped owner and arguments into a typed call.
 */
#include "game/events/CharacterGroupVariable.h"

#include "game/events/CharacterVocabulary.h"
#include "game/events/MethodArgs.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran::NodeEditor {

using namespace Corvane::NodeEditor::Runtime;
using Config::RelationshipType;
using Kind = NodeGraphRegistry::ClassKind;

namespace {

// A list with no entry when c is null: the results walk the group and expect characters in it.
CharacterGroup GroupOf(std::shared_ptr<CharacterLogic> c) {
    auto group = std::make_shared<CharacterGroup::element_type>();
    if (c) group->push_back(std::move(c));
    return group;
}

CharacterGroup RandomOf(const std::vector<RelationshipType>& types) {
    auto& player = PlayerLogic::Current();
    // Without a player the draw is skipped, and GroupOf turns the null into an empty group, not a
    // null one.
    return GroupOf(player ? player->GetRandRelativeOrFriend(&types) : nullptr);
}

}  // namespace

CharacterGroup CharacterGroupVariable::GetSelf() const {
    return GroupOf(PlayerLogic::Current());
}

CharacterGroup CharacterGroupVariable::GetRandEnemy() const {
    return RandomOf({RelationshipType::Enemy});
}

CharacterGroup CharacterGroupVariable::GetRandRelativeOrFriend() const {
    return RandomOf({RelationshipType::Father, RelationshipType::Mother, RelationshipType::Brother,
                     RelationshipType::Friend, RelationshipType::Partner});
}

CharacterGroup CharacterGroupVariable::GetCharacterByRelationship(
    const std::vector<RelationshipType>& types) const {
    auto& player = PlayerLogic::Current();
    // Null is kept for this case: a player who has friends but no enemy and is asked for Enemy
    // gets an empty list instead.
    if (!player || player->Relationships().empty()) return nullptr;
    auto group = std::make_shared<CharacterGroup::element_type>();
    // The lists are joined as they are, without removing duplicates: a type given twice adds its
    // characters twice.
    for (RelationshipType type : types)
        if (auto* list = player->GetCharactersByRelationshipType(type))
            group->insert(group->end(), list->begin(), list->end());
    return group;
}

void CharacterGroupVariable::Register() {
    auto& registry = NodeGraphRegistry::Instance();
    registry.RegisterClass(
        Kind::Variable, {kClassName, CharacterVocabulary::kCharacterGroup, [] {
                             // The pointer becomes a VariableBase pointer before its type is
                             // erased to void, so whoever takes it back must cast to VariableBase
                             // and not to the concrete class.
                             return std::static_pointer_cast<void>(
                                 std::shared_ptr<VariableBase>(std::make_shared<CharacterGroupVariable>()));
                         }});
    using Producer = CharacterGroup (CharacterGroupVariable::*)() const;
    // The producers without arguments share one wrapper. The first pair is spelled out to give the
    // list its type, to which the other entries convert.
    for (auto [name, producer] :
         {std::pair<const char*, Producer>{"GetSelf", &CharacterGroupVariable::GetSelf},
          {"GetRandEnemy", &CharacterGroupVariable::GetRandEnemy},
          {"GetRandRelativeOrFriend", &CharacterGroupVariable::GetRandRelativeOrFriend}})
        registry.RegisterMethod(
            Kind::Variable, kClassName,
            {name, name, {}, [producer](void* self, std::vector<std::any>& args) -> std::any {
                 MethodArgs::Fit(args, 0);
                 return (MethodArgs::Owner<CharacterGroupVariable>(self).*producer)();
             }});
    registry.RegisterMethod(
        Kind::Variable, kClassName,
        {"GetCharacterByRelationship",
         "GetCharacterByRelationship",
         {ParamDecl::Value(CharacterVocabulary::kRelationshipTypeList)},
         [](void* self, std::vector<std::any>& args) -> std::any {
             MethodArgs::Fit(args, 1);
             return MethodArgs::Owner<CharacterGroupVariable>(self).GetCharacterByRelationship(
                 MethodArgs::Get<std::vector<RelationshipType>>(args, 0));
         }});
}

}  // namespace Halvoran::NodeEditor
