#pragma once
// One battle-log template: its text with numbered placeholders and the arguments that fill them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/BaseArgs.h"

namespace Halvoran::Config {

class FieldVisitor;

struct ApoBattleNoteData {
    int32_t Id = 0;
    std::string Remark;
    std::string Info;
    std::vector<std::shared_ptr<BaseArgs>> Args;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
