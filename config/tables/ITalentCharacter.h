#pragma once
// What the talent draw reads of a character, which lives above the config layer: its cloud level,
// the bonus of the quality draw. The game core's characters implement it; tests use a fake.
#include <cstdint>

namespace Halvoran::Config {

class ITalentCharacter {
public:
    virtual ~ITalentCharacter() = default;
    virtual int32_t CloudLv() const = 0;
};

}  // namespace Halvoran::Config
