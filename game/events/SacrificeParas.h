/*
 * Plain values with defaults, filled by setters that return the object itself, so a sender can
 * build a payload inside the call that posts it. The returned reference is to that same object:
 * copy it if it must outlive the statement.
 */
#pragma once
// The payloads of the offering window's messages: what is offered and where, the affordability question
// with its answer, and how an outcome is drawn.
#include <functional>

#include "config/model/ConfigEnums.h"
#include "config/tables/OfferingEnums.h"

namespace Halvoran {

// TemplePanel posts this when its process form finishes; the cost follows conType and the draw
// follows sacType.
class SacrificeTypePara {
public:
    Config::ConsumableType conType = Config::ConsumableType::Money;
    Config::SacrificeType sacType = Config::SacrificeType::Temple;

    SacrificeTypePara& SetConsumableType(Config::ConsumableType v) {
        conType = v;
        return *this;
    }
    SacrificeTypePara& SetSacrificeType(Config::SacrificeType v) {
        sacType = v;
        return *this;
    }
};

class JudgeSacrificePara {
public:
    Config::ConsumableType conType = Config::ConsumableType::Money;
    // Receives true when the offering is affordable; may stay empty, in which case no answer is
    // given.
    std::function<void(bool)> finishAc;

    JudgeSacrificePara& SetConType(Config::ConsumableType v) {
        conType = v;
        return *this;
    }
    JudgeSacrificePara& SetFinish(std::function<void(bool)> v) {
        finishAc = std::move(v);
        return *this;
    }
};

class SacrificePara {
public:
    Config::SacrificeType sacrificeType = Config::SacrificeType::Temple;
    bool isSect = false;
    // Handed on to the row draw together with isGood; Sacrifice fills both from the player's luck.
    float goodRate = 0;
    bool isGood = false;

    SacrificePara& SetType(Config::SacrificeType v) {
        sacrificeType = v;
        return *this;
    }
    SacrificePara& SetIsSect(bool v) {
        isSect = v;
        return *this;
    }
    SacrificePara& SetGoodRate(float v) {
        goodRate = v;
        return *this;
    }
    SacrificePara& SetIsGood(bool v) {
        isGood = v;
        return *this;
    }
};

}  // namespace Halvoran
