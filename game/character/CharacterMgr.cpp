/*
 * Creates non-player characters, rolls their attributes and ties characters together by
 * relationship. A spawn settles level and quality first, because SetCharacterAttr then derives
 * lifespan, HP, attack and speeds with their help. Starting values go into the character through
 * AddToSource, and SetAttrByLv turns them into limits for the level. AddRelationship links two
 * characters, refreshes the social window and may hand the player a card. Its card tips go into a
 * shared list while the life passed to BeginCreation is being created, and ShowHeldCreationTips
 * shows them after EndCreation.
 */
#include "game/character/CharacterMgr.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/CharacterTemplateData.h"
#include "config/tables/HomeEnums.h"
#include "config/tables/ProfessionData.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/save/OrderedMap.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/cards/CardLogic.h"
#include "game/character/AttrStoreHelp.h"
#include "game/character/AttributePara.h"
#include "game/character/EnemyLogic.h"
#include "game/character/PartnerLogic.h"
#include "game/character/ProfessionLogic.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/items/ItemEnum.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectLogic.h"
#include "game/social/SocialInfo.h"
#include "game/social/SocialWnd.h"

namespace Halvoran {

using Config::AttributeType;
using Config::CharacterAttrType;
using Config::RelationshipType;
using Config::SexType;
using Config::StandPoint;
using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

namespace {

// Growth amounts stop here: the largest value the single-precision formula can reach, far enough
// below the double range that sums and percent bonuses stay finite.
constexpr double kGrowthCap = std::numeric_limits<float>::max();
// This portrait shows a man; women and mothers never draw it.
constexpr int kMalePortrait = 32;
// Three in ten new friends of the player bring their card.
constexpr int kCardDrawAtMost = 2;

// Not-a-number, such as an infinite power times 0, also becomes the cap, because clamp would let
// it through.
double Capped(double v) {
    if (std::isnan(v)) return kGrowthCap;
    return std::clamp(v, -kGrowthCap, kGrowthCap);
}

void AddToSource(CharacterLogic& c, CharacterAttrType source, AttributeType type, double value, bool isPer) {
    AttributePara para;
    para.SetCharacterAttrType(source).SetAttrType(type).SetValue(value).SetIsAdd(true).SetIsPer(isPer);
    c.SetAttrByType(para);
}

// All three leanings get an entry, and just one of them a weight above 0. A fixed leaning draws a
// fraction from 10 to 20; Rand first picks the leaning and then a whole number from 10 to 19.
engine::OrderedMap<StandPoint, double> RollStandPoint(StandPoint lean) {
    engine::OrderedMap<StandPoint, double> weights;
    weights[StandPoint::Evil] = 0;
    weights[StandPoint::Justice] = 0;
    weights[StandPoint::Normal] = 0;
    switch (lean) {
        case StandPoint::Justice:
        case StandPoint::Normal:
        case StandPoint::Evil:
            weights[lean] = engine::Random::Range(10.0f, 20.0f);
            break;
        case StandPoint::Rand: {
            std::vector<StandPoint> kinds = {StandPoint::Evil, StandPoint::Normal, StandPoint::Justice};
            weights[GameMgr::GetRandData(kinds)] = engine::Random::Range(10, 20);
            break;
        }
    }
    return weights;
}

std::vector<std::string>& HeldCreationTips() {
    static std::vector<std::string> tips;
    return tips;
}

// A weak pointer, so the record does not keep the life alive; once that life is gone, creation
// counts as ended.
std::weak_ptr<CharacterLogic>& LifeInCreation() {
    static std::weak_ptr<CharacterLogic> life;
    return life;
}

}  // namespace

// ---------------------------------------------------------------- spawning

std::shared_ptr<NpcLogic> CharacterMgr::SpawnCharacter(RelationshipType type,
                                                       const Config::CharacterTemplateData& data, int high,
                                                       int) {
    std::shared_ptr<NpcLogic> c;
    if (type == RelationshipType::Enemy)
        c = EnemyLogic::New();
    else
        c = PartnerLogic::New();
    // The template's own sex is not used.
    SexType sex = engine::Random::Range(0, 2) == 0 ? SexType::Female : SexType::Male;
    c->SetCharacterSex(sex);
    c->StandPointDic() = RollStandPoint(data.StandPoint);

    const auto& player = PlayerLogic::Current();
    // A negative level asks for one near the player's, shifted by the template's difference and
    // held between 0 and the last practice level. With the player at 3 and a difference of -5 it
    // is 0. A level of 0 or more is taken as it is.
    if (high < 0) {
        high = std::max(0, (player ? player->HighLv() : 0) + ConfigDataMgr::GetLvDiffer(&data));
        high = std::min(high, ConfigDataMgr::GetPracticeLvNameCount() - 1);
    }
    c->SetHighLv(high);
    c->SetQuality(ItemEnum::GetRandomEnum<Config::ItemQuality>());
    c->SetCloudLv(player ? player->CloudLv() : 0);
    c->SetFirstName(ConfigDataMgr::GetRandFirstName());
    c->SetLastName(ConfigDataMgr::GetRandLastName());
    c->SetHeadSymbol(GetRandomNormalCharacterNum(type, sex));
    c->GetRandTalentAtBirth(1);
    SetCharacterAttr(*c, -1);
    SetSectHelp(*c);
    return c;
}

// Returns null, with an error logged, if the id has no template, so callers have to test the
// result.
std::shared_ptr<NpcLogic> CharacterMgr::SpawnCharacter(RelationshipType type, int templateId, int high) {
    const Config::CharacterTemplateData* data = ConfigDataMgr::GetCharacterDataById(templateId);
    if (!data) {
        engine::Log::Error("CharacterMgr: no character template " + std::to_string(templateId));
        return nullptr;
    }
    return SpawnCharacter(type, *data, high, -1);
}

int CharacterMgr::GetRandomNormalCharacterNum(RelationshipType type, SexType sexType) {
    // Mothers are tested by type as well, because SpawnCharacter draws the sex at random and a
    // mother can come out male.
    bool noMalePortrait = sexType == SexType::Female || type == RelationshipType::Mother;
    // Drawing among the allowed numbers equals drawing again until one is allowed, and always ends.
    std::vector<int> allowed;
    int count = GeneralInfoLogic::Instance()->RoleCount();
    for (int n = 0; n < count; ++n) {
        if (ConfigDataMgr::JudgeIsPayingRoleCharacter(n)) continue;
        if (noMalePortrait && n == kMalePortrait) continue;
        allowed.push_back(n);
    }
    if (allowed.empty()) {
        engine::Log::Error("CharacterMgr: every portrait of " + std::to_string(count) +
                           " is reserved; portrait 0 is used");
        return 0;
    }
    return GameMgr::GetRandData(allowed);
}

// ---------------------------------------------------------------- attributes

void CharacterMgr::SetCharacterAttr(CharacterLogic& c, int professionId) {
    // The initial values must go in before SetAttrByLv, which computes the limits from them. A
    // profession object is attached even when no row matches; it is then left without Init.
    const Config::ProfessionData* row = ConfigDataMgr::GetProfessionDataById(professionId);
    auto profession = std::make_shared<ProfessionLogic>();
    c.SetProfession(profession);
    if (row) profession->Init(*row);
    SetInitialAttrHelp(AttributeType::Hp, c, -1);
    SetInitialAttrHelp(AttributeType::LifeTime, c, -1);
    SetInitialAttrHelp(AttributeType::Atk, c, -1);
    SetEntryAttrHelp(AttributeType::ExpIncSpeed, c, false);
    SetEntryAttrHelp(AttributeType::LifeTimeIncSpeed, c, false);
    c.SetLvRank(
        static_cast<float>(engine::Random::Range(5, 15) + ConfigDataMgr::GetLvRankTotalIncByLv(c.HighLv())));
    SetAttrByLv(c);
}

// A negative value asks for the configured starting value. Hp is stored as HpLimit and then filled
// to that limit. LifeTime also sets its limit, which doubles with each level: 100 at level 3 gives
// 800.
void CharacterMgr::SetInitialAttrHelp(AttributeType type, CharacterLogic& c, double value) {
    if (value < 0) value = ConfigDataMgr::GetInitialAttrValue(type);
    if (type == AttributeType::Hp) {
        AddToSource(c, CharacterAttrType::Initial, AttributeType::HpLimit, value, false);
        c.SetHp(c.HpLimit());
        return;
    }
    AddToSource(c, CharacterAttrType::Initial, type, value, false);
    if (type == AttributeType::LifeTime) {
        c.SetLifeTimeLimit(LevelGrowth(c.HighLv(), c.GetCurValue(AttributeType::LifeTime)));
        c.SetLifeTime(c.LifeTimeLimit());
    }
}

// Quality 5 at level 1 gives a power of 18 * 18 = 324 and a spread of 3.5 * 2 = 7, so 2268. High
// levels overflow single precision to infinity, which becomes the cap.
double CharacterMgr::ExpSpeedBase(int q, int level) {
    // Single precision, as the numbers were tuned; past its range the cap.
    float power = std::pow(0.8f * static_cast<float>(q) + 14.0f, static_cast<float>(level + 1));
    float spread = (0.5f * static_cast<float>(q) + 1.0f) * static_cast<float>(level + 1);
    float base = power * spread;
    return std::isfinite(base) ? Capped(base) : kGrowthCap;
}

double CharacterMgr::LevelGrowth(int level, double value) {
    return Capped(std::pow(2.0, level) * value);
}

// A character that is no NpcLogic gets 0. The lifespan speed can be a loss as well as a gain:
// level 3 and quality 2 roll from -2.5 to 2.5. The experience speed varies by 20 percent around
// its base and is capped again, since 1.2 times the cap would pass it.
void CharacterMgr::SetEntryAttrHelp(AttributeType type, CharacterLogic& c, bool isPer) {
    double amount = 0;
    if (auto* npc = dynamic_cast<NpcLogic*>(&c)) {
        int q = static_cast<int>(npc->Quality());
        int level = c.HighLv();
        if (type == AttributeType::LifeTimeIncSpeed) {
            float half = static_cast<float>(level + q) * 0.5f;
            amount = engine::Random::Range(-half, half);
        } else if (type == AttributeType::ExpIncSpeed) {
            amount = Capped(ExpSpeedBase(q, level) * engine::Random::Range(0.8f, 1.2f));
        }
    }
    CharacterAttrType source =
        type == AttributeType::LifeTime ? CharacterAttrType::Initial : CharacterAttrType::Entry;
    AddToSource(c, source, type, amount, isPer);
}

// HP limit and attack are scaled from the values in the initial store, so SetInitialAttrHelp has
// to come first. HP and lifespan are refilled to their new limits, whatever was left of them.
void CharacterMgr::SetAttrByLv(CharacterLogic& c) {
    int level = c.HighLv();
    c.SetLifeTimeLimit(LevelGrowth(level, c.GetCurValue(AttributeType::LifeTime)));
    c.SetLifeTime(c.LifeTimeLimit());
    c.SetHpLimit(ConfigDataMgr::GetAttrValueByLv(
        level, AttributeType::HpLimit, AttrStoreHelp::Cell(c.InitialAttr(), AttributeType::HpLimit, 0)));
    c.SetHp(c.HpLimit());
    c.SetAtk(ConfigDataMgr::GetAttrValueByLv(level, AttributeType::Atk,
                                             AttrStoreHelp::Cell(c.InitialAttr(), AttributeType::Atk, 0)));
}

void CharacterMgr::SetInitialEle(CharacterLogic& c, int ele, double value) {
    AddToSource(c, CharacterAttrType::Initial, GetAttrTypeByEleType(ele), value, false);
}

// Relies on the five element attributes following one another from GoldEle: 3 gives GoldEle + 3.
// Zero and numbers outside 1 to 4 give GoldEle.
AttributeType CharacterMgr::GetAttrTypeByEleType(int ele) {
    if (ele >= 1 && ele <= 4)
        return static_cast<AttributeType>(static_cast<int>(AttributeType::GoldEle) + ele);
    return AttributeType::GoldEle;
}

std::map<Config::ElementType, int> CharacterMgr::GetInitialEleValue() {
    using Config::ElementType;
    std::vector<ElementType> rest = {ElementType::Gold, ElementType::Wood, ElementType::Water,
                                     ElementType::Fire, ElementType::Earth};
    std::map<ElementType, int> values;
    // One element is drawn as the main one with 11 to 20 and taken out of the list, so the loop
    // below cannot overwrite it.
    int at = engine::Random::Range(0, static_cast<int>(rest.size()));
    values[rest[static_cast<std::size_t>(at)]] = 15 + engine::Random::Range(-4, 6);
    rest.erase(rest.begin() + at);
    // The other four draw 0 to 10 each against a shared 30. The first three draws always fit, as
    // two of them use at most 20 and leave 10.
    int pool = 30;
    for (ElementType e : rest) {
        int b = engine::Random::Range(0, 11);
        if (b <= pool) {
            values[e] = b;
            pool -= b;
        } else {
            values[e] = b - pool;
        }
    }
    return values;
}

// ---------------------------------------------------------------- sect and relationships

void CharacterMgr::SetSectHelp(CharacterLogic& c) {
    if (c.SectLogic()) return;
    auto sect = std::make_shared<SectLogic>();
    // Only whether a row could be drawn matters, not the row.
    sect->Init(ConfigDataMgr::GetRandSectData() != nullptr);
    c.SetSectLogic(sect);
}

// Registers add with aim under the given type; if either is null nothing happens. The type is also
// stored on add itself when it is a partner or an enemy. A new save stops after the window
// refresh, so its relationships bring no card.
void CharacterMgr::AddRelationship(const std::shared_ptr<CharacterLogic>& add,
                                   const std::shared_ptr<CharacterLogic>& aim, RelationshipType type,
                                   bool showTip, std::function<void()> roamEventCallBack, bool isNewSave) {
    if (!add || !aim) return;
    if (dynamic_cast<PartnerLogic*>(add.get()) || dynamic_cast<EnemyLogic*>(add.get()))
        add->SetRelationshipType(type);
    aim->AddRelationship(add, type);
    auto* player = dynamic_cast<PlayerLogic*>(aim.get());
    if (player) player->AddGotRelationship(type);
    if (showTip) {
        TipPara para;
        para.SetTipType(TipType::Relationship)
            .SetCharacter(add)
            .SetInfo(Text::Format(GameText::GS("[CharacterMgr.3b25fbc3222cc0d9f8b26e8f7c3ca0ef]"),
                                  add->Name(), ItemEnum::GetRelationshipName(type)));
        if (roamEventCallBack) para.SetRoamCallBack(std::move(roamEventCallBack));
        Post("TipPanelShowTip", std::any(para));
    }
    RefreshSocialWnd();
    if (isNewSave) return;
    int draw = engine::Random::Range(0, 10);
    if (type != RelationshipType::Friend || draw > kCardDrawAtMost || !player) return;
    std::shared_ptr<CardLogic> card = MakeRoleCard(*add);
    if (!card) return;
    std::string cardTip;
    GeneralInfoLogic::Instance()->AddCard(card, &cardTip);
    const std::string friendTip = GameText::GS("[CharacterMgr.7cc5ce28e197dd3c2c692ab886409b12]");
    // aim is not null here, so an empty or expired creation record never matches and the tips are
    // shown at once.
    const bool creating = LifeInCreation().lock() == aim;
    for (const std::string* tip : {static_cast<const std::string*>(&cardTip), &friendTip}) {
        if (tip->empty()) continue;
        if (creating)
            HeldCreationTips().push_back(*tip);
        else
            Toast(*tip, false);
    }
}

// Has to run before the relationships of the new life are added, since AddRelationship holds tips
// back only for the life recorded here.
void CharacterMgr::BeginCreation(const std::shared_ptr<CharacterLogic>& player) {
    LifeInCreation() = player;
}

void CharacterMgr::EndCreation() {
    LifeInCreation().reset();
}

// Does nothing while the recorded life is still set and alive. The list is swapped out before the
// first toast, so a tip is shown once and tips held meanwhile wait for the next call.
void CharacterMgr::ShowHeldCreationTips() {
    if (!LifeInCreation().expired()) return;
    std::vector<std::string> tips;
    tips.swap(HeldCreationTips());
    for (const std::string& tip : tips) Toast(tip, false);
}

std::size_t CharacterMgr::HeldCreationTipCount() {
    return HeldCreationTips().size();
}

// With no social window there is nothing to refresh. If SocialInfo is present, the clicked
// relationship group is sent along with the message; otherwise the group heads are refreshed.
void CharacterMgr::RefreshSocialWnd() {
    auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
    SocialWnd* wnd = ui ? ui->Get<SocialWnd>() : nullptr;
    if (!wnd) return;
    if (ui->Has<SocialInfo>())
        Post("SocialInfoLogicRefreshPartner", std::any(wnd->ClickRelationGroup()));
    else
        Post("SocialWndRefreshRelationshipGroupHead", std::any());
}

}  // namespace Halvoran
