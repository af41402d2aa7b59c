/*
 * Fills the node graph registry with what event graphs may name of the character model. Value
 * types go in first with their JSON readers and writers, then the members of characters and
 * templates, then the variable classes. Members are stored as functions over std::any: getters
 * unwrap the owner through Held and give an empty result when there is none, while setters throw.
 * Register runs the whole sequence once.
 */
#include "game/events/CharacterVocabulary.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "config/model/ConfigEnums.h"
#include "config/tables/CharacterTemplateData.h"
#include "game/character/CharacterLogic.h"
#include "game/events/CharacterGroupVariable.h"
#include "game/events/CharacterTempVariable.h"
#include "game/events/CharacterTemplatePara.h"
#include "game/events/CharacterVariable.h"
#include "game/events/LvVariable.h"
#include "game/events/MethodArgs.h"
#include "game/events/nodegraph/AnyValue.h"
#include "game/events/nodegraph/NodeGraphRegistryTypes.h"

namespace Halvoran::NodeEditor {
namespace {

using json = nlohmann::json;
using namespace Corvane::NodeEditor::Runtime;
using Config::AttributeType;
using Config::CharacterTemplateData;
using Config::RelationshipType;
using CharacterPtr = std::shared_ptr<CharacterLogic>;
using TemplatePtr = std::shared_ptr<CharacterTemplateData>;

// Characters and template rows live in the game, never in a graph asset: a static variable of theirs
// can only hold nothing.
template <typename T>
void RegisterReferenceType(const char* name) {
    // The writer gives null whatever the variable holds, so a live object never ends up in an
    // asset. T must be constructible from nullptr, as the shared pointers used here are. The
    // reader captures name as a bare pointer, so callers must pass text that lives as long as the
    // registration, such as the static constants.
    NodeGraphRegistry::Instance().RegisterValueType<T>(
        name,
        [name](const json& j) -> T {
            if (!j.is_null())
                throw std::runtime_error(std::string(name) + " has no stored form: expected null");
            return nullptr;
        },
        [](const T&) { return json(nullptr); });
}

RelationshipType ReadRelationship(const json& j) {
    // The name table is shifted by one against the enum: a name at index 3 becomes the enum value
    // 2, and WriteRelationship adds the 1 back. Both places must change together.
    if (j.is_string())
        if (auto index = Config::RelationshipTypeNames().Parse(j.get<std::string>()))
            return static_cast<RelationshipType>(*index - 1);
    throw std::runtime_error("expected a relationship type name");
}

json WriteRelationship(RelationshipType type) {
    auto name = Config::RelationshipTypeNames().NameOf(static_cast<int>(type) + 1);
    // A value that has no name is written as its plain enum number, without the added 1.
    return name.empty() ? json(static_cast<int>(type)) : json(std::string(name));
}

void RegisterValueTypes() {
    auto& registry = NodeGraphRegistry::Instance();
    RegisterReferenceType<CharacterPtr>(CharacterVocabulary::kCharacter);
    RegisterReferenceType<CharacterGroup>(CharacterVocabulary::kCharacterGroup);
    RegisterReferenceType<TemplatePtr>(CharacterVocabulary::kCharacterTemplate);
    registry.RegisterValueType<RelationshipType>(CharacterVocabulary::kRelationshipType, ReadRelationship,
                                                 WriteRelationship);
    registry.RegisterValueType<std::vector<RelationshipType>>(
        CharacterVocabulary::kRelationshipTypeList,
        [](const json& j) {
            if (!j.is_array()) throw std::runtime_error("expected a list of relationship type names");
            std::vector<RelationshipType> types;
            // Order and duplicates are kept. One bad item makes ReadRelationship throw, which
            // rejects the whole list.
            for (auto& item : j) types.push_back(ReadRelationship(item));
            return types;
        },
        [](const std::vector<RelationshipType>& types) {
            json list = json::array();
            for (auto type : types) list.push_back(WriteRelationship(type));
            return list;
        });
    registry.RegisterValueType<CharacterTemplatePara>(
        CharacterVocabulary::kCharacterTemplatePara,
        [](const json& j) {
            // An empty object is accepted and leaves Id at 0.
            if (!j.is_object()) throw std::runtime_error("expected a record { \"Id\": n }");
            CharacterTemplatePara para;
            for (auto& [key, value] : j.items()) {
                // Unknown fields are refused, so a misspelled key is reported instead of silently
                // leaving Id at 0.
                if (key != "Id")
                    throw std::runtime_error("unknown field \"" + key + "\" of CharacterTemplatePara");
                // The check refuses 3.0 as well as the string "3"; only a number written as an
                // integer passes.
                if (!value.is_number_integer()) throw std::runtime_error("Id: expected a whole number");
                para.Id = value.get<int32_t>();
            }
            return para;
        },
        [](const CharacterTemplatePara& para) {
            return json{{"Id", para.Id}};
        });
    registry.RegisterValueType<AttributeType>(
        CharacterVocabulary::kAttributeType,
        [](const json& j) {
            // Attribute names map straight to enum values, without the shift of the relationship
            // types: index 4 is value 4.
            if (j.is_string())
                if (auto index = EnumNamesOf(AttributeType{}).Parse(j.get<std::string>()))
                    return static_cast<AttributeType>(*index);
            throw std::runtime_error("expected an attribute type name");
        },
        [](const AttributeType& type) {
            auto name = EnumNamesOf(AttributeType{}).NameOf(static_cast<int>(type));
            return name.empty() ? json(static_cast<int>(type)) : json(std::string(name));
        });
}

// Takes the shared pointer out of a variable's value. A null pointer, an empty std::any and a
// value of another type all come out as null, so callers need just one check. The returned copy
// keeps the object alive while the member is used.
template <typename P>
P Held(const std::any& self) {
    // The cast on a pointer gives null on a mismatch instead of throwing. It matches the exact
    // type only, so a shared pointer to a derived class stored as such would not be found.
    auto* p = std::any_cast<P>(&self);
    return p ? *p : nullptr;
}

// A member read from the character; a variable that holds none gives nothing.
template <typename V>
void Readable(const char* name, const char* type, V (CharacterLogic::*get)() const) {
    // Nothing here checks the type text against V, so it must name the type that get really
    // returns.
    NodeGraphRegistry::Instance().RegisterMember(
        CharacterVocabulary::kCharacter,
        {name,
         name,
         MemberType::Get,
         type,
         false,
         {},
         [get](const std::any& self, const std::vector<std::any>&) -> std::any {
             auto c = Held<CharacterPtr>(self);
             // A shared pointer has no ->* operator, so the member pointer is applied to the raw
             // pointer while c holds the character.
             return c ? std::any((c.get()->*get)()) : std::any();
         },
         {}});
}

template <typename V>
void Field(const char* name, const char* type, V CharacterTemplateData::*field) {
    // Template fields are read-only for graphs: the last slot, where Writable puts its setter,
    // stays empty. The getter copies the field, so a result does not point into the row.
    NodeGraphRegistry::Instance().RegisterMember(
        CharacterVocabulary::kCharacterTemplate,
        {name,
         name,
         MemberType::Get,
         type,
         false,
         {},
         [field](const std::any& self, const std::vector<std::any>&) -> std::any {
             auto row = Held<TemplatePtr>(self);
             return row ? std::any((*row).*field) : std::any();
         },
         {}});
}

// A member that results may also write, through the character's own setter and its rules.
template <typename V>
void Writable(const char* name, const char* type, V (CharacterLogic::*get)() const,
              void (CharacterLogic::*set)(V)) {
    // The setter keeps its own copy of the name for its message. V is deduced from both member
    // pointers, so getter and setter must use the same type; a setter that takes a const reference
    // does not fit.
    std::string member = name;
    NodeGraphRegistry::Instance().RegisterMember(
        CharacterVocabulary::kCharacter,
        {name,
         name,
         MemberType::Set,
         type,
         false,
         {},
         [get](const std::any& self, const std::vector<std::any>&) -> std::any {
             auto c = Held<CharacterPtr>(self);
             return c ? std::any((c.get()->*get)()) : std::any();
         },
         [set, member](const std::any& self, const std::any& value) {
             auto c = Held<CharacterPtr>(self);
             // Reading from an empty variable gives nothing, but writing to one throws, so a
             // result is not dropped in silence.
             if (!c) throw std::runtime_error("the variable holds no character to write \"" + member + "\"");
             (c.get()->*set)(AnyValue::To<V>(value));
         }});
}

void RegisterMembers() {
    const char* character = CharacterVocabulary::kCharacter;
    Readable("Name", "String", &CharacterLogic::Name);
    Readable("FirstName", "String", &CharacterLogic::FirstName);
    Readable("LastName", "String", &CharacterLogic::LastName);
    // The first pair fixes the type of the list, so each getter in it must return double; one with
    // another return type does not compile here and needs its own Readable call.
    for (auto [name, get] :
         {std::pair<const char*, double (CharacterLogic::*)() const>{"Hp", &CharacterLogic::Hp},
          {"HpLimit", &CharacterLogic::HpLimit},
          {"Exp", &CharacterLogic::Exp},
          {"ExpLimit", &CharacterLogic::ExpLimit},
          {"LifeTime", &CharacterLogic::LifeTime},
          {"LifeTimeLimit", &CharacterLogic::LifeTimeLimit},
          {"TotalLifeTime", &CharacterLogic::TotalLifeTime},
          {"Money", &CharacterLogic::Money},
          {"Renown", &CharacterLogic::Renown},
          {"Atk", &CharacterLogic::Atk},
          {"Def", &CharacterLogic::Def},
          {"SectContribution", &CharacterLogic::SectContribution}})
        Readable(name, "Double", get);
    Readable("IsDead", "Boolean", &CharacterLogic::IsDead);
    Readable("HasPartner", "Boolean", &CharacterLogic::HasPartner);
    // Choosing Writable over Readable is what lets results change a member. Hp, Exp and Money
    // above stay read-only through this registration.
    Writable("HighLv", "Int32", &CharacterLogic::HighLv, &CharacterLogic::SetHighLv);
    Writable("CloudLv", "Int32", &CharacterLogic::CloudLv, &CharacterLogic::SetCloudLv);
    Writable("BodyLv", "Int32", &CharacterLogic::BodyLv, &CharacterLogic::SetBodyLv);
    Writable("LinggenLv", "Int32", &CharacterLogic::LinggenLv, &CharacterLogic::SetLinggenLv);
    Writable("LvRank", "Single", &CharacterLogic::LvRank, &CharacterLogic::SetLvRank);
    Writable("RefineRate", "Single", &CharacterLogic::RefineRate, &CharacterLogic::SetRefineRate);
    Writable("IncTenthsOfExp", "Single", &CharacterLogic::IncTenthsOfExp, &CharacterLogic::SetIncTenthsOfExp);

    auto& registry = NodeGraphRegistry::Instance();
    // Members with a parameter are registered by hand, because the getter made by Readable ignores
    // its arguments.
    registry.RegisterMember(character,
                            {"GetCurValue",
                             "GetCurValue",
                             MemberType::Get,
                             "Double",
                             true,
                             {CharacterVocabulary::kAttributeType},
                             [](const std::any& self, const std::vector<std::any>& args) -> std::any {
                                 auto c = Held<CharacterPtr>(self);
                                 // The arguments go through Fit before the null check, so they are
                                 // handled alike whether or not the variable holds a character.
                                 MethodArgs::Fit(args, 1);
                                 if (!c) return {};
                                 return c->GetCurValue(MethodArgs::Get<AttributeType>(args, 0));
                             },
                             {}});
    registry.RegisterMember(
        character, {"JudgeAimRelationshipsHasAlive",
                    "JudgeAimRelationshipsHasAlive",
                    MemberType::Get,
                    "Boolean",
                    true,
                    {CharacterVocabulary::kRelationshipType},
                    [](const std::any& self, const std::vector<std::any>& args) -> std::any {
                        auto c = Held<CharacterPtr>(self);
                        MethodArgs::Fit(args, 1);
                        // No character gives an empty result rather than false, which keeps it
                        // apart from a character whose answer is no.
                        if (!c) return {};
                        return c->JudgeAimRelationshipsHasAlive(MethodArgs::Get<RelationshipType>(args, 0));
                    },
                    {}});

    Field("Id", "Int32", &CharacterTemplateData::Id);
    Field("Name", "String", &CharacterTemplateData::Name);
}

}  // namespace

void CharacterVocabulary::Register() {
    static bool done = false;
    if (done) return;
    // The flag is set before the work starts, so a call made from within the registrations would
    // return at once instead of registering again.
    done = true;
    // The members and variable classes refer to value types by name, so the types are in the
    // registry before anything mentions them.
    RegisterValueTypes();
    RegisterMembers();
    CharacterVariable::Register();
    CharacterGroupVariable::Register();
    CharacterTempVariable::Register();
    LvVariable::Register();
}

}  // namespace Halvoran::NodeEditor
