/*
 * Makes the methods of EventResult available to graphs. Register brings in the character
 * vocabulary and the parameter types, then adds each result to the NodeGraphRegistry with its
 * name, its parameter list and the member function to run. SurviveWon and SurviveLost are not
 * added, as they are endings of a game and not results for a graph to name.
 */
#include "game/events/EventResult.h"

#include "game/events/CharacterVocabulary.h"
#include "game/events/EventParaTypes.h"
#include "game/events/VocabularyArgs.h"

namespace Halvoran::NodeEditor {

using Corvane::NodeEditor::Runtime::NodeGraphRegistry;
using Corvane::NodeEditor::Runtime::ParamDecl;

void EventResult::Register() {
    static bool done = false;
    if (done) return;
    // Keeps a repeated call from adding the methods twice.
    done = true;
    // This call and the next come before the methods, whose declarations use names from both.
    CharacterVocabulary::Register();
    EventParaTypes::Register();
    RegisterAdditions<EventResult>(kClassName, CharacterVocabulary::kCharacter);
    using P = EventParaTypes;
    using V = VocabularyArgs;
    using Self = EventResult;
    auto value = [](const char* type) { return ParamDecl::Value(type); };
    // This and the template below are declared as graph variables; the other parameters are values
    // of a named type.
    const ParamDecl characters = ParamDecl::Variable(CharacterVocabulary::kCharacterGroup);
    const ParamDecl templateData = ParamDecl::Variable(CharacterVocabulary::kCharacterTemplate);
    // Fills in the kind and the class name, which are the same for every result below.
    auto add = [](NodeGraphRegistry::Method method) {
        NodeGraphRegistry::Instance().RegisterMethod(NodeGraphRegistry::ClassKind::Result, kClassName,
                                                     std::move(method));
    };
    // The parameters stand in the order of the C++ signature: group, reward list, stand point. A
    // change on one side needs the same change on the other.
    add(V::Method<ResultBase>("GetReward", {characters, value(P::kRewardDataList), value(P::kStandPoint)},
                              &Self::GetReward));
    add(V::Method<ResultBase>("GetApoReward", {characters, value(P::kApoRewardDataList)},
                              &Self::GetApoReward));
    add(V::Method<ResultBase>("CreateRelationship", {templateData, value(P::kJudgeFavorDegree)},
                              &Self::CreateRelationship));
    add(V::Method<ResultBase>("TriggerBattle", {templateData, value(P::kTriggerBattleParaList)},
                              &Self::TriggerBattle));
    add(V::Method<ResultBase>("TriggerAuctionBattle", {templateData, value(P::kTriggerAuctionBattleParaList)},
                              &Self::TriggerAuctionBattle));
    // An empty list declares a result without parameters.
    add(V::Method<ResultBase>("LostAuctionItems", {}, &Self::LostAuctionItems));
    add(V::Method<ResultBase>("AddBUFF", {characters, value(P::kBuffDataList)}, &Self::AddBUFF));
    // The value comes before the template here, the reverse of CreateRelationship, because
    // BuildRelationship takes its arguments in that order.
    add(V::Method<ResultBase>("BuildRelationship", {value(P::kBuildRelationshipPara), templateData},
                              &Self::BuildRelationship));
    add(V::Method<ResultBase>("TriggerInBattle", {value(P::kBattleEventType)}, &Self::TriggerInBattle));
    add(V::Method<ResultBase>("TriggerSurviveCloud", {}, &Self::TriggerSurviveCloud));
    // The second type name comes from CharacterVocabulary and not from EventParaTypes.
    add(V::Method<ResultBase>("ChangeRelationship",
                              {characters, value(CharacterVocabulary::kRelationshipType)},
                              &Self::ChangeRelationship));
    add(V::Method<ResultBase>("TakeNextRoamEvent", {}, &Self::TakeNextRoamEvent));
    add(V::Method<ResultBase>("TriggerBowFragSystem", {}, &Self::TriggerBowFragSystem));
    add(V::Method<ResultBase>("TakeEffectSpWeather", {}, &Self::TakeEffectSpWeather));
    add(V::Method<ResultBase>("ChangeRandEnvironment", {}, &Self::ChangeRandEnvironment));
    // Int32 matches the plain int id that this method and GetAimBowFrag take.
    add(V::Method<ResultBase>("ChangeAimEnvironment", {value("Int32")}, &Self::ChangeAimEnvironment));
    add(V::Method<ResultBase>("GetAimBowFrag", {value("Int32")}, &Self::GetAimBowFrag));
    add(V::Method<ResultBase>("TriCloudGame", {}, &Self::TriCloudGame));
    add(V::Method<ResultBase>("FriendsRevenge", {value(P::kRevengeParaList)}, &Self::FriendsRevenge));
    add(V::Method<ResultBase>("AscensionAfterCloudOverEvent", {}, &Self::AscensionAfterCloudOverEvent));
    add(V::Method<ResultBase>("Jump2CardBattleField", {}, &Self::Jump2CardBattleField));
}

}  // namespace Halvoran::NodeEditor
