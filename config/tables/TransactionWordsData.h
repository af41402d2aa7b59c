#pragma once
// What a character may remark at the end of a trade with that result.
#include <string>
#include <vector>

#include "config/tables/OfferingEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct TransactionWordsData {
    TransactionResultType EndType = TransactionResultType::Success;
    std::vector<std::string> Words;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
