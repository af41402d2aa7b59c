#pragma once
// One score band of a cloud game and its reward event graph; MinCount 0 marks the band used when no
// other is reached.
#include <cstdint>
#include <string>

namespace Halvoran::Config {

class FieldVisitor;

struct CloudGameRewardPart {
    int32_t MinCount = 0;
    std::string RewardEventGuid;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
