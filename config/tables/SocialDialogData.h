#pragma once
// One talk phrase: its lines, the favour range it fits (any favour unless NeedFavor) and the favour the
// talk adds.
#include <cstdint>
#include <string>
#include <vector>

#include "config/tables/SocialWords.h"

namespace Halvoran::Config {

struct SocialDialogData {
    int32_t Id = 0;
    std::string Note;
    bool NeedFavor = false;
    float MinValue = 0;
    float MaxValue = 0;
    std::vector<SocialWords> Words;
    float AddFavor = 0;

    // NeedFavor unset, or MinValue <= favor <= MaxValue.
    bool Fits(float favor) const;
    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
