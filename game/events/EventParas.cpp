/*
 * Describes the fields of each parameter record to a FieldVisitor, with one Visit for each struct.
 * Field pairs a key with a member, so a new member needs its own line here to take part.
 */
#include "game/events/EventParas.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::NodeEditor {

using Config::Field;

void PlayerHomePara::Visit(Config::FieldVisitor& v) {
    Field(v, "ParaType", ParaType);
    Field(v, "ReikiQuality", ReikiQuality);
}

void ShopPara::Visit(Config::FieldVisitor& v) {
    Field(v, "IsAnyItem", IsAnyItem);
    Field(v, "Type", Type);
    Field(v, "Count", Count);
}

void PracticeLvPara::Visit(Config::FieldVisitor& v) {
    Field(v, "Lv", Lv);
}

void EnvironmentPara::Visit(Config::FieldVisitor& v) {
    // The id is marked as required, unlike the other fields passed through Field here.
    Field(v, "Id", Id, Config::Need::Required);
}

void BattleTriggerPara::Visit(Config::FieldVisitor& v) {
    Field(v, "Probability", Probability);
    Field(v, "ConditionData", ConditionData);
}

void RevengePara::Visit(Config::FieldVisitor& v) {
    Field(v, "InfAimer", InfAimer);
    Field(v, "FavChangeValue", FavChangeValue);
    Field(v, "LifeChangeValueMin", LifeChangeValueMin);
    Field(v, "LifeChangeValueMax", LifeChangeValueMax);
}

void TriggerBattlePara::Visit(Config::FieldVisitor& v) {
    Field(v, "EndType", EndType);
    Field(v, "Rewards", Rewards);
}

void TriggerAuctionBattlePara::Visit(Config::FieldVisitor& v) {
    Field(v, "EndType", EndType);
    Field(v, "BattleResults", BattleResults);
}

void BuildRelationshipPara::Visit(Config::FieldVisitor& v) {
    // Relationship names count from None (-1).
    if (!v.Enter("Relationship", Config::Need::Required)) return;
    // The name table starts at None, so the value is shifted by one: None, -1, becomes index 0,
    // and index 0 comes back as -1.
    int raw = static_cast<int>(Relationship) + 1;
    v.Enum(raw, Config::RelationshipTypeNames());
    Relationship = static_cast<Config::RelationshipType>(raw - 1);
    // Pairs with the successful Enter; after a failed one the function has already returned.
    v.Leave();
}

}  // namespace Halvoran::NodeEditor
