#pragma once
// What the card makers read of a character, which lives above the config layer: the name, profession,
// levels and portrait a card shows. The game's characters are handed over through it; tests use a fake.
#include <cstdint>
#include <string>

#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class ICardRole {
public:
    virtual ~ICardRole() = default;

    virtual std::string Name() const = 0;
    // The Id of the character's profession (a ProfessionConfig row), used as its card type.
    virtual int32_t ProfessionId() const = 0;
    virtual int32_t CloudLv() const = 0;
    // The practice level.
    virtual int32_t HighLv() const = 0;
    virtual SexType Sex() const = 0;
    // The portrait number.
    virtual int32_t HeadSymbol() const = 0;
};

}  // namespace Halvoran::Config
