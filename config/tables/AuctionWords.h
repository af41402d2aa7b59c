#pragma once
// An auction remark for a number of bids.
#include <cstdint>
#include <string>

namespace Halvoran::Config {

class FieldVisitor;

struct AuctionWords {
    int32_t AuctionTimes = 0;
    std::string Word;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
