/*
 * Turns the JSON text a mail carries into a checked reward, pays it to the current player and
 * names the pictures that show it. Read does the checking: a bad field is logged and clears valid,
 * which Grant tests before it touches the player, while an absent field keeps its default. Grant
 * handles the same types that IsGranted accepts. It does not remember having run, so the caller
 * must mark the mail as taken. Equipment is looked up in the table by id at each use, and its row
 * supplies the rim and icon.
 */
#include "services/mailbox/MailReward.h"

#include <charconv>
#include <memory>
#include <nlohmann/json.hpp>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/EquipItemData.h"
#include "engine/core/Log.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemEnum.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using nlohmann::json;

bool ParseInt(const std::string& text, int64_t& out) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be one number that fits: "12a", " 12", "+5" and an empty text fail,
    // while "-5" passes and is left to the caller's range check.
    return error == std::errc() && end == text.data() + text.size();
}

// A name of the enumeration, or its decimal number when a member has it.
template <typename E>
bool ParseEnum(const std::string& text, E& out) {
    const auto& names = Config::EnumNamesOf(E{});
    if (auto value = names.Parse(text)) {
        out = static_cast<E>(*value);
        return true;
    }
    int64_t number = 0;
    if (ParseInt(text, number) && number >= 0 && !names.NameOf(static_cast<int>(number)).empty()) {
        out = static_cast<E>(number);
        return true;
    }
    return false;
}

}  // namespace

bool MailReward::IsGranted(Config::RewardType type) {
    using Config::RewardType;
    // Keep this list equal to the cases of Grant: a type added only here would pass Read and then
    // be granted as nothing.
    switch (type) {
        case RewardType::Money:
        case RewardType::Xinfa:
        case RewardType::SectContribution:
        case RewardType::Renown:
        case RewardType::RealLife:
        case RewardType::Equip:
        case RewardType::Reputation:
            return true;
        default:
            return false;
    }
}

MailReward MailReward::Read(const std::string& extraInfo, const std::string& who) {
    MailReward reward;
    // With exceptions off, broken or empty text comes back as a discarded value instead of
    // throwing out of a cell's refresh.
    const json j = json::parse(extraInfo, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Error("mailInfoData.ExtraInfo is null !!!");
        reward.valid = false;
        return reward;
    }
    // This logs and clears valid but does not end Read, so one mail can log several bad fields;
    // nothing later sets valid back to true.
    auto refuse = [&](const std::string& what) {
        engine::Log::Error(who + ": the mail's reward " + what + "; it grants nothing");
        reward.valid = false;
    };
    // An absent key returns false without a refusal, so "{}" reads as Money with amount 0. Values
    // must be JSON strings: {"Num":"50"} gives 50, {"Num":50} is refused.
    auto text = [&](const char* key, std::string& out) {
        auto it = j.find(key);
        if (it == j.end()) return false;
        if (!it->is_string()) {
            refuse(std::string("field ") + key + " is not a text");
            return false;
        }
        out = it->get<std::string>();
        return true;
    };
    std::string value;
    if (text("Type", value) && !ParseEnum(value, reward.type)) refuse("type " + value + " is no reward type");
    if (text("Quality", value) && !ParseEnum(value, reward.quality))
        refuse("quality " + value + " is no quality");
    if (text("StandPoint", value) && !ParseEnum(value, reward.standPoint))
        refuse("stand point " + value + " is no stand point");
    int64_t number = 0;
    if (text("Num", value)) {
        // The range is tested on 64 bits before the cast to 32. "100000000" passes; "100000001"
        // and "-1" are refused and num stays 0.
        if (!ParseInt(value, number) || number < 0 || number > kMaxNum)
            refuse("amount " + value + " is not from 0 to " + std::to_string(kMaxNum));
        else
            reward.num = static_cast<int32_t>(number);
    }
    if (text("Id", value)) {
        if (!ParseInt(value, number) || number < INT32_MIN || number > INT32_MAX)
            refuse("id " + value + " is no whole number");
        else
            reward.id = static_cast<int32_t>(number);
    }
    if (reward.valid && !IsGranted(reward.type))
        refuse("type " + std::string(Config::EnumNamesOf(reward.type).NameOf(static_cast<int>(reward.type))) +
               " is not given by mail");
    // Only Equip has its id looked up here; without an Id field it is the default 0 that must be
    // in the table.
    if (reward.valid && reward.type == Config::RewardType::Equip &&
        !ConfigDataMgr::GetEquipDataById(reward.id))
        refuse("equipment " + std::to_string(reward.id) + " is not in the table");
    return reward;
}

bool MailReward::Grant() const {
    if (!valid) return false;
    std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!player) {
        engine::Log::Error("mail: no life runs; the reward is not given");
        return false;
    }
    using Config::RewardType;
    switch (type) {
        case RewardType::Money:
            player->AddMoney(num);
            return true;
        case RewardType::Xinfa: {
            // One item is made from the quality and stand point; the amount plays no part.
            auto art = std::make_shared<XinfaLogic>();
            art->Init(quality, standPoint, "");
            player->AddItem(art, false, true, true);
            return true;
        }
        case RewardType::SectContribution:
            player->SetSectContribution(player->SectContribution() + num);
            return true;
        case RewardType::Renown:
            player->SetRenown(player->Renown() + num);
            return true;
        case RewardType::RealLife:
            player->SetLifeTime(player->LifeTime() + num);
            return true;
        case RewardType::Equip: {
            auto row = ConfigDataMgr::GetEquipDataById(id);
            // The row is looked up again and tested before it is dereferenced, so Grant does not
            // lean on the check in Read.
            if (!row) return false;
            auto equip = std::make_shared<EquipItemLogic>();
            equip->Init(*row);
            player->AddItem(equip, false, true, true);
            return true;
        }
        case RewardType::Reputation:
            player->SetCreditExp(player->CreditExp() + num);
            return true;
        default:
            return false;
    }
}

std::string MailReward::ToastText(const char* who, const char* key) const {
    return GameText::Format(who, key, {ItemEnum::GetRewardName(type), num});
}

std::string MailReward::RimSprite() const {
    // For equipment the rim comes from the table row's quality, not from the mail's Quality field;
    // types other than Xinfa and Equip get rim 0.
    if (type == Config::RewardType::Xinfa) return BagCommon::RimName(static_cast<int>(quality));
    if (type == Config::RewardType::Equip)
        if (auto row = ConfigDataMgr::GetEquipDataById(id))
            return BagCommon::RimName(static_cast<int>(row->EquipQuality));
    return BagCommon::RimName(0);
}

bool MailReward::HasIcon() const {
    return type != Config::RewardType::Equip || ConfigDataMgr::GetEquipDataById(id) != nullptr;
}

std::string MailReward::IconSprite() const {
    using Config::RewardType;
    switch (type) {
        case RewardType::Money:
            return "Coin";
        case RewardType::SectContribution:
            return "Contribution";
        case RewardType::Renown:
            return "Renown";
        case RewardType::RealLife:
            return "ShouYuanBiaoZhi";
        case RewardType::Xinfa:
            return "Xinfa_UnKnown";
        case RewardType::Equip:
            if (auto row = ConfigDataMgr::GetEquipDataById(id)) return row->IconAsset.AssetGUID();
            return "";
        default:
            // Reputation ends here too: the empty name makes SetSprite clear the icon.
            return "";
    }
}

}  // namespace Halvoran
