/*
 * Turns a configured reward into an actual grant and into the records that displays show. One of
 * the two Init methods fixes type, amount and quality; GetReward then settles one amount, applies
 * it by type and appends to gotInfoParas. Direct gains such as money go to the target character,
 * while items go through AddToBag into the current player's bag and are recorded only if accepted.
 * The stored value has two roles: it is the amount itself, or, for rewards scaled by an attribute,
 * the multiplier. Records pile up over repeated grants, as no method here empties the list.
 */
#include "game/rewards/RewardLogic.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "config/model/ConfigDataMgr.h"
#include "config/model/RewardData.h"
#include "config/tables/ElixirConfig.h"
#include "config/tables/EquipItemData.h"
#include "config/tables/HerbConfig.h"
#include "config/tables/MaterialConfig.h"
#include "config/tables/RewardBoxData.h"
#include "config/tables/RewardPara.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/character/AttributePara.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/core/ProfileMgr.h"
#include "game/home/ElixirLogic.h"
#include "game/home/HerbLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemEnum.h"
#include "game/items/MaterialLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxLogic.h"
#include "game/rewards/RewardInfoPara.h"
#include "game/sect/SectLogic.h"

namespace Halvoran {

namespace {

using Config::AttributeType;
using Config::RewardType;
using Fmt = CorvaneUtility::Runtime::RuntimeUtilities::Text;

constexpr const char* kXinfaExtraNameKey = "[RewardLogic.3bb92b9905dd5ab279ac0dbd5b1b9481]";
constexpr const char* kStandPointSuffixKey = "[RewardLogic.feb3f252bbc08affdcb4cf7ff49ded4d]";
constexpr const char* kPneumaKey = "[RewardLogic.cb9b9b591dac1bed113ce2ce066fbe71]";
constexpr const char* kInspirationKey = "[RewardLogic.1b467083c31ee80696dd477f7bd7530c]";
constexpr const char* kCardTicketKey = "[RewardLogic.b0f785d2d5aa614655bd8c403fc24acf]";
constexpr const char* kExpBySpeedKey = "[RewardLogic.412f165f9082f3d7cc66277b52e758e0]";
constexpr const char* kSpeedBySpeedKey = "[RewardLogic.c6d7fcbee6a26c563d5d399c716aece2]";
constexpr const char* kHangExpKey = "[RewardLogic.465260fe80b0c3338d06194bb7a94446]";

// Materials come in whole stacks, so their range is rolled over whole numbers.
double Roll(RewardType type, float min, float max) {
    // The bounds lose their fractions before the roll, and the upper one is raised by one so that
    // max can be drawn: 2 to 5 is passed on as 2 and 6.
    if (type == RewardType::Material)
        return engine::Random::Range(static_cast<int>(min), static_cast<int>(max) + 1);
    return engine::Random::Range(min, max);
}

// Plain decimal digits, however large.
std::string WholeNumber(double v) {
    // The largest double has 309 digits before the point, so 400 characters also leave room for a
    // sign and the terminator. Unlike the usual stream output, this never switches to an exponent:
    // 1e20 is written with all its zeros.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", v);
    return buffer;
}

std::string Large(double n) {
    return GameMgr::GetValueChineseString(n, true, 2);
}

// A localized format filled in; a text that is no valid format is logged and shown as it stands.
std::string Fill(const char* key, const std::string& arg) {
    return GameText::Format("RewardLogic", key, {arg});
}

}  // namespace

void RewardLogic::Init(const Config::RewardData& row, Config::StandPoint sp) {
    rewardType = row.RewardType;
    value = row.Value;
    isRange = row.IsRange;
    minValue = row.ValueRange.x;
    maxValue = row.ValueRange.y;
    // The type must be set before this roll, because materials roll differently. The result is
    // what a grant with hasCreatedReward set will use; without it, GetRewardValue rolls the range
    // again.
    if (isRange) value = Roll(rewardType, minValue, maxValue);
    maxLv = row.MaxLv;
    minLv = row.MinLv;
    attrType = row.AttrType;
    isPer = row.IsPer;
    // The row's own stand point wins only when the row asks for it; otherwise the caller's is
    // taken.
    standPoint = row.GetAimStandPointType ? row.AimStandPointType : sp;
    isInfByAttr = row.IsInfByAttr;
    infAttr = row.InfAttr;
    chaAttrType = row.ChaAttrType;
    isMultiply = row.IsMultiply;
    rate = row.Rate;
    boxLv = static_cast<int32_t>(row.BoxLv);
    valueSourceType = row.ValueSourceType;
    consumableType = row.ConsumableType;
    // The path depends on the type, the stand point and the box level, so all three are assigned
    // before this call.
    SetIcon();
    minYear = row.MinYear;
    maxYear = row.MaxYear;
    matType = row.MaterialType;
    quality = static_cast<int32_t>(row.Quality);
    isRoamExclusive = row.IsRoamExclusive;
    isBattleReward = row.IsBattleReward;
    // These two flags become ordinary tags, and the loop then adds only those row tags not yet
    // present. The list is not emptied first, so Init expects a newly made reward. Whether it ends
    // up empty decides how GetReward picks equipment.
    if (isRoamExclusive) equipTags.push_back(Config::EquipTag::RoamSpecial);
    if (isBattleReward) equipTags.push_back(Config::EquipTag::Trophy);
    for (Config::EquipTag tag : row.Tags)
        if (std::find(equipTags.begin(), equipTags.end(), tag) == equipTags.end()) equipTags.push_back(tag);
    curCardTicketType = row.CurCardTicketType;
}

void RewardLogic::Init(const Config::RewardPara& para) {
    rewardType = para.type;
    // Sect rewards need a sect. With no current player, or a player outside any sect, they become
    // Renown here, before the icon is chosen.
    if (rewardType == RewardType::SectDeatils || rewardType == RewardType::SectContribution) {
        const auto& player = PlayerLogic::Current();
        if (!player || !player->SectLogic()) rewardType = RewardType::Renown;
    }
    isRange = false;
    value = para.value;
    // Equal bounds fix the level: a quality of 3 makes the Xinfa roll run from 3 to 4, the upper
    // end being raised by one there. The years below are pinned in the same way.
    minLv = maxLv = static_cast<int32_t>(para.quality);
    standPoint = Config::StandPoint::Normal;
    // Equipment of a quality above 0 turns into a herb when the draw falls below 0.5, about half
    // the time. Quality 0 stays equipment, and no random number is drawn for it.
    if (static_cast<int32_t>(para.quality) > 0 && rewardType == RewardType::Equip &&
        engine::Random::Range(0.0f, 1.0f) < 0.5f)
        rewardType = RewardType::Herb;
    SetIcon();
    minYear = maxYear = para.years;
    matType = Config::MaterialType::Pneuma;
    quality = static_cast<int32_t>(para.quality);
}

// Requests the sprite ahead of its first display. The callback is empty because nothing has to be
// done with the sprite yet.
void RewardLogic::SetIcon() {
    const std::string path = GetIconPath();
    // Only the running game has the manager; a reward made without it has no icon to warm.
    if (path.empty() || !ResMgr::HasInstance()) return;
    ResMgr::Instance()->SetSpriteHelp(path, [](const std::shared_ptr<engine::Sprite>&) {}, {});
}

std::string RewardLogic::GetIconPath() const {
    switch (rewardType) {
        case RewardType::Exp:
        case RewardType::ExtraAttribute:
        case RewardType::ExpIncSpeed:
            return "lingqi";
        case RewardType::Money:
            return "Coin";
        case RewardType::Xinfa:
            return "Xinfa_UnKnown";
        case RewardType::SectContribution:
            return "Contribution";
        case RewardType::Renown:
        case RewardType::SectDeatils:
            return "Renown";
        case RewardType::Standpoint:
            // The picture number is offset by the stand point's enum value, so a value of 2 gives
            // "FaBao_98".
            return "FaBao_" + std::to_string(96 + static_cast<int>(standPoint));
        case RewardType::RealLife:
            return "ShouYuanBiaoZhi";
        case RewardType::Box:
            // Levels above 3 share the picture of level 3; a level of 5 gives "RewardBox_3".
            return "RewardBox_" + std::to_string(std::min(boxLv, 3));
        case RewardType::Herb:
            return "Herb_0";
        case RewardType::Elixir:
            return "DanYao_00";
        case RewardType::Equip:
            return "FaBao_8";
        case RewardType::Reputation:
            return "LingPai_2";
        case RewardType::CardTicket:
            return "DaLiBao";
        default:
            // Materials end up here as well. Their record takes the icon from the item's own data
            // row, so they need no path.
            return std::string();
    }
}

// Works out the amount to grant, rounded up, so 10.2 becomes 11. A range is rolled anew on each
// call, so two calls may differ. For a reward scaled by an attribute, the roll is first stored in
// value as the multiplier: with a base of 200 and a value of 1.5 the result is 300, or just 200
// when isMultiply is off. Without a current player the base is 0.
double RewardLogic::GetRewardValue() {
    double v = isRange ? Roll(rewardType, minValue, maxValue) : value;
    if (isInfByAttr) {
        value = v;
        // The base is the current player's, whoever receives the reward.
        const auto& player = PlayerLogic::Current();
        double base = 0;
        if (player)
            base = valueSourceType == Config::ValueSourceType::Consumable
                       ? player->GetConsumableValueByType(consumableType)
                       : player->GetValueByChaAttrType(chaAttrType, infAttr);
        v = isMultiply ? base * value : base;
    }
    return std::ceil(v);
}

bool RewardLogic::IsExpBySpeed() const {
    return isInfByAttr && infAttr == AttributeType::ExpIncSpeed;
}

// Grants the reward to c, or to the current player when c is null, and does nothing if there is
// neither. hasCreatedReward uses the stored value as it stands, rounded up, with no roll and no
// scaling. Each call grants again: hasGetReward is neither read nor set here, so guarding against
// a second grant is up to the caller.
engine::Task<> RewardLogic::GetReward(CharacterLogic* c, bool hasCreatedReward, bool isHangReward,
                                      bool needSave, const AttributePara* cloudGameRewardAttrPara) {
    // The target stays alive while the grant runs.
    std::shared_ptr<CharacterLogic> keep = c ? c->weak_from_this().lock() : PlayerLogic::Current();
    CharacterLogic* target = c ? c : keep.get();
    if (!target) co_return;
    const double amount = hasCreatedReward ? std::ceil(value) : GetRewardValue();
    // Every text of this grant shows the amount it gave, not a new roll.
    const std::string desc = DescOf(amount);
    const auto& player = PlayerLogic::Current();

    switch (rewardType) {
        case RewardType::Exp:
            // Exp based on speed is recorded as its multiplier but added as the full amount. A
            // speed of 50 and a value of 3 add 150, while the record counts 3.
            Record(IsExpBySpeed() ? value : amount, desc);
            target->AddExp(amount);
            break;
        case RewardType::Money:
            Record(amount, desc);
            target->AddMoney(amount);
            break;
        case RewardType::Xinfa:
            // Each piece rolls its own level, so each gets its own record with that level as name
            // and quality. A piece that could not be made is skipped without a record, and the
            // loop goes on.
            for (int i = 0; i < static_cast<int>(amount); ++i) {
                const int level = engine::Random::Range(minLv, maxLv + 1);
                if (!GameMgr::SpawnXinfa(target, level, standPoint, GameText::GS(kXinfaExtraNameKey)))
                    continue;
                const std::string name =
                    ItemEnum::GetItemQualityName(static_cast<Config::ItemQuality>(level)) +
                    ItemEnum::GetRewardName(RewardType::Xinfa);
                auto record = std::make_shared<RewardInfoPara>();
                record->SetName(name)
                    .SetCount("1")
                    .SetIconPath(GetIconPath())
                    .SetQuality(level)
                    .SetItemType(Config::ItemType::Xinfa)
                    .SetRewardDesc(name + "+1");
                gotInfoParas.push_back(std::move(record));
            }
            break;
        case RewardType::SectContribution:
            Record(amount, desc);
            target->SetSectContribution(target->SectContribution() + amount);
            break;
        case RewardType::Renown:
            Record(amount, desc);
            target->SetRenown(target->Renown() + amount);
            break;
        case RewardType::Standpoint: {
            auto record = std::make_shared<RewardInfoPara>();
            // The record is named after the stand point alone, without the suffix that
            // GetRewardName adds, and so it is not built by Record.
            record->SetName(ItemEnum::GetStandPointLv(standPoint))
                .SetCount(WholeNumber(amount))
                .SetIconPath(GetIconPath())
                .SetRewardDesc(desc);
            gotInfoParas.push_back(std::move(record));
            target->StandPointDic()[standPoint] += amount;
            // Listeners are told after the total has changed, so the stand point passed on already
            // counts this gain.
            target->OnStandPoint.Invoke(target->GetCurStandPoint(nullptr));
            break;
        }
        case RewardType::ExtraAttribute:
        case RewardType::RealLife: {
            if (rewardType == RewardType::ExtraAttribute) {
                AttributePara para;
                // Life time is filed under the Initial source and other attributes under Event.
                // RealLife, in the other branch, changes the life time number directly instead of
                // going through an attribute.
                para.SetCharacterAttrType(attrType == AttributeType::LifeTime
                                              ? Config::CharacterAttrType::Initial
                                              : Config::CharacterAttrType::Event)
                    .SetAttrType(attrType)
                    .SetValue(amount)
                    .SetIsPer(isPer);
                target->SetAttrByType(para);
            } else {
                target->SetLifeTime(target->LifeTime() + amount);
            }
            auto record = std::make_shared<RewardInfoPara>();
            record->SetName(GetRewardName())
                .SetIconPath(GetIconPath())
                .SetCount(WholeNumber(amount))
                .SetRewardDesc(desc);
            gotInfoParas.push_back(std::move(record));
            break;
        }
        case RewardType::Box: {
            // The box row depends on whether the player already holds a Bet box, so no player
            // means no box. The amount becomes the count of one box item, not several items.
            if (!player) break;
            auto row = ConfigDataMgr::GetRewardBoxDataByLv(static_cast<Config::RewardBoxLv>(boxLv),
                                                           player->HasDDBox());
            if (!row) break;
            auto box = std::make_shared<RewardBoxLogic>();
            box->Init(*row, Config::MissionType::Normal, standPoint);
            box->SetCount(static_cast<int32_t>(amount));
            // A Bet box that the bag refused must not block the next one.
            if (AddToBag(box, desc, needSave) &&
                box->BoxLv() == static_cast<int32_t>(Config::RewardBoxLv::Bet)) {
                player->SetHasDDBox(true);
                ProfileMgr::RequestSave();
            }
            break;
        }
        case RewardType::Herb:
            // An amount of 3 makes three separate herbs, each with its own random row and age. A
            // missing row ends the loop, and the herbs already added stay.
            for (int i = 0; i < static_cast<int>(amount); ++i) {
                auto row = ConfigDataMgr::GetRandHerbData();
                if (!row) break;
                auto herb = std::make_shared<HerbLogic>();
                herb->Init(*row);
                // Hang rewards take their age from the quality; others roll it between minYear and
                // maxYear.
                const float age =
                    isHangReward
                        ? ConfigDataMgr::GetRandHerbYearByQua(static_cast<Config::ItemQuality>(quality))
                        : engine::Random::Range(minYear, maxYear);
                herb->SetHerbByYear(age);
                engine::Task<> add = AddRewardToBag(herb, desc, needSave);
                co_await add;
            }
            break;
        case RewardType::Elixir:
            for (int i = 0; i < static_cast<int>(amount); ++i) {
                auto row = ConfigDataMgr::GetRandElixirData();
                if (!row) break;
                const float age =
                    isHangReward
                        ? ConfigDataMgr::GetRandHerbYearByQua(static_cast<Config::ItemQuality>(quality))
                        : engine::Random::Range(minYear, maxYear);
                auto elixir = std::make_shared<ElixirLogic>();
                // Unlike a herb, the elixir gets its age within Init, so the age is drawn first.
                elixir->Init(*row, age);
                engine::Task<> add = AddRewardToBag(elixir, desc, needSave);
                co_await add;
            }
            break;
        case RewardType::Material: {
            // The level comes from the current player even if another character is the target,
            // since that player's bag receives the material. Without a player, level 0 is used.
            // The whole amount goes into one stack.
            auto row = ConfigDataMgr::GetMaterialByLv(player ? player->HighLv() : 0, matType);
            if (!row) break;
            auto material = std::make_shared<MaterialLogic>();
            material->Init(*row);
            material->SetCount(static_cast<int32_t>(amount));
            engine::Task<> add = AddRewardToBag(material, desc, needSave);
            co_await add;
            break;
        }
        case RewardType::Equip:
            for (int i = 0; i < static_cast<int>(amount); ++i) {
                // A plain reward of a quality may also give the account's unlocked limited pieces.
                auto row =
                    equipTags.empty()
                        ? ConfigDataMgr::GetRandEquipDataByQua(static_cast<Config::ItemQuality>(quality))
                        : ConfigDataMgr::GetRandEquipWithTagsData(&equipTags, isRoamExclusive,
                                                                  static_cast<Config::ItemQuality>(quality));
                if (!row) break;
                auto equip = std::make_shared<EquipItemLogic>();
                equip->Init(*row);
                engine::Task<> add = AddRewardToBag(equip, desc, needSave);
                co_await add;
            }
            break;
        case RewardType::SectDeatils: {
            // Details belong to a sect: a character outside any gets nothing.
            const std::shared_ptr<Halvoran::SectLogic>& sect = target->SectLogic();
            if (!sect) break;
            Record(amount, desc);
            sect->SetSectDetails(sect->SectDetails() + amount);
            break;
        }
        case RewardType::Reputation:
            target->AddCreditExp(value);
            Record(amount, desc);
            break;
        case RewardType::ExpIncSpeed: {
            // The speed is read before and after the change, because the record shows the actual
            // gain and not the configured value. Reading it later would lose the starting point.
            const double before = target->GetCurValue(AttributeType::ExpIncSpeed);
            if (cloudGameRewardAttrPara) {
                target->SetAttrByType(*cloudGameRewardAttrPara);
            } else {
                AttributePara para;
                para.SetCharacterAttrType(Config::CharacterAttrType::Equip)
                    .SetAttrType(AttributeType::ExpIncSpeed)
                    .SetValue(value * 100)
                    .SetIsPer(true);
                target->SetAttrByType(para);
            }
            const double after = target->GetCurValue(AttributeType::ExpIncSpeed);
            target->OnExpIncSpeed.Invoke(after);
            Record(after - before, desc);
            break;
        }
        case RewardType::CardTicket: {
            // Tickets are kept by the player class only; any other character gets neither tickets
            // nor a record.
            auto* asPlayer = dynamic_cast<PlayerLogic*>(target);
            if (!asPlayer) break;
            asPlayer->SetLeftCardTicketCount(asPlayer->LeftCardTicketCount() +
                                             static_cast<int32_t>(std::trunc(value)));
            auto record = std::make_shared<RewardInfoPara>();
            record->SetName(GetRewardName())
                .SetCount(WholeNumber(amount))
                .SetIconPath(GetIconPath())
                .SetRewardDesc(desc);
            gotInfoParas.push_back(std::move(record));
            break;
        }
        default:
            break;
    }
}

// Wraps AddToBag as a task for the item cases of GetReward. Item and text are taken by value, so
// the task owns them however long it is held.
engine::Task<> RewardLogic::AddRewardToBag(std::shared_ptr<ItemLogic> item, std::string rewardDesc,
                                           bool needSave) {
    AddToBag(item, rewardDesc, needSave);
    co_return;
}

// Puts the item into the current player's bag and reports whether it was accepted. With no item,
// no player or a refusal, nothing is recorded, so a display never lists a piece that was not
// received. The slots are asked to refresh either way.
bool RewardLogic::AddToBag(const std::shared_ptr<ItemLogic>& item, const std::string& rewardDesc,
                           bool needSave) {
    const auto& player = PlayerLogic::Current();
    const bool added = item && player && player->AddItem(item, false, needSave, true);
    if (added) {
        switch (item->Type()) {
            case Config::ItemType::Box:
            case Config::ItemType::Material:
                // Boxes and materials are stacks and show their count; herbs, elixirs and
                // equipment are added one by one and show 1. Other types are accepted without a
                // record.
                RecordBagItem(*item, rewardDesc, std::to_string(item->Count()));
                break;
            case Config::ItemType::Herb:
            case Config::ItemType::Elixir:
            case Config::ItemType::Equip:
                RecordBagItem(*item, rewardDesc, "1");
                break;
            default:
                break;
        }
    }
    Post("AirBagRefreshSlotInfo");
    return added;
}

// Records an item without adding it to the bag, with the count text chosen by the caller. A null
// item is ignored.
engine::Task<> RewardLogic::SetRewardInfoParaHelp(std::shared_ptr<ItemLogic> item, std::string rewardDesc,
                                                  std::string count) {
    if (item) RecordBagItem(*item, rewardDesc, count);
    co_return;
}

void RewardLogic::RecordBagItem(const ItemLogic& item, const std::string& rewardDesc,
                                const std::string& count) {
    std::shared_ptr<const Config::ItemData> row = item.GetCurItemData();
    // An item without a data row or without an icon asset gets no record, though it stays in the
    // bag.
    if (!row || row->IconAsset.AssetGUID().empty()) return;
    auto record = std::make_shared<RewardInfoPara>();
    record
        ->SetName(item.Type() == Config::ItemType::Box
                      ? ConfigDataMgr::GetBoxNameByBoxLv(static_cast<Config::RewardBoxLv>(boxLv))
                      : item.Name())
        .SetCount(count)
        .SetIconAsset(row->IconAsset)
        .SetQuality(static_cast<int32_t>(item.Quality()))
        .SetRewardDesc(rewardDesc);
    gotInfoParas.push_back(std::move(record));
}

// Adds a record only; nothing is granted.
engine::Task<> RewardLogic::SetGotRewardInfo(double v, bool hasCreateReward) {
    Record(v, GetRewardDesc(hasCreateReward, std::ceil(v)));
    co_return;
}

// Builds the common record for gains that are not bag items, naming it by type. The count is
// rounded up, so 2.1 is shown as 3.
void RewardLogic::Record(double v, const std::string& desc) {
    auto record = std::make_shared<RewardInfoPara>();
    record->SetName(ItemEnum::GetRewardName(rewardType))
        .SetCount(WholeNumber(std::ceil(v)))
        .SetIconPath(GetIconPath())
        .SetQuality(quality)
        .SetRewardDesc(desc);
    gotInfoParas.push_back(std::move(record));
}

std::string RewardLogic::GetRewardDesc(bool hasCreatedReward, double count) {
    // The speed-derived texts show the stored multiplier and roll nothing.
    if (IsExpBySpeed() && (rewardType == RewardType::Exp || rewardType == RewardType::ExpIncSpeed))
        return DescOf(value);
    if (!hasCreatedReward) return DescOf(GetRewardValue());
    // Only Exp scaled by an attribute uses the caller's count, because there the stored value is
    // merely the multiplier. Everywhere else the stored value is the amount.
    return DescOf(rewardType == RewardType::Exp && isInfByAttr ? count : value);
}

// Builds the text for an amount without rolling. The two speed-based forms ignore n and read the
// stored value: 0.125 is shown as 12.50 for ExpIncSpeed.
std::string RewardLogic::DescOf(double n) const {
    if (IsExpBySpeed()) {
        if (rewardType == RewardType::Exp)
            return WholeNumber(std::ceil(value)) + GameText::GS(kExpBySpeedKey);
        if (rewardType == RewardType::ExpIncSpeed)
            return Fmt::Format("{0:0.00}", value * 100) + GameText::GS(kSpeedBySpeedKey);
    }
    n = std::ceil(n);
    // After rounding up, only zero is this small: 0.3 has become 1 and is shown, whereas 0 or -0.4
    // gives an empty text.
    if (std::fabs(n) < 0.1) return std::string();
    return GetRewardName() + (n > 0 ? "+" : "") + Large(n);
}

std::string RewardLogic::GetRewardName() const {
    switch (rewardType) {
        case RewardType::Standpoint:
            return ItemEnum::GetStandPointLv(standPoint) + GameText::GS(kStandPointSuffixKey);
        case RewardType::ExtraAttribute:
            return ItemEnum::GetAttrName(attrType);
        case RewardType::Box:
            return ConfigDataMgr::GetBoxNameByBoxLv(static_cast<Config::RewardBoxLv>(boxLv));
        case RewardType::Material:
            // Every material type other than Pneuma shares the second name.
            return GameText::GS(matType == Config::MaterialType::Pneuma ? kPneumaKey : kInspirationKey);
        case RewardType::CardTicket:
            return Fill(kCardTicketKey, ItemEnum::GetCardTicketName(curCardTicketType));
        default:
            return ItemEnum::GetRewardName(rewardType);
    }
}

// Exp shows its stored value and rolls nothing. Other types go through GetRewardValue with all its
// effects: a range is rolled anew, and a scaled reward has its value replaced. A zero amount gives
// an empty text.
std::string RewardLogic::GetHangRewardDesc() {
    if (rewardType == RewardType::Exp) return "×" + WholeNumber(std::ceil(value)) + GameText::GS(kHangExpKey);
    const double n = std::ceil(GetRewardValue());
    if (std::fabs(n) < 0.1) return std::string();
    return "×" + Large(n);
}

// Saves the settled value together with its range and scaling settings, so a loaded reward can be
// granted as created or rolled again. The records of earlier grants are saved too and come back
// with it. The icon is not requested here; only the Init methods do that.
void RewardLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("rewardType", rewardType);
    ar.Field("value", value);
    ar.Field("minLv", minLv);
    ar.Field("maxLv", maxLv);
    ar.Field("attrType", attrType);
    ar.Field("minYear", minYear);
    ar.Field("maxYear", maxYear);
    ar.Field("isPer", isPer);
    ar.Field("standPoint", standPoint);
    ar.Field("isInfByAttr", isInfByAttr);
    ar.Field("infAttr", infAttr);
    ar.Field("chaAttrType", chaAttrType);
    ar.Field("isMultiply", isMultiply);
    ar.Field("rate", rate);
    ar.Field("boxLv", boxLv);
    ar.Field("valueSourceType", valueSourceType);
    ar.Field("consumableType", consumableType);
    ar.Field("isRange", isRange);
    ar.Field("minValue", minValue);
    ar.Field("maxValue", maxValue);
    ar.Field("quality", quality);
    ar.Field("matType", matType);
    ar.Field("gotInfoParas", gotInfoParas);
    ar.Field("isRoamExclusive", isRoamExclusive);
    ar.Field("isBattleReward", isBattleReward);
    ar.Field("equipTags", equipTags);
    ar.Field("curCardTicketType", curCardTicketType);
    ar.Field("hasGetReward", hasGetReward);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::RewardLogic, "RewardLogic")
