/*
 * Runs a partner's favour towards the player and what follows from it: talk, fights, theft,
 * contracts, yearly cool-downs and death. Favour changes pass through SetFavorability, which caps
 * the value and then moves the partner between the player's lists when its sign asks for it. The
 * kind of relationship therefore exists twice, in relationshipType and in the player's lists, and
 * a change has to reach both. Much of the work needs the object to be owned by a shared_ptr, which
 * New sees to before the starting values are set.
 */
#include "game/character/PartnerLogic.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/EventEnums.h"
#include "config/tables/GiftConfig.h"
#include "config/tables/MissionEnums.h"
#include "config/tables/RewardBoxConfig.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/battle/BattleMgr.h"
#include "game/character/CharacterMgr.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/core/ProfileMgr.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/events/RandEventMgr.h"
#include "game/items/ItemEnum.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxLogic.h"
#include "game/social/SocialWnd.h"

namespace Halvoran {

using Config::ItemQuality;
using Config::ItemType;
using Kind = Config::RelationshipType;
using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

namespace {

// The dead keep favour at most this; a broken blood deed caps it at kDeBloodDeedCap.
constexpr float kDeadFavorCap = 9;
constexpr float kDeBloodDeedCap = 19;
constexpr float kTalkCd = 100;
constexpr float kDeathTalkCd = 50;
constexpr float kGiftCd = 50;
constexpr float kLunDaoCd = 50;
// A fight won against a partner below this favour kills it.
constexpr float kDeadlyFightFavor = -10;
constexpr float kFightFavorLoss = 8;
// Four tries in five are caught.
constexpr float kCaughtBelow = 0.79999995f;
constexpr float kStealNeedFavor = 2;

void Toast(TipPara para) {
    Post("TipPanelShowTip", std::any(std::move(para)));
}

bool Holds(const CharacterLogic::CharacterList* list, const CharacterLogic* c) {
    return list && std::any_of(list->begin(), list->end(), [c](const auto& x) { return x.get() == c; });
}

}  // namespace

PartnerLogic::~PartnerLogic() = default;

std::shared_ptr<PartnerLogic> PartnerLogic::New() {
    return MakeNew<PartnerLogic>();
}

void PartnerLogic::InitNew() {
    NpcLogic::InitNew();
    // Names that generation replaces.
    SetLastName(GameText::GS("[PartnerLogic.671698ad5f2defce4172f5bba00695fc]"));
    SetFirstName(GameText::GS("[PartnerLogic.91e10022536835e470c88b4c513064b1]"));
    SetHpLimit(5000);
    SetHp(HpLimit());
    SetLifeTimeLimit(60);
    SetLifeTime(60);
    SetHighLv(0);
    SetMoney(100);
    charm = 0;
    mp = 100;
    mpLimit = 100;
    SetExpIncSpeed(0);
    practiceInc = 0;
    SetAtk(100);
    role = FightRole::LeftLeader;
    def = 10;
    canLearnSkill = 5;
    SetSectPosition(Config::SectPosition::Waimen);
    SetSectContribution(0);
    SetBodyLv(0);
    SetLinggenLv(0);
    SetRenown(0);
    // One year of age per year unless generation rolls another speed.
    SetLifeTimeIncSpeed(-1);
    SetTotalLifeTime(0);
    SetCloudLv(0);
    SetCharacterSex(Config::SexType::Female);
    SetHeadSymbol(0);

    SetCanTalkTimes(1);
    talkCd = kTalkCd;
    deathTalkCd = kDeathTalkCd;
    lunDaoCd = kLunDaoCd;
    canLunDaoTime = 1;
    relationshipType = Kind::None;
    passedYears = 0;
    // The additions keep whatever standing the map already holds and create missing entries from
    // 0, which gives 0, 10 and 20 on an empty map.
    standPointDic[Config::StandPoint::Evil] += 0;
    standPointDic[Config::StandPoint::Justice] += 10;
    standPointDic[Config::StandPoint::Normal] += 20;
    SetFavorability(0);
    SetCanGiveTimes(1);
    // The first wait comes from the gift table, later ones from kGiftCd. With no table it is 0,
    // and the first yearly step grants a chance.
    giftCd = static_cast<float>(GetGiveCd());
    for (ItemQuality q :
         {ItemQuality::White, ItemQuality::Blue, ItemQuality::Purple, ItemQuality::Orange, ItemQuality::Red})
        giftRecords[q] = 0;
    hasDeBloodDeed = false;
    deathDesIndex = 0;
    AttachDeathHandler();
    contractRelationList = {Kind::Master, Kind::Apprentice, Kind::Brother, Kind::Partner};
}

// ---------------------------------------------------------------- properties

void PartnerLogic::SetFavorability(float v) {
    // Without a cap v is stored as it is; a dead partner keeps at most 9. For a companion -10
    // becomes 1. A broken blood deed overrides both: 30 becomes 19, and -10 stays -10, so the
    // companion's floor no longer holds.
    float stored = IsDead() ? std::min(kDeadFavorCap, v) : v;
    // Each cap starts again from v, so the last one that applies wins.
    const auto& player = PlayerLogic::Current();
    if (player && Holds(player->GetCharactersByRelationshipType(Kind::Partner), this))
        stored = std::max(1.0f, v);
    if (hasDeBloodDeed) stored = std::min(kDeBloodDeedCap, v);
    favorability = stored;
    // Must follow the store, because it reads favorability; it may move this partner to another of
    // the player's lists.
    RefreshRelationshipWithPlayer();
    Post("AttributeWndRefreshInfo",
         std::any(std::static_pointer_cast<CharacterLogic>(weak_from_this().lock())));
    OnFavorability.Invoke(v);
    engine::Log::Debug(Text::Format("{0} Fav is:{1}", Name(), favorability));
}

void PartnerLogic::SetCanTalkTimes(int32_t v) {
    canTalkTimes = v;
    OnCanTalkTimes.Invoke(v);
}

void PartnerLogic::SetCanGiveTimes(int32_t v) {
    canGiveTimes = v;
    OnCanGiveTimes.Invoke(v);
}

int32_t PartnerLogic::GetGiveCd() {
    auto table = ConfigDataMgr::GetGiftConfig();
    return table ? table->GiveCD : 0;
}

// ---------------------------------------------------------------- actions

void PartnerLogic::Talk(float addFavor) {
    // A chance is used up even by talking to the dead, who get no tip. addFavor is just printed
    // here, the favour itself is not touched; a gain gets a plus sign, a loss brings its own
    // minus.
    if (canTalkTimes <= 0) return;
    SetCanTalkTimes(canTalkTimes - 1);
    if (IsDead()) return;
    Toast(Name() + GameText::GS("[PartnerLogic.f1907d9a910f6c605aca2283f35d9c5a]") +
              (addFavor > 0 ? "+" : "") + Text::Format("{0}", addFavor),
          true);
}

void PartnerLogic::BattleWithPartner(bool isDuel) {
    // Nothing changes while another battle opens, runs or ends.
    BattleMgr* battles = BattleMgr::Instance();
    if (!battles->CanBeginBattle()) return;
    // Remembered because the favour change after the fight can move the partner to another group,
    // and the refresh at the end is meant for the group it was in before.
    Kind kindBefore = GetRelationshipWithPlayer();
    role = FightRole::RightLeader;
    auto self = std::static_pointer_cast<PartnerLogic>(shared_from_this());
    battles->StartBattleWithCharacter(PlayerLogic::Current(), self, BattleHelpType::Click,
                                      [self, isDuel, kindBefore](Config::BattleEndType end) {
                                          self->EndPartnerBattle(isDuel, kindBefore, end);
                                      });
}

// A duel adds 1 favour whatever the result. Any other fight costs 8: a plain friend at 5 drops to
// -3 and turns enemy. Below -10 a win also kills, with no tip from here, while exactly -10 is
// survived. The death comes before the loss, so the refresh inside the setter does not move the
// dead partner to the enemies.
void PartnerLogic::EndPartnerBattle(bool isDuel, Kind kindBefore, Config::BattleEndType end) {
    role = FightRole::LeftLeader;
    const std::string begin = GameText::GS("[PartnerLogic.3b04598bd00dd36669cd0c86fb2c15b4]");
    if (isDuel) {
        SetFavorability(favorability + 1);
        Toast(begin + Name() + GameText::GS("[PartnerLogic.79c89fa03d31ba977be7dbfc757c42db]"), true);
    } else {
        float before = favorability;
        if (before < kDeadlyFightFavor && end == Config::BattleEndType::Win)
            SetIsDead(true);
        else if (before >= kDeadlyFightFavor)
            Toast(begin + Name() + GameText::GS("[PartnerLogic.b414ce5caacaede839d50cc5312b8c49]"), true);
        SetFavorability(favorability - kFightFavorLoss);
    }
    Post("SocialInfoLogicRefreshPartner", std::any(SocialWnd::GetGroupByRelationship(kindBefore)));
    if (RandEventMgr* events = RandEventMgr::Instance())
        events->RemoveNoShowType(NodeEditor::EventType::BattleTrigger);
}

void PartnerLogic::Contract(const std::shared_ptr<CharacterLogic>& logic, Kind type) {
    relationshipType = type;
    if (!logic) return;
    // Both lives meet at their mean: 40 and 80 become 60 each.
    double mean = (logic->LifeTime() + LifeTime()) * 0.5;
    logic->SetLifeTime(mean);
    SetLifeTime(mean);
    auto self = shared_from_this();
    if (const auto& player = PlayerLogic::Current()) {
        // The old kind is looked up in the player's lists, because relationshipType already holds
        // the new one; removing by that field would miss the old entry.
        player->RemoveRelationship(self, GetRelationshipWithPlayer());
        CharacterMgr::AddRelationship(self, player, type, false, {}, false);
    }
    SetHasPartner(true);
    logic->SetHasPartner(true);
    ProfileMgr::RequestSave();
}

void PartnerLogic::GetOffTheContract(const std::shared_ptr<CharacterLogic>& logic) {
    const auto& player = PlayerLogic::Current();
    if (HasPartner() && player && logic) {
        auto* partners = player->GetCharactersByRelationshipType(Kind::Partner);
        if (partners && !partners->empty() && partners->front()) {
            // Worked out once from the first companion's life and given to both: 61 x 0.6 = 36.6,
            // rounded up to 37.
            double x = std::ceil(partners->front()->LifeTime() * 0.6);
            partners->front()->SetLifeTime(x);
            logic->SetLifeTime(x);
        }
    }
    SetHasPartner(false);
    if (logic) logic->SetHasPartner(false);
    relationshipType = Kind::Friend;
    // Still in the Partner list here, so the companion rule keeps the favour at 1.
    SetFavorability(-10);
    // The flag must follow the favour change: with it set, the cap would store -10, and the
    // refresh would make the partner an enemy before the friend link below.
    hasDeBloodDeed = true;
    if (!logic) return;
    auto self = shared_from_this();
    logic->RemoveRelationship(self, Kind::Partner);
    if (player) CharacterMgr::AddRelationship(self, player, Kind::Friend, false, {}, false);
}

void PartnerLogic::Steal() {
    // With at least 2 needed and 1 lost when caught, a theft leaves the favour at 1 or more, so
    // stealing alone cannot make an enemy.
    if (favorability < kStealNeedFavor) {
        Toast(Text::Format(GameText::GS("[PartnerLogic.0b02f383bddf80fdf62784115f4a604d]"), Name()), false);
        return;
    }
    if (engine::Random::value() < kCaughtBelow) {
        SetFavorability(favorability - 1);
        Toast(Text::Format(GameText::GS("[PartnerLogic.6604ae8166041160e8f5aa3f14dcdb4c]"), Name()), true);
        return;
    }
    const auto& player = PlayerLogic::Current();
    // Half of the tries that are not caught bring money, so about one in ten overall. A roll of
    // 150 against a partner of level 2 pays 150 x 3 = 450.
    if (engine::Random::Range(0.0f, 2.0f) >= 1.0f) {
        double m = static_cast<double>(engine::Random::Range(100, 300)) * (HighLv() + 1);
        if (player) player->AddMoney(m);
        Toast(Text::Format(GameText::GS("[PartnerLogic.1a2d4a9a0171e3544753919765f530be]"), m), false);
        return;
    }
    std::vector<ItemType> kinds;
    for (ItemType t : ItemEnum::GetFullEnum<ItemType>())
        if (t != ItemType::All && t != ItemType::Gongfa) kinds.push_back(t);
    std::shared_ptr<ItemLogic> item;
    // Two of the drawn kinds can yield an item, and a box does so only if its table row is found;
    // the others leave item null.
    switch (GameMgr::GetRandData(kinds)) {
        case ItemType::Box: {
            auto lv = static_cast<Config::RewardBoxLv>(engine::Random::Range(0, 3));
            if (auto row = ConfigDataMgr::GetRewardBoxDataByLv(lv, false)) {
                auto box = std::make_shared<RewardBoxLogic>();
                box->Init(*row, Config::MissionType::Normal, Config::StandPoint::Normal);
                item = box;
            }
            break;
        }
        case ItemType::Xinfa: {
            auto art = std::make_shared<XinfaLogic>();
            art->Init(static_cast<ItemQuality>(engine::Random::Range(0, 3)), GetCurStandPoint(nullptr), "");
            item = art;
            break;
        }
        default:
            break;
    }
    if (!item) {
        // Herbs and the other kinds take nothing; the player hears that the hands came back empty.
        Toast(GameText::GS("[PartnerLogic.9d8b8ca83bc41d21beea8a2560393adc]"), false);
        return;
    }
    if (player) player->AddItem(item, false, true, true);
    Post("AirBagRefreshSlotInfo", std::any());
    Toast(Text::Format(GameText::GS("[PartnerLogic.5460ca8e99ea3cbf1b4475cfb43d36a6]"), item->Name()), false);
}

// ---------------------------------------------------------------- yearly steps

void PartnerLogic::AutoGetExp(float year) {
    SetExp(Exp() + GetCurExpIncSpeed() * year);
    // Calls Advance at most once, and not at the last level: with 10 level names, level 9 is the
    // end. The test wants experience within 1 of the limit on either side, so it relies on SetExp
    // not leaving it far beyond.
    if (std::abs(Exp() - ExpLimit()) < 1 && HighLv() < ConfigDataMgr::GetPracticeLvNameCount() - 1) Advance();
}

void PartnerLogic::AutoLife(float year) {
    SetLifeTime(LifeTime() + GetCurValue(Config::AttributeType::LifeTimeIncSpeed) * year);
}

void PartnerLogic::RefreshTalkTime(bool, float year) {
    // A chance is granted and the cool-down restarts at once, used or not: chances never add up.
    float& cd = IsDead() ? deathTalkCd : talkCd;
    // The living and the dead have separate counters, and the one not in use stands still. In
    // steps of one year 100 has to reach 0 before a chance is granted, since 1 is not yet below 1;
    // a remainder such as 0.5 counts as run out.
    if (cd > 0) cd -= year;
    if (cd < 1) {
        SetCanTalkTimes(1);
        cd = IsDead() ? kDeathTalkCd : kTalkCd;
    }
}

void PartnerLogic::RefreshGiftTime(float year) {
    if (giftCd > 0) giftCd -= year;
    if (giftCd < 1) {
        SetCanGiveTimes(1);
        giftCd = kGiftCd;
    }
}

void PartnerLogic::RefreshLundaoTime(float year) {
    if (lunDaoCd > 0) lunDaoCd -= year;
    if (lunDaoCd < 1) {
        lunDaoCd = kLunDaoCd;
        // No event is sent for this chance, unlike the talk and gift chances, whose setters invoke
        // one.
        canLunDaoTime = 1;
    }
}

// ---------------------------------------------------------------- death

void PartnerLogic::Dead() {
    NpcLogic::Dead();
    // Killed in battle: the running battle is the player's win.
    if (BattleMgr::HasInstance()) BattleMgr::Instance()->BattleEnd(Config::BattleEndType::Win);
}

void PartnerLogic::NaturalDead(bool isInitiative) {
    NpcLogic::NaturalDead(isInitiative);
    TipPara para;
    para.SetTipType(TipType::Death).SetCharacter(shared_from_this());
    Toast(std::move(para));
}

void PartnerLogic::AttachDeathHandler() {
    // An id of 0 stands for no handler. The check keeps repeated calls from adding a second one,
    // which would run the move twice for one death.
    if (deathHandlerId != 0) return;
    deathHandlerId = OnDead.AddListener([this](bool isDead) { DeadMoveToRelationGroupEnd(isDead); });
}

void PartnerLogic::DeadMoveToRelationGroupEnd(bool isDead) {
    engine::Log::Debug(std::string("DeadMoveToRelationGroupEnd: isDead is ") + (isDead ? "True" : "False"));
    const auto& player = PlayerLogic::Current();
    if (IsDead() && player) {
        auto& map = player->Relationships();
        auto* list = player->GetCharactersByRelationshipType(relationshipType);
        // Only a partner that is in the list moves; one that is not is not added to it.
        if (list && !list->empty()) {
            auto it =
                std::find_if(list->begin(), list->end(), [this](const auto& x) { return x.get() == this; });
            if (it != list->end()) {
                // A copy is taken before the erase, which invalidates the iterator and could
                // otherwise drop the last owner.
                auto self = *it;
                list->erase(it);
                list->push_back(std::move(self));
            }
        }
        if (relationshipType == Kind::Father && map.contains(Kind::Mother) && map.contains(Kind::Father)) {
            // The parents change places in the map's order; each keeps its list.
            engine::OrderedMap<Kind, CharacterList> swapped;
            // Each parent's slot takes the other's key and list: Father, Mother, Friend becomes
            // Mother, Father, Friend. Both lists are moved exactly once, and the old map keeps its
            // keys during the loop, so at() finds them.
            for (auto& [kind, chars] : map) {
                if (kind == Kind::Father)
                    swapped.emplace(Kind::Mother, std::move(map.at(Kind::Mother)));
                else if (kind == Kind::Mother)
                    swapped.emplace(Kind::Father, std::move(map.at(Kind::Father)));
                else
                    swapped.emplace(kind, std::move(chars));
            }
            map = std::move(swapped);
        }
    }
    CharacterMgr::RefreshSocialWnd();
}

// ---------------------------------------------------------------- kind with the player

Kind PartnerLogic::GetRelationshipWithPlayer() const {
    const auto& player = PlayerLogic::Current();
    if (!player) return Kind::None;
    // The player's lists decide, not relationshipType. If several lists hold the partner, the
    // first kind in the map's order is the answer.
    for (const auto& [kind, list] : player->Relationships())
        if (!list.empty() && Holds(&list, this)) return kind;
    return Kind::None;
}

Kind PartnerLogic::GetContractRelationshipWithPlayer() const {
    Kind kind = GetRelationshipWithPlayer();
    return std::find(contractRelationList.begin(), contractRelationList.end(), kind) !=
                   contractRelationList.end()
               ? kind
               : Kind::None;
}

void PartnerLogic::RefreshRelationshipWithPlayer() {
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    auto self = weak_from_this().lock();
    if (!self) return;
    // Favour below 0 turns a living partner into an enemy, parents excepted. The old list is left
    // before the type is overwritten, since the type names that list. A brother at -1 becomes an
    // enemy and, back at 0, a friend: the earlier kind is not restored.
    if (!IsDead() && favorability < 0 && relationshipType != Kind::Father &&
        relationshipType != Kind::Mother && relationshipType != Kind::Enemy) {
        player->RemoveRelationship(self, relationshipType);
        relationshipType = Kind::Enemy;
        CharacterMgr::AddRelationship(self, player, Kind::Enemy, false, {}, false);
    }
    if (favorability >= 0 && relationshipType == Kind::Enemy) {
        player->RemoveRelationship(self, Kind::Enemy);
        relationshipType = Kind::Friend;
        CharacterMgr::AddRelationship(self, player, Kind::Friend, false, {}, false);
    }
}

// ---------------------------------------------------------------- saving

void PartnerLogic::Serialize(engine::save::Archive& ar) {
    // The fields are handed over directly, without the setters, so loading them runs no cap, event
    // or change of kind here. The death handler is not among the fields written here.
    NpcLogic::Serialize(ar);
    ar.Field("favorability", favorability);
    ar.Field("canTalkTimes", canTalkTimes);
    ar.Field("talkCd", talkCd);
    ar.Field("deathTalkCd", deathTalkCd);
    ar.Field("giftCd", giftCd);
    ar.Field("canGiveTimes", canGiveTimes);
    ar.Field("relationshipTypes", relationshipTypes);
    ar.Field("passedYears", passedYears);
    ar.Field("hasDeBloodDeed", hasDeBloodDeed);
    ar.Field("giftRecords", giftRecords);
    ar.Field("deathDesIndex", deathDesIndex);
    ar.Field("contractRelationList", contractRelationList);
    ar.Field("lunDaoCd", lunDaoCd);
    ar.Field("canLunDaoTime", canLunDaoTime);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::PartnerLogic, "PartnerLogic")
