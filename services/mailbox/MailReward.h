#pragma once
// The reward a mail carries in its extra info: a JSON object of texts naming the reward type, quality, stand
// point, amount and equipment id. The server's text is checked before anything is granted: only the types
// the mailbox grants, an amount from 0 to a cap, an equipment id the table holds.
#include <cstdint>
#include <string>

#include "config/model/ConfigEnums.h"

namespace Halvoran {

struct MailReward {
    static constexpr int32_t kMaxNum = 100000000;

    Config::RewardType type = Config::RewardType::Money;
    Config::ItemQuality quality = Config::ItemQuality::White;
    Config::StandPoint standPoint = Config::StandPoint::Normal;
    int32_t num = 0;
    int32_t id = 0;
    // False when the text did not parse or a field was refused (logged); such a reward grants nothing.
    bool valid = true;

    // Reads the extra info of the mail; `who` names the caller in the log.
    static MailReward Read(const std::string& extraInfo, const std::string& who);
    // Whether the mailbox grants this type at all.
    static bool IsGranted(Config::RewardType type);

    // Gives the reward to the current player; false when it granted nothing.
    bool Grant() const;
    // The toast text of the reward through the given key: {0} the reward's name, {1} the amount.
    std::string ToastText(const char* who, const char* key) const;

    // The rim and icon sprite names (icon empty when none is set).
    std::string RimSprite() const;
    std::string IconSprite() const;
    // Whether the icon is set at all (an equipment without a row leaves it).
    bool HasIcon() const;
};

}  // namespace Halvoran
