#pragma once
// The game's own graph results, named by the graphs under the class name "EventResult": they change the
// player and its relationships, start battles and mini-games, change the weather and tell other forms.
// Every one completes at once; what it starts goes on after it returns. A result whose character variable
// holds none logs and does nothing.
#include <memory>
#include <string>
#include <vector>

#include "config/model/BuffData.h"
#include "config/model/ConfigEnums.h"
#include "config/model/RewardData.h"
#include "config/tables/ApoRewardData.h"
#include "config/tables/CharacterTemplateData.h"
#include "config/tables/EventOptionData.h"
#include "config/tables/RelationshipType.h"
#include "game/events/CharacterGroupVariable.h"
#include "game/events/EventParas.h"
#include "game/events/Result.h"

namespace Halvoran::NodeEditor {

class EventResult : public Result<std::shared_ptr<CharacterLogic>> {
public:
    using TemplatePtr = std::shared_ptr<Config::CharacterTemplateData>;
    static constexpr const char* kClassName = "EventResult";

    // The plain texts of the auction battle and the survive game.
    static constexpr const char* kAuctionBattleWon = "经过一番搏斗，保住了宝贝，可得当心呀";
    static constexpr const char* kSurviveWon = "渡劫成功！到达";
    static constexpr const char* kSurviveLost = "渡劫失败 元神受损 修为大跌";

    std::string ClassName() const override { return kClassName; }

    // Every row to every character, character by character; the grants are started, not awaited.
    virtual void GetReward(const CharacterGroup& variable, const std::vector<Config::RewardData>& rewards,
                           Config::StandPoint sp);
    virtual void GetApoReward(const CharacterGroup& variable,
                              const std::vector<Config::ApoRewardData>& rewards);
    // A character of the template's own kind joins the player's relationships; favor is not read.
    virtual void CreateRelationship(const TemplatePtr& templateData, const Config::JudgeFavorDegree& favor);
    virtual void TriggerBattle(const TemplatePtr& variable,
                               const std::vector<TriggerBattlePara>& battleParas);
    virtual void TriggerAuctionBattle(const TemplatePtr& variable,
                                      const std::vector<TriggerAuctionBattlePara>& battleParas);
    virtual void LostAuctionItems();
    virtual void AddBUFF(const CharacterGroup& variable, const std::vector<Config::BuffData>& buffData);
    virtual void BuildRelationship(const BuildRelationshipPara& para, const TemplatePtr& variable);
    // Only inside a battle.
    virtual void TriggerInBattle(BattleEventType type);
    virtual void TriggerSurviveCloud();
    // The first character's kind towards the player; it stays in the lists it is in.
    virtual void ChangeRelationship(const CharacterGroup& variable, Config::RelationshipType aimRelationship);
    virtual void TakeNextRoamEvent();
    virtual void TriggerBowFragSystem();
    virtual void TakeEffectSpWeather();
    virtual void ChangeRandEnvironment();
    virtual void ChangeAimEnvironment(int id);
    virtual void GetAimBowFrag(int id);
    virtual void TriCloudGame();
    virtual void FriendsRevenge(const std::vector<RevengePara>& revengeParas);
    void AscensionAfterCloudOverEvent();
    void Jump2CardBattleField();

    // The endings of the survive game started by TriggerSurviveCloud.
    static void SurviveWon();
    static void SurviveLost();

    // The class, its results, the member additions and their parameter records. Idempotent.
    static void Register();
};

}  // namespace Halvoran::NodeEditor
