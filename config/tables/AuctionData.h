#pragma once
// One bid band of the auction: the increment of a bid while the price lies in [Min, Max), or from
// Min on when the band has no upper end.

namespace Halvoran::Config {

class FieldVisitor;

struct AuctionData {
    double Min = 0;
    bool HasMaxLimit = true;
    double Max = 0;
    double AddValue = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
