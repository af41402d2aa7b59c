/*
 * Turns one configured option row into an object that can be chosen, and carries out the choice.
 * Init copies the row and wraps each of its conditions; TriggerEvent then branches on the row's
 * type. Outcomes are granted at once for plain options, but only from the end action when the
 * option starts a battle. Whatever text the grants give ends in a single tip.
 */
#include "game/events/OptionLogic.h"

#include "config/model/ConfigDataMgr.h"
#include "config/tables/CharacterTemplateData.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "game/battle/BattleMgr.h"
#include "game/character/CharacterMgr.h"
#include "game/character/PartnerLogic.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/events/TriggerConditionLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

using Config::BattleEndType;
using Config::ConditionType;

namespace {

// A row's friend data tests the favour when it gives either favour; an untouched record gives neither.
bool TestsFavour(const Config::JudgeFavorDegree& degree) {
    return degree.SuccessFavorDegree != 0 || degree.FailFavorDegree != 0;
}

void ToastReward(const std::string& text) {
    if (!text.empty()) Post("TipPanelShowTip", std::any(TipPara().SetInfo(text)));
}

}  // namespace

// The lists are appended to and favorDegree is not reset, so this expects a fresh object; a second
// call would double the outcomes.
void OptionLogic::Init(const Config::OptionData& row) {
    type = row.ConditionType;
    batEventType = row.BatEventType;
    characterTemplateIds.insert(characterTemplateIds.end(), row.FriEventData.CharacterDatas.begin(),
                                row.FriEventData.CharacterDatas.end());
    if (TestsFavour(row.FriEventData.JudgeFavorDegree)) {
        FavorDegree degree;
        degree.Init(row.FriEventData.JudgeFavorDegree);
        favorDegree = degree;
    }
    for (const auto& condition : row.TriConditions) {
        auto logic = std::make_shared<TriggerConditionLogic>();
        logic->Init(condition);
        triggerConditions.push_back(std::move(logic));
    }
    info = row.Info;
}

// Static, so that the battle's end action can call it with its own copy of the outcomes and no
// OptionLogic alive. Each outcome is granted before its description is read, and outcomes that do
// not hold add neither reward nor text.
std::string OptionLogic::GrantHolding(const Conditions& conditions, BattleEndType endType) {
    std::string text;
    for (const auto& condition : conditions) {
        if (!condition->JudgeMeetConditions(endType)) continue;
        condition->GetReward();
        text += condition->GetRewardDescription();
    }
    return text;
}

void OptionLogic::SpawnFriend() const {
    // The upper bound of the draw is excluded: with 3 ids the index is 0, 1 or 2. An empty list
    // gives id 0, which goes through the same lookup and ends in the logged error if no such
    // template exists.
    const int id = characterTemplateIds.empty()
                       ? 0
                       : characterTemplateIds[static_cast<std::size_t>(
                             engine::Random::Range(0, static_cast<int>(characterTemplateIds.size())))];
    const Config::CharacterTemplateData* data = ConfigDataMgr::GetCharacterDataById(id);
    if (!data) {
        engine::Log::Error("OptionLogic: no character template " + std::to_string(id) + "; nobody joins");
        return;
    }
    auto c = CharacterMgr::SpawnCharacter(data->Type, id, -1);
    if (!c) return;
    // Only a PartnerLogic takes a favour, and only if the row tests it; other characters join with
    // the favour they were spawned with.
    if (auto* partner = dynamic_cast<PartnerLogic*>(c.get()); partner && favorDegree)
        partner->SetFavorability(favorDegree->GetFavor());
    CharacterMgr::AddRelationship(c, PlayerLogic::Current(), data->Type, true, {}, false);
}

void OptionLogic::TriggerEvent() {
    std::string text;
    switch (type) {
        case ConditionType::None:
        case ConditionType::Attribute:
            // There is no battle to judge here, so the outcomes are tested as for a draw.
            text = GrantHolding(triggerConditions, BattleEndType::Draw);
            break;
        case ConditionType::WithBattle: {
            const auto& player = PlayerLogic::Current();
            // Without a player the battle is asked for at level 0.
            const int lv = player ? player->HighLv() : 0;
            // The end action holds the outcomes itself: the item may be gone when the battle ends.
            BattleMgr::Instance()->BeginBattleByTypeAndLv(
                BattleHelpType::Click, lv, [conditions = triggerConditions](BattleEndType how) {
                    ToastReward(GrantHolding(conditions, how));
                });
            break;
        }
        // These steps act on the battle already running: Next and Cancel both end it as a win, Die
        // as a loss, Continue resumes the shooting, and Survive leaves it as it is.
        case ConditionType::BattleEvent:
            switch (batEventType) {
                case Config::BattleEventType::Next:
                case Config::BattleEventType::Cancel:
                    BattleMgr::Instance()->BattleEnd(BattleEndType::Win);
                    break;
                case Config::BattleEventType::Continue:
                    BattleMgr::Instance()->BeginShootBoth();
                    break;
                case Config::BattleEventType::Die:
                    BattleMgr::Instance()->BattleEnd(BattleEndType::Lose);
                    break;
                case Config::BattleEventType::Survive:
                    break;
            }
            break;
        case ConditionType::FriendEvent:
            SpawnFriend();
            break;
    }
    // For battles and friend events the text is still empty here, so no tip is posted; a battle's
    // rewards are shown by its end action.
    ToastReward(text);
}

}  // namespace Halvoran
