#pragma once
// How strongly a template scales one kind of an art's entries.
#include "config/tables/EntryType.h"

namespace Halvoran::Config {

class FieldVisitor;

struct EntryAdditionData {
    EntryType Type = EntryType::None;
    float Rate = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
